# The MPFR reference for the power of ten: one library, included by the
# tests, the fuzz target and the check tool, whichever comes first.
if(NOT TARGET dorvex_exact_reference)
  find_path(MPFR_INCLUDE_DIR mpfr.h REQUIRED)
  find_library(MPFR_LIBRARY mpfr REQUIRED)
  find_library(GMP_LIBRARY gmp REQUIRED)
  add_library(dorvex_exact_reference STATIC ${PROJECT_SOURCE_DIR}/tests/support/exact_power_of_ten.cpp)
  target_include_directories(dorvex_exact_reference PUBLIC ${PROJECT_SOURCE_DIR} ${MPFR_INCLUDE_DIR})
  target_link_libraries(dorvex_exact_reference PUBLIC ${MPFR_LIBRARY} ${GMP_LIBRARY})
endif()
