#include "ui/accessibility/list_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace talvira {
namespace {

class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  int childCount() const override { return 2; }

  QAccessibleInterface* child(int index) const override {
    switch (index) {
      case 0:
        return QAccessible::queryAccessibleInterface(List()->view());
      case 1:
        return QAccessible::queryAccessibleInterface(List()->lineEdit());
      default:
        return nullptr;
    }
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) {
      return -1;
    }
    if (child->object() == List()->view()) {
      return 0;
    }
    if (child->object() == List()->lineEdit()) {
      return 1;
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const QLineEdit* edit = List()->lineEdit();
    if (QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y)) {
      return child(1);
    }
    return nullptr;
  }

  // The list is the edit part's focus proxy: the edit part never has the
  // focus itself, yet it is where typing goes.
  QAccessibleInterface* focusChild() const override { return child(1); }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Value:
        return List()->lineEdit()->text();
      case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      if (List()->view()->isVisible()) {
        List()->hidePopup();
      } else {
        List()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

void MakeListAccessible(QComboBox& list) {
  // Qt's widget factory comes before any other for a QComboBox, so the
  // list's interface goes into the accessibility cache itself, in place of
  // one Qt may have made already.
  QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&list);
  if (dynamic_cast<ListAccessible*>(current) != nullptr) {
    return;
  }
  if (current != nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
  }
  QAccessible::registerAccessibleInterface(new ListAccessible(&list));
}

}  // namespace talvira
