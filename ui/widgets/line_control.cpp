#include "ui/widgets/line_control.h"

#include <QLineEdit>
#include <QObject>

namespace talvira {

QObject* LineControlOf(const QLineEdit& edit) {
  for (QObject* child : edit.children()) {
    if (child->inherits("QWidgetLineControl")) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace talvira
