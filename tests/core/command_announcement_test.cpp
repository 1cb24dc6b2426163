// The words said after each command outcome, with the captions and the
// written text passed through as UTF-8.
#include "core/command_announcement.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include "testing/core/row_name.h"

namespace talvira {
namespace {

using Kind = CommandOutcome::Kind;

// One command outcome, the captions of the window it happened in and the sentence expected for it.
// GoogleTest finds PrintTo through the argument's type and prints the row's name instead of its
// raw bytes.
struct AnnouncementCase {
  const char* name;
  Kind kind;
  const char* written;
  std::array<const char*, 4> labels;  // beside ComboBox1, ComboBox2, Edit1, Edit2
  const char* said;
  friend void PrintTo(const AnnouncementCase& c, std::ostream* os) { *os << c.name; }
};

constexpr std::array<const char*, 4> kWindow = {"Escala origen", "Escala destino",
                                                "Valor a convertir", "Resultado"};
// Captions unlike the window's own, so a caption fixed inside AnnouncementText would fail these
// rows. Their accented letters take two bytes in UTF-8 and must come through whole.
constexpr std::array<const char*, 4> kAccented = {"Año", "Señal", "Canción", "Pingüino"};

class AnnouncementTextTest : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(AnnouncementTextTest, SaysWhatTheCommandWrote) {
  const AnnouncementCase& c = GetParam();
  // Stands in for the window's labels. The Field value is the index, so labels must keep the order
  // of Field's enumerators; at() throws for a value past the fourth.
  const auto label = [&c](Field field) {
    return std::string(c.labels.at(static_cast<std::size_t>(field)));
  };
  EXPECT_EQ(AnnouncementText(c.kind, c.written, label), c.said);
}

// A result or a found scale is said as caption, colon and text. The full reset names no caption,
// the reset of the values joins those of Edit1 and Edit2, and an outcome that wrote nothing gives
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AnnouncementTextTest,
    ::testing::Values(
        AnnouncementCase{"nothing_written", Kind::kNothingWritten, "", kWindow, ""},
        AnnouncementCase{"result", Kind::kResult, "20,5714285714286", kWindow,
                         "Resultado: 20,5714285714286"},
        AnnouncementCase{"scale_found", Kind::kScaleFound, "1/144", kWindow,
                         "Escala destino: 1/144"},
        AnnouncementCase{"all_reset", Kind::kAllReset, "", kWindow,
                         "Todos los campos restablecidos a sus valores por defecto"},
        AnnouncementCase{"values_reset", Kind::kValuesReset, "", kWindow,
                         "Valor a convertir y Resultado restablecidos a sus valores por defecto"},
        AnnouncementCase{"accented_result", Kind::kResult, "1¤5", kAccented, "Pingüino: 1¤5"},
        AnnouncementCase{"accented_scale", Kind::kScaleFound, "1/2", kAccented, "Señal: 1/2"},
        AnnouncementCase{"accented_values", Kind::kValuesReset, "", kAccented,
                         "Canción y Pingüino restablecidos a sus valores por defecto"}),
    testing::RowName<AnnouncementCase>);

}  // namespace
}  // namespace talvira
