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

  # The window's tests each run in a copy of a Wine folder of their own,
  # made in the locale tests/windows/window_test_under_wine.sh starts Wine in.
  set(DORVEX_WINE_WINDOW_TEMPLATE ${CMAKE_BINARY_DIR}/wine-window-template)
  set(window_template_ready ${CMAKE_BINARY_DIR}/wine-window-template.stamp)
  add_custom_command(OUTPUT ${window_template_ready}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${DORVEX_WINE_WINDOW_TEMPLATE}
    COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL LANG=C.UTF-8 WINEDEBUG=-all
            WINEPREFIX=${DORVEX_WINE_WINDOW_TEMPLATE} WINEDLLOVERRIDES=mscoree,mshtml= DISPLAY=
            ${DORVEX_WINE} wineboot --init
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${DORVEX_WINE_WINDOW_TEMPLATE}
            ${DORVEX_WINESERVER} --wait
    COMMAND ${CMAKE_COMMAND} -E touch ${window_template_ready}
    COMMENT "Making the Wine folder that the window's tests copy"
    VERBATIM)
  add_custom_target(dorvex_wine_window_template ALL DEPENDS ${window_template_ready})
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

# Registers the Qt test NAME of the window: the program TARGET running the test
# functions ARGS (all when none), for at most TIMEOUT seconds (120 unless
# given). FONT_DPI: with fonts at that resolution; DECIMAL_COMMA: with a user
# whose numbers take a decimal comma. On Linux the program runs on the
# offscreen platform with its settings in the environment; under Wine, on Qt's
# Windows platform and an X server of its own with its settings in Wine's
# registry (tests/windows/window_test_under_wine.sh); on Windows itself, where
# LC_ALL does not set the decimal separator, a decimal-comma test is not run.
function(dorvex_add_window_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DECIMAL_COMMA" "TARGET;FONT_DPI;TIMEOUT" "ARGS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(settings)
    if(arg_FONT_DPI)
      list(APPEND settings --font-dpi ${arg_FONT_DPI})
    endif()
    if(arg_DECIMAL_COMMA)
      list(APPEND settings --decimal-comma)
    endif()
    # A window takes seconds to come up under Wine, where a test may take three
    # times as long; stopped by the script a little before ctest stops the script.
    math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * 3")
    math(EXPR seconds "${arg_TIMEOUT} - 10")
    dorvex_add_script_test(${name} ${PROJECT_SOURCE_DIR}/tests/windows/window_test_under_wine.sh
                           ${DORVEX_WINE_WINDOW_TEMPLATE} ${seconds} ${settings}
                           $<TARGET_FILE:${arg_TARGET}> ${arg_ARGS})
    set(environment)
  else()
    add_test(NAME ${name} COMMAND ${arg_TARGET} ${arg_ARGS})
    set(environment QT_QPA_PLATFORM=offscreen)
    if(arg_DECIMAL_COMMA)
      list(APPEND environment LC_ALL=de_DE.UTF-8)
    else()
      list(APPEND environment LC_ALL=C.UTF-8)
    endif()
    if(arg_FONT_DPI)
      list(APPEND environment QT_FONT_DPI=${arg_FONT_DPI})
    endif()
    if(arg_DECIMAL_COMMA AND WIN32)
      set_tests_properties(${name} PROPERTIES DISABLED TRUE)
      message(STATUS "${name} does not run here: LC_ALL does not set the decimal separator on Windows")
    endif()
  endif()
  if(arg_DECIMAL_COMMA)
    list(APPEND environment "DORVEX_EXPECTED_DECIMAL_POINT=,")
  endif()
  if(arg_FONT_DPI)
    list(APPEND environment DORVEX_EXPECTED_FONT_DPI=${arg_FONT_DPI})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${arg_TIMEOUT})
endfunction()
