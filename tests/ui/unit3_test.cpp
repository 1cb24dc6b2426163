// The Help window's own texts and button; what it shares with the About box
// is checked in info_dialog_test.cpp.
#include "ui/windows/Unit3.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>

#include "testing/ui/modal_hook.h"

using talvira::testing::RunModal;

// A row names the label's member itself, so that a wrong one does not build.
using LabelOf = QLabel* TForm3::*;
// Lets the pointer-to-member type travel as a test data column: addColumn stores it and QFETCH
// reads it back under this metatype.
Q_DECLARE_METATYPE(LabelOf)

class TForm3Test : public QObject {
  Q_OBJECT
  std::unique_ptr<TForm3> form_;  // fresh for every test, so each sees a first showing

 private slots:
  // Qt Test runs this before each data row too, so each label in texts() is checked in a window of
  // its own.
  void init() { form_ = std::make_unique<TForm3>(); }

  // Runs after each row, a failed one included. The window must be destroyed before the check,
  // because a closed window is only hidden and would still be listed among the top-level widgets.
  void cleanup() {
    form_.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  // The designed places, written here apart from the header the window is
  // built from, so that a figure changed there shows.
  void texts_data() {
    // The columns must keep the order and types in which the lambda below streams its values;
    // texts() fetches them by these names.
    QTest::addColumn<LabelOf>("label_of");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, LabelOf label, QPoint at, int size, bool bold,
                        const char* text) {
      // The literals hold letters beyond ASCII, such as the ó in "Conversión", so they are decoded
      // as UTF-8.
      QTest::newRow(name) << label << at << size << bold << QString::fromUtf8(text);
    };
    row("Label1", &TForm3::Label1, QPoint(16, 16), 13, true,
        "Modo A: Conversión de un valor de una escala a otra");
    row("Label2", &TForm3::Label2, QPoint(16, 48), 11, false,
        "1) Elija la escala del valor conocido de la lista desplegable \"Escala origen\"");
    row("Label3", &TForm3::Label3, QPoint(16, 72), 11, false,
        "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\"");
    row("Label4", &TForm3::Label4, QPoint(16, 96), 11, false,
        "3) Elija la escala a la que desea convertir el valor de la lista desplegable \"Escala "
        "destino\"");
    row("Label5", &TForm3::Label5, QPoint(16, 120), 11, false,
        "4) Haga clic en el botón \"Calcular\" y el valor convertido a la nueva escala "
        "aparecerá en ");
    // Carries on the sentence of Label5, set 8 pixels further in. The comparison is exact, so the
    // leading space here and the trailing one in Label5 count.
    row("Label6", &TForm3::Label6, QPoint(24, 144), 11, false, " el cuadro de texto \"Resultado\"");
    row("Label7", &TForm3::Label7, QPoint(16, 184), 13, true,
        "Modo B: Obtención de una escala desconocida a partir de");
    row("Label8", &TForm3::Label8, QPoint(72, 200), 13, true, "  dos valores conocidos");
    row("Label9", &TForm3::Label9, QPoint(16, 232), 11, false,
        "1) Elija la escala del primer valor conocido en la lista desplegable \"Escala origen\"");
    // The rows follow the screen, not the member names: Label11 at y 256 stands above Label10 at y
    // 280.
    row("Label11", &TForm3::Label11, QPoint(16, 256), 11, false,
        "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\"");
    row("Label10", &TForm3::Label10, QPoint(16, 280), 11, false,
        "3) Introduzca el segundo valor conocido en el cuadro de texto \"Resultado\"");
    row("Label12", &TForm3::Label12, QPoint(16, 304), 11, false,
        "4) Seleccione \"?\" en la lista desplegable \"Escala destino\"");
    row("Label13", &TForm3::Label13, QPoint(16, 328), 11, false,
        "5) Haga clic en \"Calcular\" y la escala del segundo valor aparecera en \"Escala "
        "destino\"");
    row("Label14", &TForm3::Label14, QPoint(16, 368), 11, true, "NOTA: ");
    // Stands on the same line as "NOTA: " (y 368), further right; Label16 continues it 16 pixels
    // below at the same x.
    row("Label15", &TForm3::Label15, QPoint(64, 368), 11, false,
        "Si se desea utilizar una escala que no aparece en las listas desplegables");
    row("Label16", &TForm3::Label16, QPoint(64, 384), 11, false,
        "se puede escribir directamente en estas.");
  }

  void texts() {
    QFETCH(LabelOf, label_of);
    QFETCH(QPoint, topLeft);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    RunModal(*form_, [] {});
    const QLabel* label = (*form_).*label_of;
    // A failed QVERIFY leaves the function, so the comparisons below do not run on a null label.
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), topLeft);
    // QFont gives -1 here when its size was set in points, so this also demands that the size be
    // set in pixels.
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // QFontInfo tells which font was really matched, not which was asked for, so the row fails on
    // a machine without Liberation Sans.
    const QString family = QFontInfo(label->font()).family();
    QVERIFY2(family == QStringLiteral("Liberation Sans"), qPrintable(family));
  }

  void cerrarButton() {
    RunModal(*form_, [] {});
    QCOMPARE(form_->Button1->text(), QStringLiteral("Cerrar"));
    QCOMPARE(form_->Button1->geometry(), QRect(360, 408, 81, 25));
  }

  // Read from the screen, not from the names: within each mode the steps
  // number 1, 2, 3, ... from top to bottom.
  void stepsReadInOrderDownTheWindow() {
    RunModal(*form_, [] {});
    auto labels = form_->findChildren<QLabel*>();
    // Label14 and Label15 share y 368 and may come out in either order; neither is a mode heading
    // or a step, so the list below stays the same.
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    // Takes one digit, a closing parenthesis and a space at the very start. Continuation lines
    // such as Label6 do not match, and neither would a step 10.
    const QRegularExpression step(QStringLiteral("^(\\d)\\) "));
    QStringList steps;
    for (const QLabel* label : labels) {
      if (label->text().startsWith(QStringLiteral("Modo "))) {
        // Keeps the mode alone: "Modo A: Conversión..." gives "Modo A".
        steps << label->text().left(6);
      }
      if (const auto match = step.match(label->text()); match.hasMatch()) {
        steps << match.captured(1);
      }
    }
    QCOMPARE(steps, QStringList({"Modo A", "1", "2", "3", "4", "Modo B", "1", "2", "3", "4", "5"}));
  }
};

QTEST_MAIN(TForm3Test)
#include "unit3_test.moc"
