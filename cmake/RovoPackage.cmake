# The Debian package: `cpack -G DEB` in the build folder makes rovo_<version>_<arch>.deb
# of everything `cmake --install` puts in place, under /usr. The libraries'
# dependencies are computed by dpkg-shlibdeps; the data the programs read at
# run time are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rovo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rovo developers <rovo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese braille editor for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "ろーぼ (rovo) creates, edits, checks and prints Japanese braille books stored as VKA files, driven from the keyboard with speech output. With the printing program rorerev, the dictionary tool rovodic, the talker rovotalker, the symbol panel rvkigou, the converter rovoconv and the libraries librovo32, libpindor and libhintora.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs load our own libraries from the package's lib folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
# Read at run time, not linked: the dictionary for MeCab, the font of the
# printed page view, espeak-ng's Japanese voice, Qt's Japanese texts and its
# desktop platform.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "mecab-ipadic-utf8, fonts-ipafont-gothic, espeak-ng-data, qt6-translations-l10n, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils, xdg-utils, cups-client")
# Fast enough to build inside the tests, small enough to hand around.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
