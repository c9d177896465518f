# `cpack` in a Windows build with the window makes dorvex-VERSION-win64.exe, an
# installer made by NSIS (makensis runs on Linux too), and
# dorvex-VERSION-win64.zip, the same folder to unpack and run anywhere. Both
# hold what `cmake --install` lays out: the programs with the Qt and MinGW DLLs
# and Qt's plugins beside them (DorvexWindowsRuntime).
set(CPACK_GENERATOR NSIS ZIP)
# CPack would call any MinGW build win32, whatever its processor.
set(CPACK_SYSTEM_NAME win64)
# Archives hold the installed folder as it is, with no /usr above it.
set(CPACK_PACKAGING_INSTALL_PREFIX "")

set(CPACK_PACKAGE_INSTALL_DIRECTORY Dorvex)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Dorvex)
set(CPACK_NSIS_PACKAGE_NAME Dorvex)
set(CPACK_NSIS_DISPLAY_NAME "Dorvex ${PROJECT_VERSION}")
# A 64-bit installer for 64-bit programs: into "Program Files", not
# "Program Files (x86)", and it runs where only 64-bit programs can.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# CPack puts these lines at the top of its NSIS script: a 64-bit installer,
# and an uninstaller that leaves no empty vendor's key. (NSIS quotes with '
# too; a " would not survive CPack's copy of the variable.)
set(CPACK_NSIS_DEFINES
  "Target amd64-unicode
!define DORVEX_VENDOR '${CPACK_PACKAGE_VENDOR}'
!include '${PROJECT_SOURCE_DIR}/packaging/windows/uninstall_vendor_key.nsh'")
# The Start-menu entry; the uninstaller gets one of its own.
set(CPACK_PACKAGE_EXECUTABLES dorvex Dorvex)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${CMAKE_INSTALL_BINDIR})
set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\dorvex.exe")
set(CPACK_NSIS_MUI_ICON ${DORVEX_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${DORVEX_WINDOWS_ICON})
# A new version replaces the old one rather than landing on top of it; a
# silent install (/S) takes the default answer, yes.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
