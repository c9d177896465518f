#include "numeric/bracketed_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace dorvex {
namespace {

// Functions of the shapes a dose's response takes: smooth, nearly flat then
// steep (a titration's end point), and bent so sharply that interpolation
// alone would step outside the bracket. Every evaluation stays inside it,
// and the root is found to the tolerance asked.
TEST(BracketedRoot, FindsTheRootWithoutLeavingTheBracket) {
  struct Case {
    std::string what;
    std::function<double(double)> f;
    double low;
    double high;
    double root;
  };
  const std::vector<Case> cases = {
      {"a cubic", [](double x) { return x * x * x - 2; }, 0, 4, std::cbrt(2.0)},
      {"an end point", [](double x) { return std::tanh(200 * (x - 0.3)) + 0.5; }, 0, 1,
       0.3 - std::atanh(0.5) / 200},
      {"a kink", [](double x) { return x < 1e-3 ? x - 1e-3 : 1e6 * (x - 1e-3); }, 0, 10, 1e-3},
      {"a falling logarithm", [](double x) { return 7 - std::log10(x); }, 1, 1e9, 1e7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int evaluations = 0;
    const auto counted = [&](double x) {
      ++evaluations;
      EXPECT_GE(x, c.low);
      EXPECT_LE(x, c.high);
      return c.f(x);
    };
    const double tolerance = 1e-13 * c.high;
    const RootBracketEnd root =
        BracketedRoot(counted, {c.low, c.f(c.low)}, {c.high, c.f(c.high)}, tolerance);
    EXPECT_NEAR(root.x, c.root, 2 * tolerance + 1e-15 * c.root);
    EXPECT_LT(evaluations, 120);
  }
}

TEST(BracketedRoot, AnEndAtZeroIsTheRoot) {
  const auto never = [](double) -> double {
    ADD_FAILURE() << "evaluated";
    return 0;
  };
  EXPECT_EQ(BracketedRoot(never, {2, 0}, {5, 1}, 1e-12).x, 2);
  EXPECT_EQ(BracketedRoot(never, {2, -1}, {5, 0}, 1e-12).x, 5);
}

}  // namespace
}  // namespace dorvex
