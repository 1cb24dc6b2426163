/*
 * Builds a message box on the stack and runs it in a nested event loop, which holds the caller
 * until it closes.
 */
#include "ui/error_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace talvira {

void ShowStopMessage(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // CustomizeWindowHint turns off the default title bar buttons, leaving just those listed.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  if (owner == nullptr) {
    // With no owner to place the box, the active window picks the monitor; without either, Qt's
    // choice stands.
    if (const QWidget* active = QApplication::activeWindow(); active != nullptr) {
      box.setScreen(active->screen());
    }
  }
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  // The caption alone, as on the system's own message boxes.
  ok->setIcon(QIcon());
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void ShowErrorDialog(QWidget* owner, const QString& message) {
  ShowStopMessage(owner, QStringLiteral("Error"), message);
}

}  // namespace talvira
