# Runs the headless game once (twice with REPEAT) and checks what it printed.
#   cmake -DGAME=<hexscape> -DARGS="--mode;classic;..." -DEXPECT=<file> [-DCODE=0]
#         [-DREPEAT=1 -DOUTDIR=<folder>] -P RunHeadlessGame.cmake
# EXPECT holds one regular expression per line ('#' lines and blank lines are skipped);
# each must match a line of the output, in the order given. A line "!REGEX" must match
# no line of the output at all. CODE is the exit code the
# run must end with. REPEAT runs the game a second time and requires the same output:
# the same seed gives the same game.
# With -DDATA=<folder> the folder is emptied before each run; with -DFIRST="--mode;..." a
# first game is played before (it must end with 0), so that the checked run finds what it
# left in DATA. The expectations then see the output of both, the first one's before.
cmake_minimum_required(VERSION 3.25)

function(run_game out_var code_var)
  if(DEFINED DATA)
    file(REMOVE_RECURSE "${DATA}")
    file(MAKE_DIRECTORY "${DATA}")
  endif()
  set(before "")
  if(DEFINED FIRST)
    execute_process(COMMAND ${GAME} ${FIRST}
      OUTPUT_VARIABLE before ERROR_VARIABLE before RESULT_VARIABLE first_code
      TIMEOUT 300)
    if(NOT first_code STREQUAL "0")
      message(FATAL_ERROR "The first game ended with ${first_code}. Output:\n${before}")
    endif()
  endif()
  # One variable for both streams keeps their lines in the order they were written.
  execute_process(COMMAND ${GAME} ${ARGS}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE code
    TIMEOUT 300)
  set(${out_var} "${before}${output}" PARENT_SCOPE)
  set(${code_var} "${code}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED CODE)
  set(CODE 0)
endif()

run_game(output code)
if(NOT code STREQUAL CODE)
  message(FATAL_ERROR "The game ended with ${code}, expected ${CODE}. Output:\n${output}")
endif()

# Semicolons separate CMake list items; they stand in for the newlines, so the text's own
# semicolons (here and in the expectations) become a placeholder first.
set(semicolon "<semicolon>")
file(READ "${EXPECT}" expected)
string(REPLACE ";" "${semicolon}" expected "${expected}")
string(REPLACE "\n" ";" expectations "${expected}")
string(REPLACE ";" "${semicolon}" lines "${output}")
# An unmatched "[" in a list item keeps CMake from splitting the list there (JSON has
# them): the output's brackets become placeholders, put back in each line before it is
# matched.
string(REPLACE "[" "<open-bracket>" lines "${lines}")
string(REPLACE "]" "<close-bracket>" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
macro(restore_brackets line)
  string(REPLACE "<open-bracket>" "[" ${line} "${${line}}")
  string(REPLACE "<close-bracket>" "]" ${line} "${${line}}")
endmacro()
set(position 0)
list(LENGTH lines count)
foreach(expectation IN LISTS expectations)
  if(expectation MATCHES "^#" OR expectation STREQUAL "")
    continue()
  endif()
  if(expectation MATCHES "^!(.*)$")
    set(forbidden "${CMAKE_MATCH_1}")
    foreach(line IN LISTS lines)
      restore_brackets(line)
      if(line MATCHES "${forbidden}")
        message(FATAL_ERROR "The line '${line}' should not appear. Output:\n${output}")
      endif()
    endforeach()
    continue()
  endif()
  set(found FALSE)
  while(position LESS count)
    list(GET lines ${position} line)
    restore_brackets(line)
    math(EXPR position "${position} + 1")
    if(line MATCHES "${expectation}")
      set(found TRUE)
      break()
    endif()
  endwhile()
  if(NOT found)
    message(FATAL_ERROR "No line (after the earlier matches) matches '${expectation}'. Output:\n${output}")
  endif()
endforeach()

if(REPEAT)
  run_game(again code_again)
  set(uuid "[0-9a-f]+-[0-9a-f]+-[0-9a-f]+-[0-9a-f]+-[0-9a-f]+")
  string(REGEX REPLACE "${uuid}" "<id>" first "${output}")
  string(REGEX REPLACE "${uuid}" "<id>" second "${again}")
  # A run without --data-dir keeps its files in a fresh temporary folder of its own.
  string(REGEX REPLACE "hexscape-run-[A-Za-z0-9]+" "hexscape-run-<tmp>" first "${first}")
  string(REGEX REPLACE "hexscape-run-[A-Za-z0-9]+" "hexscape-run-<tmp>" second "${second}")
  if(NOT first STREQUAL second)
    file(WRITE "${OUTDIR}/first.out" "${first}")
    file(WRITE "${OUTDIR}/second.out" "${second}")
    message(FATAL_ERROR "The same seed gave another game (outputs in ${OUTDIR}/first.out and second.out)")
  endif()
endif()
