// The core, built for a target without an x87 unit, against the answers that
// unit gave on the build machine (make_x87_vectors): every line must agree.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/converter.h"
#include "core/faults.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "testing/core/calcular_run.h"
#include "testing/core/double_bits.h"
#include "testing/core/recording_fields.h"

namespace talvira {
namespace {

using testing::Bits;
using testing::Outcome;
using testing::RecordingFields;
using testing::RunCalcular;

// Set by main before the tests run; stays null when no single file argument was given.
const char* g_vectors_file = nullptr;

// Undoes the generator's hex: "312f32" gives "1/2" and "-" gives the empty text. A last digit
// without a partner is ignored.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; hex != "-" && i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// Puts the core's answer into the generator's words, so that one string comparison covers a value,
// bit for bit, and both errors. Any other exception escapes and fails the test.
std::string ReadOutcome(const std::string& text, NumberFormat format) {
  try {
    char bits[17];
    std::snprintf(bits, sizeof bits, "%016llx",
                  static_cast<unsigned long long>(Bits(ReadNumber(text, format))));
    return bits;
  } catch (const EConvertError&) {
    return "convert";
  } catch (const EOverflow&) {
    return "overflow";
  }
}

// Runs one calculation on the texts in file order: ComboBox1, ComboBox2, Edit1, Edit2. A
// successful one must leave a single write, given back as recorded, for example "Edit2 <- 20". The
// field name passed in serves only the overflow answer.
std::string CalculationOutcome(const std::array<std::string, 4>& texts, const std::string& field) {
  RecordingFields fields(texts[0], texts[1], texts[2], texts[3]);
  Converter converter(fields, NumberFormat());
  // An overflow counts only if no field was written before it.
  if (RunCalcular(converter) == Outcome::kOverflow && fields.events().empty()) {
    return field + " overflow";
  }
  return fields.events().size() == 1 ? fields.events()[0] : "unexpected events";
}

TEST(X87Vectors, CoreAgreesWithEveryLine) {
  ASSERT_NE(g_vectors_file, nullptr) << "usage: x87_vectors_tests FILE";
  std::ifstream in(g_vectors_file);
  ASSERT_TRUE(in) << g_vectors_file;
  std::array<int, 3> counts{};  // reading, formatting, calculation
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "R") {
      // Reading with >> splits at white space; the "-" for an empty text keeps the later fields in
      // their places.
      std::string separator, text, expected;
      fields >> separator >> text >> expected;
      EXPECT_EQ(ReadOutcome(FromHex(text), NumberFormat(separator[0])), expected) << line;
      ++counts[0];
    } else if (kind == "F") {
      std::string separator, bits, expected;
      fields >> separator >> bits >> expected;
      EXPECT_EQ(FormatNumber(testing::FromBits(std::stoull(bits, nullptr, 16)),
                             NumberFormat(separator[0])),
                expected)
          << line;
      ++counts[1];
    } else if (kind == "C") {
      std::array<std::string, 4> texts;
      std::string field, written;
      for (std::string& text : texts) {
        fields >> text;
        text = FromHex(text);
      }
      fields >> field >> written;
      written = FromHex(written);
      // Builds the same form CalculationOutcome returns: "Edit2 overflow" or "Edit2 <- 20".
      std::string expected = field;
      expected += written == "overflow" ? " overflow" : " <- ";
      if (written != "overflow") {
        expected += written;
      }
      EXPECT_EQ(CalculationOutcome(texts, field), expected) << line;
      ++counts[2];
    } else {
      ADD_FAILURE() << "unknown line: " << line;
    }
    // EXPECT does not stop the loop, so without this one wrong rule could report thousands of
    // lines.
    if (HasFailure()) {
      return;
    }
  }
  // The generator writes thousands of each; a short or empty file is no proof.
  EXPECT_GT(counts[0], 1000);
  // Zeros and infinities are left out of the 3000 formatting attempts, and 1000 calculations are
  // written, so both limits lie well below a full file.
  EXPECT_GT(counts[1], 1000);
  EXPECT_GT(counts[2], 500);
  std::printf("agreed: %d readings, %d formattings, %d calculations\n", counts[0], counts[1],
              counts[2]);
}

}  // namespace
}  // namespace talvira

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already taken its own flags out of argv, so a count of 2 means that one
  // argument is left.
  if (argc == 2) {
    talvira::g_vectors_file = argv[1];
  }
  return RUN_ALL_TESTS();
}
