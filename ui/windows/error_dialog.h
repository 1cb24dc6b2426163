// The modal message boxes of the error kind: the converter's error dialog
// and, built the same way, the default fault report.
#pragma once

class QString;
class QWidget;

namespace talvira {

// The caption of a stop message's one button.
enum class OkCaption {
  kEnglish,   // "OK" in every locale
  kStandard,  // Qt's standard OK button, in the language of its translator
};

// A message box with the error icon, `text` as plain text (never markup)
// and a single OK button, centred below icon and text, that is both default
// (Enter) and escape (Esc) button; the title bar offers only Close. Built
// for this one message, modal to the whole program and destroyed when
// closed; returns once the user has closed it in any way. A box of `owner`:
// centred on that window's monitor, and Qt makes it transient for that
// window, so that the window manager keeps it above it and minimises and
// restores it with it; once closed, it hands the activation back to it.
// Without an owner (a fault before any window is up) it belongs to no
// window.
void ShowStopMessage(QWidget* owner, const QString& title, const QString& text, OkCaption ok);

// The converter's error dialog: ShowStopMessage titled "Error" with "OK",
// the toolkit's English texts whatever the locale.
void ShowErrorDialog(QWidget* owner, const QString& message);

}  // namespace talvira
