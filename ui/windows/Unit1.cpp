#include "ui/windows/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QScopeGuard>
#include <QStringList>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string_view>

#include "design/main_window.h"
#include "links/open_link.h"
#include "ui/accessibility/command_announcement.h"
#include "ui/accessibility/field_accessible.h"
#include "ui/accessibility/link_announcement.h"
#include "ui/accessibility/list_accessible.h"
#include "ui/accessibility/menu_accessible.h"
#include "ui/accessibility/menu_item_accessible.h"
#include "ui/accessibility/menu_switch.h"
#include "ui/accessibility/quiet_focus_selection.h"
#include "ui/desktop/designed_text_colours.h"
#include "ui/desktop/window_fonts.h"
#include "ui/desktop/window_placement.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/hot_area.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/widgets/text_field.h"
#include "ui/widgets/windows1252.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/design_qt.h"
#include "ui/windows/error_dialog.h"
#include "ui/windows/fault_reporter.h"

TForm1* Form1 = nullptr;

namespace {

using talvira::Field;
namespace design = talvira::design::main_window;
using talvira::ToQRect;
using talvira::ToQString;

// A field holds whatever is typed or pasted into it, however long, so that
// the commands judge the whole text (QLineEdit would cut it at 32767).
constexpr int kWholeText = std::numeric_limits<int>::max();

// Writes `text` into `field` as a native edit shows a replaced text: nothing
// selected and the beginning visible (QLineEdit leaves the cursor at the end,
// and a text wider than the field then shows its tail).
void ShowFromStart(QLineEdit& field, const QString& text) {
  field.setText(text);
  field.setCursorPosition(0);
}

QLabel* CaptionLabel(const talvira::design::Text& caption, QWidget* client) {
  auto* label = new QLabel(ToQString(caption.text), client);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  talvira::SetDesignedTextColour(*label, talvira::kDesignedWindowText);
  label->move(talvira::ToQPoint(caption.place));
  label->adjustSize();
  return label;
}

QComboBox* ScaleList(const design::Field& designed, QWidget* client) {
  QStringList items;
  for (const std::string_view item : designed.items) {
    items << ToQString(item);
  }
  auto* list = new QComboBox(client);
  list->setEditable(true);
  list->setLineEdit(new talvira::TextField);
  // Without these Qt would add typed texts to the items on Enter and
  // complete "1/1" to "1/144" while the user types.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  list->setMaxVisibleItems(8);
  list->lineEdit()->setMaxLength(kWholeText);
  list->addItems(items);
  list->setCurrentIndex(-1);
  list->setEditText(ToQString(designed.text));
  list->setAccessibleName(ToQString(designed.caption->text));
  talvira::MakeListAccessible(*list);
  talvira::QuietFocusSelection(*list, *list->lineEdit());
  list->setGeometry(ToQRect(designed.place));
  // A text that is one of the items makes that item the current one, as a
  // native list does: the arrow keys go on from it, and the open list
  // highlights it. QComboBox follows only the choices made in its list.
  QObject::connect(list->lineEdit(), &QLineEdit::textChanged, list, [list](const QString& text) {
    const int item = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0 && item != list->currentIndex()) {
      list->setCurrentIndex(item);
    }
  });
  return list;
}

QLineEdit* NumberField(const design::Field& designed, QWidget* client) {
  auto* field = new talvira::TextField(ToQString(designed.text), client);
  field->setMaxLength(kWholeText);
  field->setAccessibleName(ToQString(designed.caption->text));
  talvira::QuietFocusSelection(*field, *field);
  field->setGeometry(ToQRect(designed.place));
  return field;
}

talvira::GlyphButton* CommandButton(const talvira::design::Button& designed, QWidget* client) {
  auto* button = new talvira::GlyphButton(
      ToQString(designed.caption),
      QStringLiteral(":/talvira/%1.bmp").arg(ToQString(designed.glyph)), client);
  // Space and Enter press a focused button, yet Enter elsewhere presses none.
  button->setAutoDefault(true);
  button->setDefault(false);
  button->setGeometry(ToQRect(designed.place));
  return button;
}

QMenu* AddMenu(QMenuBar& bar, const design::Menu& menu) {
  return bar.addMenu(ToQString(menu.title.text));
}

QAction* AddEntry(QMenu& menu, const design::MenuEntry& entry) {
  return menu.addAction(ToQString(entry.text));
}

}  // namespace

TForm1::TForm1(talvira::FaultReporter& faults, QWidget* parent)
    : QMainWindow(parent),
      faults_(faults),
      converter_(*this, talvira::NumberFormat()),
      announcer_(*this) {
  setWindowTitle(ToQString(design::kCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(talvira::WindowFont());
  setAccessibleDescription(QStringLiteral("Conversor de escalas para modelistas"));
  talvira::InstallFieldAccessible();
  talvira::InstallMenuItemAccessible();
  talvira::InstallMenuAccessible();

  auto* client = new QWidget(this);
  client->setFixedSize(talvira::ToQSize(design::kClientSize));
  setCentralWidget(client);
  CreateControls(client);
  CreateMenu();
  BindEvents();

  setFixedSize(design::kClientSize.width,
               design::kClientSize.height + MainMenu1->sizeHint().height());
  ComboBox1->setFocus();
  new talvira::CentreOnFirstShow(this);
}

void TForm1::CreateControls(QWidget* client) {
  Image1 = new QLabel(client);
  talvira::ShowSharpPicture(
      *Image1, QStringLiteral(":/talvira/%1.jpg").arg(ToQString(design::kImage1.file)));
  Image1->move(design::kImage1.place.left, design::kImage1.place.top);
  Image1->adjustSize();
  Image1->setAccessibleName(
      QStringLiteral("Fotografía: maqueta de un caza a reacción en el despegue, con el rótulo "
                     "Dalmo (Rivesca), modelismo a escala"));

  Label1 = CaptionLabel(design::kLabel1, client);
  Label2 = CaptionLabel(design::kLabel2, client);
  Label3 = CaptionLabel(design::kLabel3, client);
  Label4 = CaptionLabel(design::kLabel4, client);

  SpeedButton1 = new talvira::HotArea(ToQString(design::kSpeedButton1.hint), client);
  SpeedButton1->setGeometry(ToQRect(design::kSpeedButton1.place));

  ComboBox1 = ScaleList(design::kComboBox1, client);
  ComboBox2 = ScaleList(design::kComboBox2, client);
  Edit1 = NumberField(design::kEdit1, client);
  Edit2 = NumberField(design::kEdit2, client);
  BitBtn1 = CommandButton(design::kBitBtn1, client);
  BitBtn2 = CommandButton(design::kBitBtn2, client);
  // Screen readers find a control's label through these (no access letter).
  Label1->setBuddy(ComboBox1);
  Label2->setBuddy(ComboBox2);
  Label3->setBuddy(Edit1);
  Label4->setBuddy(Edit2);

  setTabOrder(ComboBox1, ComboBox2);
  setTabOrder(ComboBox2, Edit1);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);
}

void TForm1::CreateMenu() {
  MainMenu1 = menuBar();
  Archivo1 = AddMenu(*MainMenu1, design::kArchivo1);
  Salir1 = AddEntry(*Archivo1, design::kSalir1);
  Operaciones1 = AddMenu(*MainMenu1, design::kOperaciones1);
  Calcular1 = AddEntry(*Operaciones1, design::kCalcular1);
  Borrartodo1 = AddEntry(*Operaciones1, design::kBorrartodo1);
  Ayuda1 = AddMenu(*MainMenu1, design::kAyuda1);
  AyudadelTalvira1 = AddEntry(*Ayuda1, design::kAyudadelTalvira1);
  Ayudaonline1 = AddEntry(*Ayuda1, design::kAyudaonline1);
  N1 = Ayuda1->addSeparator();
  Acercade1 = AddEntry(*Ayuda1, design::kAcercade1);
  // An open menu is named as its title reads.
  for (QMenu* menu : {Archivo1, Operaciones1, Ayuda1}) {
    menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
  }
  talvira::AnnounceMenusAsTheyOpen(*MainMenu1);
  talvira::SwitchMenusInPlace(*MainMenu1);
  // F10 opens the menu bar's first menu on its first entry, as GTK's
  // standard windows do and as Alt with the menu's letter does; the arrow
  // keys then move through the menus.
  auto* menuKey = new QAction(this);
  menuKey->setShortcut(Qt::Key_F10);
  menuKey->setShortcutContext(Qt::WindowShortcut);
  addAction(menuKey);
  connect(menuKey, &QAction::triggered, this, [this] {
    MainMenu1->setActiveAction(Archivo1->menuAction());
    Archivo1->setActiveAction(Archivo1->actions().constFirst());
  });
}

void TForm1::BindEvents() {
  // Every handler runs from the event loop once the button or menu has
  // finished with the click, not inside the widget's own code: the widget
  // sees its click through to the end before the command opens a modal box,
  // whose loop may run for as long as the user leaves it open.
  const auto bind = [this](const auto* sender, auto signal, Handler handler) {
    connect(
        sender, signal, this, [this, handler] { RunAlone(handler); }, Qt::QueuedConnection);
  };
  bind(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
  bind(BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);
  bind(SpeedButton1, &talvira::HotArea::clicked, &TForm1::SpeedButton1Click);
  bind(Salir1, &QAction::triggered, &TForm1::Salir1Click);
  bind(Calcular1, &QAction::triggered, &TForm1::Calcular1Click);
  bind(Borrartodo1, &QAction::triggered, &TForm1::Borrartodo1Click);
  bind(AyudadelTalvira1, &QAction::triggered, &TForm1::AyudadelTalvira1Click);
  bind(Ayudaonline1, &QAction::triggered, &TForm1::Ayudaonline1Click);
  bind(Acercade1, &QAction::triggered, &TForm1::Acercade1Click);
}

void TForm1::RunAlone(Handler handler) {
  // One command at a time. A modal window's loop delivers the calls that
  // were queued before it opened (modality filters input, not posted calls),
  // so a click that piled up would otherwise start a command inside the
  // running one's error dialog, or over a fault report.
  if (running_ || QApplication::activeModalWidget() != nullptr) {
    return;
  }
  running_ = true;
  const auto done = qScopeGuard([this] { running_ = false; });
  // The command ends at its fault, with what it wrote before it kept. The
  // fault is reported here, in the frame that ran the command: Qt does not
  // promise that its own frames (the event loop, the queued call) survive
  // an exception unwinding through them.
  try {
    (this->*handler)();
  } catch (...) {
    faults_.Report(this, std::current_exception());
  }
}

void TForm1::AnnounceOutcome(const talvira::CommandOutcome& outcome) {
  const QString text =
      talvira::CommandAnnouncement(outcome, [this](Field field) { return LabelOf(field)->text(); });
  if (!text.isEmpty()) {
    announcer_.Announce(text);
  }
}

QLabel* TForm1::LabelOf(Field field) const {
  switch (field) {
    case Field::ComboBox1:
      return Label1;
    case Field::ComboBox2:
      return Label2;
    case Field::Edit1:
      return Label3;
    case Field::Edit2:
      return Label4;
  }
  return nullptr;
}

void TForm1::Salir1Click() {
  // Out at once, not through quit() and the windows' closing: the run time's
  // exit routines run and open streams are flushed, but no window is asked
  // to close and nothing after this runs.
  std::exit(0);
}

void TForm1::SetNumberFormat(talvira::NumberFormat format) {
  converter_.SetNumberFormat(format);
}

talvira::NumberFormat TForm1::CurrentNumberFormat() const {
  return converter_.CurrentNumberFormat();
}

void TForm1::Calcular1Click() {
  AnnounceOutcome(converter_.Calcular());
}

void TForm1::Borrartodo1Click() {
  AnnounceOutcome(converter_.BorrarTodo());
}

void TForm1::BitBtn1Click() {
  AnnounceOutcome(converter_.Calcular());
}

void TForm1::BitBtn2Click() {
  AnnounceOutcome(converter_.BorrarTodo());
}

void TForm1::SpeedButton1Click() {
  talvira::OpenLink(this, talvira::WebPageAddress());
  announcer_.Announce(talvira::WebLinkAnnouncement());
}

void TForm1::SetDialogs(TForm2& about_box, TForm3& help_window) {
  about_box_ = &about_box;
  help_window_ = &help_window;
}

void TForm1::Acercade1Click() {
  if (about_box_ == nullptr) {
    about_box_ = new TForm2(this);
  }
  about_box_->ShowModal();
}

void TForm1::Ayudaonline1Click() {
  talvira::OpenLink(this, talvira::WebPageAddress());
  announcer_.Announce(talvira::WebLinkAnnouncement());
}

void TForm1::AyudadelTalvira1Click() {
  if (help_window_ == nullptr) {
    help_window_ = new TForm3(this);
  }
  help_window_->ShowModal();
}

std::string TForm1::Text(Field field) const {
  switch (field) {
    case Field::ComboBox1:
      return talvira::ToWindows1252(ComboBox1->currentText());
    case Field::ComboBox2:
      return talvira::ToWindows1252(ComboBox2->currentText());
    case Field::Edit1:
      return talvira::ToWindows1252(Edit1->text());
    case Field::Edit2:
      return talvira::ToWindows1252(Edit2->text());
  }
  return {};
}

void TForm1::SetText(Field field, std::string_view text) {
  const QString shown = talvira::FromWindows1252(text);
  switch (field) {
    case Field::ComboBox1:
      ShowFromStart(*ComboBox1->lineEdit(), shown);
      break;
    case Field::ComboBox2:
      ShowFromStart(*ComboBox2->lineEdit(), shown);
      break;
    case Field::Edit1:
      ShowFromStart(*Edit1, shown);
      break;
    case Field::Edit2:
      ShowFromStart(*Edit2, shown);
      break;
  }
}

void TForm1::ShowErrorDialog(std::string_view message) {
  talvira::ShowErrorDialog(this, talvira::FromWindows1252(message));
}
