#include "ui/accessibility/command_announcement.h"

#include "ui/widgets/windows1252.h"

namespace talvira {
namespace {

constexpr QLatin1String kRestored(" restablecidos a sus valores por defecto");

}  // namespace

QString CommandAnnouncement(const CommandOutcome& outcome,
                            const std::function<QString(Field)>& label) {
  const auto written = [&](Field field) {
    return label(field) + QStringLiteral(": ") + FromWindows1252(outcome.text);
  };
  switch (outcome.kind) {
    case CommandOutcome::Kind::kNothingWritten:
      return {};
    case CommandOutcome::Kind::kResult:
      return written(Field::Edit2);
    case CommandOutcome::Kind::kScaleFound:
      return written(Field::ComboBox2);
    case CommandOutcome::Kind::kAllReset:
      return QStringLiteral("Todos los campos") + kRestored;
    case CommandOutcome::Kind::kValuesReset:
      return label(Field::Edit1) + QStringLiteral(" y ") + label(Field::Edit2) + kRestored;
  }
  return {};
}

}  // namespace talvira
