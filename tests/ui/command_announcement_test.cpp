// The wording of what a screen reader is told after each command, by the
// outcome the command reports.
#include "ui/accessibility/command_announcement.h"

#include <QStringList>
#include <QTest>

using Kind = talvira::CommandOutcome::Kind;

// Registered so that a Kind can travel in a QVariant, which is how addColumn and QFETCH pass the
// table's values to the test.
Q_DECLARE_METATYPE(Kind)

class CommandAnnouncementTest : public QObject {
  Q_OBJECT

 private slots:
  void wording_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("text");
    // The order matters: wording() uses a Field's numeric value as the index into this list, so a
    // reordered list would put the wrong caption in the phrase.
    QTest::addColumn<QStringList>("labels");  // beside ComboBox1, ComboBox2, Edit1, Edit2
    QTest::addColumn<QString>("spoken");
    const QStringList window = {"Escala origen", "Escala destino", "Valor a convertir",
                                "Resultado"};
    // The expected phrase is empty, so nothing is added to what the dialog itself says.
    QTest::newRow("nothing written says nothing beyond the dialog")
        << Kind::kNothingWritten << QByteArray() << window << "";
    QTest::newRow("a result") << Kind::kResult << QByteArray("5") << window << "Resultado: 5";
    QTest::newRow("a result with a decimal comma")
        << Kind::kResult << QByteArray("20,5714285714286") << window
        << "Resultado: 20,5714285714286";
    // The kind decides, not the text: "0" is also what a reset writes to the field, yet as a
    // kResult it must still be spoken.
    QTest::newRow("a result equal to the default is a result")
        << Kind::kResult << QByteArray("0") << window << "Resultado: 0";
    QTest::newRow("a scale found")
        << Kind::kScaleFound << QByteArray("1/144") << window << "Escala destino: 1/144";
    QTest::newRow("all fields reset") << Kind::kAllReset << QByteArray() << window
                                      << "Todos los campos restablecidos a sus valores por defecto";
    // The text is empty because the phrase is built from two captions, those at indexes 2 and 3,
    // joined by "y".
    QTest::newRow("the two values reset")
        << Kind::kValuesReset << QByteArray() << window
        << "Valor a convertir y Resultado restablecidos a sus valores por defecto";
    // Each field by the caption the window gives it.
    const QStringList other = {"O", "D", "V", "R"};
    QTest::newRow("a result by its field's caption")
        << Kind::kResult << QByteArray("5") << other << "R: 5";
    // A found scale takes the caption at index 1, here "D", where a result takes the one at index
    // 3, "R".
    QTest::newRow("a scale by its field's caption")
        << Kind::kScaleFound << QByteArray("1/2") << other << "D: 1/2";
    QTest::newRow("the values by their fields' captions")
        << Kind::kValuesReset << QByteArray() << other
        << "V y R restablecidos a sus valores por defecto";
  }

  void wording() {
    QFETCH(Kind, kind);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, labels);
    QFETCH(QString, spoken);
    const talvira::CommandOutcome outcome{kind, text.toStdString()};
    // Stands in for the window's captions, so the wording is tested without a form.
    const auto label = [&labels](talvira::Field field) {
      return labels.at(static_cast<qsizetype>(field));
    };
    QCOMPARE(talvira::CommandAnnouncement(outcome, label), spoken);
  }
};

QTEST_MAIN(CommandAnnouncementTest)
#include "command_announcement_test.moc"
