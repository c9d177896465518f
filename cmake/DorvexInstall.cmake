# What `cmake --install` lays out: the programs everywhere; on Linux and the
# other free desktops also the desktop entry, the icons, the AppStream
# metadata, the manual pages and the documents a Debian package carries.
include(GNUInstallDirs)

# Sets OUT to DATE (YYYY-MM-DD) as RFC 2822 writes it, with its day of the
# week (Sakamoto's rule), at noon UTC: the Debian changelog's form.
function(dorvex_rfc2822_date out date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "Not a YYYY-MM-DD date: ${date}")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(day ${CMAKE_MATCH_3})
  # Without leading zeros, which math() would not take for decimal.
  string(REGEX REPLACE "^0" "" month ${CMAKE_MATCH_2})
  string(REGEX REPLACE "^0" "" day_number ${day})
  math(EXPR month_index "${month} - 1")
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  list(GET month_offsets ${month_index} month_offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday_index "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${day_number}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday_index} weekday)
  list(GET months ${month_index} month_name)
  set(${out} "${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
dorvex_rfc2822_date(DORVEX_RELEASE_DATE_RFC2822 ${DORVEX_RELEASE_DATE})

set(DORVEX_APP_ID org.example.dorvex)
set(DORVEX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/dorvex)
set(dorvex_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(dorvex_generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS dorvex-table RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(DORVEX_BUILD_WINDOW)
  install(TARGETS dorvex
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          BUNDLE DESTINATION .)
endif()

if(WIN32 AND DORVEX_BUILD_WINDOW)
  include(DorvexWindowsRuntime)
endif()

if(NOT UNIX OR APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${DORVEX_DOC_DIR})
  return()
endif()

find_program(DORVEX_GZIP gzip REQUIRED)

# Compresses FILE into FILE.gz beside it: -9n, the smallest, with no name or
# time stamp inside, so that rebuilding gives the same bytes.
function(dorvex_gzip_file file)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${DORVEX_GZIP} -9n --keep --force ${file}
    DEPENDS ${file}
    VERBATIM)
endfunction()

configure_file(${dorvex_packaging}/changelog.Debian.in ${dorvex_generated}/changelog.Debian @ONLY)
dorvex_gzip_file(${dorvex_generated}/changelog.Debian)
set(dorvex_generated_files ${dorvex_generated}/changelog.Debian.gz)
install(FILES ${dorvex_packaging}/copyright ${dorvex_generated}/changelog.Debian.gz
        DESTINATION ${DORVEX_DOC_DIR})

# Manual pages from the programs' own --help and --version, so they cannot
# drift apart; that needs the programs to run here, so not when
# cross-compiling.
if(NOT CMAKE_CROSSCOMPILING)
  find_program(DORVEX_HELP2MAN help2man)
  if(NOT DORVEX_HELP2MAN)
    message(WARNING "help2man not found: no manual pages")
  endif()
endif()
if(DORVEX_HELP2MAN)
  set(dorvex_manual_programs dorvex-table)
  if(DORVEX_BUILD_WINDOW)
    list(APPEND dorvex_manual_programs dorvex)
  endif()
  foreach(program IN LISTS dorvex_manual_programs)
    set(page ${dorvex_generated}/${program}.1)
    add_custom_command(OUTPUT ${page}
      COMMAND ${DORVEX_HELP2MAN} --no-info --section=1
              --include=${dorvex_packaging}/${program}.h2m
              --output=${page} $<TARGET_FILE:${program}>
      DEPENDS ${program} ${dorvex_packaging}/${program}.h2m
      VERBATIM)
    dorvex_gzip_file(${page})
    list(APPEND dorvex_generated_files ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endif()

if(DORVEX_BUILD_WINDOW)
  install(FILES ${dorvex_packaging}/${DORVEX_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${dorvex_packaging}/${DORVEX_APP_ID}.metainfo.xml.in
                 ${dorvex_generated}/${DORVEX_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${dorvex_generated}/${DORVEX_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icon ${dorvex_packaging}/${DORVEX_APP_ID}.svg)
  set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icon} DESTINATION ${icon_dir}/scalable/apps)
  # Menus that cannot draw SVG take the PNG sizes, drawn from the SVG.
  find_program(DORVEX_RSVG_CONVERT rsvg-convert)
  if(DORVEX_RSVG_CONVERT)
    foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
      set(png ${dorvex_generated}/icons/${size}/${DORVEX_APP_ID}.png)
      file(MAKE_DIRECTORY ${dorvex_generated}/icons/${size})
      add_custom_command(OUTPUT ${png}
        COMMAND ${DORVEX_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon}
        DEPENDS ${icon}
        VERBATIM)
      list(APPEND dorvex_generated_files ${png})
      install(FILES ${png} DESTINATION ${icon_dir}/${size}x${size}/apps)
    endforeach()
  else()
    message(WARNING "rsvg-convert not found: the icon is installed as SVG only")
  endif()
endif()

add_custom_target(dorvex_install_files ALL DEPENDS ${dorvex_generated_files})
