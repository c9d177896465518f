# 64-bit Windows programs from Linux with MinGW-w64 (Debian: mingw-w64 or
# g++-mingw-w64-x86-64-posix), run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# Also names the cached builds for this target (scripts/build-xlsxwriter).
set(DORVEX_TARGET_TRIPLET x86_64-w64-mingw32)

# The posix flavour, because the C++ threads of GoogleTest and the standard
# library need it; the win32 flavour has no std::thread in GCC 12.
set(CMAKE_C_COMPILER ${DORVEX_TARGET_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DORVEX_TARGET_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DORVEX_TARGET_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DORVEX_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config looks only among the MinGW libraries, never at the build
# machine's own. Their files name their folders whole (Debian's zlib.pc
# /usr/x86_64-w64-mingw32/lib), so no sysroot is put before them.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${DORVEX_TARGET_TRIPLET}/lib/pkgconfig)

# One .exe with nothing beside it: the GCC runtime, the C++ library and
# winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine runs the programs for the tests: quiet, without questions (no Mono or
# Gecko installers), no display, and a Wine folder of the build's own.
find_program(DORVEX_WINE NAMES wine64 wine)
if(DORVEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env
      WINEDEBUG=-all
      WINEPREFIX=${CMAKE_BINARY_DIR}/wine
      WINEDLLOVERRIDES=mscoree,mshtml=
      DISPLAY=
      ${DORVEX_WINE})
endif()
