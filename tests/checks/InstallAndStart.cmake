# Installs the game into a fresh prefix and starts the installed binary from another working
# folder: it must find its assets through its own place, not through the build tree. A lone
# copy of the binary, with no assets anywhere near it, must say so and stop.
#   cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -DVERSION=<x.y.z> -P InstallAndStart.cmake
cmake_minimum_required(VERSION 3.25)

function(expect_run code pattern)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${PREFIX}/elsewhere
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result STREQUAL code OR NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "'${ARGN}' ended with ${result} (expected ${code}) and printed:\n"
      "${output}\n(expected a match of '${pattern}')")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
file(MAKE_DIRECTORY ${PREFIX}/elsewhere/lonely)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
foreach(file bin/hexscape share/hexscape/assets/DataObjects/Game\ Modes/Classic.json
    share/applications/hexscape.desktop share/icons/hicolor/scalable/apps/hexscape.svg)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "The install lacks ${file}")
  endif()
endforeach()

expect_run(0 "^Hexscape ${VERSION}\n$" ${PREFIX}/bin/hexscape --version)
expect_run(0 "Initialized GameStartSystem"
  ${PREFIX}/bin/hexscape --headless --frames 5 --data-dir ${PREFIX}/data)

file(COPY ${PREFIX}/bin/hexscape DESTINATION ${PREFIX}/elsewhere/lonely)
expect_run(1 "no assets folder found; looked in:\n  ${PREFIX}/elsewhere/lonely/assets\n"
  ${PREFIX}/elsewhere/lonely/hexscape --headless --frames 5 --data-dir ${PREFIX}/data)

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  expect_run(0 "^$" ${VALIDATE} ${PREFIX}/share/applications/hexscape.desktop)
endif()
