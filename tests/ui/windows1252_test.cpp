/*
 * Checks the conversion between QString and Windows-1252 bytes in both directions. Each row's text
 * is turned into bytes, compared with the expected ones and turned back, and the row says whether
 * the first text must return. A loop then takes the 256 byte values the other way, to a character
 * and back to the same byte.
 */
#include "ui/widgets/windows1252.h"

#include <QTest>
#include <string>

class TestWindows1252 : public QObject {
  Q_OBJECT

 private slots:
  void charactersBecomeTheirBytes_data();
  void charactersBecomeTheirBytes();
  void everyByteComesBack();
};

void TestWindows1252::charactersBecomeTheirBytes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("comesBack");
  QTest::newRow("plain scale") << QStringLiteral("1/72") << QByteArray("1/72") << true;
  QTest::newRow("Latin-1 letters")
      << QStringLiteral("válido ñ ÿ") << QByteArray("v\xE1lido \xF1 \xFF") << true;
  QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray("\x80") << true;
  QTest::newRow("quotes and dashes of 0x80-0x9F")
      << QStringLiteral("‘’“”–—…™Ÿ") << QByteArray("\x91\x92\x93\x94\x96\x97\x85\x99\x9F") << true;
  QTest::newRow("an undefined byte keeps its code")
      << QStringLiteral("\u0081") << QByteArray("\x81") << true;
  // Ж has no Windows-1252 byte and becomes 0x81, which reads back as U+0081, so the text does not
  // return.
  QTest::newRow("Cyrillic is not a question mark")
      << QStringLiteral("Ж") << QByteArray("\x81") << false;
  // Byte 0x80 already stands for the euro sign, so U+0080 cannot keep its own code.
  QTest::newRow("C1 control under the euro sign")
      << QStringLiteral("\u0080") << QByteArray("\x81") << false;
  // QString holds this character as two UTF-16 units, yet one byte must come out.
  QTest::newRow("a character beyond the BMP is one byte")
      << QStringLiteral("1/\U0001F600") << QByteArray("1/\x81") << false;
  QTest::newRow("empty") << QString() << QByteArray() << true;
}

void TestWindows1252::charactersBecomeTheirBytes() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, comesBack);
  const std::string converted = talvira::ToWindows1252(text);
  QCOMPARE(QByteArray::fromStdString(converted), bytes);
  // No row contains a question mark, so one found here could only be a substitute.
  QCOMPARE(converted.find('?'), std::string::npos);
  QCOMPARE(talvira::FromWindows1252(converted) == text, comesBack);
}

void TestWindows1252::everyByteComesBack() {
  for (int code = 0; code < 256; ++code) {
    // Built by length, so that code 0 gives a string of one byte and not an empty one.
    const std::string byte(1, static_cast<char>(code));
    const QString character = talvira::FromWindows1252(byte);
    QCOMPARE(character.size(), 1);
    QCOMPARE(talvira::ToWindows1252(character), byte);
  }
}

QTEST_APPLESS_MAIN(TestWindows1252)
#include "windows1252_test.moc"
