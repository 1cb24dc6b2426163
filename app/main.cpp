// Talvira: a scale converter for modellers.
#include <QApplication>
#include <memory>

#include "app/application.h"
#include "core/number_text.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/window_fonts.h"

int main(int argc, char* argv[]) {
  // The decimal separator must be known before any window exists.
  talvira::RefreshDecimalSeparator();
  talvira::Application application(argc, argv);
  // Every window's font from the start: the edit fields would otherwise lay
  // out their text in Qt's default font first and load a second face.
  QApplication::setFont(talvira::WindowFont());

  // Owned here so that they go before the application object does.
  std::unique_ptr<TForm1> main_window;
  std::unique_ptr<TForm2> about_box;
  std::unique_ptr<TForm3> help_window;
  const int status = talvira::RunStartUp([&] {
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
