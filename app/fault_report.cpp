#include "app/fault_report.h"

#include <QApplication>
#include <QWidget>

namespace talvira {
namespace {

void CancelMouseMode() {
  if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr) {
    popup->close();
  }
  if (QWidget* grabber = QWidget::mouseGrabber(); grabber != nullptr) {
    grabber->releaseMouse();
  }
}

}  // namespace

void ReportFault(QWidget* owner, const std::exception_ptr& fault) noexcept {
  if (!fault) {
    return;
  }
  try {
    CancelMouseMode();
    try {
      std::rethrow_exception(fault);
    } catch (const std::exception& caught) {
      ShowFaultReport(caught.what(), owner);
    } catch (...) {
      ShowFaultReport(kUnknownFaultMessage, owner);
    }
  } catch (...) {
    // A fault while reporting a fault has nowhere left to go; the loop
    // must go on regardless.
  }
}

void DefaultFaultReporter::Report(QWidget* owner, const std::exception_ptr& fault) noexcept {
  ReportFault(owner, fault);
}

}  // namespace talvira
