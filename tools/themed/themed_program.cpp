// Talvira as a desktop theme would dress it, for the screenshots: the real
// program with the application palette named by TALVIRA_PALETTE ("light",
// "dark" or "high-contrast") set before its windows exist, as a platform
// theme sets it.
#include <QApplication>
#include <QString>

#include "app/program.h"
#include "testing/ui/theme_palettes.h"

int main(int argc, char* argv[]) {
  return talvira::RunProgram(argc, argv, [] {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(
        talvira::testing::NamedPalette(QString::fromLocal8Bit(qgetenv("TALVIRA_PALETTE"))));
  });
}
