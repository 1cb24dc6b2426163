#include "ui/windows/error_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "ui/desktop/window_placement.h"

namespace talvira {

void ShowStopMessage(QWidget* owner, const QString& title, const QString& text, OkCaption ok) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  // The desktop's own font, not the program's 11 px window font that the
  // application carries.
  box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  const QPointer<QWidget> owner_window = owner != nullptr ? owner->window() : nullptr;
  if (owner_window != nullptr) {
    box.setScreen(owner_window->screen());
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
  // none; the window it belongs to gets it back. A box of no window (a fault
  // report before any window is up) has none to return it to.
  if (owner_window != nullptr && owner_window->isVisible() && !owner_window->isActiveWindow()) {
    owner_window->activateWindow();
  }
}

void ShowErrorDialog(QWidget* owner, const QString& message) {
  ShowStopMessage(owner, QStringLiteral("Error"), message, OkCaption::kEnglish);
}

}  // namespace talvira
