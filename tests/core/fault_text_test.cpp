// The fault report's full-stop rule, which the desktop and the page share.
#include "core/fault_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace talvira {
namespace {

TEST(FaultTextTest, FullStopAfterACodeAboveIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"Done.", "Done."},
      {"Why?", "Why?."},
      {"List:", "List:."},
      {"Stop!", "Stop!"},
      {"(1)", "(1)"},
      {"ends in a blank ", "ends in a blank "},
      {"", ""},
      {"caf\xE9", "caf\xE9."},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(WithFullStop(message), shown) << message;
  }
}

}  // namespace
}  // namespace talvira
