/*
 * Each run loads the four fields, fires one command, lets the event loop turn once, then compares
 * the boxes the hook recorded and the texts left in the fields with the situation's row. The order
 * matters: the loop has to turn before anything is read. A run reports by its return text, empty
 * for success, which lets RunMany stop at the first mismatch and pass the description on
 * unchanged.
 */
#include "testing/ui/command_stress.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "testing/ui/main_window_driver.h"
#include "ui/widgets/glyph_button.h"

namespace talvira::testing {
namespace {

QString Joined(const QStringList& texts) {
  return "[" + texts.join(" | ") + "]";
}

QStringList TitlesAndTexts(const QList<ShownWindow>& windows) {
  QStringList shown;
  for (const ShownWindow& window : windows) {
    shown.append(window.TitleAndText());
  }
  return shown;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the references handed
// out stay valid.
const QList<StressSituation>& StressSituations() {
  const QStringList kDefaults{"1/1", "1/1", "0", "0"};
  const QString kError = QStringLiteral("Error");    // the converter's dialog
  const QString kTitle = QStringLiteral("Talvira");  // the fault report
  // One of each kind of ending, not the converter's cases, which its own
  // tests hold: results in both modes, a message with "á" and one that
  // resets, a fault report, and the reset command.
  static const QList<StressSituation> situations = {
      {"mode A halves", false, {"1/72", "1/144", "10", "0"}, {"1/72", "1/144", "10", "5"}, {}},
      {"mode B finds 1/144", false, {"1/72", "?", "10", "5"}, {"1/72", "1/144", "10", "5"}, {}},
      {"mode B zero value",
       false,
       {"1/1", "?", "abc", "0"},
       {"1/1", "?", "abc", "0"},
       {kError, QStringLiteral("Cero no es un valor válido")}},
      {"mode A text outside the code page",
       false,
       {"1/72", "1/144", QStringLiteral("1Ж"), "0"},
       kDefaults,
       {kError, QStringLiteral("Valor introducido no válido")}},
      {"mode B division by zero",
       false,
       {"1/72", "?", "10", "00"},
       {"1/72", "?", "10", "00"},
       {kTitle, QStringLiteral("Floating point division by zero.")}},
      {"reset", true, {"1/72", "?", "10", "00"}, kDefaults, {}},
  };
  return situations;
}

QString CommandStress::Run(const StressSituation& situation, Channel channel) {
  ++runs_;
  SetFields(form_, situation.fields);
  if (channel == Channel::kButton) {
    QTest::mouseClick(situation.reset ? form_.BitBtn2 : form_.BitBtn1, Qt::LeftButton);
  } else {
    (situation.reset ? form_.Borrartodo1 : form_.Calcular1)->trigger();
  }
  // A handler may run from the event loop after the click has been handled.
  QCoreApplication::processEvents();

  const QStringList boxes = TitlesAndTexts(hook_.TakeShown());
  // The whole list is compared, so a missing, extra or differently worded box fails the run alike.
  // An empty title expects an empty list.
  const QStringList expected_boxes =
      situation.box.title.isEmpty() ? QStringList{}
                                    : QStringList{situation.box.title + ": " + situation.box.text};
  // The number goes in first, then both texts in a single pass, giving for instance "run 7, reset
  // by menu: ".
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
  // Any count above zero fails the run, even though the box forced shut is gone by now.
  if (QApplication::activeModalWidget() != nullptr || hook_.forced_closes() != 0) {
    return where + "a message box stayed open";
  }
  return {};
}

QString CommandStress::RunMany(int count) {
  const QList<StressSituation>& situations = StressSituations();
  // Both bounds are inclusive, hence the - 1: six situations give indices 0 to 5.
  std::uniform_int_distribution<qsizetype> pick(0, situations.size() - 1);
  std::bernoulli_distribution by_menu(0.3);
  for (int i = 0; i < count; ++i) {
    // The generator is a member, so a second call continues the sequence instead of repeating it.
    // Each round draws the situation before the channel; swapping the two draws changes every
    // sequence.
    const StressSituation& situation = situations[pick(random_)];
    QString failure = Run(situation, by_menu(random_) ? Channel::kMenu : Channel::kButton);
    if (!failure.isEmpty()) {
      return failure;
    }
  }
  return {};
}

}  // namespace talvira::testing
