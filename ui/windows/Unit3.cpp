#include "ui/windows/Unit3.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "ui/desktop/device_pixels.h"
#include "ui/desktop/window_fonts.h"
#include "ui/windows/help_window_design.h"
#include "ui/windows/info_dialog.h"

TForm3* Form3 = nullptr;

namespace design = talvira::help_window_design;

TForm3::TForm3(QWidget* parent)
    : InfoDialog(QStringLiteral("Ayuda de Talvira"), talvira::help_window_design::kClientSize,
                 parent) {}

void TForm3::CreateControls() {
  // The designed place is taken at the first showing, like the controls;
  // move() on a window not yet shown places the frame's corner.
  move(talvira::LogicalPositionFor(design::kFirstPosition, screen()));

  const QFont heading = talvira::WindowFont(13, true);
  const QFont note = talvira::WindowFont(11, true);
  const auto label = [this](const char* name, const char* text, QPoint topLeft,
                            const QFont* font = nullptr) {
    auto* created = new QLabel(QString::fromUtf8(text), this);
    if (font != nullptr) {
      created->setFont(*font);
    }
    return talvira::PlaceLabel(created, name, topLeft);
  };

  Label1 = label("Label1", "Modo A: Conversión de un valor de una escala a otra",
                 design::LabelPlace(1), &heading);
  Label2 = label("Label2",
                 "1) Elija la escala del valor conocido de la lista desplegable \"Escala origen\"",
                 design::LabelPlace(2));
  Label3 =
      label("Label3", "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\"",
            design::LabelPlace(3));
  Label4 = label("Label4",
                 "3) Elija la escala a la que desea convertir el valor de la lista desplegable "
                 "\"Escala destino\"",
                 design::LabelPlace(4));
  Label5 = label(
      "Label5",
      "4) Haga clic en el botón \"Calcular\" y el valor convertido a la nueva escala aparecerá en ",
      design::LabelPlace(5));
  Label6 = label("Label6", " el cuadro de texto \"Resultado\"", design::LabelPlace(6));
  Label7 = label("Label7", "Modo B: Obtención de una escala desconocida a partir de",
                 design::LabelPlace(7), &heading);
  Label8 = label("Label8", "  dos valores conocidos", design::LabelPlace(8), &heading);
  Label9 = label(
      "Label9",
      "1) Elija la escala del primer valor conocido en la lista desplegable \"Escala origen\"",
      design::LabelPlace(9));
  // Step 2 of mode B stands above step 3 although its label comes later.
  Label11 = label("Label11",
                  "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\"",
                  design::LabelPlace(11));
  Label10 = label("Label10",
                  "3) Introduzca el segundo valor conocido en el cuadro de texto \"Resultado\"",
                  design::LabelPlace(10));
  Label12 = label("Label12", "4) Seleccione \"?\" en la lista desplegable \"Escala destino\"",
                  design::LabelPlace(12));
  Label13 = label(
      "Label13",
      "5) Haga clic en \"Calcular\" y la escala del segundo valor aparecera en \"Escala destino\"",
      design::LabelPlace(13));
  Label14 = label("Label14", "NOTA: ", design::LabelPlace(14), &note);
  Label15 =
      label("Label15", "Si se desea utilizar una escala que no aparece en las listas desplegables",
            design::LabelPlace(15));
  Label16 = label("Label16", "se puede escribir directamente en estas.", design::LabelPlace(16));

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

  Button1 = CreateButton1(QStringLiteral("Cerrar"), design::kButton1);
}
