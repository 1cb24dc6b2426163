// A one-line edit field whose caret costs nothing, however long its text.
//
// QLineEdit lays its whole text out again at every blink of the caret, once
// to find where the caret stands and once more to repaint around it: with a
// few megabytes pasted into a field, a window that only sits there keeps a
// core busy. This field lets QLineEdit draw no caret of its own and stops its
// blinking; a caret mark of one text line's height, a child drawn over the
// text, blinks instead. The field itself repaints only when what it shows has
// changed (text, caret place, selection, focus, palette, size...), from a
// picture of its last painting; a blink repaints the mark and nothing else.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTimer>

class QEvent;
class QFocusEvent;
class QPaintEvent;
class QTimerEvent;

namespace talvira {

class CaretMark;

class TextField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextField(const QString& text = QString(), QWidget* parent = nullptr);

  // The blinking caret: shown while the field has the focus, on in the first
  // half of each flash period (restarted on by every change, as QLineEdit's).
  const QWidget* Caret() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // What the field's painting depends on, besides events that say it changed.
  struct Look {
    unsigned text = 0;  // counts the changes of the text
    int cursor = -1;
    int selection_start = -1;
    int selection_length = 0;
    bool focused = false;
    bool active = false;
    QSize size;
    qreal pixel_ratio = 0.0;
    unsigned changes = 0;

    bool operator==(const Look& other) const = default;
  };

  Look CurrentLook() const;
  void Refresh();
  void PaintPicture();
  void PlaceCaret();
  void RestartBlink();

  CaretMark* caret_;
  QBasicTimer blink_;
  QTimer refresh_;
  QPixmap picture_;
  Look painted_;
  unsigned changes_ = 0;
  unsigned text_version_ = 0;
  bool painting_picture_ = false;
};

}  // namespace talvira
