# `cmake --install` and `cpack`, which makes a .deb. The programs install themselves from their own folders.

install(DIRECTORY assets DESTINATION share/pemmle)
install(FILES packaging/pemmle.desktop DESTINATION share/applications)
install(FILES assets/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME pemmle.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pemmle)
set(CPACK_PACKAGE_CONTACT "Pemmle developers <support@pemmle.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Word-puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Swipe letters on a wheel to fill a crossword, across a map of twenty worlds.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the game opens while it runs; the libraries that it links are found from the programs. It opens libcurl itself,
# for a server that is not the built-in one. The C library has to read the packed relocations of a release, which
# came with 2.36, though no call of the programs tells the package's tools so.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-quicksand, fonts-noto-color-emoji, fonts-wqy-microhei, wordnet-base, libcurl4, libc6 (>= 2.36)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
include(CPack)
