# The web build's libraries, included by the root CMakeLists.txt under Emscripten (preset
# "web"). The header-only libraries (nlohmann JSON, GLM, stb) are the system's own, seen
# through a folder that holds only them, so that no other system header shadows
# Emscripten's; GLFW, WebGL2 and OpenAL are Emscripten's built-in libraries.
set(HEXSCAPE_WEB_SYSTEM ${CMAKE_BINARY_DIR}/web-system)
file(MAKE_DIRECTORY ${HEXSCAPE_WEB_SYSTEM})
foreach(folder nlohmann glm stb)
  file(CREATE_LINK /usr/include/${folder} ${HEXSCAPE_WEB_SYSTEM}/${folder} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${HEXSCAPE_WEB_SYSTEM})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${HEXSCAPE_WEB_SYSTEM})
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${HEXSCAPE_WEB_SYSTEM}
  ${HEXSCAPE_WEB_SYSTEM}/stb)
add_library(glfw INTERFACE IMPORTED)
target_link_options(glfw INTERFACE -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(OpenGL::GL INTERFACE IMPORTED)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_options(PkgConfig::OPENAL INTERFACE -lopenal)
# No SQLite and no HTTP library in the browser: the web backend keeps local scores in a data
# file and reaches the leaderboard server with the browser's fetch.
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED)

# Errors travel as exceptions: the same way of unwinding for every object and the link.
# WebAssembly's own exceptions cost less in size and time than the JavaScript-based ones
# (-fexceptions): see docs/web.md for the measurement.
set(HEXSCAPE_WEB_EXCEPTIONS -fwasm-exceptions CACHE STRING "How the web build unwinds")
add_compile_options(${HEXSCAPE_WEB_EXCEPTIONS})
# This compiler has coroutines only as std::experimental (see Runtime/Core/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(${HEXSCAPE_WEB_EXCEPTIONS})

# Sources that need the desktop's libraries (the desktop's opener of addresses, SQLite, the
# HTTP library): the web backend has its own local store and
# online client of the game services.
set(HEXSCAPE_WEB_GLFW_GL_EXCLUDED
  ${CMAKE_SOURCE_DIR}/runtime/backends/glfw_gl/DesktopAddressHandler.cpp)
set(HEXSCAPE_WEB_RUNTIME_EXCLUDED
  ${CMAKE_SOURCE_DIR}/runtime/Runtime/GameServices/LocalGameServicesClient.cpp
  ${CMAKE_SOURCE_DIR}/runtime/Runtime/GameServices/HttpGameServicesClient.cpp)

# The browser's backend (runtime/backends/web) and the bundle in build/web/bundle: the page
# (web/index.html), the program's script and WebAssembly, and the data file holding the
# assets and the fonts. The frame loop runs on the browser's animation frames.
function(hexscape_web_bundle)
  hexscape_layer(hexscape_web ${CMAKE_SOURCE_DIR}/runtime/backends/web
    ${CMAKE_SOURCE_DIR}/runtime/backends hexscape_glfw_gl)
  # Debian's own code, compiled as it comes.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/runtime/backends/web/StbTrueType.cpp
    PROPERTIES COMPILE_OPTIONS -w)
  target_link_libraries(hexscape_web PUBLIC PkgConfig::STB)
  target_link_options(hexscape_web INTERFACE -lidbfs.js
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/runtime/backends/web/WebLibrary.js")

  set(bundle ${CMAKE_BINARY_DIR}/bundle)
  file(MAKE_DIRECTORY ${bundle})
  file(GLOB web_app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
  list(APPEND web_app_sources ${CMAKE_SOURCE_DIR}/app/PointerDriver.cpp
    ${CMAKE_SOURCE_DIR}/app/CompactBoard.cpp)
  add_executable(hexscape_web_app ${web_app_sources})
  set_target_properties(hexscape_web_app PROPERTIES OUTPUT_NAME hexscape SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${bundle})
  target_include_directories(hexscape_web_app PRIVATE ${CMAKE_SOURCE_DIR}/app)
  target_compile_options(hexscape_web_app PRIVATE ${HEXSCAPE_WARNINGS})
  target_link_libraries(hexscape_web_app PRIVATE hexscape_content hexscape_web)
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_link_options(hexscape_web_app PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSansCondensed.ttf@/fonts/DejaVuSansCondensed.ttf")
  set_property(TARGET hexscape_web_app APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/assets)
  add_custom_command(OUTPUT ${bundle}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${bundle}/index.html
    DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
  add_custom_target(hexscape_web_page ALL DEPENDS ${bundle}/index.html)
endfunction()
