# `cmake --install`: the game's folder as a whole, links to its programs, a desktop entry and an icon.

include(GNUInstallDirs)

# The programs find their content beside their own file, so they stay in the folder with it.
set(game_folder ${CMAKE_INSTALL_LIBDIR}/zolt)
install(DIRECTORY ${PROJECT_BINARY_DIR}/dist/ DESTINATION ${game_folder} USE_SOURCE_PERMISSIONS PATTERN .packed EXCLUDE)

cmake_path(RELATIVE_PATH game_folder BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE way_to_game)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program zolt zolt-dev zolt-online)
  file(CREATE_LINK ${way_to_game}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
  install(FILES ${PROJECT_BINARY_DIR}/links/${program} TYPE BIN)
endforeach()

install(FILES src/apps/zolt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES src/apps/zolt.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
