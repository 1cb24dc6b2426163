// Drives the main window as a user does. The window's handlers run from the
// event loop after the click, so each action lets the loop run once.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

#include "ui/Unit1.h"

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

// Opens `menu` from the menu bar and picks `entry`, both by mouse.
inline void Choose(TForm1& form, QMenu* menu, QAction* entry) {
  QMenuBar* bar = form.MainMenu1;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QTRY_VERIFY(menu->isVisible());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  QCoreApplication::processEvents();
}

}  // namespace talvira::testing
