// The About box: the program's name and version, and the two links to the maker.
#pragma once

#include "ui/accessibility/announcer.h"
#include "ui/windows/info_dialog.h"

class QLabel;
class QPushButton;

namespace talvira {
class LinkLabel;
}  // namespace talvira

// ShowModal comes from InfoDialog.
class TForm2 : public talvira::InfoDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // The controls exist from the first showing on; until then they are null,
  // so that start-up neither decodes the banner nor lays out the labels.
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Button1 = nullptr;
  talvira::LinkLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  talvira::LinkLabel* Label7 = nullptr;

  using InfoDialog::Button1Click;
  void Label4Click();
  void Label7Click();

 protected:
  void CreateControls() override;

 private:
  // Tells a screen reader that a link is being opened.
  talvira::Announcer announcer_{*this};
};

extern TForm2* Form2;
