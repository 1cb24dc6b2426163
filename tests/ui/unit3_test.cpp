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
#include "ui/windows/help_window_design.h"

using talvira::testing::RunModal;

class TForm3Test : public QObject {
  Q_OBJECT
  std::unique_ptr<TForm3> form_;  // fresh for every test, so each sees a first showing

 private slots:
  void init() { form_ = std::make_unique<TForm3>(); }

  void cleanup() {
    form_.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  void texts_data() {
    namespace design = talvira::help_window_design;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, QPoint at, int size, bool bold, const char* text) {
      QTest::newRow(name) << QString::fromLatin1(name) << at << size << bold
                          << QString::fromUtf8(text);
    };
    row("Label1", design::LabelPlace(1), 13, true,
        "Modo A: Conversión de un valor de una escala a otra");
    row("Label2", design::LabelPlace(2), 11, false,
        "1) Elija la escala del valor conocido de la lista desplegable \"Escala origen\"");
    row("Label3", design::LabelPlace(3), 11, false,
        "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\"");
    row("Label4", design::LabelPlace(4), 11, false,
        "3) Elija la escala a la que desea convertir el valor de la lista desplegable \"Escala "
        "destino\"");
    row("Label5", design::LabelPlace(5), 11, false,
        "4) Haga clic en el botón \"Calcular\" y el valor convertido a la nueva escala "
        "aparecerá en ");
    row("Label6", design::LabelPlace(6), 11, false, " el cuadro de texto \"Resultado\"");
    row("Label7", design::LabelPlace(7), 13, true,
        "Modo B: Obtención de una escala desconocida a partir de");
    row("Label8", design::LabelPlace(8), 13, true, "  dos valores conocidos");
    row("Label9", design::LabelPlace(9), 11, false,
        "1) Elija la escala del primer valor conocido en la lista desplegable \"Escala origen\"");
    row("Label11", design::LabelPlace(11), 11, false,
        "2) Introduzca el valor conocido en el cuadro de texto \"Valor a convertir\"");
    row("Label10", design::LabelPlace(10), 11, false,
        "3) Introduzca el segundo valor conocido en el cuadro de texto \"Resultado\"");
    row("Label12", design::LabelPlace(12), 11, false,
        "4) Seleccione \"?\" en la lista desplegable \"Escala destino\"");
    row("Label13", design::LabelPlace(13), 11, false,
        "5) Haga clic en \"Calcular\" y la escala del segundo valor aparecera en \"Escala "
        "destino\"");
    row("Label14", design::LabelPlace(14), 11, true, "NOTA: ");
    row("Label15", design::LabelPlace(15), 11, false,
        "Si se desea utilizar una escala que no aparece en las listas desplegables");
    row("Label16", design::LabelPlace(16), 11, false, "se puede escribir directamente en estas.");
  }

  void texts() {
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    RunModal(*form_, [] {});
    const auto* label = form_->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    const QString family = QFontInfo(label->font()).family();
    QVERIFY2(family == QStringLiteral("Liberation Sans"), qPrintable(family));
  }

  void cerrarButton() {
    RunModal(*form_, [] {});
    QCOMPARE(form_->Button1->text(), QStringLiteral("Cerrar"));
    QCOMPARE(form_->Button1->geometry(), talvira::help_window_design::kButton1);
  }

  // Read from the screen, not from the names: within each mode the steps
  // number 1, 2, 3, ... from top to bottom.
  void stepsReadInOrderDownTheWindow() {
    RunModal(*form_, [] {});
    auto labels = form_->findChildren<QLabel*>();
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    const QRegularExpression step(QStringLiteral("^(\\d)\\) "));
    QStringList steps;
    for (const QLabel* label : labels) {
      if (label->text().startsWith(QStringLiteral("Modo "))) {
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
