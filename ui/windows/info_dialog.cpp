#include "ui/windows/info_dialog.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/desktop/designed_text_colours.h"
#include "ui/desktop/window_fonts.h"
#include "ui/windows/design_qt.h"

namespace talvira {
namespace {

void SetUpInfoDialog(QDialog& dialog, const QString& caption, QSize clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Equal minimum and maximum sizes are what makes the window manager drop
  // resizing and maximising.
  dialog.setFixedSize(clientSize);
  // A dialog border carries no icon; without an icon of its own the window
  // would show the program's, so it gets a blank one.
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  dialog.setWindowIcon(QIcon(blank));
  SetDesignedColours(dialog, Qt::white, kDesignedWindowText);
  dialog.setFont(WindowFont());
}

}  // namespace

InfoDialog::InfoDialog(const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent) {
  SetUpInfoDialog(*this, caption, clientSize);
}

void InfoDialog::ShowModal() {
  exec();
}

void InfoDialog::Button1Click() {
  close();
}

void InfoDialog::setVisible(bool visible) {
  if (visible && !built_) {
    built_ = true;
    CreateControls();
  }
  if (visible) {
    // Each showing starts on the button, as the first does: a focus left on
    // a link would have Enter, meant for the button, open the link again.
    if (button1_ != nullptr) {
      button1_->setFocus();
    }
  }
  QDialog::setVisible(visible);
}

QPushButton* InfoDialog::CreateButton1(const design::Button& designed) {
  auto* button = new QPushButton(ToQString(designed.caption), this);
  button->setObjectName(ToQString(designed.name));
  button->setGeometry(ToQRect(designed.place));
  button->setAutoDefault(true);
  button->setDefault(false);
  button->setFocus();
  button1_ = button;
  connect(button, &QPushButton::clicked, this, &InfoDialog::Button1Click);
  return button;
}

QLabel* InfoDialog::CreateLabel(const design::Text& text) {
  auto* label = new QLabel(ToQString(text.text), this);
  switch (text.font) {
    case design::Font::kWindow:
      break;  // the dialog's own
    case design::Font::kCaption:
    case design::Font::kNote:
      label->setFont(WindowFont(11, true));
      break;
    case design::Font::kHeading:
      label->setFont(WindowFont(13, true));
      break;
    case design::Font::kTitle:
      label->setFont(ArialBoldFont(27));
      break;
  }
  return PlaceLabel(label, text);
}

void InfoDialog::keyPressEvent(QKeyEvent* event) {
  // A plain QDialog takes Esc for "reject"; these windows have no cancel
  // button, so Esc does nothing.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QLabel* PlaceLabel(QLabel* label, const design::Text& text) {
  label->setObjectName(ToQString(text.name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->move(ToQPoint(text.place));
  label->adjustSize();
  return label;
}

}  // namespace talvira
