# GoogleTest for the suites, and how their cases become ctest tests.
if(CMAKE_CROSSCOMPILING)
  # The host's GoogleTest cannot link into programs for another system; Debian
  # ships its source, built here for the target, so nothing is downloaded.
  set(DORVEX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
      "GoogleTest source tree to build for the target when cross-compiling")
  set(INSTALL_GTEST OFF)
  add_subdirectory(${DORVEX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Wine makes its folder on its first start and says so on standard error,
# which the tests of the programs' output would take for the programs' own;
# so the folder is made once, at build time.
if(DORVEX_WINE)
  find_program(DORVEX_WINESERVER wineserver REQUIRED)
  set(wine_ready ${CMAKE_BINARY_DIR}/wine-ready.stamp)
  add_custom_command(OUTPUT ${wine_ready}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wine ${DORVEX_WINESERVER} --wait
    COMMAND ${CMAKE_COMMAND} -E touch ${wine_ready}
    COMMENT "Making the Wine folder for the tests"
    VERBATIM)
  add_custom_target(dorvex_wine_folder ALL DEPENDS ${wine_ready})
endif()

# Registers the cases of the GoogleTest program TARGET: each case as a test
# of its own; under an emulator the whole program as one test, because every
# start of the emulator costs more than the cases themselves.
function(dorvex_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX" "")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME ${arg_TEST_PREFIX}${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} TEST_PREFIX "${arg_TEST_PREFIX}")
  endif()
endfunction()

# The test scripts run in bash, which a Windows machine may not have; their
# tests are then shown as not run rather than left out.
find_program(DORVEX_BASH bash)
function(dorvex_add_script_test name)
  if(DORVEX_BASH)
    add_test(NAME ${name} COMMAND ${DORVEX_BASH} ${ARGN})
  else()
    add_test(NAME ${name} COMMAND bash ${ARGN})
    set_tests_properties(${name} PROPERTIES DISABLED TRUE)
    message(STATUS "bash not found: test ${name} will not run")
  endif()
endfunction()
