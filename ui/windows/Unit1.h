// The main window: the scale converter with its photograph, two scale lists,
// two number fields, two buttons, the hot area over the maker's banner and
// the main menu.
#pragma once

#include <QMainWindow>
#include <string>
#include <string_view>
#include <vector>

#include "core/converter.h"
#include "core/number_format.h"
#include "ui/accessibility/command_announcement.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace talvira {
class GlyphButton;
class HotArea;
}  // namespace talvira

class TForm1 : public QMainWindow, public talvira::ConverterFields {
  Q_OBJECT

 public:
  // The photograph's size, which is the client area below the menu bar.
  static constexpr int kClientWidth = 596;
  static constexpr int kClientHeight = 364;

  explicit TForm1(QWidget* parent = nullptr);

  // The components, owned by the window.
  QLabel* Image1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Archivo1 = nullptr;
  QAction* Salir1 = nullptr;
  QMenu* Operaciones1 = nullptr;
  QAction* Calcular1 = nullptr;
  QAction* Borrartodo1 = nullptr;
  QMenu* Ayuda1 = nullptr;
  QAction* AyudadelTalvira1 = nullptr;
  QAction* Ayudaonline1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Acercade1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  talvira::GlyphButton* BitBtn1 = nullptr;
  talvira::GlyphButton* BitBtn2 = nullptr;
  talvira::HotArea* SpeedButton1 = nullptr;

  // The event handlers.
  void Salir1Click();
  void Calcular1Click();
  void Borrartodo1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void SpeedButton1Click();
  void Acercade1Click();
  void Ayudaonline1Click();
  void AyudadelTalvira1Click();

  // The number format of the commands from the next one on; the full stop
  // until the program hands in the user's.
  void SetNumberFormat(talvira::NumberFormat format);
  [[nodiscard]] talvira::NumberFormat CurrentNumberFormat() const;

  // The field operations the converter works through (Windows-1252 texts).
  std::string Text(talvira::Field field) const override;
  void SetText(talvira::Field field, std::string_view text) override;
  void ShowErrorDialog(std::string_view message) override;

 private:
  using Handler = void (TForm1::*)();

  void CreateControls(QWidget* client);
  void CreateMenu();
  void BindEvents();
  // Runs `handler` unless a command is running or a modal window is open.
  void RunAlone(Handler handler);
  // Tells a screen reader what the command just run wrote into the fields.
  void AnnounceWrites();

  // Holds Valor1, Valor2, Escala1 and Escala2.
  talvira::Converter converter_;
  bool running_ = false;
  // What the running command has written, and whether it showed an error.
  std::vector<talvira::FieldWrite> writes_;
  bool error_shown_ = false;
};

extern TForm1* Form1;
