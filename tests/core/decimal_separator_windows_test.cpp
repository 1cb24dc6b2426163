#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "core/number_format.h"
#include "testing/core/row_name.h"

namespace talvira {
namespace {

using testing::RowName;

// Sets the user's decimal symbol the way the regional settings do (it lands
// in HKCU\Control Panel\International, sDecimal) and puts the first one back.
class UserDecimalSymbol {
 public:
  UserDecimalSymbol() {
    char old[8] = {};
    saved_ = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old, sizeof old) > 0;
    previous_ = old;
  }
  ~UserDecimalSymbol() {
    if (saved_) {
      SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_.c_str());
    }
  }
  UserDecimalSymbol(const UserDecimalSymbol&) = delete;
  UserDecimalSymbol& operator=(const UserDecimalSymbol&) = delete;

  static bool Set(const char* symbol) {
    return SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol) != 0;
  }

 private:
  bool saved_ = false;
  std::string previous_;
};

struct SymbolCase {
  const char* name;
  const char* symbol;
  char expected;
  friend void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }
};

class UserNumberFormatTest : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(UserNumberFormatTest, ReadsTheUsersDecimalSymbol) {
  const SymbolCase& c = GetParam();
  const UserDecimalSymbol user;
  if (!UserDecimalSymbol::Set(c.symbol)) {
    GTEST_SKIP() << "this system refuses the decimal symbol \"" << c.symbol << '"';
  }
  EXPECT_EQ(UserNumberFormat().DecimalSeparator(), c.expected);
}

// Two bytes of room: a symbol of one character fits with its terminator,
// anything longer or shorter leaves the full stop.
INSTANTIATE_TEST_SUITE_P(DecimalSeparator, UserNumberFormatTest,
                         ::testing::Values(SymbolCase{"Comma", ",", ','},
                                           SymbolCase{"FullStop", ".", '.'},
                                           SymbolCase{"AnyOtherSingleByte", "\xB7", '\xB7'},
                                           SymbolCase{"TwoCharactersGiveTheFullStop", ",,", '.'},
                                           SymbolCase{"EmptyGivesTheFullStop", "", '.'}),
                         RowName<SymbolCase>);

TEST(DecimalSeparator, EveryReadSeesTheLatestChangeOfTheSetting) {
  const UserDecimalSymbol user;
  for (const char symbol : {',', ';', '.', ','}) {
    const char text[] = {symbol, '\0'};
    ASSERT_TRUE(UserDecimalSymbol::Set(text));
    EXPECT_EQ(UserNumberFormat().DecimalSeparator(), symbol);
  }
}

}  // namespace
}  // namespace talvira
