// The main window: the scale converter with its photograph, two scale lists,
// two number fields, two buttons, the hot area over the maker's banner and
// the main menu.
#pragma once

#include <QMainWindow>
#include <string>
#include <string_view>

#include "core/command_outcome.h"
#include "core/converter.h"
#include "core/number_format.h"
#include "ui/accessibility/announcer.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace talvira {
class FaultReporter;
class GlyphButton;
class HotArea;
}  // namespace talvira

class TForm1 : public QMainWindow, public talvira::ConverterFields {
  Q_OBJECT

 public:
  // A fault that leaves one of the window's commands goes to `faults`,
  // which outlives the window.
  explicit TForm1(talvira::FaultReporter& faults, QWidget* parent = nullptr);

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
  // Runs `handler` unless a command is running or a modal window is open,
  // and hands a fault that leaves it to the fault report.
  void RunAlone(Handler handler);
  // Tells a screen reader what a command wrote into the fields.
  void AnnounceOutcome(const talvira::CommandOutcome& outcome);
  // The caption beside a field.
  QLabel* LabelOf(talvira::Field field) const;

  talvira::FaultReporter& faults_;
  // Holds Valor1, Valor2, Escala1 and Escala2.
  talvira::Converter converter_;
  talvira::Announcer announcer_;
  bool running_ = false;
};

extern TForm1* Form1;
