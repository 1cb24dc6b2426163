// The About box: the program's name and version, and the two links to the maker.
#pragma once

#include <QDialog>

class LinkLabel;
class QKeyEvent;
class QLabel;
class QPushButton;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Shows the box modally and returns once it is closed (hidden, not destroyed).
  void ShowModal();

  // The controls exist from the first showing on; until then they are null,
  // so that start-up neither decodes the banner nor lays out the labels.
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Button1 = nullptr;
  LinkLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  LinkLabel* Label7 = nullptr;

  void Button1Click();
  void Label4Click();
  void Label7Click();

  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
};

extern TForm2* Form2;
