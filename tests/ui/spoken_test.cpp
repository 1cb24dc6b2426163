// What a screen reader is told beyond the focused control: the outcome of
// each converter command, and the About box's facts and links. The wording
// itself and the keys of the About box's links are checked offscreen, in
// command_announcement_test.cpp and unit2_test.cpp.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QtGlobal>
#include <memory>

#include "links/open_link.h"
#include "testing/ui/accessible_event_recorder.h"
#include "testing/ui/main_window_driver.h"
#include "testing/ui/modal_hook.h"
#include "testing/ui/shown_program.h"
#include "testing/ui/try_verify.h"
#include "testing/ui/url_recorder.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/hot_area.h"
#include "ui/widgets/link_label.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/program_windows.h"

using talvira::testing::AccessibleEventRecorder;
using talvira::testing::Click;
using talvira::testing::Fields;
using talvira::testing::ModalHook;
using talvira::testing::RunModal;
using talvira::testing::SetFields;

namespace {

// What the program hands a screen reader to speak on its own, wherever the
// focus is: an announcement, or before Qt 6.8 the showing of a notification.
QString Spoken(QAccessibleEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event.type() == QAccessible::Announcement) {
    return static_cast<QAccessibleAnnouncementEvent&>(event).message();
  }
#else
  QAccessibleInterface* shown = event.accessibleInterface();
  if (event.type() == QAccessible::ObjectShow && shown != nullptr &&
      shown->role() == QAccessible::Notification) {
    return shown->text(QAccessible::Name);
  }
#endif
  return {};
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// A window manager hands the box the activation, and with it the focus, a
// moment after it shows. (Qt counts a box as active already while the window
// it is transient for is.)
bool Active(QWidget& box) {
  return QTest::qWaitFor([&box] {
    return QApplication::activeWindow() == &box && QApplication::focusWidget() != nullptr;
  });
}

}  // namespace

class SpokenTest : public talvira::testing::ShownProgramTest {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // Every command through the window, by button and by menu, with what the
  // fields end up holding so that a wrong announcement cannot hide a wrong
  // command.
  void commandsAreSpoken_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("calcular");  // else the reset
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("spoken");
    const QString all = QStringLiteral("Todos los campos restablecidos a sus valores por defecto");
    QTest::newRow("mode A result") << QStringList{"1/72", "1/35", "10", "0"} << false << true
                                   << QStringList{"1/72", "1/35", "10", "20.5714285714286"}
                                   << QStringList{"Resultado: 20.5714285714286"};
    QTest::newRow("mode A result, menu")
        << QStringList{"1/72", "1/144", "10", "0"} << true << true
        << QStringList{"1/72", "1/144", "10", "5"} << QStringList{"Resultado: 5"};
    QTest::newRow("the same result again is spoken again")
        << QStringList{"1/1", "1/1", "0", "0"} << false << true
        << QStringList{"1/1", "1/1", "0", "0"} << QStringList{"Resultado: 0"};
    QTest::newRow("mode B scale") << QStringList{"1/72", "?", "10", "5"} << false << true
                                  << QStringList{"1/72", "1/144", "10", "5"}
                                  << QStringList{"Escala destino: 1/144"};
    QTest::newRow("mode A input error resets all")
        << QStringList{"1/72", "1/144", "abc", "3"} << false << true
        << QStringList{"1/1", "1/1", "0", "0"} << QStringList{all};
    QTest::newRow("mode B input error resets the values")
        << QStringList{"abc", "?", "10", "5"} << true << true << QStringList{"abc", "?", "0", "0"}
        << QStringList{"Valor a convertir y Resultado restablecidos a sus valores por defecto"};
    QTest::newRow("an error that writes nothing says nothing beyond its dialog")
        << QStringList{"1/0", "1/2", "1", "0"} << false << true
        << QStringList{"1/0", "1/2", "1", "0"} << QStringList{};
    QTest::newRow("Borrar") << QStringList{"1/72", "1/2", "1", "4"} << false << false
                            << QStringList{"1/1", "1/1", "0", "0"} << QStringList{all};
    QTest::newRow("Borrar todo") << QStringList{"1/72", "1/2", "1", "4"} << true << false
                                 << QStringList{"1/1", "1/1", "0", "0"} << QStringList{all};
  }

  void commandsAreSpoken() {
    QFETCH(QStringList, fields);
    QFETCH(bool, menu);
    QFETCH(bool, calcular);
    QFETCH(QStringList, after);
    QFETCH(QStringList, spoken);
    SetFields(*form_, fields);
    AccessibleEventRecorder recorder(&Spoken);
    ModalHook hook;
    if (menu) {
      // By its access keys, as a keyboard user reaches it.
      QTest::keyClick(form_, Qt::Key_O, Qt::AltModifier);
      TALVIRA_TRY_VERIFY(form_->Operaciones1->isVisible());
      QTest::keyClick(form_->Operaciones1, calcular ? Qt::Key_C : Qt::Key_B);
      TALVIRA_TRY_VERIFY(!form_->Operaciones1->isVisible());
      QCoreApplication::processEvents();
    } else {
      Click(calcular ? form_->BitBtn1 : form_->BitBtn2);
    }
    QCOMPARE(Fields(*form_), after);
    // After an error dialog the text waits for the main window to be active.
    TALVIRA_TRY_COMPARE(recorder.Seen(), spoken);
    // Nothing for the eye: the focus stays put and no widget appears.
    QCOMPARE(QApplication::activeWindow(), form_);
  }

  // A command announces what it wrote once, not again with the next one.
  void eachCommandSpeaksOnce() {
    AccessibleEventRecorder recorder(&Spoken);
    Click(form_->BitBtn1);
    Click(form_->BitBtn2);
    QCOMPARE(
        recorder.Seen(),
        (QStringList{"Resultado: 0", "Todos los campos restablecidos a sus valores por defecto"}));
  }

  // Commands run while another window is active leave one text waiting, the
  // last, which is spoken once the main window is active again: neither a
  // pile of texts nor an object per command.
  void onlyTheLastTextWaitsForTheWindow() {
    AccessibleEventRecorder recorder(&Spoken);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    const auto held = form_->children().size();
    for (int i = 0; i < 20; ++i) {
      Click(form_->BitBtn1);
    }
    Click(form_->BitBtn2);
    QVERIFY(recorder.Seen().isEmpty());
    QCOMPARE(form_->children().size(), held);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    TALVIRA_TRY_VERIFY(!recorder.Seen().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(recorder.Seen(),
             QStringList{"Todos los campos restablecidos a sus valores por defecto"});
  }

  // Each link's use is heard as it hands its address to the desktop, by
  // keyboard and by mouse, from the main window and from the About box.
  void linkUseIsSpoken() {
    talvira::testing::UrlRecorder desktop;
    const QString web = QStringLiteral("Abriendo la web de Dalmo (Rivesca)");
    const QString mail =
        QStringLiteral("Abriendo un mensaje para ") + talvira::ContactMailAddress();
    AccessibleEventRecorder recorder(&Spoken);
    // Each heard before the next use, as a user hears it: a text still
    // waiting for the window's activation gives way to the next one.
    Click(form_->SpeedButton1);
    TALVIRA_TRY_COMPARE(recorder.Seen(), QStringList{web});
    talvira::testing::Choose(*form_, form_->Ayuda1, form_->Ayudaonline1);
    TALVIRA_TRY_COMPARE(recorder.Seen(), (QStringList{web, web}));
    TForm2& box = program_.Windows().AboutBox();
    QStringList inBox;
    RunModal(box, [&] {
      if (!Active(box)) {
        return;
      }
      recorder.Clear();
      // Each in turn: a text still waiting for the box's activation would
      // give way to the next.
      box.Label4->setFocus();
      QTest::keyClick(box.Label4, Qt::Key_Return);
      if (QTest::qWaitFor([&] { return recorder.Seen().size() == 1; })) {
        QTest::mouseClick(box.Label7, Qt::LeftButton);
        static_cast<void>(QTest::qWaitFor([&] { return recorder.Seen().size() == 2; }));
      }
      inBox = recorder.Seen();
    });
    QCOMPARE(inBox, (QStringList{mail, web}));
    QCOMPARE(desktop.opened.size(), 4);
  }

  // The box as a screen reader reads it when it opens: the labels of three
  // words or more that name nothing else. The version and both addresses
  // must be among them.
  void aboutBoxFactsAreReadOnOpening_data() {
    QTest::addColumn<QString>("fact");
    QTest::newRow("name and version") << "Talvira, versión 1.1";
    QTest::newRow("mail address") << talvira::ContactMailAddress();
    QTest::newRow("web address") << talvira::WebPageAddress();
  }

  void aboutBoxFactsAreReadOnOpening() {
    QFETCH(QString, fact);
    TForm2& box = program_.Windows().AboutBox();
    QStringList read;
    RunModal(box, [&] {
      for (QLabel* label : box.findChildren<QLabel*>()) {
        QAccessibleInterface* shown = Accessible(label);
        const QString name = shown->text(QAccessible::Name);
        if (shown->role() == QAccessible::StaticText && shown->relations().isEmpty() &&
            name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3) {
          read << name;
        }
      }
    });
    QVERIFY2(read.join(QLatin1Char('\n')).contains(fact), qPrintable(read.join(" | ")));
  }

  // A link is a link to a screen reader, named by its address, and its
  // press action opens it; a click opens it without taking the focus.
  void aboutBoxLinksToAssistiveTechnology() {
    talvira::testing::UrlRecorder desktop;
    TForm2& box = program_.Windows().AboutBox();
    QString role;
    QString name;
    QWidget* focusAfterClick = nullptr;
    RunModal(box, [&] {
      if (!Active(box)) {
        return;
      }
      QAccessibleInterface* link = Accessible(box.Label7);
      role = link->role() == QAccessible::Link ? "link" : "other";
      name = link->text(QAccessible::Name);
      link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QTest::mouseClick(box.Label4, Qt::LeftButton);
      focusAfterClick = QApplication::focusWidget();
    });
    QCOMPARE(role, QStringLiteral("link"));
    QCOMPARE(name, talvira::WebPageAddress());
    QCOMPARE(desktop.opened,
             (QStringList{talvira::WebPageAddress(), "mailto:" + talvira::ContactMailAddress()}));
    QCOMPARE(focusAfterClick, box.Button1);
  }
};

QTEST_MAIN(SpokenTest)
#include "spoken_test.moc"
