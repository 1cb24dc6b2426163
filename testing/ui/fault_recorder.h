// A stand-in for the program's fault report: records each fault that leaves
// a command of the main window, with the window it came from, and shows
// nothing.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <exception>

#include "ui/windows/fault_reporter.h"

namespace talvira::testing {

class FaultRecorder : public FaultReporter {
 public:
  struct Reported {
    QWidget* owner = nullptr;
    QString message;  // what() of the fault; "?" for what is no std::exception
  };

  void Report(QWidget* owner, const std::exception_ptr& fault) noexcept override {
    QString message = QStringLiteral("?");
    try {
      std::rethrow_exception(fault);
    } catch (const std::exception& caught) {
      message = QString::fromLatin1(caught.what());
    } catch (...) {
    }
    reported.append({owner, message});
  }

  QList<Reported> reported;
};

}  // namespace talvira::testing
