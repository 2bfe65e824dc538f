/*
 * Builds the modal answer prompt that scripts use: ask loads the question, centres the window and
 * blocks in exec until it closes, then returns the edit box's text. Each showEvent paints the
 * skin's see-through colour as background, reloads both pictures from the game directory, lays out
 * the controls and focuses the edit box.
 */
#include "ui/TForm16.h"

#include "script/Text.h"
#include "ui/Fonts.h"
#include "ui/ImageControl.h"
#include "ui/MenuSkin.h"
#include "ui/Palette.h"
#include "ui/Pictures.h"
#include "ui/Placement.h"
#include "ui/PromptLayout.h"
#include "ui/QtText.h"

#include <QLabel>
#include <QLineEdit>

TForm16::TForm16(std::filesystem::path directory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Image1(new ImageControl(this)),
      Label1(new QLabel(this)), Edit1(new QLineEdit(this)),
      Image2(new ImageControl(this)), seeThrough{MenuSkin{}.transparentForms, MenuSkin{}.transparentColour},
      m_directory(std::move(directory)) {
    setModal(true);
    setFont(designFont("MS Sans Serif", 11));
    resize(423, 245);
    Image1->resize(421, 245);
    Label1->resize(297, 57);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(designFont("MS Sans Serif", 16));
    Label1->setText(toQString(cz("Zadej odpověď")));
    Edit1->resize(201, 21);
    Image2->resize(130, 36);
    Image2->setCursor(Qt::PointingHandCursor);
    // Only the OK picture accepts; other ways of closing still reach the return in ask.
    connect(Image2, &ImageControl::clicked, this, &QDialog::accept);
}

std::string TForm16::ask(const std::string& question) {
    Edit1->clear();
    Label1->setText(toQString(question));
    centreOnScreen(*this);
    // exec blocks until the dialog closes; the answer is read afterwards whether it was accepted
    // or rejected, so a closed prompt returns whatever was typed, possibly nothing.
    exec();
    return toGameText(Edit1->text());
}

void TForm16::showEvent(QShowEvent* event) {
    // The background is set before applySeeThrough runs, so the see-through pass works on the
    // skin's colour.
    setBackgroundColour(*this, seeThrough.colour);
    Image1->loadPicture(resolvePicture(m_directory, "pozadi_postava"));
    Image2->loadPicture(resolvePicture(m_directory, "ok"));
    arrangePrompt(*this, *Image1, *Label1, *Edit1, *Image2);
    Edit1->setFocus();
    applySeeThrough(*this, seeThrough);
    QDialog::showEvent(event);
}
