/*
 * Watches the key presses of each menu on a bar with an event filter that the menu owns. For a
 * plain Left or Right the filter finds the neighbouring title, closes its own menu and has the bar
 * open the other. Where it declines, it returns false and the menu handles the key as usual.
 */
#include "ui/accessibility/menu_switch.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

namespace talvira {
namespace {

bool Reachable(const QAction* action) {
  return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

// The menu title `step` places after `from` on the bar, round the ends as
// Qt's menu bar goes; none when no other title can be reached.
QAction* TitleBeside(const QMenuBar& bar, const QAction* from, int step) {
  const QList<QAction*> titles = bar.actions();
  const auto count = titles.size();
  const auto start = titles.indexOf(from);
  if (start < 0) {
    return nullptr;
  }
  for (qsizetype moved = 1; moved < count; ++moved) {
    // Adding count * moved keeps the left side of % from going negative: with 4 titles, one step
    // back from 0 is (0 - 1 + 4) % 4 = 3.
    QAction* title = titles.at((start + step * moved + count * moved) % count);
    if (Reachable(title) && title->menu() != nullptr) {
      return title;
    }
  }
  return nullptr;
}

class MenuToMenu : public QObject {
 public:
  MenuToMenu(QMenuBar& bar, QMenu& menu) : QObject(&menu), bar_(&bar) {
    menu.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || bar_ == nullptr) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys on the numeric keypad carry KeypadModifier and count as plain ones.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
      return false;
    }
    const bool right = key->key() == Qt::Key_Right;
    if (!right && key->key() != Qt::Key_Left) {
      return false;
    }
    auto* menu = static_cast<QMenu*>(watched);
    // An entry with a submenu of its own is entered with the forward key.
    const bool forward = right == (bar_->layoutDirection() == Qt::LeftToRight);
    const QAction* active = menu->activeAction();
    if (forward && active != nullptr && active->menu() != nullptr) {
      return false;
    }
    // Forward is Right in a left-to-right bar and Left in a right-to-left one.
    QAction* next = TitleBeside(*bar_, menu->menuAction(), forward ? 1 : -1);
    if (next == nullptr) {
      return false;
    }
    menu->hide();
    bar_->setActiveAction(next);
    QMenu* opened = next->menu();
    // Hidden, disabled and separator entries are passed over, so the first one that can be used
    // becomes active.
    for (QAction* entry : opened->actions()) {
      if (Reachable(entry)) {
        opened->setActiveAction(entry);
        break;
      }
    }
    // Consumes the key, so that the menu just closed does not act on it too.
    return true;
  }

 private:
  // The filter lives as long as its menu, which may outlast the bar; eventFilter() checks for
  // null.
  QPointer<QMenuBar> bar_;
};

}  // namespace

void SwitchMenusInPlace(QMenuBar& bar) {
  for (QAction* title : bar.actions()) {
    if (QMenu* menu = title->menu()) {
      new MenuToMenu(bar, *menu);
    }
  }
}

}  // namespace talvira
