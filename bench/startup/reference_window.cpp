// The yardstick for start-up: a bare Qt Widgets program with the make-up of
// Talvira's main window and nothing of its own on top. A main window with a
// menu bar of three menus over a 596 x 364 JPEG, two editable lists, two
// fields, two buttons with icons and four bold labels, plus two dialogs that
// are built and stay hidden. It uses the same pictures as the program.
//
// Fonts: Qt's default family (fontconfig's sans-serif) at the program's 11 px
// window size, bold for the labels. No named family is asked for, so what a
// substituted family costs the program shows up in the comparison.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

namespace {

constexpr int kPhotoWidth = 596;
constexpr int kPhotoHeight = 364;

void AddBoldLabel(const QString& text, int left, int top, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->move(left, top);
  label->adjustSize();
}

void AddList(const QStringList& items, const QRect& place, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(true);
  list->addItems(items);
  list->setEditText(QStringLiteral("1/1"));
  list->setGeometry(place);
}

void AddButton(const QString& caption, const QString& icon, const QRect& place, QWidget* parent) {
  auto* button = new QPushButton(QIcon(QPixmap(icon)), caption, parent);
  button->setGeometry(place);
}

void AddMenus(QMenuBar* bar) {
  QMenu* file = bar->addMenu(QStringLiteral("&Archivo"));
  file->addAction(QStringLiteral("&Salir"), qApp, &QApplication::quit);
  QMenu* operations = bar->addMenu(QStringLiteral("&Operaciones"));
  operations->addAction(QStringLiteral("&Calcular"));
  operations->addAction(QStringLiteral("&Borrar todo"));
  QMenu* help = bar->addMenu(QStringLiteral("A&yuda"));
  help->addAction(QStringLiteral("&Ayuda"));
  help->addAction(QStringLiteral("&Web"));
  help->addSeparator();
  help->addAction(QStringLiteral("A&cerca de"));
}

// A dialog that exists from start-up on and is never shown here.
void AddHiddenDialog(const QString& title, const QString& text, QWidget* owner) {
  auto* dialog = new QDialog(owner);
  dialog->setWindowTitle(title);
  auto* label = new QLabel(text, dialog);
  label->move(16, 16);
  dialog->setFixedSize(400, 300);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Referencia"));

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Referencia"));
  QFont font = window.font();
  font.setPixelSize(11);
  window.setFont(font);

  auto* client = new QWidget(&window);
  client->setFixedSize(kPhotoWidth, kPhotoHeight);
  window.setCentralWidget(client);
  auto* photo = new QLabel(client);
  photo->setPixmap(QPixmap(QStringLiteral(":/talvira/photo.jpg")));
  photo->adjustSize();

  AddBoldLabel(QStringLiteral("Escala origen"), 56, 24, client);
  AddBoldLabel(QStringLiteral("Escala destino"), 200, 24, client);
  AddBoldLabel(QStringLiteral("Valor a convertir"), 56, 80, client);
  AddBoldLabel(QStringLiteral("Resultado"), 216, 80, client);
  const QStringList scales = {QStringLiteral("1/144"), QStringLiteral("1/100"),
                              QStringLiteral("1/72"),  QStringLiteral("1/48"),
                              QStringLiteral("1/35"),  QStringLiteral("1/32"),
                              QStringLiteral("1/24"),  QStringLiteral("1/1")};
  AddList(scales, QRect(56, 40, 89, 21), client);
  AddList(scales + QStringList{QStringLiteral("?")}, QRect(200, 40, 89, 21), client);
  auto* value = new QLineEdit(QStringLiteral("0"), client);
  value->setGeometry(64, 96, 73, 21);
  auto* result = new QLineEdit(QStringLiteral("0"), client);
  result->setGeometry(208, 96, 73, 21);
  AddButton(QStringLiteral("Calcular"), QStringLiteral(":/talvira/calcular.bmp"),
            QRect(360, 88, 89, 25), client);
  AddButton(QStringLiteral("Borrar"), QStringLiteral(":/talvira/borrar.bmp"),
            QRect(472, 88, 89, 25), client);
  AddMenus(window.menuBar());
  window.setFixedSize(kPhotoWidth, kPhotoHeight + window.menuBar()->sizeHint().height());

  AddHiddenDialog(QStringLiteral("Acerca de"), QStringLiteral("Referencia 1.0"), &window);
  AddHiddenDialog(QStringLiteral("Ayuda"), QStringLiteral("Elija las escalas."), &window);

  window.show();
  return QApplication::exec();
}
