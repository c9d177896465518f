#pragma once

#include <clocale>
#include <string>

#if !defined(_WIN32)
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#endif

namespace dorvex {

// libxlsxwriter writes numbers with the C library's printf, which follows
// LC_NUMERIC: a window toolkit that takes the user's locale would have it
// write "0,5", which no spreadsheet reads. While one of these lives, numbers
// are written with "." on the thread that made it, and on that thread only:
// the window saves a workbook on a thread of its own while its own thread
// goes on in the user's locale.
class CNumericLocale {
 public:
#if defined(_WIN32)
  CNumericLocale()
      : perThread_(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)),
        saved_(std::setlocale(LC_NUMERIC, nullptr)) {
    std::setlocale(LC_NUMERIC, "C");
  }
  ~CNumericLocale() {
    std::setlocale(LC_NUMERIC, saved_.c_str());
    _configthreadlocale(perThread_);
  }
#else
  CNumericLocale()
      : numbersWithPoints_(newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)))),
        saved_(numbersWithPoints_ ? uselocale(numbersWithPoints_) : nullptr) {}
  ~CNumericLocale() {
    if (!numbersWithPoints_) return;
    uselocale(saved_);
    freelocale(numbersWithPoints_);
  }
#endif
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

 private:
#if defined(_WIN32)
  int perThread_;
  std::string saved_;
#else
  locale_t numbersWithPoints_;
  locale_t saved_;
#endif
};

}  // namespace dorvex
