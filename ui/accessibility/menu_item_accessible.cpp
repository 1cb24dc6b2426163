/*
 * Answers accessibility queries about plain menu entries. Qt hands the factory a class name and an
 * object; the factory makes an interface for an action that fits, and a null answer leaves the
 * object to other factories. The interface keeps no copy of the entry's state: each query reads
 * the menu and the action as they are at that moment. Both are held by guarded pointers that turn
 * null on destruction, so the queries that read them count on isValid() being true.
 */
#include "ui/accessibility/menu_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QStyle>

namespace talvira {
namespace {

// The menu text without its access marks ("&&" is a shown "&").
QString WithoutAccessMarks(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A mark is skipped and the character after it is copied unexamined: "&Salir" gives "Salir"
    // and "A&&B" gives "A&B". A "&" at the very end marks nothing and is kept.
    if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
      ++i;
    }
    plain += text.at(i);
  }
  return plain;
}

// The letter after the access mark, upper case as keys are named; empty when
// the text has none.
QString AccessLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&')) {
      if (text.at(i + 1) != QLatin1Char('&')) {
        return text.at(i + 1).toUpper();
      }
      // Steps over the second "&" of a pair, which would otherwise pass for a mark: "A&&b" would
      // give "B" instead of nothing.
      ++i;
    }
  }
  return {};
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  bool isValid() const override { return menu_ != nullptr && action_ != nullptr; }
  QObject* object() const override { return action_; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  // Qt reaches the action methods through this cast. The static_cast matters because the action
  // interface is the second base, whose address within the object differs from that of the first.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return WithoutAccessMarks(action_->text());
      case QAccessible::Accelerator:
        return Key();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

  QRect rect() const override {
    // The geometry is relative to the menu, while a screen reader expects screen coordinates: an
    // entry at (0, 40) in a menu at (300, 200) is reported at (300, 240).
    const QRect place = menu_->actionGeometry(action_);
    return place.translated(menu_->mapToGlobal(QPoint(0, 0)));
  }

  QAccessible::Role role() const override {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!menu_->isVisible() || !action_->isVisible()) {
      state.invisible = true;
    }
    if (menu_->activeAction() == action_) {
      state.focused = true;
    }
    if (menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking)) {
      state.hotTracked = true;
    }
    if (action_->isSeparator() || !action_->isEnabled()) {
      state.disabled = true;
    }
    if (action_->isCheckable()) {
      state.checkable = true;
      state.checked = action_->isChecked();
    }
    return state;
  }

  QStringList actionNames() const override {
    if (action_->isSeparator()) {
      return {};
    }
    return {pressAction()};
  }

  void doAction(const QString& name) override {
    if (name == pressAction() && action_->isEnabled()) {
      action_->trigger();
    }
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || action_->isSeparator()) {
      return {};
    }
    const QString key = Key();
    return key.isEmpty() ? QStringList{} : QStringList{key};
  }

 private:
  // A shortcut of its own works from anywhere; else the access letter, alone.
  QString Key() const {
    // With Ctrl+S set, "&Salir" reports that shortcut; with none set, it reports "S".
    if (!action_->shortcut().isEmpty()) {
      return action_->shortcut().toString(QKeySequence::NativeText);
    }
    return AccessLetter(action_->text());
  }

  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

QAccessibleInterface* MenuItemAccessibleFor(const QString& key, QObject* object) {
  if (key != QLatin1String(QAction::staticMetaObject.className())) {
    return nullptr;
  }
  auto* action = qobject_cast<QAction*>(object);
  // An action that opens a submenu is left to Qt's own interface.
  if (action == nullptr || action->menu() != nullptr) {
    return nullptr;
  }
  const QObjectList places = action->associatedObjects();
  // The interface has one parent and one rectangle, so the action must sit in exactly one place,
  // and that place must be a menu.
  if (places.size() != 1) {
    return nullptr;
  }
  auto* menu = qobject_cast<QMenu*>(places.front());
  return menu == nullptr ? nullptr : new MenuItemAccessible(menu, action);
}

}  // namespace

void InstallMenuItemAccessible() {
  // The initialiser of the static runs on the first call alone, which keeps later calls from
  // installing again.
  static const bool installed = [] {
    QAccessible::installFactory(&MenuItemAccessibleFor);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace talvira
