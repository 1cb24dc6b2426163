// Every text stays readable on the ground it stands on, under a light, a
// dark and a high-contrast application palette: the main window's labels on
// the photograph, the About box and the Help window on their white, the
// links in their blue. Controls on the system's own ground keep the theme.
#include "ui/desktop/designed_text_colours.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "testing/ui/fault_recorder.h"
#include "testing/ui/theme_palettes.h"
#include "text_contrast.h"
#include "ui/widgets/glyph_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

using talvira::testing::MeasuredTextContrast;

namespace {

// WCAG AA for normal text.
constexpr double kLeastContrast = 4.5;

enum class Window { kMain, kAbout, kHelp };

std::unique_ptr<QWidget> Made(Window window) {
  switch (window) {
    case Window::kMain: {
      // No command runs in these tests.
      static talvira::testing::FaultRecorder faults;
      return std::make_unique<TForm1>(faults);
    }
    case Window::kAbout:
      return std::make_unique<TForm2>();
    case Window::kHelp:
      return std::make_unique<TForm3>();
  }
  return nullptr;
}

}  // namespace

class DesignedTextColoursTest : public QObject {
  Q_OBJECT
  QPalette original_;

 private slots:
  void initTestCase() { original_ = QApplication::palette(); }

  void cleanup() {
    QApplication::setPalette(original_);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  void everyLabelIsReadable_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<Window>("window");
    for (const char* palette : {"light", "dark", "high-contrast"}) {
      QTest::addRow("main window, %s", palette) << palette << Window::kMain;
      QTest::addRow("About box, %s", palette) << palette << Window::kAbout;
      QTest::addRow("Help window, %s", palette) << palette << Window::kHelp;
    }
  }

  void everyLabelIsReadable() {
    QFETCH(QString, palette);
    QFETCH(Window, window);
    QApplication::setPalette(talvira::testing::NamedPalette(palette));
    const std::unique_ptr<QWidget> shown = Made(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    int measured = 0;
    for (QLabel* label : shown->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) {
        continue;  // the pictures
      }
      const double contrast = MeasuredTextContrast(*shown, *label);
      QVERIFY2(contrast >= kLeastContrast,
               qPrintable(QStringLiteral("\"%1\": %2 : 1")
                              .arg(label->text(), QString::number(contrast, 'f', 2))));
      ++measured;
    }
    QVERIFY(measured >= 4);  // the window's texts were there to be measured
  }

  // The lists, fields, buttons and menu stand on the system's own ground
  // and keep the theme's colours.
  void systemControlsFollowTheTheme() {
    const QPalette dark = talvira::testing::DarkPalette();
    QApplication::setPalette(dark);
    talvira::testing::FaultRecorder faults;
    TForm1 main_window(faults);
    TForm2 about_box;
    about_box.show();
    const auto follows = [&dark](const QWidget* control, QPalette::ColorRole role) {
      return control->palette().color(role) == dark.color(role);
    };
    QVERIFY(follows(main_window.Edit1, QPalette::Base));
    QVERIFY(follows(main_window.Edit1, QPalette::Text));
    QVERIFY(follows(main_window.ComboBox1, QPalette::Base));
    QVERIFY(follows(main_window.ComboBox1, QPalette::Text));
    QVERIFY(follows(main_window.BitBtn1, QPalette::Button));
    QVERIFY(follows(main_window.BitBtn1, QPalette::ButtonText));
    QVERIFY(follows(main_window.MainMenu1, QPalette::Window));
    QVERIFY(follows(main_window.MainMenu1, QPalette::WindowText));
    QVERIFY(follows(about_box.Button1, QPalette::Button));
    QVERIFY(follows(about_box.Button1, QPalette::ButtonText));
  }
};

QTEST_MAIN(DesignedTextColoursTest)
#include "designed_text_colours_test.moc"
