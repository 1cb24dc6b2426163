#include "app/program.h"

#include <QApplication>
#include <QString>
#include <memory>

#include "app/application.h"
#include "app/display_opening.h"
#include "app/system_translations.h"
#include "core/number_text.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/sharp_picture.h"
#include "ui/window_fonts.h"

namespace talvira {

int RunProgram(int argc, char* argv[], const std::function<void()>& before_windows) {
  // The decimal separator must be known before any window exists.
  RefreshDecimalSeparator();
  // No display is a plain message and status 1, not Qt's abort.
  DisplayOpening opening;
  Application application(argc, argv);
  opening.Opened();
  // The fault report's button and the edit menus in the user's language.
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

  // Owned here so that they go before the application object does.
  std::unique_ptr<TForm1> main_window;
  std::unique_ptr<TForm2> about_box;
  std::unique_ptr<TForm3> help_window;
  const int status = RunStartUp([&] {
    main_window = std::make_unique<TForm1>();
    Form1 = main_window.get();
    about_box = std::make_unique<TForm2>();
    Form2 = about_box.get();
    help_window = std::make_unique<TForm3>();
    Form3 = help_window.get();
    Form1->show();
    QApplication::exec();
  });
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
  return status;
}

}  // namespace talvira
