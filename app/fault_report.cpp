#include "app/fault_report.h"

#include <QApplication>
#include <QString>

#include "ui/widgets/windows1252.h"
#include "ui/windows/error_dialog.h"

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
  // The box's OK is the toolkit's own, in the language of its translator.
  ShowStopMessage(nullptr, QApplication::applicationName(), FromWindows1252(WithFullStop(message)),
                  OkCaption::kStandard);
}

}  // namespace talvira
