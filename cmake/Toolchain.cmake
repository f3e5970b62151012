# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlapping copies inside std::string that cannot happen (its bug 105329).
  add_compile_options(-Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang warns of typeid(*ref) for a smart pointer, and of what libstdc++ 12 uses inside stable_sort.
  add_compile_options(-Wno-potentially-evaluated-expression -Wno-deprecated-declarations)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_UNITY_BUILD)
  # GCC takes the files of a unity build for headers, and warns of their unnamed namespaces.
  add_compile_options(-Wno-subobject-linkage)
endif()

option(ZOLT_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan" OFF)
option(ZOLT_FUZZ "Build zolt-fuzz, with coverage of src/ to guide it; needs clang" OFF)
if(ZOLT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The settings let ccache work with precompiled headers and share results between checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # With the standard library first, mold takes its functions from there, not from whichever of our object
  # files happens to hold a copy, along with all that that file needs.
  add_link_options(-fuse-ld=mold -lstdc++)
endif()

if(ZOLT_SANITIZE)
  add_library(foreign-leaks OBJECT ${CMAKE_CURRENT_LIST_DIR}/ForeignLeaks.cpp)
  link_libraries(foreign-leaks)
  add_link_options(-rdynamic)
endif()
