// Where the program shows no system message box, the hook has only the
// toolkit's windows to answer.
#include <QMessageBox>
#include <QPushButton>

#include "testing/ui/modal_hook.h"

namespace talvira::testing {

void ModalHook::WatchSystemBoxes() {}

void ModalHook::UnwatchSystemBoxes() {}

QString SystemOkCaption() {
  QMessageBox box;
  return box.addButton(QMessageBox::Ok)->text();
}

}  // namespace talvira::testing
