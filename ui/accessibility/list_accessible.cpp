#include "ui/accessibility/list_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

namespace talvira {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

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
      // Qt reports the key that opens the list, which a screen reader
      // reads as part of the list ("Escala origen ... Abajo").
      case QAccessible::Accelerator:
        return {};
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

#endif

// When the open list takes the focus, its highlighted item is already
// current, and Qt names the focused item only when the current item changes:
// the item is named once the list has the focus.
class OpenListFocus : public QObject {
 public:
  explicit OpenListFocus(QAbstractItemView& view) : QObject(&view) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      QTimer::singleShot(
          0, this, [view = QPointer<QAbstractItemView>(static_cast<QAbstractItemView*>(watched))] {
            if (view == nullptr || !view->hasFocus() || !view->currentIndex().isValid() ||
                !QAccessible::isActive()) {
              return;
            }
            QAccessibleEvent focus(view.data(), QAccessible::Focus);
            focus.setChild(view->currentIndex().row());
            QAccessible::updateAccessibility(&focus);
          });
    }
    return QObject::eventFilter(watched, event);
  }
};

// Qt tells a screen reader that the list took the focus, and later that it
// lost it. Once the user types or moves the caret in the list, the screen
// reader follows the edit part, where that happens, and keeps what it read
// of it then: that it has the focus. Told of no loss for the edit part, it
// took the list's later text changes (a result, a reset) for a move of the
// focus back into the list. So once the screen reader follows the edit part,
// the edit part is named as the focus too (the screen reader is already
// there and says nothing new), and its loss of the focus is told as the
// focus moves on.
class EditPartFocus : public QObject {
 public:
  explicit EditPartFocus(QComboBox& list) : QObject(&list), list_(list) {
    list.installEventFilter(this);
    QLineEdit* edit = list.lineEdit();
    connect(edit, &QLineEdit::cursorPositionChanged, this, &EditPartFocus::EditPartUsed);
    connect(edit, &QLineEdit::selectionChanged, this, &EditPartFocus::EditPartUsed);
    // After the edit part's own event, which the screen reader follows.
    after_use_.setSingleShot(true);
    after_use_.setInterval(0);
    connect(&after_use_, &QTimer::timeout, this, &EditPartFocus::NameEditPart);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      named_ = false;
      after_use_.stop();
    }
    return false;
  }

 private:
  void EditPartUsed() {
    if (named_ || !list_.hasFocus() || !QAccessible::isActive()) {
      return;
    }
    named_ = true;
    after_use_.start();
  }

  void NameEditPart() {
    if (!list_.hasFocus() || QApplication::activePopupWidget() != nullptr) {
      return;
    }
    QAccessibleEvent focus(list_.lineEdit(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }

  QComboBox& list_;
  bool named_ = false;  // since the list took the focus
  QTimer after_use_;
};

}  // namespace

void MakeListAccessible(QComboBox& list) {
  list.view()->installEventFilter(new OpenListFocus(*list.view()));
  new EditPartFocus(list);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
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
  // The cache owns the interface from here, and deletes it with the list;
  // the analyser does not know it.
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
  QAccessible::registerAccessibleInterface(new ListAccessible(&list));
#else
  // Qt's edit part does not carry the list's name: once it was named as the
  // focus, the screen reader's "where am I" there named no list, only the
  // old and the new text ("1/1. 1/87.1.").
  list.lineEdit()->setAccessibleName(list.accessibleName());
#endif
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

}  // namespace talvira
