/*
 * Builds the credits window: fixed text lines, a web link and a version line over the menu's
 * pictures. Each click on a picture or a text line accepts the dialog, and each character key does
 * too; the link opens the maker's web address instead. The menu calls copyFonts and loads the
 * pictures before exec, replacing the default fonts set here.
 */
#include "ui/TForm9.h"

#include "script/Text.h"
#include "state/GameState.h"
#include "ui/ClickLabel.h"
#include "ui/DesignColours.h"
#include "ui/Fonts.h"
#include "ui/ImageControl.h"
#include "ui/Keys.h"
#include "engine/Maker.h"
#include "ui/Palette.h"
#include "ui/QtText.h"
#include "ui/SeeThrough.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

namespace {

// The label is resized after the copy, so a larger skin font does not clip its text.
void copyFont(QLabel& to, const QLabel& from) {
    to.setFont(from.font());
    QPalette palette = to.palette();
    palette.setColor(QPalette::WindowText, from.palette().color(QPalette::WindowText));
    to.setPalette(palette);
    to.adjustSize();
}

} // namespace

TForm9::TForm9(QWidget* parent)
    : BorderlessDialog(parent), Image1(new ImageControl(this)), Image6(new ImageControl(this)),
      Label1(addLabel("Hra byla vytvořena v", 41, 40)), Label2(addLabel("univerzálním enginu", 43, 64)),
      Label3(addLabel("k tvorbě gamebooků,", 41, 88)), Label5(addLabel("který je možno stáhnout", 32, 112)),
      Label6(addLabel("na webových stránkách", 33, 136)), Label4(addLabel(kMakerWebAddress.data(), 36, 217)),
      Label12(addLabel("verze 4.60", 166, 380)), Label14(addLabel("", 80, 312)) {
    resize(240, 400);
    setBackgroundColour(*this, kFuchsia);
    Image1->setGeometry(0, 0, 240, 400);
    Image6->setGeometry(8, 328, 220, 63);
    QFont link = designFont("Tahoma", 16, true);
    link.setUnderline(true);
    Label4->setFont(link);
    setTextColour(*Label4, kYellow);
    Label4->setCursor(Qt::PointingHandCursor);
    Label12->setFont(designFont("Tahoma", 11, true));
    Label4->adjustSize();
    Label12->adjustSize();
    // The link and the version line do not close the window: the link opens its address, and the
    // version line is a plain QLabel without a click signal.
    for (auto* control : {Image1, Image6})
        connect(control, &ImageControl::clicked, this, &QDialog::accept);
    for (ClickLabel* label : {Label1, Label2, Label3, Label5, Label6, Label14})
        connect(label, &ClickLabel::clicked, this, &QDialog::accept);
    connect(Label4, &ClickLabel::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QLatin1String(kMakerWebAddress.data(), kMakerWebAddress.size()))); });
}

ClickLabel* TForm9::addLabel(const char* utf8Text, int left, int top) {
    auto* label = new ClickLabel(toQString(cz(utf8Text)), this);
    label->setFont(designFont("Tahoma", 15, true));
    setTextColour(*label, kWhite);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void TForm9::copyFonts(const QLabel& lines, const QLabel& link, const QLabel& version) {
    for (QLabel* label : {Label1, Label2, Label3, Label5, Label6})
        copyFont(*label, lines);
    copyFont(*Label4, link);
    copyFont(*Label12, version);
}

void TForm9::showEvent(QShowEvent* event) {
    applySeeThrough(*this, {true, kFuchsia});
    BorderlessDialog::showEvent(event);
}

void TForm9::keyPressEvent(QKeyEvent* event) {
    // Alt+F4 is passed on to the base class rather than closing the credits through accept.
    if (!isAltF4(*event) && isCharacterKey(*event))
        accept();
    else
        BorderlessDialog::keyPressEvent(event);
}
