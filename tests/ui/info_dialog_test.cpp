// What the About box and the Help window share, checked on both: controls
// built at the first showing, modal showing, the ways of closing, the place
// of the first showing, and a layout in which every control fits.
#include "ui/windows/info_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>
#include <utility>

#include "testing/ui/modal_hook.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

using talvira::testing::CloseBy;
using talvira::testing::ModalHook;
using talvira::testing::RunModal;

namespace {

enum class Window { kAboutBox, kHelpWindow };

}  // namespace

// Lets the enum travel through the test data table, which stores its values as QVariant.
Q_DECLARE_METATYPE(Window)

class InfoDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<talvira::InfoDialog> form_;  // fresh for every test, so each sees a first showing
  QPushButton* const* button1_ = nullptr;      // the window's own Button1 member

  QPushButton* Button1() const { return *button1_; }

 private slots:
  void initTestCase_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    // The controls that take the focus: the About box's links too, so that
    // the keyboard reaches them.
    QTest::addColumn<QStringList>("focusTakers");
    QTest::newRow("About box") << Window::kAboutBox << "Acerca de..." << QSize(378, 259)
                               << QStringList{"Button1", "Label4", "Label7"};
    QTest::newRow("Help window") << Window::kHelpWindow << "Ayuda de Talvira" << QSize(455, 448)
                                 << QStringList{"Button1"};
  }

  void init() {
    QFETCH_GLOBAL(Window, window);
    if (window == Window::kAboutBox) {
      auto box = std::make_unique<TForm2>();
      button1_ = &box->Button1;
      form_ = std::move(box);
    } else {
      auto help = std::make_unique<TForm3>();
      button1_ = &help->Button1;
      form_ = std::move(help);
    }
  }

  void cleanup() {
    // The form is itself a top-level widget, so it has to go before the check below or it would be
    // counted as a leftover.
    form_.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
  }

  void createsNoControlsBeforeTheFirstShowing() {
    QFETCH_GLOBAL(QString, title);
    QFETCH_GLOBAL(QSize, size);
    QVERIFY(form_->findChildren<QWidget*>().isEmpty());
    QCOMPARE(form_->windowTitle(), title);
    QCOMPARE(form_->size(), size);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  }

  void showsModallyAndBlocksOtherWindows() {
    QWidget other;
    auto* otherButton = new QPushButton(QStringLiteral("x"), &other);
    otherButton->setGeometry(0, 0, 80, 30);
    int otherClicks = 0;
    connect(otherButton, &QPushButton::clicked, this, [&otherClicks] { ++otherClicks; });
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // The click goes to the window handle, not to the button, so that it takes the path on which
    // Qt holds back input for windows behind a modal one. (40, 15) is the middle of the 80 x 30
    // button.
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(otherClicks, 1);  // the click does reach an unblocked window

    QFETCH_GLOBAL(QStringList, focusTakers);
    bool modal = false;
    bool focusOnButton1 = false;
    QStringList takers;
    // The lambda only records; the checks follow once the modal loop has ended.
    RunModal(*form_, [&] {
      modal = QApplication::activeModalWidget() == form_.get();
      focusOnButton1 = form_->focusWidget() == Button1();
      for (const QWidget* widget : form_->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
          takers << widget->objectName();
        }
      }
      QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(40, 15));
    });
    QVERIFY(modal);
    QVERIFY(focusOnButton1);
    takers.sort();
    QCOMPARE(takers, focusTakers);
    // Still the one click from before the showing: the second, sent while the dialog was open,
    // never arrived.
    QCOMPARE(otherClicks, 1);
    QVERIFY(!form_->isVisible());
  }

  void closing_data() { talvira::testing::AddClosingRows(false); }

  void closing() {
    QFETCH(CloseBy, how);
    QFETCH(bool, closes);
    {
      // The scope ends the hook before the form is shown again below; a live one would answer that
      // showing as well.
      ModalHook hook({how});
      form_->ShowModal();
      QCOMPARE(hook.shown().size(), 1);
      // A window that ignores the answer is closed by force, which raises the count to 1. For the
      // Esc rows, where closes is false, that is the expected outcome.
      QCOMPARE(hook.forced_closes() == 0, closes);
    }
    // Hidden, not destroyed: the controls are the same on the next showing.
    QPushButton* const button = Button1();
    QVERIFY(button != nullptr);
    bool sameControls = false;
    // The same pointer alone could belong to a hidden button, so its visibility is checked too.
    RunModal(*form_, [&] { sameControls = Button1() == button && button->isVisible(); });
    QVERIFY(sameControls);
  }

  void firstShowingAtItsPlaceThenKeepsTheMovedOne() {
    QFETCH_GLOBAL(Window, window);
    QPoint first;
    QSize outer;
    RunModal(*form_, [&] {
      first = form_->frameGeometry().topLeft();
      outer = form_->frameGeometry().size();
      form_->move(37, 41);  // as if dragged by the user
    });
    if (window == Window::kAboutBox) {
      // Centred on the desktop.
      const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
      const QPoint centred(std::max(0, (desktop.width() - outer.width()) / 2),
                           std::max(0, (desktop.height() - outer.height()) / 2));
      QCOMPARE(first, desktop.topLeft() + centred);
    } else {
      // At its screen position, whatever the main window's.
      QCOMPARE(first, QPoint(19, 168));
    }
    QPoint second;
    RunModal(*form_, [&] { second = form_->frameGeometry().topLeft(); });
    QCOMPARE(second, QPoint(37, 41));
  }

  void everyControlFitsWithoutOverlap() {
    // Nothing to do during the showing; it is needed only because the controls do not exist before
    // it.
    RunModal(*form_, [] {});
    const auto widgets = form_->findChildren<QWidget*>();
    QVERIFY(!widgets.isEmpty());
    for (const QWidget* a : widgets) {
      // geometry() is relative to the parent, so this comparison relies on the controls being
      // direct children of the form.
      QVERIFY2(form_->rect().contains(a->geometry()), qPrintable(a->objectName()));
      if (const auto* label = qobject_cast<const QLabel*>(a); label != nullptr) {
        // A label narrower than its size hint would cut off its text.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(a->objectName()));
      }
      for (const QWidget* b : widgets) {
        // Controls may touch: one covering x 0 to 9 and the next 10 to 19 do not intersect.
        QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                 qPrintable(a->objectName() + " overlaps " + b->objectName()));
      }
    }
  }
};

QTEST_MAIN(InfoDialogTest)
#include "info_dialog_test.moc"
