// The Help window: how to use the two modes of the converter.
#pragma once

#include "ui/windows/info_dialog.h"

class QLabel;
class QPushButton;

// ShowModal comes from InfoDialog.
class TForm3 : public talvira::InfoDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);

  // The controls exist from the first showing on; until then they are null,
  // so that start-up does not lay out a page of text nobody may read.
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QPushButton* Button1 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;

  using InfoDialog::Button1Click;

 protected:
  void CreateControls() override;
};

extern TForm3* Form3;
