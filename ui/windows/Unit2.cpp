#include "ui/windows/Unit2.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include "design/about_box.h"
#include "links/open_link.h"
#include "ui/accessibility/link_announcement.h"
#include "ui/desktop/window_placement.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/windows/design_qt.h"
#include "ui/windows/info_dialog.h"

TForm2* Form2 = nullptr;

namespace design = talvira::design::about_box;

TForm2::TForm2(QWidget* parent)
    : InfoDialog(talvira::ToQString(design::kCaption), talvira::ToQSize(design::kClientSize),
                 parent) {
  new talvira::CentreOnFirstShow(this);
}

void TForm2::CreateControls() {
  using talvira::PlaceLabel;
  using talvira::ToQString;

  Image1 = new QLabel(this);
  Image1->setObjectName(ToQString(design::kImage1.name));
  Image1->setGeometry(talvira::ToQRect(design::kImage1.place));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  talvira::ShowSharpPicture(
      *Image1, QStringLiteral(":/talvira/%1.jpg").arg(ToQString(design::kImage1.file)));
  Image1->setAccessibleName(QStringLiteral("Rótulo: Dalmo (Rivesca), modelismo a escala"));

  Label1 = CreateLabel(design::kLabel1);
  Label3 = CreateLabel(design::kLabel3);
  Label2 = CreateLabel(design::kLabel2);
  Label4 = PlaceLabel(new talvira::LinkLabel(talvira::ContactMailAddress(), this), design::kLabel4);
  Label5 = CreateLabel(design::kLabel5);
  Label6 = CreateLabel(design::kLabel6);
  Label7 = PlaceLabel(new talvira::LinkLabel(talvira::WebPageAddress(), this), design::kLabel7);

  Button1 = CreateButton1(design::kButton1);
  // The links come after the button, mail then web.
  setTabOrder(Button1, Label4);
  setTabOrder(Label4, Label7);

  // A screen reader reading the box as it opens skips labels of fewer than
  // three words, and takes the links for controls: the accessible names
  // carry the version and the two addresses into texts it reads, with the
  // visible texts unchanged.
  Label1->setAccessibleName(QStringLiteral("Talvira, versión 1.1"));
  Label5->setAccessibleName(Label5->text() + QLatin1Char(' ') + Label4->text());
  Label6->setAccessibleName(Label6->text() + QLatin1Char(' ') + Label7->text());

  connect(Label4, &talvira::LinkLabel::clicked, this, &TForm2::Label4Click);
  connect(Label7, &talvira::LinkLabel::clicked, this, &TForm2::Label7Click);
}

void TForm2::Label4Click() {
  talvira::OpenLink(this, QStringLiteral("mailto:") + talvira::ContactMailAddress());
  announcer_.Announce(talvira::MailLinkAnnouncement());
}

void TForm2::Label7Click() {
  talvira::OpenLink(this, talvira::WebPageAddress());
  announcer_.Announce(talvira::WebLinkAnnouncement());
}
