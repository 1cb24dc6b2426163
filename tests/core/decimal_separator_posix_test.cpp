#include <gtest/gtest.h>
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "core/number_format.h"
#include "testing/core/row_name.h"

namespace talvira {
namespace {

using testing::RowName;

constexpr const char* kSpanish = "es_ES.UTF-8";

// Asks by trying to create the locale: newlocale returns a null handle for an unknown name, and a
// handle that was obtained must be freed.
bool LocaleInstalled(const char* name) {
  locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t{});
  if (locale == locale_t{}) {
    return false;
  }
  freelocale(locale);
  return true;
}

// Sets the three variables for one test and restores what was there.
class LocaleEnvironment {
 public:
  // A null argument unsets the variable, which differs from setting it to an empty string.
  LocaleEnvironment(const char* lc_all, const char* lc_numeric, const char* lang) {
    Set("LC_ALL", lc_all);
    Set("LC_NUMERIC", lc_numeric);
    Set("LANG", lang);
  }
  ~LocaleEnvironment() {
    for (const Saved& saved : saved_) {
      if (saved.value) {
        setenv(saved.name, saved.value->c_str(), 1);
      } else {
        unsetenv(saved.name);
      }
    }
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  struct Saved {
    const char* name = nullptr;
    std::optional<std::string> value;
  };
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // Copied before the change below, because setenv may invalidate the pointer from getenv.
    // nullopt records a variable that was not set, so the destructor unsets it again.
    saved_[count_++] = {name, old ? std::optional<std::string>(old) : std::nullopt};
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // One slot for each of the constructor's three Set calls; another call would need a larger
  // array.
  Saved saved_[3];
  int count_ = 0;
};

struct RefreshCase {
  const char* name;
  const char* lc_all;
  const char* lc_numeric;
  const char* lang;
  char expected;
  friend void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }
};

class UserNumberFormatTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(UserNumberFormatTest, ReadsLcNumericAsSetlocaleWould) {
  const RefreshCase& c = GetParam();
  if (!LocaleInstalled(kSpanish)) {
    GTEST_SKIP() << kSpanish << " is not generated (localedef -i es_ES -f UTF-8 es_ES.UTF-8)";
  }
  const LocaleEnvironment environment(c.lc_all, c.lc_numeric, c.lang);
  const std::string process_locale = std::setlocale(LC_NUMERIC, nullptr);

  EXPECT_EQ(UserNumberFormat().DecimalSeparator(), c.expected);
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), process_locale);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

INSTANTIATE_TEST_SUITE_P(
    DecimalSeparator, UserNumberFormatTest,
    ::testing::Values(RefreshCase{"NothingSetIsTheCLocale", nullptr, nullptr, nullptr, '.'},
                      RefreshCase{"SpanishLang", nullptr, nullptr, kSpanish, ','},
                      RefreshCase{"LcNumericBeatsLang", nullptr, kSpanish, "C", ','},
                      RefreshCase{"LcAllBeatsLcNumeric", "C", kSpanish, kSpanish, '.'},
                      RefreshCase{"SpanishLcAll", kSpanish, "C", "C", ','},
                      RefreshCase{"EmptyLcAllIsIgnored", "", kSpanish, "C", ','},
                      RefreshCase{"UnknownLocaleFallsBackToFullStop", "xx_XX.UTF-8", nullptr,
                                  nullptr, '.'}),
    RowName<RefreshCase>);

}  // namespace
}  // namespace talvira
