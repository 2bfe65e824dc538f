/*
 * Builds the full-screen name prompt: it lays out the background, prompt text, edit box and OK
 * picture each time it is shown. Pressing Return, pressing Enter or clicking the OK picture all go
 * through confirm, which only emits the name; the dialog does not close itself.
 */
#include "ui/TForm14.h"

#include "script/Text.h"
#include "ui/Fonts.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/PromptLayout.h"
#include "ui/QtText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr std::size_t kLongestName = 100;

} // namespace

TForm14::TForm14(std::filesystem::path directory, QWidget* parent)
    : BorderlessDialog(parent), Image1(new ImageControl(this)), Label1(new QLabel(this)),
      Label2(new QLabel(this)), Edit1(new QLineEdit(this)), Image2(new ImageControl(this)),
      m_directory(std::move(directory)) {
    setFont(designFont("MS Sans Serif", 11));
    resize(425, 248);
    Image1->resize(421, 245);
    Label1->setText(toQString(cz("Zadej jméno své postavy:")));
    Label1->setFont(designFont("MS Sans Serif", 16));
    Label1->adjustSize();
    Label2->setText(toQString(cz("Jméno:")));
    Label2->setFont(designFont("MS Sans Serif", 13, true));
    Label2->adjustSize();
    Edit1->resize(201, 21);
    Image2->resize(130, 36);
    Image2->setCursor(Qt::PointingHandCursor);
    connect(Image2, &ImageControl::clicked, this, &TForm14::confirm);
}

void TForm14::showEvent(QShowEvent* event) {
    Image1->loadPicture(resolvePicture(m_directory, "pozadi_postava"));
    Image2->loadPicture(resolvePicture(m_directory, "ok"));
    arrangePrompt(*this, *Image1, *Label1, *Edit1, *Image2);
    // The caption goes only after arrangePrompt has placed the edit box: 70 pixels to its left and
    // 3 lower, so it sits level with the box's text.
    Label2->move(Edit1->x() - 70, Edit1->y() + 3);
    Edit1->setFocus();
    BorderlessDialog::showEvent(event);
}

void TForm14::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        confirm();
    else
        BorderlessDialog::keyPressEvent(event);
}

void TForm14::confirm() {
    // Game text is one byte per character, so the cut keeps at most 100 characters; for example, a
    // 130-character entry arrives as its first 100.
    emit nameEntered(toGameText(Edit1->text()).substr(0, kLongestName));
}
