/*
 * An application-wide event filter notices each modal dialog as it is shown and picks the next way
 * of answering it. The work then passes through two queued calls, because code that opens a dialog
 * with exec() is blocked until it closes: Answer records the window and acts on it, and
 * CloseIfIgnored ends it by force if that had no effect. The window is held by QPointer between
 * these steps, since it may be destroyed at any of them.
 */
#include "testing/ui/modal_hook.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <utility>

namespace talvira::testing {
namespace {

// Null when there is no button: value(0) on an empty list gives a null pointer, and so does a
// fruitless findChild.
QAbstractButton* OneButton(QDialog& window) {
  if (auto* box = qobject_cast<QMessageBox*>(&window); box != nullptr) {
    return box->buttons().value(0);
  }
  return window.findChild<QPushButton*>();
}

// The result is in the window's own coordinates, so `widget` must be a descendant of `window`. No
// widget gives an empty rectangle.
QRect InWindow(const QWidget& window, const QWidget* widget) {
  if (widget == nullptr) {
    return {};
  }
  return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
}

ShownWindow Record(QDialog& window) {
  ShownWindow shown;
  shown.kind = QString::fromLatin1(window.metaObject()->className());
  shown.title = window.windowTitle();
  shown.frame = window.frameGeometry();
  shown.direction = window.layoutDirection();
  shown.screen = window.screen()->geometry();
  shown.client = window.rect();
  shown.button = InWindow(window, OneButton(window));
  if (const QWindow* handle = window.windowHandle(); handle != nullptr) {
    shown.transient_for = handle->transientParent();
  }
  if (auto* box = qobject_cast<QMessageBox*>(&window); box != nullptr) {
    shown.text = box->text();
    shown.icon = box->icon();
    for (const QAbstractButton* button : box->buttons()) {
      shown.buttons.append(button->text());
    }
    const QAbstractButton* ok = box->buttons().value(0);
    shown.ok_is_default_and_escape =
        ok != nullptr && box->defaultButton() == ok && box->escapeButton() == ok;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->isVisible()) {
        // Uniting with a null rectangle gives the other one, so the first visible label sets the
        // area and later ones extend it. Hidden labels would stretch it over space that shows
        // nothing.
        shown.icon_and_text |= InWindow(window, label);
      }
    }
  }
  return shown;
}

}  // namespace

// Any of these may close the window, so callers should not rely on either reference afterwards.
void Perform(CloseBy how, QDialog& window, QAbstractButton& button) {
  switch (how) {
    case CloseBy::kClickOnButton:
      QTest::mouseClick(&button, Qt::LeftButton);
      break;
    case CloseBy::kEnterOnButton:
      QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
      break;
    case CloseBy::kReturnOnButton:
      QTest::keyClick(&button, Qt::Key_Return);
      break;
    case CloseBy::kSpaceOnButton:
      QTest::keyClick(&button, Qt::Key_Space);
      break;
    case CloseBy::kCloseRequest:
      window.close();
      break;
    case CloseBy::kEscapeOnButton:
      QTest::keyClick(&button, Qt::Key_Escape);
      break;
    case CloseBy::kEscapeOnWindow:
      QTest::keyClick(&window, Qt::Key_Escape);
      break;
  }
}

// Meant for a test's data function. Only the two Esc rows depend on the dialog; the other five
// ways must close it in any case.
void AddClosingRows(bool escape_closes) {
  QTest::addColumn<CloseBy>("how");
  QTest::addColumn<bool>("closes");
  QTest::newRow("click on the button") << CloseBy::kClickOnButton << true;
  QTest::newRow("Enter on the focused button") << CloseBy::kEnterOnButton << true;
  QTest::newRow("Return on the focused button") << CloseBy::kReturnOnButton << true;
  QTest::newRow("space on the focused button") << CloseBy::kSpaceOnButton << true;
  QTest::newRow("close request from the window manager") << CloseBy::kCloseRequest << true;
  QTest::newRow("Esc on the button") << CloseBy::kEscapeOnButton << escape_closes;
  QTest::newRow("Esc on the window") << CloseBy::kEscapeOnWindow << escape_closes;
}

// The application object must exist already, and `ways` needs at least one entry, because
// eventFilter divides by its size.
ModalHook::ModalHook(QList<CloseBy> ways) : ways_(std::move(ways)) {
  qApp->installEventFilter(this);
  WatchSystemBoxes();
}

ModalHook::~ModalHook() {
  UnwatchSystemBoxes();
  qApp->removeEventFilter(this);
}

QList<ShownWindow> ModalHook::TakeShown() {
  return std::exchange(shown_, {});
}

bool ModalHook::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QDialog*>(watched);
  if (event->type() == QEvent::Show && window != nullptr && window->isModal()) {
    // The ways repeat in a cycle: with four of them, a next_way_ of 4 gives 4 % 4 = 0, the first
    // again.
    const CloseBy how = ways_.value(next_way_++ % ways_.size());
    // From the window's own loop, once it has finished showing itself.
    QMetaObject::invokeMethod(
        this, [this, window = QPointer<QDialog>(window), how] { Answer(window, how); },
        Qt::QueuedConnection);
  }
  return false;
}

void ModalHook::Answer(const QPointer<QDialog>& window, CloseBy how) {
  if (window == nullptr || !window->isVisible()) {
    return;
  }
  // Recorded before the answer, while the window still has its geometry on screen.
  shown_.append(Record(*window));
  if (during_) {
    during_(*window);
  }
  // The callback may have closed or destroyed the window itself; then there is nothing left to
  // answer.
  if (window == nullptr || !window->isVisible()) {
    return;
  }
  if (QAbstractButton* button = OneButton(*window); button != nullptr) {
    Perform(how, *window, *button);
  }
  // Queued even when no button was found, so that such a dialog cannot block the test for good.
  QMetaObject::invokeMethod(
      this, [this, window] { CloseIfIgnored(window); }, Qt::QueuedConnection);
}

// Counting the forced closing lets a test tell it from an answer that worked.
void ModalHook::CloseIfIgnored(const QPointer<QDialog>& window) {
  if (window != nullptr && window->isVisible()) {
    ++forced_closes_;
    window->done(QDialog::Rejected);
  }
}

}  // namespace talvira::testing
