# Finds GNU MPFR and the GMP it is built on, and gives the imported target
# MPFR::MPFR, which carries both libraries and the header folder.
#
# Sets MPFR_FOUND and MPFR_VERSION; the cache variables MPFR_INCLUDE_DIR,
# MPFR_LIBRARY and MPFR_GMP_LIBRARY may be set by hand for an MPFR outside the
# usual places.
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY mpfr)
# MPFR's own functions call GMP's; a static MPFR does not bring them along.
find_library(MPFR_GMP_LIBRARY gmp)

if(MPFR_INCLUDE_DIR AND EXISTS ${MPFR_INCLUDE_DIR}/mpfr.h)
  file(STRINGS ${MPFR_INCLUDE_DIR}/mpfr.h mpfr_version_line
       REGEX "^#define[ \t]+MPFR_VERSION_STRING[ \t]+\"[^\"]*\"")
  string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" MPFR_VERSION "${mpfr_version_line}")
  unset(mpfr_version_line)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR
  REQUIRED_VARS MPFR_LIBRARY MPFR_GMP_LIBRARY MPFR_INCLUDE_DIR
  VERSION_VAR MPFR_VERSION)
mark_as_advanced(MPFR_INCLUDE_DIR MPFR_LIBRARY MPFR_GMP_LIBRARY)

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
  add_library(MPFR::MPFR UNKNOWN IMPORTED)
  set_target_properties(MPFR::MPFR PROPERTIES
    IMPORTED_LOCATION ${MPFR_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${MPFR_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES ${MPFR_GMP_LIBRARY})
endif()
