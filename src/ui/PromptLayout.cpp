/*
 * Stacks a prompt's four controls around the window's vertical middle, each one centred
 * horizontally.
 */
#include "ui/PromptLayout.h"

#include "ui/Placement.h"

#include <QWidget>

namespace {

// This is the top that centres `control` vertically. For example, a 400-high window and a 30-high
// edit give 200 - 15 = 185, and the edit then goes to 165.
int middleTop(const QWidget& window, const QWidget& control) {
    return window.height() / 2 - control.height() / 2;
}

} // namespace

void arrangePrompt(QWidget& window, QWidget& background, QWidget& question, QWidget& edit, QWidget& button) {
    centreHorizontally(background, middleTop(window, background));
    centreHorizontally(question, middleTop(window, question) - 70);
    centreHorizontally(button, middleTop(window, button) + 50);
    centreHorizontally(edit, middleTop(window, edit) - 20);
}
