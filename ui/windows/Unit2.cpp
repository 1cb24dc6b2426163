#include "ui/windows/Unit2.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include "links/open_link.h"
#include "ui/accessibility/link_announcement.h"
#include "ui/desktop/window_fonts.h"
#include "ui/desktop/window_placement.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/windows/about_box_design.h"
#include "ui/windows/info_dialog.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : InfoDialog(QStringLiteral("Acerca de..."), talvira::about_box_design::kClientSize, parent) {
  new talvira::CentreOnFirstShow(this);
}

void TForm2::CreateControls() {
  using talvira::PlaceLabel;
  namespace design = talvira::about_box_design;

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(design::kImage1);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  talvira::ShowSharpPicture(*Image1, QStringLiteral(":/talvira/about_banner.jpg"));
  Image1->setAccessibleName(QStringLiteral("Rótulo: Dalmo (Rivesca), modelismo a escala"));

  Label1 = new QLabel(QStringLiteral("Talvira 1.1"), this);
  Label1->setFont(talvira::ArialBoldFont(27));
  PlaceLabel(Label1, "Label1", design::LabelPlace(1));
  Label3 = PlaceLabel(new QLabel(QStringLiteral("Copyright © 2004 Dalmo (Rivesca)"), this),
                      "Label3", design::LabelPlace(3));
  Label2 = PlaceLabel(new QLabel(QStringLiteral("Este programa es de libre distribución"), this),
                      "Label2", design::LabelPlace(2));
  Label4 = new talvira::LinkLabel(talvira::ContactMailAddress(), this);
  PlaceLabel(Label4, "Label4", design::LabelPlace(4));
  Label5 = PlaceLabel(
      new QLabel(QStringLiteral("Para cualquier duda o sugerencia póngase en contacto en:"), this),
      "Label5", design::LabelPlace(5));
  Label6 = PlaceLabel(new QLabel(QStringLiteral("Más información en:"), this), "Label6",
                      design::LabelPlace(6));
  Label7 = new talvira::LinkLabel(talvira::WebPageAddress(), this);
  PlaceLabel(Label7, "Label7", design::LabelPlace(7));

  Button1 = CreateButton1(QStringLiteral("OK"), design::kButton1);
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
