// The commands of the main window run over and over from a fixed table of
// situations, each with the field texts and the one message box (if any)
// that it must leave: a result in each mode, a message, a fault report and
// the reset, answered in every way in turn.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <random>

#include "testing/ui/modal_hook.h"
#include "ui/windows/Unit1.h"

namespace talvira::testing {

// The ways of answering a box, taken in turn: the commands must go on alike
// after each.
inline QList<CloseBy> EveryAnswerInTurn() {
  return {CloseBy::kClickOnButton, CloseBy::kReturnOnButton, CloseBy::kEscapeOnWindow,
          CloseBy::kCloseRequest};
}

struct ExpectedBox {
  QString title;  // empty: no box at all
  QString text;
};

struct StressSituation {
  const char* name = "";
  bool reset = false;  // Borrar instead of Calcular
  QStringList fields;  // ComboBox1, ComboBox2, Edit1, Edit2 before the command
  QStringList after;   // and after it
  ExpectedBox box;
};

const QList<StressSituation>& StressSituations();

enum class Channel { kButton, kMenu };

class CommandStress {
 public:
  CommandStress(TForm1& form, ModalHook& hook) : form_(form), hook_(hook) {}

  // Runs one situation through the button or the menu entry; an empty text
  // when everything came out as it must, else what went wrong.
  QString Run(const StressSituation& situation, Channel channel);

  // Runs `count` situations drawn from a fixed seed, with either channel;
  // stops at the first that goes wrong and returns its description.
  QString RunMany(int count);

 private:
  TForm1& form_;
  ModalHook& hook_;
  std::mt19937 random_{20261222};
  int runs_ = 0;
};

}  // namespace talvira::testing
