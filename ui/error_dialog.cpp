#include "ui/error_dialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace talvira {

void ShowErrorDialog(QWidget* owner, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::NoButton,
                  owner);
  // A message is never markup, whatever characters it holds.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace talvira
