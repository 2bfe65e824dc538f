#pragma once

class QString;
class QWidget;

// The standard error box for a file the program cannot read. It does not wait for the player, so the
// window it belongs to (its parent, which also owns it) still opens.
void showFileError(QWidget& window, const QString& text);
