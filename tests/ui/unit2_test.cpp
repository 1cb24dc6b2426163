// The About box's own controls and links, by mouse and by keyboard; what
// it shares with the Help window is checked in info_dialog_test.cpp.
#include "ui/windows/Unit2.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "links/open_link.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/url_recorder.h"
#include "ui/widgets/link_label.h"

using talvira::testing::RunModal;

namespace {

// What a user can see of the box: every control's name, place and text.
QStringList Snapshot(const QWidget& window) {
  QStringList seen{QStringLiteral("window at %1,%2")
                       .arg(window.frameGeometry().x())
                       .arg(window.frameGeometry().y())};
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(child);
    seen << QStringLiteral("%1 %2,%3 %4x%5 '%6' %7")
                .arg(child->objectName())
                .arg(child->x())
                .arg(child->y())
                .arg(child->width())
                .arg(child->height())
                .arg(label != nullptr ? label->text() : QString())
                .arg(child->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
  }
  return seen;
}

// The box has the activation, and with it the focus: at once offscreen, a
// moment after it shows under a window manager.
bool Active(QWidget& box) {
  return QTest::qWaitFor([&box] {
    return QApplication::activeWindow() == &box && QApplication::focusWidget() != nullptr;
  });
}

// A control of the box, reached through its member: a row names the member
// itself, so that a wrong one does not build.
using LabelOf = QLabel* (*)(const TForm2&);
using ControlOf = QWidget* (*)(const TForm2&);

template <auto member>
QLabel* Label(const TForm2& box) {
  return box.*member;
}

template <auto member>
QWidget* Control(const TForm2& box) {
  return box.*member;
}

}  // namespace

Q_DECLARE_METATYPE(LabelOf)
Q_DECLARE_METATYPE(ControlOf)

class TForm2Test : public QObject {
  Q_OBJECT
  std::unique_ptr<TForm2> form_;  // fresh for every test, so each sees a first showing

 private slots:
  void init() { form_ = std::make_unique<TForm2>(); }

  void cleanup() {
    form_.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  // The designed places, written here apart from the header the box is
  // built from, so that a figure changed there shows.
  void controls_data() {
    QTest::addColumn<LabelOf>("label_of");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("link");
    const QString mail = talvira::ContactMailAddress();
    const QString web = talvira::WebPageAddress();
    QTest::newRow("title") << &Label<&TForm2::Label1> << QPoint(24, 88) << "Talvira 1.1" << 27
                           << true << false;
    QTest::newRow("copyright") << &Label<&TForm2::Label3> << QPoint(24, 128)
                               << "Copyright © 2004 Dalmo (Rivesca)" << 11 << false << false;
    QTest::newRow("free to pass on")
        << &Label<&TForm2::Label2> << QPoint(24, 144) << "Este programa es de libre distribución"
        << 11 << false << false;
    QTest::newRow("contact prompt")
        << &Label<&TForm2::Label5> << QPoint(24, 160)
        << "Para cualquier duda o sugerencia póngase en contacto en:" << 11 << false << false;
    QTest::newRow("mail link, the plain address")
        << &Label<&TForm2::Label4> << QPoint(40, 176) << mail << 11 << false << true;
    QTest::newRow("more information") << &Label<&TForm2::Label6> << QPoint(24, 192)
                                      << "Más información en:" << 11 << false << false;
    QTest::newRow("web link") << &Label<&TForm2::Label7> << QPoint(40, 208) << web << 11 << false
                              << true;
  }

  void controls() {
    QFETCH(LabelOf, label_of);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, link);
    RunModal(*form_, [] {});
    const QLabel* label = label_of(*form_);
    QVERIFY(label != nullptr);
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().underline(), link);
    // Not the wider face fontconfig picks for an unknown family.
    const QString family = QFontInfo(label->font()).family();
    QVERIFY2(family == QStringLiteral("Liberation Sans") || family == QStringLiteral("Arial"),
             qPrintable(family));
    QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(0, 0, 255), link);
    QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, link);
    QCOMPARE(qobject_cast<const talvira::LinkLabel*>(label) != nullptr, link);
  }

  void okButtonAndBanner() {
    RunModal(*form_, [] {});
    QCOMPARE(form_->Button1->geometry(), QRect(296, 224, 73, 25));
    QCOMPARE(form_->Button1->text(), QStringLiteral("OK"));
    QCOMPARE(form_->Image1->geometry(), QRect(24, 8, 329, 73));
    QCOMPARE(form_->Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(form_->Image1->pixmap().size(), QSize(328, 70));
  }

  void links_data() {
    QTest::addColumn<ControlOf>("control_of");
    QTest::addColumn<bool>("releasedOver");
    QTest::addColumn<QString>("scheme");  // put before the label's text; empty if nothing opens
    QTest::addColumn<bool>("opens");
    QTest::newRow("mail link hands mailto: and its text")
        << &Control<&TForm2::Label4> << true << "mailto:" << true;
    QTest::newRow("web link hands its text") << &Control<&TForm2::Label7> << true << "" << true;
    QTest::newRow("mail link released outside runs nothing")
        << &Control<&TForm2::Label4> << false << "" << false;
    QTest::newRow("web link released outside runs nothing")
        << &Control<&TForm2::Label7> << false << "" << false;
    QTest::newRow("the title is no link") << &Control<&TForm2::Label1> << true << "" << false;
    QTest::newRow("a plain label is no link") << &Control<&TForm2::Label5> << true << "" << false;
    QTest::newRow("the picture is no link") << &Control<&TForm2::Image1> << true << "" << false;
  }

  void links() {
    QFETCH(ControlOf, control_of);
    QFETCH(bool, releasedOver);
    QFETCH(QString, scheme);
    QFETCH(bool, opens);
    talvira::testing::UrlRecorder desktop;
    QStringList before;
    QStringList after;
    QString shownText;
    bool stillOpen = false;
    RunModal(*form_, [&] {
      auto* control = qobject_cast<QLabel*>(control_of(*form_));
      if (control == nullptr) {
        return;
      }
      shownText = control->text();
      before = Snapshot(*form_);
      const QPoint centre = control->rect().center();
      QTest::mousePress(control, Qt::LeftButton, {}, centre);
      QTest::mouseRelease(control, Qt::LeftButton, {},
                          releasedOver ? centre : QPoint(-4, control->height() + 4));
      stillOpen = form_->isVisible();
      after = Snapshot(*form_);
    });
    QVERIFY(!before.isEmpty());
    const QStringList expected = opens ? QStringList{scheme + shownText} : QStringList{};
    QCOMPARE(desktop.opened, expected);
    QVERIFY(stillOpen);
    QCOMPARE(after, before);
  }

  // Tab after OK reaches the mail link, then the web link, then OK again;
  // Enter or space on a link opens it as a click does; the box stays open.
  void aboutBoxLinksByKeyboard_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<ControlOf>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened");  // empty when the key opens nothing
    const QString mail = QStringLiteral("mailto:") + talvira::ContactMailAddress();
    const QString web = talvira::WebPageAddress();
    QTest::newRow("mail, Enter") << 1 << &Control<&TForm2::Label4> << int(Qt::Key_Return) << mail;
    QTest::newRow("mail, keypad Enter")
        << 1 << &Control<&TForm2::Label4> << int(Qt::Key_Enter) << mail;
    QTest::newRow("mail, space") << 1 << &Control<&TForm2::Label4> << int(Qt::Key_Space) << mail;
    QTest::newRow("web, Enter") << 2 << &Control<&TForm2::Label7> << int(Qt::Key_Return) << web;
    QTest::newRow("web, space") << 2 << &Control<&TForm2::Label7> << int(Qt::Key_Space) << web;
    QTest::newRow("web, a letter opens nothing")
        << 2 << &Control<&TForm2::Label7> << int(Qt::Key_A) << "";
    QTest::newRow("back to OK") << 3 << &Control<&TForm2::Button1> << int(Qt::Key_unknown) << "";
  }

  void aboutBoxLinksByKeyboard() {
    QFETCH(int, tabs);
    QFETCH(ControlOf, focused);
    QFETCH(int, key);
    QFETCH(QString, opened);
    talvira::testing::UrlRecorder desktop;
    TForm2& box = *form_;
    const QWidget* reached = nullptr;
    const QWidget* expected = nullptr;
    bool stillOpen = false;
    RunModal(box, [&] {
      if (!Active(box)) {
        return;
      }
      for (int i = 0; i < tabs; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      reached = QApplication::focusWidget();
      expected = focused(box);
      if (key != Qt::Key_unknown) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
      }
      stillOpen = box.isVisible();
    });
    QVERIFY(expected != nullptr);
    QCOMPARE(reached, expected);
    QCOMPARE(desktop.opened, opened.isEmpty() ? QStringList{} : QStringList{opened});
    QVERIFY(stillOpen);
  }

  // A focus frame shows on the focused link and only there: at rest the
  // link looks as before.
  void focusedLinkShowsAFrame() {
    TForm2& box = *form_;
    QImage rest;
    QImage focused;
    QImage left;
    RunModal(box, [&] {
      if (!Active(box)) {
        return;
      }
      rest = box.Label4->grab().toImage();
      QTest::keyClick(box.Button1, Qt::Key_Tab);
      focused = box.Label4->grab().toImage();
      QTest::keyClick(box.Label4, Qt::Key_Tab);
      left = box.Label4->grab().toImage();
    });
    QVERIFY(!rest.isNull());
    QVERIFY(focused != rest);
    QCOMPARE(left, rest);
  }
};

QTEST_MAIN(TForm2Test)
#include "unit2_test.moc"
