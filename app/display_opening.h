// The display opening applied to this process, around the construction of
// the application object: the platform list of app/display_choice.h in
// QT_QPA_PLATFORM, and one plain line with status 1 instead of Qt's abort
// when no platform opens.
#pragma once

namespace talvira {

// While it lives, QT_QPA_PLATFORM holds PlatformsToTry() (only for this
// process: it is restored before any child could inherit it), Qt's messages
// and whatever else reaches standard error (the display libraries' own
// lines) are held back, and Qt's fatal "no platform plugin could be
// initialized" becomes NoDisplayMessage() alone on stderr and exit status 1.
// Opened() restores the environment, the message handler and standard
// error, drops what the display libraries printed and Qt's warnings about
// the platforms that failed before one opened (TellsOfAFailedPlatform()),
// and passes every other held message on; the destructor, reached without
// Opened(), passes everything on. Only one may live at a time: Qt's message handler is
// a plain function, so the state it works on is one hidden instance, and
// this class is the handle that starts and ends it.
class DisplayOpening {
 public:
  DisplayOpening();
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;

  void Opened();
};

}  // namespace talvira
