#include "ui/accessibility/command_announcement.h"

namespace talvira {
namespace {

// "A", "A y B", "A, B y C".
QString Listed(const QStringList& items) {
  if (items.size() <= 1) {
    return items.join(QString());
  }
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") +
         items.back();
}

}  // namespace

QString CommandAnnouncement(const std::vector<FieldWrite>& writes, bool reset, int fields) {
  QStringList labels;
  QStringList results;
  for (const FieldWrite& write : writes) {
    if (!labels.contains(write.label)) {
      labels << write.label;
    }
    results << write.label + QStringLiteral(": ") + write.text;
  }
  if (labels.isEmpty()) {
    return {};
  }
  if (!reset) {
    return results.join(QStringLiteral(", "));
  }
  if (labels.size() == fields) {
    return QStringLiteral("Todos los campos restablecidos a sus valores por defecto");
  }
  return Listed(labels) + QStringLiteral(" restablecidos a sus valores por defecto");
}

}  // namespace talvira
