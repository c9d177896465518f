# The window for 64-bit Windows, built from Linux with MinGW-w64 against the Qt
# kit of scripts/build-qt-windows-kit (the folder in DORVEX_QT_KIT, or the
# kit's usual cache folder), with Debian's own Qt tools (moc, rcc, uic).
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32.cmake)

if(NOT DORVEX_QT_KIT)
  if(DEFINED ENV{DORVEX_QT_KIT} AND NOT "$ENV{DORVEX_QT_KIT}" STREQUAL "")
    set(DORVEX_QT_KIT $ENV{DORVEX_QT_KIT})
  else()
    set(DORVEX_QT_KIT /var/cache/dorvex/qt-6.4.2-mingw-w64)
  endif()
endif()
set(DORVEX_QT_KIT ${DORVEX_QT_KIT} CACHE PATH "The Qt kit for Windows (scripts/build-qt-windows-kit)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DORVEX_QT_KIT)
list(APPEND CMAKE_FIND_ROOT_PATH ${DORVEX_QT_KIT})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Qt's libraries are DLLs that use the MinGW runtime DLLs; the programs use
# the same ones, installed beside them, rather than copies linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
