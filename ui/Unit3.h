// The Help window: how to use the two modes of the converter.
#pragma once

#include <QDialog>

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);

  // Shows the window modally and returns once it is closed (hidden, not destroyed).
  void ShowModal();
};

extern TForm3* Form3;
