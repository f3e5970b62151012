# The target `content` fills dist/ with all that the game loads; the library `startup-art` holds the art that
# is linked in.

set(ZOLT_BUILD_NUMBER 1 CACHE STRING "The number that goes into dist/build.txt")

set(content_folder ${PROJECT_SOURCE_DIR}/content)
set(dist_folder ${PROJECT_BINARY_DIR}/dist)

# The list is an input too, so that deleting a source counts as a change.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${content_folder}/*)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/content.list CONTENT "@content_sources@" @ONLY)
list(APPEND content_sources ${PROJECT_BINARY_DIR}/content.list)

find_path(ZOLT_FONT_FOLDER Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(ZOLT_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH REQUIRED)
file(GLOB fonts ${ZOLT_FONT_FOLDER}/Quicksand-*.ttf)
add_custom_command(
  OUTPUT ${dist_folder}/fonts/LICENCE.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_folder}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${dist_folder}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${ZOLT_FONT_LICENCE} ${dist_folder}/fonts/LICENCE.txt
  DEPENDS ${fonts} ${ZOLT_FONT_LICENCE}
  COMMENT "Copying the fonts"
  VERBATIM)
add_custom_target(fonts DEPENDS ${dist_folder}/fonts/LICENCE.txt)

# The stamp lies in dist/, so that deleting that folder packs it again.
add_custom_command(
  OUTPUT ${dist_folder}/.packed
  COMMAND zolt-pack ${content_folder} ${dist_folder} ${ZOLT_BUILD_NUMBER}
  COMMAND ${CMAKE_COMMAND} -E touch ${dist_folder}/.packed
  DEPENDS zolt-pack ${content_sources}
  COMMENT "Packing the content"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${dist_folder}/.packed)
add_dependencies(content fonts)

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/StartupArt.cpp
  COMMAND zolt-pack --startup ${content_folder} ${PROJECT_BINARY_DIR}/StartupArt.cpp
  DEPENDS zolt-pack ${content_sources}
  COMMENT "Packing the start-up art"
  VERBATIM)
add_library(startup-art STATIC ${PROJECT_BINARY_DIR}/StartupArt.cpp)
target_include_directories(startup-art PUBLIC ${PROJECT_SOURCE_DIR}/src)
