#include "ui/info_dialog.h"

#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

#include "ui/fixed_ground.h"
#include "ui/window_fonts.h"

namespace talvira {

void SetUpInfoDialog(QDialog& dialog, const QString& caption, QSize clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Equal minimum and maximum sizes are what makes the window manager drop
  // resizing and maximising.
  dialog.setFixedSize(clientSize);
  // A dialog border carries no icon; without an icon of its own the window
  // would show the program's, so it gets a blank one.
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  dialog.setWindowIcon(QIcon(blank));
  SetFixedGround(dialog, Qt::white, kDesignedWindowText);
  dialog.setFont(WindowFont());
}

QLabel* PlaceLabel(QLabel* label, const char* name, QPoint topLeft) {
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

bool IsCancelKey(const QKeyEvent& event) {
  return event.matches(QKeySequence::Cancel);
}

}  // namespace talvira
