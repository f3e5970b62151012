# The game carries its typeface, with the licence, in dist/fonts.

find_path(ZOLT_PACKAGE_FONTS Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED
          DOC "The folder that holds the Quicksand fonts")
foreach(weight Medium Bold)
  configure_file(${ZOLT_PACKAGE_FONTS}/Quicksand-${weight}.ttf ${PROJECT_BINARY_DIR}/dist/fonts/Quicksand-${weight}.ttf
                 COPYONLY)
endforeach()

find_file(ZOLT_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH)
if(ZOLT_FONT_LICENCE)
  configure_file(${ZOLT_FONT_LICENCE} ${PROJECT_BINARY_DIR}/dist/fonts/LICENCE.txt COPYONLY)
endif()
