#include "ui/accessibility/menu_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

namespace talvira {
namespace {

// The bar a menu hangs from, if any.
QMenuBar* BarOf(const QMenu& menu) {
  for (QObject* place : menu.menuAction()->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(place)) {
      return bar;
    }
  }
  return nullptr;
}

class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  // A menu of the bar hangs from its title there.
  QAccessibleInterface* parent() const override {
    if (QMenuBar* bar = BarOf(*Menu())) {
      QAccessibleInterface* place = QAccessible::queryAccessibleInterface(bar);
      const auto index = bar->actions().indexOf(Menu()->menuAction());
      if (place != nullptr && index >= 0) {
        return place->child(static_cast<int>(index));
      }
    }
    return QAccessibleWidget::parent();
  }
  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> entries = Menu()->actions();
    if (index < 0 || index >= entries.size()) {
      return nullptr;
    }
    return QAccessible::queryAccessibleInterface(entries.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) {
      return -1;
    }
    return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint place = Menu()->mapFromGlobal(QPoint(x, y));
    QAction* entry = Menu()->actionAt(place);
    return entry == nullptr ? nullptr : QAccessible::queryAccessibleInterface(entry);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && Menu()->accessibleName().isEmpty()) {
      return Menu()->title().remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(kind);
  }

  // An open menu has the keyboard, its entry or not (a screen reader asks
  // after the events: one that finds the menu unfocused takes its focus
  // event for a stray one). Not selected: a screen reader keeps the events
  // of a selected object, and the menu's loss of the focus to its entry,
  // kept, would cancel the menu's own focus before it is read.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Menu()->isVisible()) {
      state.focused = true;
    }
    return state;
  }

 private:
  QMenu* Menu() const { return static_cast<QMenu*>(object()); }
};

QAccessibleInterface* MenuAccessibleFor(const QString& key, QObject* object) {
  if (key == QLatin1String(QMenu::staticMetaObject.className())) {
    if (auto* menu = qobject_cast<QMenu*>(object)) {
      return new MenuAccessible(menu);
    }
  }
  return nullptr;
}

void Tell(QAccessibleEvent&& event) {
  QAccessible::updateAccessibility(&event);
}

// As the menu shows, it tells that it has the focus, as a change of its
// state rather than as a focus event: the entry's focus event, which comes
// next, then tells of the loss of the focus of whatever had the last focus
// event, the bar's title, not of the menu's, which would cancel the menu's
// own before a screen reader reads it. Its entries show and hide with it.
class MenuTellsItsFocus : public QObject {
 public:
  explicit MenuTellsItsFocus(QMenu& menu) : QObject(&menu) { menu.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && QAccessible::isActive()) {
      QAccessible::State focus;
      focus.focused = true;
      Tell(QAccessibleStateChangeEvent(watched, focus));
    }
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
        QAccessible::isActive()) {
      const auto change =
          event->type() == QEvent::Show ? QAccessible::ObjectShow : QAccessible::ObjectHide;
      for (QAction* entry : static_cast<QMenu*>(watched)->actions()) {
        if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(entry)) {
          Tell(QAccessibleEvent(item, change));
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void InstallMenuAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(&MenuAccessibleFor);
    return true;
  }();
  Q_UNUSED(installed);
}

void AnnounceMenusAsTheyOpen(QMenuBar& bar) {
  for (QAction* title : bar.actions()) {
    if (QMenu* menu = title->menu()) {
      new MenuTellsItsFocus(*menu);
    }
  }
}

}  // namespace talvira
