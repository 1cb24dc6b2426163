// Driving the modal information windows from a test: work done inside the
// modal loop, and the ways a user closes a window.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMetaType>
#include <QTest>
#include <QTimer>
#include <functional>

namespace talvira_test {

// Runs `during` once `dialog.ShowModal()` has shown the window and its modal
// loop is running, then closes the window if it is still open, so that a
// failing check can never leave the test waiting. Checks belong after the
// call, on what `during` recorded: a QCOMPARE inside would only leave the
// lambda.
template <typename Dialog>
void RunModal(Dialog& dialog, const std::function<void()>& during) {
  QTimer shown;
  shown.setSingleShot(true);
  QObject::connect(&shown, &QTimer::timeout, &dialog, [&dialog, &during] {
    during();
    if (dialog.isVisible()) {
      dialog.done(QDialog::Rejected);
    }
  });
  shown.start(0);
  dialog.ShowModal();
}

enum class UserAction {
  kClickButton,
  kEnterOnButton,
  kReturnOnButton,
  kSpaceOnButton,
  kCloseRequest,  // the title bar's close button, the system menu, Alt+F4
  kEscapeOnButton,
  kEscapeOnWindow,
};

inline void Perform(UserAction action, QDialog& dialog, QAbstractButton& button) {
  switch (action) {
    case UserAction::kClickButton:
      QTest::mouseClick(&button, Qt::LeftButton);
      break;
    case UserAction::kEnterOnButton:
      QTest::keyClick(&button, Qt::Key_Enter);
      break;
    case UserAction::kReturnOnButton:
      QTest::keyClick(&button, Qt::Key_Return);
      break;
    case UserAction::kSpaceOnButton:
      QTest::keyClick(&button, Qt::Key_Space);
      break;
    case UserAction::kCloseRequest:
      dialog.close();
      break;
    case UserAction::kEscapeOnButton:
      QTest::keyClick(&button, Qt::Key_Escape);
      break;
    case UserAction::kEscapeOnWindow:
      QTest::keyClick(&dialog, Qt::Key_Escape);
      break;
  }
}

// The rows shared by both windows' closing tests: columns "action" and
// "closes".
inline void AddClosingRows() {
  QTest::addColumn<UserAction>("action");
  QTest::addColumn<bool>("closes");
  QTest::newRow("click on the button") << UserAction::kClickButton << true;
  QTest::newRow("Enter on the focused button") << UserAction::kEnterOnButton << true;
  QTest::newRow("Return on the focused button") << UserAction::kReturnOnButton << true;
  QTest::newRow("space on the focused button") << UserAction::kSpaceOnButton << true;
  QTest::newRow("close request from the window manager") << UserAction::kCloseRequest << true;
  QTest::newRow("Esc on the button does nothing") << UserAction::kEscapeOnButton << false;
  QTest::newRow("Esc on the window does nothing") << UserAction::kEscapeOnWindow << false;
}

}  // namespace talvira_test

Q_DECLARE_METATYPE(talvira_test::UserAction)
