// The modal error dialog through which the converter reports an input error.
#pragma once

class QString;
class QWidget;

namespace talvira {

// A message box of the error kind titled "Error" with a single "OK" button
// that is both default (Enter) and escape (Esc) button. Built for this one
// message, modal to the whole program, and destroyed when closed; returns
// once the user has closed it in any way.
void ShowErrorDialog(QWidget* owner, const QString& message);

}  // namespace talvira
