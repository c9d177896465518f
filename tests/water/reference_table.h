#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dorvex::water::testing {

// One line of a PHREEQC reference table, by column name.
using ReferenceCell = std::map<std::string, double, std::less<>>;

// Reads a reference table of tests/water/data: "#" lines are comments, the
// first other line names the columns, every later line is a cell. Text
// columns (the counter-ion, the reagent) are read as zero. Throws
// std::runtime_error when the file cannot be read.
std::vector<ReferenceCell> ReadReferenceTable(const std::string& fileName);

// One text column of the same table (the chemical, the mode), as written.
std::vector<std::string> ReadReferenceTexts(const std::string& fileName, const std::string& column);

inline double Relative(double actual, double expected) {
  return std::abs(actual - expected) / std::abs(expected);
}

// The largest deviation seen of one quantity, and where, printed when the
// table has been read through, so that a change that creeps towards a
// tolerance shows before it crosses it.
class Worst {
 public:
  explicit Worst(std::string name) : name_(std::move(name)) {}
  Worst(const Worst&) = delete;
  Worst& operator=(const Worst&) = delete;
  void Note(double deviation, const std::string& where) {
    if (deviation > value_) {
      value_ = deviation;
      where_ = where;
    }
  }
  ~Worst() { std::printf("worst %s: %.3g at %s\n", name_.c_str(), value_, where_.c_str()); }

 private:
  std::string name_;
  double value_ = 0;
  std::string where_;
};

}  // namespace dorvex::water::testing
