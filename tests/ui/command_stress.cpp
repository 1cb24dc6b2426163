/*
 * Runs the main window's commands over and over against a table of known situations and reports
 * the first departure from what the table expects. A run fills the four fields, sets off calculate
 * or reset by button or menu entry, lets pending events finish, then compares the boxes shown and
 * the fields left behind. Runs share one form, one hook that records the boxes, one run counter
 * and one random generator. Failures travel as text, with an empty string for success.
 */
#include "tests/ui/command_stress.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/main_window_driver.h"
#include "ui/glyph_button.h"

namespace talvira::testing {
namespace {

QString Joined(const QStringList& texts) {
  return "[" + texts.join(" | ") + "]";
}

// Run() compares these strings with title + ": " + text, so both sides must keep the same format.
QStringList TitlesAndTexts(const QList<ShownWindow>& windows) {
  QStringList shown;
  for (const ShownWindow& window : windows) {
    shown.append(window.TitleAndText());
  }
  return shown;
}

}  // namespace

// Each entry holds a name, whether the command is reset, the fields before, the fields after, and
// the box expected, if any. In mode A the result is value times origin over destination: 10 * 72 /
// 144 = 5. Mode B, marked by "?", solves for the destination: 72 * 10 / 5 = 144.
const QList<StressSituation>& StressSituations() {
  // What a reset leaves, and also what a bad value in mode A leaves; a bad scale in mode B puts
  // back only the last two fields.
  const QStringList kDefaults{"1/1", "1/1", "0", "0"};
  const QString kError = QStringLiteral("Error");    // the converter's dialog
  const QString kTitle = QStringLiteral("Talvira");  // the fault report
  // Built on the first call and kept, so the returned reference stays valid. A result of "0" in
  // mode B is refused with a dialog, while "00" gets as far as the division: 10 / 0 reports a
  // division by zero, 0 / 0 an invalid operation.
  static const QList<StressSituation> situations = {
      {"mode A halves", false, {"1/72", "1/144", "10", "0"}, {"1/72", "1/144", "10", "5"}, {}},
      {"mode A fifteen digits",
       false,
       {"1/72", "1/35", "10", "0"},
       {"1/72", "1/35", "10", "20.5714285714286"},
       {}},
      {"mode B finds 1/144", false, {"1/72", "?", "10", "5"}, {"1/72", "1/144", "10", "5"}, {}},
      {"mode B scale not whole",
       false,
       {"1/72", "?", "10", "7"},
       {"1/72", "1/102.857142857143", "10", "7"},
       {}},
      {"mode B zero value",
       false,
       {"1/1", "?", "abc", "0"},
       {"1/1", "?", "abc", "0"},
       {kError, QStringLiteral("Cero no es un valor válido")}},
      {"mode B bad scale",
       false,
       {"abc", "?", "10", "5"},
       {"abc", "?", "0", "0"},
       {kError, QStringLiteral("El valor introducido no es válido")}},
      {"mode A bad value",
       false,
       {"1/0", "1/144", "abc", "7"},
       kDefaults,
       {kError, QStringLiteral("Valor introducido no válido")}},
      {"mode A text outside the code page",
       false,
       {"1/72", "1/144", QStringLiteral("1Ж"), "0"},
       kDefaults,
       {kError, QStringLiteral("Valor introducido no válido")}},
      {"mode A zero scale",
       false,
       {"1/72", "1/0", "10", "0"},
       {"1/72", "1/0", "10", "0"},
       {kError, QStringLiteral("La escala no puede ser 1/0")}},
      {"mode B division by zero",
       false,
       {"1/72", "?", "10", "00"},
       {"1/72", "?", "10", "00"},
       {kTitle, QStringLiteral("Floating point division by zero.")}},
      {"mode B invalid operation",
       false,
       {"1/72", "?", "0", "00"},
       {"1/72", "?", "0", "00"},
       {kTitle, QStringLiteral("Invalid floating point operation.")}},
      {"reading beyond the double range",
       false,
       {"1/72", "1/144", "1E500", "0"},
       {"1/72", "1/144", "1E500", "0"},
       {kTitle, QStringLiteral("Floating point overflow.")}},
      {"result beyond the double range",
       false,
       {"1/1E300", "1/1E-300", "1E300", "0"},
       {"1/1E300", "1/1E-300", "1E300", "0"},
       {kTitle, QStringLiteral("Floating point overflow.")}},
      {"reset", true, {"1/72", "?", "10", "00"}, kDefaults, {}},
  };
  return situations;
}

// Returns an empty string when all matches, otherwise a message for the first mismatch, checked in
// the order boxes, fields, leftover dialog.
QString CommandStress::Run(const StressSituation& situation, Channel channel) {
  ++runs_;
  // All four fields are set anew, so a run does not depend on what the previous one left in them.
  SetFields(form_, situation.fields);
  if (channel == Channel::kButton) {
    QTest::mouseClick(situation.reset ? form_.BitBtn2 : form_.BitBtn1, Qt::LeftButton);
  } else {
    (situation.reset ? form_.Borrartodo1 : form_.Calcular1)->trigger();
  }
  // A handler may run from the event loop after the click has been handled.
  QCoreApplication::processEvents();

  const QStringList boxes = TitlesAndTexts(hook_.TakeShown());
  // An empty title means that no box may appear; otherwise exactly one is expected, so a repeated
  // box fails too.
  const QStringList expected_boxes =
      situation.box.title.isEmpty() ? QStringList{}
                                    : QStringList{situation.box.title + ": " + situation.box.text};
  // Gives a prefix such as "run 7, reset by menu: ". The name and channel go in through one arg()
  // call, so a "%" sequence in the name is not taken for a placeholder.
  const QString where = QStringLiteral("run %1, %2 by %3: ")
                            .arg(runs_)
                            .arg(QString::fromLatin1(situation.name),
                                 channel == Channel::kButton ? "button" : "menu");
  if (boxes != expected_boxes) {
    return where + "showed " + Joined(boxes) + " instead of " + Joined(expected_boxes);
  }
  if (Fields(form_) != situation.after) {
    return where + "left " + Joined(Fields(form_)) + " instead of " + Joined(situation.after);
  }
  // A box the hook had to force closed counts as a failure even though no modal widget is left by
  // now.
  if (QApplication::activeModalWidget() != nullptr || hook_.forced_closes() != 0) {
    return where + "a message box stayed open";
  }
  return {};
}

// Stops at the first failure and returns its message; a count of zero or less runs nothing and
// counts as success.
QString CommandStress::RunMany(int count) {
  const QList<StressSituation>& situations = StressSituations();
  // Both bounds are inclusive, hence the minus one; the table must not be empty.
  std::uniform_int_distribution<qsizetype> pick(0, situations.size() - 1);
  // About three runs in ten go through the menu, the others through the button.
  std::bernoulli_distribution by_menu(0.3);
  for (int i = 0; i < count; ++i) {
    const StressSituation& situation = situations[pick(random_)];
    QString failure = Run(situation, by_menu(random_) ? Channel::kMenu : Channel::kButton);
    if (!failure.isEmpty()) {
      return failure;
    }
  }
  return {};
}

}  // namespace talvira::testing
