// The modal message boxes of the error kind: the converter's error dialog
// and, built the same way, the default fault report.
#pragma once

class QString;
class QWidget;

namespace talvira {

// A message box with the error icon, `text` as plain text (never markup)
// and a single "OK" button that is both default (Enter) and escape (Esc)
// button; the title bar offers only Close. Built for this one message,
// modal to the whole program and destroyed when closed; returns once the
// user has closed it in any way. Centred on the monitor of the window the
// user was working in.
void ShowStopMessage(QWidget* owner, const QString& title, const QString& text);

// The converter's error dialog: ShowStopMessage titled "Error".
void ShowErrorDialog(QWidget* owner, const QString& message);

}  // namespace talvira
