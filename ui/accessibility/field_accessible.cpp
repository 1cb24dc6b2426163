/*
 * Presents a TextField to assistive technology as editable text. InstallFieldAccessible registers
 * a factory with Qt, which then receives a FieldAccessible for a TextField and null for other
 * objects. The interface holds no copy of the text: its methods read and change the line edit
 * directly. Text is read out through Shown(), so a hidden one appears as stars or as nothing, and
 * the editing methods first check that the field is not read-only.
 */
#include "ui/accessibility/field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QString>

#include "ui/widgets/text_field.h"

namespace talvira {
namespace {

class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit FieldAccessible(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  // Qt uses the returned pointer as the interface it asked for. With several bases each has its
  // own address inside the object, so the cast must name the exact base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      return Shown();
    }
    QString text = QAccessibleWidget::text(kind);
    // The editor inside a combo box may have no name of its own; it then takes the name of the
    // list it belongs to. A name found on the field itself wins.
    if (text.isEmpty() && kind == QAccessible::Name) {
      if (const QComboBox* list = OwningList(); list != nullptr) {
        if (QAccessibleInterface* owner =
                QAccessible::queryAccessibleInterface(const_cast<QComboBox*>(list))) {
          text = owner->text(QAccessible::Name);
        }
      }
    }
    return text;
  }

  // For a read-only field even a new value goes on to the base class, and the field's text is not
  // set here.
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value && !Field()->isReadOnly()) {
      Field()->setText(text);
      return;
    }
    QAccessibleWidget::setText(kind, text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Field()->isReadOnly();
    state.readOnly = Field()->isReadOnly();
    state.selectableText = true;
    // Every echo mode other than Normal counts as a password field.
    state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
    return state;
  }

  // The text.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) {
      return {};
    }
    // Offsets are turned into a start and a length, the end being exclusive: 2 and 5 give the
    // three characters from index 2.
    return Shown().mid(startOffset, endOffset - startOffset);
  }

  int characterCount() const override { return static_cast<int>(Field()->text().size()); }

  // The text is reported as one run without attributes, from 0 to its length. An offset equal to
  // the length is accepted, as the caret can stand there; others outside give -1 for both ends.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
      *startOffset = -1;
      *endOffset = -1;
    } else {
      *startOffset = 0;
      *endOffset = count;
    }
    return {};
  }

  // The caret and the selection.
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }

  // A line edit has one selection at most, so index 0 is the only one the methods below act on.
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && Field()->hasSelectedText()) {
      *startOffset = Field()->selectionStart();
      *endOffset = Field()->selectionEnd();
    }
  }

  // Replaces a selection already there, since the field cannot hold a second.
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }

  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) {
      Field()->deselect();
    }
  }

  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) {
      // QLineEdit wants a length: offsets 2 and 5 select three characters.
      Field()->setSelection(startOffset, endOffset - startOffset);
    }
  }

  // Where the characters stand: from the caret's place, by the widths of the
  // characters between it and the offset (the fields show one font, left to
  // right).
  QRect characterRect(int offset) const override {
    const QString shown = Shown();
    // The offset just after the last character is a caret place without a character, so it gives
    // an empty rectangle.
    if (offset < 0 || offset >= shown.size()) {
      return {};
    }
    const QFontMetrics metrics(Field()->font());
    const int left = XOfOffset(offset);
    const QRect caret = CaretRect();
    const QRect local(left, caret.top(), metrics.horizontalAdvance(shown.at(offset)),
                      caret.height());
    return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    // Accessibility works in screen coordinates, the field in its own; a point outside the field
    // gives -1.
    const QPoint local = Field()->mapFromGlobal(point);
    if (!Field()->rect().contains(local)) {
      return -1;
    }
    return Field()->cursorPositionAt(local);
  }

  void scrollToSubstring(int startIndex, int endIndex) override {
    // The field scrolls to keep the caret in view. Going to the end first and the start last
    // leaves the start visible even when the range is wider than the field; the caret stays there.
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
  }

  // Editing.
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }

  void insertText(int offset, const QString& text) override {
    if (Field()->isReadOnly()) {
      return;
    }
    Field()->setText(Field()->text().insert(offset, text));
    // setText moves the caret to the end, so it is put back behind the inserted text: three
    // characters inserted at 2 leave it at 5.
    Field()->setCursorPosition(offset + static_cast<int>(text.size()));
  }

  // Also does the work of deleteText, with an empty replacement. Equal offsets remove nothing and
  // only insert.
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (Field()->isReadOnly() || startOffset > endOffset) {
      return;
    }
    Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  // The static cast holds because the constructor accepts nothing but a QLineEdit.
  QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

  // Being a child of a combo box is not enough: the field must be its current editor. Without such
  // a parent the result is null.
  const QComboBox* OwningList() const {
    const auto* list = qobject_cast<const QComboBox*>(Field()->parentWidget());
    return list != nullptr && list->lineEdit() == Field() ? list : nullptr;
  }

  // The text as the field shows it: a hidden text reads as its stars.
  QString Shown() const {
    switch (Field()->echoMode()) {
      case QLineEdit::Normal:
        return Field()->text();
      case QLineEdit::NoEcho:
        return {};
      default:
        return QString(Field()->text().size(), QLatin1Char('*'));
    }
  }

  // The rectangle around the caret, in the field.
  QRect CaretRect() const { return Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

  // The field's x of the left edge of the character at `offset`.
  int XOfOffset(int offset) const {
    const QString shown = Shown();
    const QFontMetrics metrics(Field()->font());
    const QRect caret = CaretRect();
    // The middle of the caret rectangle is the anchor, and since it moves with the text,
    // horizontal scrolling is already included. With the caret at 3 and its middle at x 40, offset
    // 5 adds the widths of characters 3 and 4, while offset 1 subtracts those of 1 and 2.
    const int caretX = caret.left() + caret.width() / 2;
    const int cursor = Field()->cursorPosition();
    if (offset >= cursor) {
      return caretX + metrics.horizontalAdvance(shown.mid(cursor, offset - cursor));
    }
    return caretX - metrics.horizontalAdvance(shown.mid(offset, cursor - offset));
  }
};

// Qt asks with the object's class name and then with those of its base classes, so a class derived
// from TextField is served too.
QAccessibleInterface* FieldAccessibleFor(const QString& key, QObject* object) {
  if (key == QLatin1String(TextField::staticMetaObject.className())) {
    if (auto* field = qobject_cast<TextField*>(object); field != nullptr) {
      return new FieldAccessible(field);
    }
  }
  return nullptr;
}

}  // namespace

void InstallFieldAccessible() {
  // The initializer of a local static runs once, so repeated calls install the factory a single
  // time.
  static const bool installed = [] {
    QAccessible::installFactory(&FieldAccessibleFor);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace talvira
