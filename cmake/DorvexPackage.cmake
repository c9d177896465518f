# `cpack -G DEB` in a configured build makes the Debian package of what
# `cmake --install` lays out, under /usr; for Windows, `cpack` makes a ZIP, and
# with the window also an installer.
set(CPACK_PACKAGE_NAME dorvex)
set(CPACK_PACKAGE_VENDOR "Dorvex developers")
set(CPACK_PACKAGE_CONTACT "Dorvex developers <dorvex@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calcium carbonate precipitation over a pH sweep")
set(CPACK_PACKAGE_DESCRIPTION
  "Dorvex is a desktop calculator for water chemistry. For a water sample given\n"
  "by its total calcium and total carbonate and the solubility product of\n"
  "calcium carbonate, it sweeps the pH in the step you choose and shows, for\n"
  "each pH, how much calcium carbonate precipitates and what stays dissolved.\n"
  "The window lists, copies and prints the results, and dorvex-table writes the\n"
  "same lines for scripts.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(WIN32 AND DORVEX_BUILD_WINDOW)
  include(DorvexWindowsInstaller)
elseif(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(DORVEX_BUILD_WINDOW)
  # Qt loads its display plugins and its own texts' translations at run time,
  # out of dpkg-shlibdeps's sight; the captions want a Japanese font.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk")
endif()

include(CPack)
