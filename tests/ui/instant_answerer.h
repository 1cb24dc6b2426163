// Answers every message box the moment it shows, from inside its own modal
// loop, so that thousands of dialogs and fault reports cost no waiting. The
// way of answering turns in a circle (OK clicked, Enter, Esc, the close
// request), since callers must treat them all alike.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <utility>

namespace talvira::testing {

struct AnsweredBox {
  QString title;
  QString text;
  friend bool operator==(const AnsweredBox&, const AnsweredBox&) = default;
};

class InstantAnswerer : public QObject {
 public:
  InstantAnswerer() { qApp->installEventFilter(this); }
  ~InstantAnswerer() override { qApp->removeEventFilter(this); }
  InstantAnswerer(const InstantAnswerer&) = delete;
  InstantAnswerer& operator=(const InstantAnswerer&) = delete;

  // Every box answered, in order; the caller takes them away.
  QList<AnsweredBox> TakeAnswered() { return std::exchange(answered_, {}); }

  // Boxes still open after their answer, closed by force so that a test
  // fails on this count instead of waiting for ever.
  int ignored_answers() const { return ignored_answers_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
      answered_.append({box->windowTitle(), box->text()});
      const int way = next_way_++ % kWays;
      QMetaObject::invokeMethod(
          box,
          [this, box = QPointer<QMessageBox>(box), way] {
            Answer(box, way);
            QMetaObject::invokeMethod(
                qApp, [this, box] { CloseIfIgnored(box); }, Qt::QueuedConnection);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  static constexpr int kWays = 4;

  static void Answer(QMessageBox* box, int way) {
    if (box == nullptr) {
      return;
    }
    switch (way) {
      case 0:
        box->buttons().value(0)->click();
        break;
      case 1:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case 2:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      default:
        box->close();
        break;
    }
  }

  void CloseIfIgnored(QMessageBox* box) {
    if (box != nullptr && box->isVisible()) {
      ++ignored_answers_;
      box->done(0);
    }
  }

  QList<AnsweredBox> answered_;
  int next_way_ = 0;
  int ignored_answers_ = 0;
};

}  // namespace talvira::testing
