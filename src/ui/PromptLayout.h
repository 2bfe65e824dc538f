#pragma once

class QWidget;

// The name entry and the answer prompt arrange their controls around the middle of the window: the
// background centred, the question 70 pixels above the middle, the edit box 20 above, the button 50 below.
void arrangePrompt(QWidget& window, QWidget& background, QWidget& question, QWidget& edit, QWidget& button);
