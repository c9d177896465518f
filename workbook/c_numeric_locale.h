#pragma once

#include <clocale>
#include <string>

namespace dorvex {

// libxlsxwriter writes numbers with the C library's printf, which follows
// LC_NUMERIC: a window toolkit that takes the user's locale would have it
// write "0,5", which no spreadsheet reads. While one of these lives, numbers
// are written with ".". The locale is the process's, so a workbook is written
// by one thread at a time.
class CNumericLocale {
 public:
  CNumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
    std::setlocale(LC_NUMERIC, "C");
  }
  ~CNumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

 private:
  std::string saved_;
};

}  // namespace dorvex
