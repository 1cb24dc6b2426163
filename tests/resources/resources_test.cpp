// Checks the embedded pictures for what the windows rely on: sizes, colour
// depth, JPEG coding, the glyphs' palette and transparent colour, the icon's
// layout, and the parts of the photograph that must stay clear for controls.
// A regenerated file that still loads but breaks one of these would only
// show as a wrong-looking window.

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdint>

namespace {

QByteArray ReadResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return file.readAll();
}

std::uint32_t Byte(const QByteArray& data, qsizetype at) {
  return static_cast<std::uint8_t>(data.at(at));
}

std::uint32_t LittleEndian16(const QByteArray& data, qsizetype at) {
  return Byte(data, at) | (Byte(data, at + 1) << 8U);
}

std::uint32_t LittleEndian32(const QByteArray& data, qsizetype at) {
  return LittleEndian16(data, at) | (LittleEndian16(data, at + 2) << 16U);
}

std::uint32_t BigEndian16(const QByteArray& data, qsizetype at) {
  return (Byte(data, at) << 8U) | Byte(data, at + 1);
}

// The standard 16-colour palette, in the order of 4-bit Windows bitmaps.
constexpr std::array<QRgb, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

// The palette stored at `at` as RGBQUADs (blue, green, red, reserved).
bool HasStandardPalette(const QByteArray& data, qsizetype at) {
  for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
    const qsizetype entry = at + static_cast<qsizetype>(i) * 4;
    const QRgb stored =
        qRgb(static_cast<int>(Byte(data, entry + 2)), static_cast<int>(Byte(data, entry + 1)),
             static_cast<int>(Byte(data, entry)));
    if ((stored & 0xffffffU) != kStandardPalette[i]) {
      return false;
    }
  }
  return true;
}

struct JpegFrame {
  std::uint32_t marker = 0;  // 0xC0 baseline, 0xC2 progressive
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t components = 0;
};

// Walks the JPEG segments up to the first start-of-frame marker.
JpegFrame ReadJpegFrame(const QByteArray& jpeg) {
  qsizetype at = 2;  // past the start-of-image marker
  while (at + 9 < jpeg.size() && Byte(jpeg, at) == 0xFF) {
    const std::uint32_t marker = Byte(jpeg, at + 1);
    const bool isFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      return {marker, BigEndian16(jpeg, at + 7), BigEndian16(jpeg, at + 5), Byte(jpeg, at + 9)};
    }
    at += 2 + static_cast<qsizetype>(BigEndian16(jpeg, at + 2));
  }
  return {};
}

// Largest difference of any colour channel along any one row of `area`.
// The sky is a vertical gradient under a faint glow, so an empty stretch of
// sky changes little along a row (well under 20 levels), while anything drawn
// into it (a cloud, the fin, a grey panel) differs from the sky by 50 or more.
int LargestSpreadAlongRows(const QImage& image, const QRect& area) {
  int largest = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      const std::array<int, 3> channels{colour.red(), colour.green(), colour.blue()};
      for (std::size_t c = 0; c < 3; ++c) {
        low[c] = std::min(low[c], channels[c]);
        high[c] = std::max(high[c], channels[c]);
      }
    }
    for (std::size_t c = 0; c < 3; ++c) {
      largest = std::max(largest, high[c] - low[c]);
    }
  }
  return largest;
}

bool IsDarkBlue(const QColor& colour) {
  return colour.blue() > 60 && colour.blue() > 2 * colour.red() && colour.red() < 70;
}

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void jpegPictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frameMarker");
    QTest::newRow("photograph is baseline") << ":/talvira/photo.jpg" << 596 << 364 << 0xC0;
    QTest::newRow("about banner is progressive")
        << ":/talvira/about_banner.jpg" << 328 << 70 << 0xC2;
    QTest::newRow("photograph at twice the size is baseline")
        << ":/talvira/photo@2x.jpg" << 1192 << 728 << 0xC0;
    QTest::newRow("about banner at twice the size is progressive")
        << ":/talvira/about_banner@2x.jpg" << 656 << 140 << 0xC2;
  }

  void jpegPictures() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frameMarker);
    const QByteArray data = ReadResource(path);
    QVERIFY2(!data.isEmpty(), qPrintable(path));
    const JpegFrame frame = ReadJpegFrame(data);
    QCOMPARE(frame.marker, static_cast<std::uint32_t>(frameMarker));
    QCOMPARE(frame.components, 3U);  // colour, not greyscale
    QCOMPARE(frame.width, static_cast<std::uint32_t>(width));
    QCOMPARE(frame.height, static_cast<std::uint32_t>(height));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(width, height));
  }

  void photographLeavesRoomForControls_data() {
    QTest::addColumn<QRect>("area");
    QTest::newRow("sky under the lists, fields and labels")
        << QRect(QPoint(40, 15), QPoint(300, 125));
    QTest::newRow("sky under the two buttons") << QRect(QPoint(360, 88), QPoint(561, 113));
  }

  void photographLeavesRoomForControls() {
    QFETCH(QRect, area);
    const QImage photo(QStringLiteral(":/talvira/photo.jpg"));
    QVERIFY(!photo.isNull());
    QCOMPARE_LE(LargestSpreadAlongRows(photo, area), 20);
  }

  void photographHasBannerUnderHotArea() {
    const QImage photo(QStringLiteral(":/talvira/photo.jpg"));
    QVERIFY(!photo.isNull());
    // Both ends of the banner, beside the lettering, inside the hot area.
    QVERIFY(IsDarkBlue(photo.pixelColor(358, 37)));
    QVERIFY(IsDarkBlue(photo.pixelColor(562, 37)));
    QVERIFY(!IsDarkBlue(photo.pixelColor(340, 37)));
  }

  void buttonGlyphs_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("transparent");
    QTest::newRow("tick on purple") << ":/talvira/calcular.bmp" << QColor(128, 0, 128);
    QTest::newRow("prohibition sign on olive") << ":/talvira/borrar.bmp" << QColor(128, 128, 0);
  }

  void buttonGlyphs() {
    QFETCH(QString, path);
    QFETCH(QColor, transparent);
    const QByteArray data = ReadResource(path);
    QVERIFY2(data.size() > 118, qPrintable(path));
    QCOMPARE(data.left(2), QByteArray("BM"));
    QCOMPARE(LittleEndian32(data, 18), 32U);  // width
    QCOMPARE(LittleEndian32(data, 22), 16U);  // height, bottom-up
    QCOMPARE(LittleEndian16(data, 28), 4U);   // bits per pixel
    QCOMPARE(LittleEndian32(data, 30), 0U);   // uncompressed
    QVERIFY(HasStandardPalette(data, 54));

    const QImage glyphs(path);
    QCOMPARE(glyphs.size(), QSize(32, 16));
    QCOMPARE(glyphs.pixelColor(0, 15), transparent);
    // Red marks the enabled glyph on the left; the disabled one on the right
    // is grey with white highlights and has no red at all.
    int redLeft = 0;
    int redRight = 0;
    int whiteRight = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 32; ++x) {
        const QRgb pixel = glyphs.pixel(x, y) & 0xffffffU;
        if (pixel == 0xff0000U) {
          ++(x < 16 ? redLeft : redRight);
        }
        if (pixel == 0xffffffU && x >= 16) {
          ++whiteRight;
        }
      }
    }
    QVERIFY(redLeft > 20);
    QCOMPARE(redRight, 0);
    QVERIFY(whiteRight > 5);
  }

  void programIcon() {
    const QString path = QStringLiteral(":/talvira/talvira.ico");
    const QByteArray data = ReadResource(path);
    QCOMPARE(data.size(), 766);
    QCOMPARE(LittleEndian16(data, 2), 1U);  // an icon
    QCOMPARE(LittleEndian16(data, 4), 1U);  // one image
    QCOMPARE(Byte(data, 6), 32U);
    QCOMPARE(Byte(data, 7), 32U);
    QCOMPARE(Byte(data, 8), 16U);              // colours
    QCOMPARE(LittleEndian32(data, 14), 744U);  // image bytes
    QCOMPARE(LittleEndian32(data, 18), 22U);   // image offset
    QCOMPARE(LittleEndian32(data, 22), 40U);   // BITMAPINFOHEADER
    QCOMPARE(LittleEndian32(data, 30), 64U);   // colour and mask rows
    QCOMPARE(LittleEndian16(data, 36), 4U);    // bits per pixel
    QVERIFY(HasStandardPalette(data, 62));

    const QImage icon(path);
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);     // between the teeth
    QCOMPARE(qAlpha(icon.pixel(16, 0)), 255);  // the top tooth's outline
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
    QVERIFY(QIcon(path).availableSizes().contains(QSize(32, 32)));

    // The window icon is the same picture, pixel for pixel.
    const QImage windowIcon(QStringLiteral(":/talvira/talvira-32.png"));
    QCOMPARE(windowIcon.convertToFormat(QImage::Format_ARGB32),
             icon.convertToFormat(QImage::Format_ARGB32));
  }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
