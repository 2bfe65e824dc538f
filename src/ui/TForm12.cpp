/*
 * Shows the death picture at the screen's top-left corner. A click on it or a character key
 * becomes a requested end, made through the callback given at construction, followed by closing
 * the dialog.
 */
#include "ui/TForm12.h"

#include "ui/ImageControl.h"
#include "ui/Keys.h"

#include <QKeyEvent>

TForm12::TForm12(std::function<void()> requestEnd, std::filesystem::path directory, QWidget* parent)
    : BorderlessDialog(parent), Image1(new ImageControl(this)), m_requestEnd(std::move(requestEnd)),
      m_directory(std::move(directory)) {
    resize(210, 180);
    Image1->resize(210, 180);
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &ImageControl::clicked, this, &TForm12::endProgram);
}

// A fixed file, not one the picture resolver chooses.
void TForm12::showEvent(QShowEvent* event) {
    // The picture is loaded again on every show, before the base handler shows the dialog at (0,
    // 0).
    Image1->loadPicture(m_directory / "grafika" / "smrtcool.jpg");
    move(0, 0);
    BorderlessDialog::showEvent(event);
}

void TForm12::keyPressEvent(QKeyEvent* event) {
    // Alt+F4 and keys that type nothing, such as the arrows, go to the base handler and do not end
    // the program.
    if (!isAltF4(*event) && isCharacterKey(*event))
        endProgram();
    else
        BorderlessDialog::keyPressEvent(event);
}

void TForm12::endProgram() {
    // The end is requested before accept, so it is already pending when exec returns to the
    // caller.
    m_requestEnd();
    accept();
}
