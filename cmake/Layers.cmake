# Targets are made from folders: every .cpp file below a target's folder belongs to it.

find_package(fmt REQUIRED)

# Most files need these headers, and parsing them is most of what a small file costs to compile.
set(ZOLT_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

function(zolt_compile_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC fmt::fmt)

  # A preset with CMAKE_UNITY_BUILD compiles the files of each folder as one, in a third of the time. So names
  # that are private to a file must still differ within its folder.
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH group)
    cmake_path(RELATIVE_PATH group)
    string(MAKE_C_IDENTIFIER ${group} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# zolt_library(NAME FOLDER [USES library...])
function(zolt_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
  add_library(${name} STATIC)
  zolt_compile_folder(${name} ${folder})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_precompile_headers(${name} PRIVATE ${ZOLT_COMMON_HEADERS})
endfunction()

# zolt_program(NAME MAIN_FILE OUTPUT_FOLDER [USES library...]); the folder lies in the build folder.
function(zolt_program name main output)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" USES)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${output})
endfunction()
