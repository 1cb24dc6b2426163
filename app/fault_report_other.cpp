// The fault report where the system has no message box of its own to offer:
// the toolkit's, made to look and behave like one.
#include <QApplication>
#include <QString>

#include "app/fault_report.h"
#include "ui/widgets/windows1252.h"
#include "ui/windows/error_dialog.h"

namespace talvira {

void ShowFaultReport(std::string_view message, QWidget* owner) {
  // The box's OK is the toolkit's own, in the language of its translator.
  ShowStopMessage(owner, QApplication::applicationName(), FromWindows1252(WithFullStop(message)),
                  OkCaption::kStandard);
}

}  // namespace talvira
