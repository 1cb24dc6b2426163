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

  QAccessibleInterface* parent() const override {
    if (QMenuBar* bar = BarOf(*Menu())) {
      return QAccessible::queryAccessibleInterface(bar);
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

class MenuBarAccessible : public QAccessibleWidget {
 public:
  explicit MenuBarAccessible(QMenuBar* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}

  int childCount() const override { return static_cast<int>(Bar()->actions().size()); }
  // A title that opens a menu is that menu.
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> titles = Bar()->actions();
    if (index < 0 || index >= titles.size()) {
      return nullptr;
    }
    QAction* title = titles.at(index);
    if (QMenu* menu = title->menu()) {
      return QAccessible::queryAccessibleInterface(menu);
    }
    return QAccessible::queryAccessibleInterface(title);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) {
      return -1;
    }
    QObject* object = child->object();
    if (auto* menu = qobject_cast<QMenu*>(object)) {
      return static_cast<int>(Bar()->actions().indexOf(menu->menuAction()));
    }
    return static_cast<int>(Bar()->actions().indexOf(qobject_cast<QAction*>(object)));
  }

 private:
  QMenuBar* Bar() const { return static_cast<QMenuBar*>(object()); }
};

QAccessibleInterface* MenuAccessibleFor(const QString& key, QObject* object) {
  if (key == QLatin1String(QMenuBar::staticMetaObject.className())) {
    if (auto* bar = qobject_cast<QMenuBar*>(object)) {
      return new MenuBarAccessible(bar);
    }
  }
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

// Entries show and hide with their menu.
class EntriesShowWithMenu : public QObject {
 public:
  explicit EntriesShowWithMenu(QMenu& menu) : QObject(&menu) { menu.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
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
      new EntriesShowWithMenu(*menu);
    }
  }
}

}  // namespace talvira
