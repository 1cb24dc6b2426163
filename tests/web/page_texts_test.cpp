// The page's crossings between its Unicode and the core's bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "web/windows1252.h"

namespace talvira::web {
namespace {

struct Crossing {
  const char* name;
  std::string utf8;
  std::string bytes;
  // Makes GoogleTest show the case's name instead of its raw bytes.
  friend void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }
};

class Windows1252Test : public ::testing::TestWithParam<Crossing> {};

TEST_P(Windows1252Test, EachCharacterIsOneByte) {
  EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().bytes);
}

// The four-byte character is followed by "?" to show that it becomes a single 0x81 and takes
// nothing of its neighbour. "\xC3" is a lead byte whose continuation is absent.
INSTANTIATE_TEST_SUITE_P(
    Page, Windows1252Test,
    ::testing::Values(Crossing{"Ascii", "1/72", "1/72"},
                      Crossing{"Latin1", "v\xC3\xA1lido", "v\xE1lido"},
                      Crossing{"EuroOfTheHighControls", "\xE2\x82\xAC", "\x80"},
                      Crossing{"OutsideIsTheUndefinedByte", "\xD0\x96", "\x81"},
                      Crossing{"OutsideTheBasicPlaneIsOneCharacter", "\xF0\x9F\x98\x80?", "\x81?"},
                      Crossing{"ReplacementOfALoneSurrogate", "\xEF\xBF\xBD", "\x81"},
                      Crossing{"CutSequenceTakesOneByte", "\xC3", "\x81"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252Test, EveryByteComesBackAsItWent) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) {
    all += static_cast<char>(byte);
  }
  // All 255 bytes go through in one string, so a lost or doubled byte shows as well.
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
  // Fixed values catch an error that both directions share and the round trip would hide: 0x80
  // becomes three UTF-8 bytes, 0x81 and 0x9F two each.
  EXPECT_EQ(Windows1252ToUtf8("\x80\x81\x9F"), "\xE2\x82\xAC\xC2\x81\xC5\xB8");
}

}  // namespace
}  // namespace talvira::web
