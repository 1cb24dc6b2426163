// The windows on a display scaled above 100 % (run at QT_SCALE_FACTOR 1.25,
// 1.5 and 2): pictures drawn from their sources at the device's own size,
// glyphs enlarged by whole pixels, the Help window's corner on the screen
// pixel the design names, and every control whole and apart.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "testing/ui/fault_recorder.h"
#include "testing/ui/modal_hook.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

using talvira::testing::RunModal;

namespace {

// The mean difference per colour channel (0 to 255) between two pictures of
// one size.
double MeanDifference(const QImage& a, const QImage& b) {
  // Both pictures must have the same size and not be empty, because the loops run over the left
  // one and the division uses its pixel count. RGB32 gives both one layout and takes transparency
  // out of the comparison.
  const QImage left = a.convertToFormat(QImage::Format_RGB32);
  const QImage right = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) {
      const QRgb p = left.pixel(x, y);
      const QRgb q = right.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  // Three channels per pixel: a single pixel that is off by 30 in red alone gives 30 / 3 = 10.
  return sum / (3.0 * left.width() * left.height());
}

// The drawing rendered by rsvg-convert at `size` on white, as the program's
// pictures are made.
QImage Rendered(const QString& drawing, QSize size, const QString& folder) {
  const QString output = folder + QStringLiteral("/rendered.png");
  // Blocks until the converter ends, and its result is not looked at. If it writes no file, the
  // image returned is null, and the caller's size comparison fails on it.
  QProcess::execute(
      QStringLiteral("rsvg-convert"),
      {QStringLiteral("--width"), QString::number(size.width()), QStringLiteral("--height"),
       QString::number(size.height()), QStringLiteral("--background-color"),
       QStringLiteral("white"), drawing, QStringLiteral("-o"), output});
  return QImage(output);
}

// Geometries are relative to the parent, so only siblings can be compared. Edges that merely touch
// do not count: columns 0 to 9 and 10 to 19 share no pixel.
bool Overlap(const QWidget* a, const QWidget* b) {
  return a->geometry().intersects(b->geometry());
}

}  // namespace

// One run covers one scale. Qt reads QT_SCALE_FACTOR as the application starts, so each factor
// needs a process of its own.
class ScaledDisplayTest : public QObject {
  Q_OBJECT
  qreal ratio_ = 1;
  talvira::testing::FaultRecorder faults_;  // no command runs here

 private slots:
  void initTestCase() {
    // Read once for all the tests. A failure here keeps Qt Test from running any of them.
    ratio_ = QGuiApplication::primaryScreen()->devicePixelRatio();
    QVERIFY2(ratio_ > 1, "run at QT_SCALE_FACTOR above 1");
  }

  // Runs after every test and data row, and hidden windows count too. Each test therefore has to
  // own its windows locally, so that they are gone by now.
  void cleanup() {
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  void helpWindowCornerStaysOnItsScreenPixel() {
    TForm3 form;
    QPoint corner;
    RunModal(form, [&] { corner = form.frameGeometry().topLeft(); });
    const QPointF device = QPointF(corner) * ratio_;
    // The nearest whole logical position, then Qt's rounding to the pixel.
    const qreal within = ratio_ / 2 + 0.5;
    // At 1.25 the limit is 1.125: 19 / 1.25 = 15.2 becomes 15, which is pixel 18.75, and 168 /
    // 1.25 = 134.4 becomes 134, which is pixel 167.5. Both are within it.
    QVERIFY2(std::abs(device.x() - 19) <= within && std::abs(device.y() - 168) <= within,
             qPrintable(QStringLiteral("at %1, %2").arg(device.x()).arg(device.y())));
  }

  void picturesAreDrawnForTheDevice_data() {
    QTest::addColumn<int>("window");  // 1 main window, 2 About box
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QSize>("size");  // the picture's logical size
    QTest::newRow("photograph") << 1 << "photo.svg" << QSize(596, 364);
    QTest::newRow("About banner") << 2 << "about_banner.svg" << QSize(328, 70);
  }

  void picturesAreDrawnForTheDevice() {
    QFETCH(int, window);
    QFETCH(QString, drawing);
    QFETCH(QSize, size);
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
      QSKIP("rsvg-convert is not installed");
    }
    std::unique_ptr<QWidget> form;
    QLabel* image = nullptr;
    if (window == 1) {
      auto main_window = std::make_unique<TForm1>(faults_);
      // Taken before the move, since `form` knows only QWidget. The window itself stays where it
      // is in memory, so the label is valid as long as `form` holds it.
      image = main_window->Image1;
      form = std::move(main_window);
    } else {
      auto about_box = std::make_unique<TForm2>();
      about_box->show();
      image = about_box->Image1;
      form = std::move(about_box);
    }
    // A window that is not visible passes as well: the main window gets no show() here, and grab()
    // below paints the label without needing it on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()) || !form->isVisible());
    QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), size);

    // At 1.25 the photograph's 596 x 364 becomes 745 x 455 device pixels, the size that the grab
    // and the reference must both have.
    const QSize device(qRound(size.width() * ratio_), qRound(size.height() * ratio_));
    const QImage shown = image->grab(QRect(QPoint(0, 0), size)).toImage();
    QCOMPARE(shown.size(), device);
    // Deleted with the rendered file when the test ends; the reference is in memory by then.
    QTemporaryDir folder;
    const QImage reference =
        Rendered(QStringLiteral(TALVIRA_RESOURCES_DIR "/") + drawing, device, folder.path());
    QCOMPARE(reference.size(), device);
    // What the display would show from the 96 ppi pixels: them, stretched.
    const QImage stretched =
        QImage(talvira::PictureFileFor(QStringLiteral(":/talvira/") + drawing, 1)
                   .replace(QStringLiteral(".svg"), QStringLiteral(".jpg")))
            .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Both are measured against the same reference, so the limit is relative: with `soft` at 10,
    // `sharp` must be below 8. A window that showed the stretched pixels itself would score about
    // the same as `soft` and fail.
    const double sharp = MeanDifference(shown, reference);
    const double soft = MeanDifference(stretched, reference);
    // Rendering at a fractional size moves the lettering a little, so even
    // the sharpest picture differs somewhat from the reference there.
    QVERIFY2(sharp < soft * 0.8,
             qPrintable(QStringLiteral("shown %1, stretched %2").arg(sharp).arg(soft)));
  }

  void glyphsAreEnlargedByWholePixels() {
    TForm1 form(faults_);
    const QPixmap& glyph = form.BitBtn1->enabled_glyph();
    const QImage source = glyph.toImage();
    const int factor = talvira::WholePixelFactor(ratio_);
    const QPixmap enlarged = talvira::WholePixelArt(glyph, ratio_);
    QCOMPARE(enlarged.size(), glyph.size() * factor);
    // The pixmap carries the screen's ratio, not the enlarging factor, so that Qt paints its
    // pixels one to one and does not smooth them.
    QCOMPARE(enlarged.devicePixelRatio(), ratio_);
    const QImage pixels = enlarged.toImage();
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        // Integer division maps each block back to its source pixel: with a factor of 2, columns 0
        // and 1 come from column 0, and 2 and 3 from column 1.
        QCOMPARE(pixels.pixel(x, y), source.pixel(x / factor, y / factor));
      }
    }
  }

  void windowIconAddsAWholePixelSize() {
    const QString path = QStringLiteral(":/talvira/talvira-32.png");
    const QIcon icon = talvira::WholePixelIcon(path, ratio_);
    const int factor = talvira::WholePixelFactor(ratio_);
    QList<QSize> sizes = {QSize(32, 32)};
    // At a factor of 1 the enlarged size would equal the original, so a single entry is expected.
    // Otherwise the larger one comes last, where sizes.back() picks it up below.
    if (factor > 1) {
      sizes.append(QSize(32, 32) * factor);
    }
    QCOMPARE(icon.availableSizes(), sizes);
    const QImage own(path);
    const QImage enlarged = icon.pixmap(sizes.back()).toImage();
    for (int y = 0; y < enlarged.height(); ++y) {
      for (int x = 0; x < enlarged.width(); ++x) {
        QCOMPARE(enlarged.pixel(x, y), own.pixel(x / factor, y / factor));
      }
    }
  }

  void everyControlWholeAndApart_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << 1;
    QTest::newRow("About box") << 2;
    QTest::newRow("Help window") << 3;
  }

  void everyControlWholeAndApart() {
    QFETCH(int, window);
    std::unique_ptr<QWidget> form;
    // Stays null for the other two windows, which then have no control exempt from the overlap
    // check.
    const QWidget* picture = nullptr;  // under the others by design
    if (window == 1) {
      auto main_window = std::make_unique<TForm1>(faults_);
      picture = main_window->Image1;
      form = std::move(main_window);
    } else if (window == 2) {
      form = std::make_unique<TForm2>();
    } else {
      form = std::make_unique<TForm3>();
    }
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The controls of the client area: the main window's stand on the
    // photograph's parent, below the menu bar.
    const QWidget* client = picture != nullptr ? picture->parentWidget() : form.get();
    QList<QWidget*> controls;
    // Direct children only: the inner parts of a control have geometries relative to that control
    // and could not be compared with these.
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      controls.append(child);
    }
    // Keeps the loops below from passing on an empty or nearly empty list, as when the controls
    // hang from another parent.
    QVERIFY(controls.size() >= 8);
    for (const QWidget* a : controls) {
      const QWidget* parent = a->parentWidget();
      QVERIFY2(parent->rect().contains(a->geometry()), qPrintable(a->objectName()));
      if (const auto* label = qobject_cast<const QLabel*>(a); label != nullptr) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
      }
      if (const auto* button = qobject_cast<const QPushButton*>(a); button != nullptr) {
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        // Leaves at least 4 logical pixels on each side of the caption: a text 50 wide needs a
        // button of 58.
        QVERIFY2(text + 2 * 4 <= button->width(), qPrintable(button->text()));
      }
      for (const QWidget* b : controls) {
        // Hidden controls are left out here only; they still had to lie within the parent and fit
        // their text above.
        if (a != b && a != picture && b != picture && a->isVisible() && b->isVisible()) {
          QVERIFY2(!Overlap(a, b), qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
      }
    }
  }
};

QTEST_MAIN(ScaledDisplayTest)
#include "scaled_display_test.moc"
