#include "app/program.h"

#include <QApplication>
#include <QString>
#include <memory>

#include "app/application.h"
#include "app/display_opening.h"
#include "app/fault_report.h"
#include "app/system_translations.h"
#include "ui/desktop/window_fonts.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/program_windows.h"

namespace talvira {

void KeepNumberFormat(const Application& application, TForm1& main_window) {
  main_window.SetNumberFormat(application.CurrentNumberFormat());
  QObject::connect(&application, &Application::NumberFormatChanged, &main_window,
                   &TForm1::SetNumberFormat);
}

int RunProgram(int argc, char* argv[], const std::function<void()>& before_windows) {
  // No display is a plain message and status 1, not Qt's abort.
  DisplayOpening opening;
  Application application(argc, argv);
  opening.Opened();
  // Spanish to assistive technology; the fault report's button and the edit
  // menus in the user's language.
  SetProgramLanguage();
  InstallQtTranslations(&application);
  // The cogwheel enlarged by whole pixels for a scaled display; at 96 ppi
  // the application's own 32 x 32 icon stands alone.
  if (application.devicePixelRatio() > 1.0) {
    QApplication::setWindowIcon(
        WholePixelIcon(QStringLiteral(":/talvira/talvira-32.png"), application.devicePixelRatio()));
  }
  // Every window's font from the start: the edit fields would otherwise lay
  // out their text in Qt's default font first and load a second face.
  QApplication::setFont(WindowFont());
  if (before_windows) {
    before_windows();
  }

  // Owned here so that they go before the application object does, and
  // the report of their commands' faults after them.
  DefaultFaultReporter faults;
  std::unique_ptr<ProgramWindows> windows;
  return application.RunSession([&] {
    windows = std::make_unique<ProgramWindows>(faults);
    application.SetFaultOwner(&windows->MainWindow());
    KeepNumberFormat(application, windows->MainWindow());
    windows->MainWindow().show();
    QApplication::exec();
  });
}

}  // namespace talvira
