// What the About box and the Help window share: a fixed white dialog without
// minimise or maximise, controls built at the first showing, modal showing,
// a Button1 that closes it, and Esc doing nothing.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include "design/geometry.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace talvira {

class InfoDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the window modally and returns once it is closed (hidden, not destroyed).
  void ShowModal();

  // The click of the window's one button: closes the window.
  void Button1Click();

  void setVisible(bool visible) override;

 protected:
  // Caption, dialog border with a close button only, fixed client size, white
  // ground and the 11 px window font.
  InfoDialog(const QString& caption, QSize clientSize, QWidget* parent);

  // Builds the controls, once, just before the window first shows: start-up
  // then neither decodes pictures nor lays out text that nobody may read.
  virtual void CreateControls() = 0;

  // The window's one push button: first in the tab order with the focus at
  // each showing, pressed by space and Enter yet neither the default nor the
  // cancel button; a click runs Button1Click.
  QPushButton* CreateButton1(const design::Button& button);

  // A label of the design, in the design's font.
  QLabel* CreateLabel(const design::Text& text);

  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool built_ = false;
  QPushButton* button1_ = nullptr;
};

// Names `label` as the design does (tests and screenshots tell controls
// apart by these names), puts it at the design's place on its parent's
// client area, one line, as wide and high as its text. Returns `label`.
QLabel* PlaceLabel(QLabel* label, const design::Text& text);

template <class Label>
Label* PlaceLabel(Label* label, const design::Text& text) {
  PlaceLabel(static_cast<QLabel*>(label), text);
  return label;
}

}  // namespace talvira
