// Answers the modal windows a command opens, from a timer that also runs
// inside their nested event loops, and records what each showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace talvira::testing {

struct ShownMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool ok_is_default_and_escape = false;
  QRect frame;   // where the box stood, frame included
  QRect screen;  // the monitor it stood on
};

class ModalAnswerer : public QObject {
 public:
  enum class Close { ClickOk, Enter, Escape, CloseWindow };

  explicit ModalAnswerer(Close how = Close::ClickOk) : how_(how) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start(10);
  }

  QList<ShownMessage> messages;   // every message box, in order
  QList<QWidget*> other_windows;  // every other modal window, in order

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      other_windows.append(modal);
      modal->close();
      return;
    }
    ShownMessage shown;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.icon = box->icon();
    for (const QAbstractButton* button : box->buttons()) {
      shown.buttons.append(button->text());
    }
    QAbstractButton* ok = box->buttons().value(0);
    shown.ok_is_default_and_escape =
        ok != nullptr && box->defaultButton() == ok && box->escapeButton() == ok;
    shown.frame = box->frameGeometry();
    shown.screen = box->screen()->geometry();
    messages.append(shown);
    // A box that ignored the answer shows up here again; past a few tries
    // it is closed by force so that the test ends, failing on the count.
    if (messages.size() > kMaxAnswers) {
      box->done(0);
      return;
    }
    switch (how_) {
      case Close::ClickOk:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
      case Close::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case Close::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      case Close::CloseWindow:
        box->close();
        break;
    }
  }

  static constexpr int kMaxAnswers = 8;

  Close how_;
  QTimer timer_;
};

}  // namespace talvira::testing
