// Drives the main window as a user does. The window's handlers run from the
// event loop after the click, so each action lets the loop run once.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QStringList>
#include <QTest>

#include "testing/ui/try_verify.h"
#include "ui/windows/Unit1.h"

namespace talvira::testing {

// ComboBox1, ComboBox2, Edit1, Edit2.
inline void SetFields(TForm1& form, const QStringList& texts) {
  form.ComboBox1->setEditText(texts[0]);
  form.ComboBox2->setEditText(texts[1]);
  form.Edit1->setText(texts[2]);
  form.Edit2->setText(texts[3]);
}

inline QStringList Fields(const TForm1& form) {
  return {form.ComboBox1->currentText(), form.ComboBox2->currentText(), form.Edit1->text(),
          form.Edit2->text()};
}

inline void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
  QCoreApplication::processEvents();
}

inline void PressKey(QWidget* widget, Qt::Key key) {
  QTest::keyClick(widget, key);
  QCoreApplication::processEvents();
}

// Moves the pointer over `widget` from `from` to `to` in a few steps, as a
// hand does.
inline void MovePointer(QWidget* widget, QPoint from, QPoint to) {
  constexpr int kSteps = 4;
  for (int step = 1; step <= kSteps; ++step) {
    QTest::mouseMove(widget, from + (to - from) * step / kSteps);
  }
}

// Opens `menu` from the menu bar and picks `entry`, both by mouse, moving the
// pointer onto each before clicking it as a user does. Qt 6.8 triggers a menu
// entry only once the pointer has moved over it: a click on it with no move
// before it, right after the one on the menu bar, does nothing there.
inline void Choose(TForm1& form, QMenu* menu, QAction* entry) {
  QMenuBar* bar = form.MainMenu1;
  const QPoint title = bar->actionGeometry(menu->menuAction()).center();
  MovePointer(bar, QPoint(0, title.y()), title);
  QTest::mouseClick(bar, Qt::LeftButton, {}, title);
  TALVIRA_TRY_VERIFY(menu->isVisible());
  // From the menu's title down into the menu, onto the entry.
  MovePointer(menu, menu->mapFromGlobal(bar->mapToGlobal(title)),
              menu->actionGeometry(entry).center());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  QCoreApplication::processEvents();
}

}  // namespace talvira::testing
