/*
 * Throws the toolkit's floating point and conversion faults one by one and checks the message each
 * carries. A row holds a callable that throws and the text expected; the test runs the callable
 * and reads what() through the base class Exception.
 */
#include "core/faults.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace talvira {
namespace {

struct FaultCase {
  const char* name;
  std::function<void()> raise;
  std::string message;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class FaultMessageTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultMessageTest, CarriesTheToolkitText) {
  try {
    GetParam().raise();
    // FAIL() returns from the test here, so a callable that throws nothing can't pass by never
    // reaching the handler.
    FAIL() << "nothing was thrown";
  } catch (const Exception& fault) {
    EXPECT_EQ(fault.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultMessageTest,
    ::testing::Values(
        FaultCase{"ConvertErrorQuotesTheText", [] { throw EConvertError("1,5"); },
                  "'1,5' is not a valid floating point value"},
        FaultCase{"ConvertErrorOfAnEmptyPart", [] { throw EConvertError(""); },
                  "'' is not a valid floating point value"},
        FaultCase{"ZeroDivide", [] { throw EZeroDivide(); }, "Floating point division by zero"},
        FaultCase{"InvalidOp", [] { throw EInvalidOp(); }, "Invalid floating point operation"},
        FaultCase{"Overflow", [] { throw EOverflow(); }, "Floating point overflow"}),
    [](const ::testing::TestParamInfo<FaultCase>& row) { return row.param.name; });

}  // namespace
}  // namespace talvira
