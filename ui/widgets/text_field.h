// A one-line edit field whose caret costs nothing at rest, however long its
// text.
//
// QLineEdit lays its whole text out again at every blink of the caret, once
// to find where the caret stands and once more to repaint around it: with a
// few megabytes pasted into a field, a window that only sits there keeps a
// core busy. This field leaves all of its painting to QLineEdit, and keeps
// what QLineEdit painted on the screen in both phases of the blink: once it
// has both, it takes QLineEdit's blink ticks and shows each phase again from
// its copy. Any event that reaches the field and may change what it shows,
// every repaint it did not ask for itself, and any change of what its
// picture depends on that comes with no event (read again at each tick),
// goes to QLineEdit as it is, and the copies are taken anew from what
// QLineEdit then paints. Two exceptions spare QLineEdit a
// painting that shows nothing new: the repaint of the caret at a key's
// release, which shows what the key's press (or the focus's coming) left,
// the blink's two phases known staying known; and the first blink after
// the focus came, whose caret-less phase is the picture from before the
// focus where nothing but the caret has changed, or else the picture it
// shows with the caret turned over where the blink last turned it, when the
// caret stands where it stood then (the focus back by Tab, which selects
// the text, or Ctrl+A with the caret already at the end).
#pragma once

#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>

class QEvent;
class QPaintEvent;
class QPainter;

namespace talvira {

class CaretTicks;

class TextField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextField(const QString& text = QString(), QWidget* parent = nullptr);

  // Whether the field shows its blink from its own copies (false when this
  // Qt keeps its blink where the field cannot take it: the field is then a
  // plain QLineEdit).
  bool TakesTheBlink() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the field's picture depends on that a repaint may not announce.
  struct Look {
    unsigned text = 0;  // counts the changes of the text
    int cursor = -1;
    int selection_start = -1;
    qsizetype selection_length = 0;
    bool focused = false;
    bool active = false;
    bool enabled = false;
    bool read_only = false;
    bool frame = false;
    int alignment = 0;
    int echo = 0;
    int move_style = 0;  // set with no event: the caret's shape and place
    QMargins margins;
    QString placeholder;
    QSize size;
    qreal pixel_ratio = 0.0;

    bool operator==(const Look& other) const = default;
  };

  // A picture of the field as the screen shows it, in device pixels.
  struct Picture {
    QImage pixels;
    QRect at;              // where it stands in the window's backing store
    QTransform to_device;  // from the field's coordinates to the store's
  };

  // The caret as the blink last turned it over: the pixels in which its two
  // phases differed and what they differed by, and all that decides where
  // it stands and what it covers.
  struct Caret {
    bool known = false;
    unsigned text = 0;
    int cursor = -1;
    int move_style = 0;
    QRect cursor_rect;
    QRect text_area;
    QFont font;
    QRect at;
    QTransform to_device;
    QRect blink_rect;
    QImage difference;  // one phase XOR the other: 0 where they agree
  };

  // Where a key stands between its press and its release.
  enum class Key { kNone, kPressed, kPressShown, kReleased };

  static bool ChangesNothingShown(const QEvent& event);
  Look CurrentLook() const;
  QRect CursorRect();
  bool TakeTick();
  void Forget();
  bool CaretHidden() const;
  bool CaretOff(const Picture& on, Picture& off) const;
  QRect TextArea() const;
  void LearnCaret();
  bool CaretAgain(const Picture& shown, Picture& other);
  bool OnTheScreen(QPainter& painter);
  bool Captured(Picture& picture);
  static void ShowPicture(QPainter& painter, const Picture& picture);

  CaretTicks* ticks_;
  Picture phases_[2];
  int shown_ = 0;
  bool shown_known_ = false;   // phases_[shown_] is on the screen
  bool both_known_ = false;    // and phases_[1 - shown_] is the other phase
  bool phases_equal_ = false;  // no caret shows in either phase
  bool tick_passed_ = false;   // a tick went to QLineEdit since the last change
  Key key_ = Key::kNone;
  Picture unfocused_;  // the field as shown before the focus came
  bool unfocused_known_ = false;
  bool replaying_ = false;
  QRect blink_rect_;
  QRect cursor_rect_;  // cursorRect(), while cursor_rect_known_
  bool cursor_rect_known_ = false;
  Caret caret_;
  Look look_;
  unsigned text_version_ = 0;
};

}  // namespace talvira
