// The default fault report: what the user sees when a fault escapes a
// command or start-up.
#pragma once

#include <exception>
#include <string_view>

#include "core/fault_text.h"
#include "ui/windows/fault_reporter.h"

class QWidget;

namespace talvira {

// A modal message box captioned "Talvira" (the system's own on Windows, the
// toolkit's elsewhere) with the error icon, the message
// (Windows-1252 bytes) after WithFullStop and a single OK button; returns
// once the user has dismissed it. Built for this one fault, as a box of
// `owner` (none before any window is up).
void ShowFaultReport(std::string_view message, QWidget* owner = nullptr);

// Reports `fault`: first cancels what the mouse was doing, so that no drag
// or half-finished click survives it, then shows ShowFaultReport with the
// fault's message (of the program's faults, of any standard exception, or
// "Unknown exception" for anything else). Never throws.
void ReportFault(QWidget* owner, const std::exception_ptr& fault) noexcept;

// ReportFault as the windows reach it, for the faults that leave their
// commands.
class DefaultFaultReporter final : public FaultReporter {
 public:
  void Report(QWidget* owner, const std::exception_ptr& fault) noexcept override;
};

}  // namespace talvira
