#include "tests/support/missing_prerequisite.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace dorvex::testing_support {
namespace {

// CI as a test sets it, put back as it was afterwards.
class CiVariable {
 public:
  explicit CiVariable(const char* value) {
    if (const char* old = std::getenv("CI")) saved_ = old;
    Set(value);
  }
  ~CiVariable() { Set(saved_ ? saved_->c_str() : nullptr); }
  CiVariable(const CiVariable&) = delete;
  CiVariable& operator=(const CiVariable&) = delete;

 private:
  static void Set(const char* value) {
#if defined(_WIN32)
    _putenv_s("CI", value != nullptr ? value : "");
#else
    if (value != nullptr) {
      setenv("CI", value, 1);
    } else {
      unsetenv("CI");
    }
#endif
  }

  std::optional<std::string> saved_;
};

bool Says(const std::string& message, const std::string& words) {
  return message.find(words) != std::string::npos;
}

// Only CI=true, as scripts/test sets it, turns a skip into a failure; the
// message names what is missing and what provides it either way.
TEST(MissingPrerequisite, FailsUnderCiTrueAndIsSkippedOtherwise) {
  struct Case {
    const char* ci;  // unset where null
    bool fails;
  };
  for (const Case& c : {Case{"true", true}, Case{nullptr, false}, Case{"", false},
                        Case{"false", false}, Case{"1", false}}) {
    const CiVariable ci(c.ci);
    const MissingPrerequisite missing =
        Missing("python3 with the module openpyxl", "scripts/setup installs python3-openpyxl");
    const std::string shown = c.ci != nullptr ? c.ci : "unset";
    EXPECT_EQ(missing.fails, c.fails) << "CI " << shown;
    EXPECT_TRUE(Says(missing.message, "python3 with the module openpyxl is missing"))
        << missing.message;
    EXPECT_TRUE(Says(missing.message, "scripts/setup installs python3-openpyxl"))
        << missing.message;
  }
}

// What the GoogleTest macro makes of the decision: the result a test case
// ends with, caught before it reaches this test's own.
TEST(MissingPrerequisite, EndsAGoogleTestCaseWithAFailureOrASkip) {
  for (const bool strict : {true, false}) {
    const CiVariable ci(strict ? "true" : nullptr);
    testing::TestPartResultArray results;
    {
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      [] { DORVEX_GTEST_MISSING(Missing("the locale xx_NOWHERE.UTF-8", "scripts/setup")); }();
    }
    ASSERT_EQ(results.size(), 1);
    const testing::TestPartResult& result = results.GetTestPartResult(0);
    EXPECT_EQ(result.type(),
              strict ? testing::TestPartResult::kFatalFailure : testing::TestPartResult::kSkip);
    EXPECT_TRUE(Says(result.message(), "the locale xx_NOWHERE.UTF-8 is missing (scripts/setup)"))
        << result.message();
  }
}

TEST(LocaleMissing, FailsUnderCiTrueForALocaleTheMachineLacks) {
  const CiVariable ci("true");
  const std::optional<MissingPrerequisite> missing = LocaleMissing("xx_NOWHERE.UTF-8");
  ASSERT_TRUE(missing.has_value());
#if defined(_WIN32)
  // Windows names its locales otherwise: a platform's reason, never a failure.
  EXPECT_FALSE(missing->fails);
#else
  EXPECT_TRUE(missing->fails);
  EXPECT_TRUE(Says(missing->message, "the locale xx_NOWHERE.UTF-8 is missing")) << missing->message;
  EXPECT_TRUE(Says(missing->message, "scripts/setup")) << missing->message;
  // The locale every C library has is never missing.
  EXPECT_FALSE(LocaleMissing("C").has_value());
#endif
}

}  // namespace
}  // namespace dorvex::testing_support
