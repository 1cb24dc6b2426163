// The About box: the program's name and version, and the two links to the maker.
#pragma once

#include <QDialog>

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Shows the box modally and returns once it is closed (hidden, not destroyed).
  void ShowModal();
};

extern TForm2* Form2;
