# The window on Windows: the icon and version resource of both programs, and
# what dorvex.exe loads at run time (the Qt DLLs and plugins, the MinGW
# runtime DLLs), laid out beside the programs both in the build folder, so that
# the tests run there as they would installed, and in the installed folder, as
# windeployqt would, with Qt's own Japanese texts for its dialogs.
set(dorvex_windows_generated ${PROJECT_BINARY_DIR}/packaging/windows)

# The icon, drawn from the one SVG at the sizes Windows asks for.
find_program(DORVEX_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(DORVEX_IMAGEMAGICK_CONVERT convert REQUIRED)
set(DORVEX_WINDOWS_ICON ${dorvex_windows_generated}/dorvex.ico)
set(icon_pngs)
foreach(size IN ITEMS 16 24 32 48 64 256)
  set(png ${dorvex_windows_generated}/icon-${size}.png)
  list(APPEND icon_pngs ${png})
  add_custom_command(OUTPUT ${png}
    COMMAND ${DORVEX_RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
            ${PROJECT_SOURCE_DIR}/packaging/org.example.dorvex.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/org.example.dorvex.svg
    VERBATIM)
endforeach()
add_custom_command(OUTPUT ${DORVEX_WINDOWS_ICON}
  COMMAND ${DORVEX_IMAGEMAGICK_CONVERT} ${icon_pngs} ${DORVEX_WINDOWS_ICON}
  DEPENDS ${icon_pngs}
  VERBATIM)
add_custom_target(dorvex_windows_icon DEPENDS ${DORVEX_WINDOWS_ICON})

enable_language(RC)
set(programs dorvex dorvex-table)
set(descriptions "Dorvex, calcium carbonate precipitation over a pH sweep" "Dorvex in the terminal")
foreach(program description IN ZIP_LISTS programs descriptions)
  set(rc ${dorvex_windows_generated}/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} TARGET_DIRECTORY ${program}
                              PROPERTIES OBJECT_DEPENDS ${DORVEX_WINDOWS_ICON})
  target_sources(${program} PRIVATE ${rc})
  add_dependencies(${program} dorvex_windows_icon)
endforeach()

# What the programs load, the plugins by the folder they are loaded from.
set(dorvex_qt_dlls Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
if(DORVEX_BUILD_CHART)
  list(APPEND dorvex_qt_dlls QCustomPlotQt6::QCustomPlotQt6)
endif()
set(dorvex_qt_plugins
  platforms/QWindowsIntegrationPlugin
  styles/QWindowsVistaStylePlugin
  imageformats/QGifPlugin
  imageformats/QICOPlugin
  imageformats/QJpegPlugin)
set(dorvex_mingw_dlls)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  file(REAL_PATH "${path}" path)
  list(APPEND dorvex_mingw_dlls ${path})
endforeach()

install(IMPORTED_RUNTIME_ARTIFACTS ${dorvex_qt_dlls} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dorvex_mingw_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(plugin IN LISTS dorvex_qt_plugins)
  cmake_path(GET plugin PARENT_PATH folder)
  cmake_path(GET plugin FILENAME target)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${target}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder}
          LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endforeach()

# The build folder gets the same, and for the tests Qt Test and the offscreen
# platform, on which they run headless.
set(dorvex_build_dlls ${dorvex_qt_dlls})
if(DORVEX_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  list(APPEND dorvex_build_dlls Qt6::Test)
endif()
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copy_commands)
foreach(file IN LISTS dorvex_mingw_dlls)
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${bin})
endforeach()
foreach(dll IN LISTS dorvex_build_dlls)
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${dll}> ${bin})
endforeach()
foreach(plugin IN LISTS dorvex_qt_plugins ITEMS platforms/QOffscreenIntegrationPlugin)
  cmake_path(GET plugin PARENT_PATH folder)
  cmake_path(GET plugin FILENAME target)
  list(APPEND copy_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::${target}> ${bin}/${folder})
endforeach()
# Qt's own texts (file dialogs, the text boxes' menus) in Japanese: the
# translation files are the same on every system, so Debian's serve.
set(DORVEX_QT_JAPANESE_TRANSLATION /usr/share/qt6/translations/qtbase_ja.qm CACHE FILEPATH
    "Qt's Japanese texts (Debian: qt6-translations-l10n)")
install(FILES ${DORVEX_QT_JAPANESE_TRANSLATION} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
list(APPEND copy_commands
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DORVEX_QT_JAPANESE_TRANSLATION} ${bin}/translations)
add_custom_target(dorvex_windows_runtime ALL ${copy_commands}
  COMMENT "Putting the Qt and MinGW runtime DLLs beside the programs"
  VERBATIM)
