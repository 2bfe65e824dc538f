/*
 * Holds the picture popup. arrangeAroundPicture sizes it to the picture plus a 25-pixel caption
 * row and centres it on the screen. Showing it cuts out the see-through colour, and a click on the
 * picture rejects the dialog.
 */
#include "ui/TForm13.h"

#include "state/GameState.h"
#include "ui/Fonts.h"
#include "ui/ImageControl.h"
#include "ui/Palette.h"
#include "ui/Placement.h"

#include <QLabel>

TForm13::TForm13(QWidget* parent)
    : BorderlessDialog(parent), Image1(new ImageControl(this)), Label1(new QLabel(this)) {
    resize(196, 167);
    Image1->setGeometry(0, 0, 57, 65);
    Image1->setCursor(Qt::PointingHandCursor);
    Label1->move(0, 72);
    Label1->setFont(designFont("MS Sans Serif", 13, true));
    setTextColour(*Label1, kWhite);
    connect(Image1, &ImageControl::clicked, this, &QDialog::reject);
}

void TForm13::arrangeAroundPicture(int width, int height) {
    // For example, a 300x200 picture gives a 300x225 window, with the caption's top at 205 and the
    // caption centred on the picture's width.
    resize(width, height + 25);
    Image1->resize(width, height);
    Label1->adjustSize();
    Label1->move(width / 2 - Label1->width() / 2, height + 5);
    centreOnScreen(*this);
}

void TForm13::showEvent(QShowEvent* event) {
    // The mask is computed before the base show event, from the window as grab renders it at that
    // moment.
    applySeeThrough(*this, seeThrough);
    BorderlessDialog::showEvent(event);
}
