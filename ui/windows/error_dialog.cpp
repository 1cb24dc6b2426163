#include "ui/windows/error_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "ui/desktop/window_placement.h"

namespace talvira {
namespace {

// The window the user was working in: a menu that has just closed may still
// count as active, but it is the window it belongs to that matters.
QWidget* WorkingWindow() {
  QWidget* active = QApplication::activeWindow();
  while (active != nullptr && (active->windowType() == Qt::Popup || !active->isVisible())) {
    QWidget* parent = active->parentWidget();
    active = parent != nullptr ? parent->window() : nullptr;
  }
  return active;
}

}  // namespace

void ShowStopMessage(QWidget* owner, const QString& title, const QString& text, OkCaption ok) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  // The desktop's own font, not the program's 11 px window font that the
  // application carries.
  box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  const QPointer<QWidget> was_active = WorkingWindow();
  if (was_active != nullptr) {
    box.setScreen(was_active->screen());
  }
  new CentreOnFirstShow(&box, CentreOnFirstShow::Area::kOwnScreen);
  QPushButton* button = ok == OkCaption::kEnglish
                            ? box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)
                            : box.addButton(QMessageBox::Ok);
  // The caption alone, as on the system's own message boxes.
  button->setIcon(QIcon());
  box.setDefaultButton(button);
  box.setEscapeButton(button);
  // The one button stands centred below icon and text, as on the system's
  // message boxes, whatever the style prefers.
  if (auto* buttons = box.findChild<QDialogButtonBox*>(); buttons != nullptr) {
    buttons->setCenterButtons(true);
  }
  box.exec();
  // Closing the box may leave the activation with another window, or with
  // none; the window the user was working in gets it back. When none was
  // active (a fault report before any window is up) there is none to return.
  if (was_active != nullptr && QApplication::activeWindow() != was_active) {
    was_active->activateWindow();
  }
}

void ShowErrorDialog(QWidget* owner, const QString& message) {
  ShowStopMessage(owner, QStringLiteral("Error"), message, OkCaption::kEnglish);
}

}  // namespace talvira
