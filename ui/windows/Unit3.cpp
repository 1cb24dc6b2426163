#include "ui/windows/Unit3.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "design/help_window.h"
#include "ui/desktop/device_pixels.h"
#include "ui/windows/design_qt.h"
#include "ui/windows/info_dialog.h"

TForm3* Form3 = nullptr;

namespace design = talvira::design::help_window;

TForm3::TForm3(QWidget* parent)
    : InfoDialog(talvira::ToQString(design::kCaption), talvira::ToQSize(design::kClientSize),
                 parent) {}

void TForm3::CreateControls() {
  // The designed place is taken at the first showing, like the controls;
  // move() on a window not yet shown places the frame's corner.
  move(talvira::LogicalPositionFor(talvira::ToQPoint(design::kFirstPosition), screen()));

  Label1 = CreateLabel(design::kLabel1);
  Label2 = CreateLabel(design::kLabel2);
  Label3 = CreateLabel(design::kLabel3);
  Label4 = CreateLabel(design::kLabel4);
  Label5 = CreateLabel(design::kLabel5);
  Label6 = CreateLabel(design::kLabel6);
  Label7 = CreateLabel(design::kLabel7);
  Label8 = CreateLabel(design::kLabel8);
  Label9 = CreateLabel(design::kLabel9);
  // Step 2 of mode B stands above step 3 although its label comes later.
  Label11 = CreateLabel(design::kLabel11);
  Label10 = CreateLabel(design::kLabel10);
  Label12 = CreateLabel(design::kLabel12);
  Label13 = CreateLabel(design::kLabel13);
  Label14 = CreateLabel(design::kLabel14);
  Label15 = CreateLabel(design::kLabel15);
  Label16 = CreateLabel(design::kLabel16);

  // A screen reader reads a text it has just read once only, and skips
  // labels of fewer than three words: the steps carry their mode in their
  // accessible names (step 2 reads the same in both modes), and the note's
  // heading reads as one of three words. The visible texts are unchanged.
  const auto step = [](QLabel* stepLabel, QChar mode) {
    const QString text = stepLabel->text();
    const qsizetype close = text.indexOf(QLatin1String(") "));
    stepLabel->setAccessibleName(
        QStringLiteral("Modo %1, paso %2: %3").arg(mode, text.left(close), text.mid(close + 2)));
  };
  for (QLabel* modeA : {Label2, Label3, Label4, Label5}) {
    step(modeA, QLatin1Char('A'));
  }
  for (QLabel* modeB : {Label9, Label11, Label10, Label12, Label13}) {
    step(modeB, QLatin1Char('B'));
  }
  Label14->setAccessibleName(QStringLiteral("NOTA sobre las escalas:"));

  Button1 = CreateButton1(design::kButton1);
}
