#include "app/fault_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "ui/windows1252.h"

namespace talvira {

std::string WithFullStop(std::string_view message) {
  std::string text(message);
  constexpr unsigned char kFullStop = '.';
  if (!text.empty() && static_cast<unsigned char>(text.back()) > kFullStop) {
    text.push_back('.');
  }
  return text;
}

void ShowFaultReport(std::string_view message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  FromWindows1252(WithFullStop(message)), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // On the screen of the window that was active, whatever its state.
  if (const QWidget* active = QApplication::activeWindow(); active != nullptr) {
    box.setScreen(active->screen());
  }
  box.exec();
}

}  // namespace talvira
