#pragma once

#include "ui/BorderlessDialog.h"

class ClickLabel;
class ImageControl;
class QLabel;

// The credits window of the menu, shaped like it by its fuchsia see-through colour. The menu places it
// and gives it its pictures and fonts; a click almost anywhere or any character key closes it.
class TForm9 : public BorderlessDialog {
    Q_OBJECT
  public:
    explicit TForm9(QWidget* parent = nullptr);

    // The fonts (with colours) of the five text lines, the web link and the version line.
    void copyFonts(const QLabel& lines, const QLabel& link, const QLabel& version);

    ImageControl* Image1;
    ImageControl* Image6;
    ClickLabel* Label1;
    ClickLabel* Label2;
    ClickLabel* Label3;
    ClickLabel* Label5;
    ClickLabel* Label6;
    ClickLabel* Label4;
    QLabel* Label12;
    ClickLabel* Label14;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ClickLabel* addLabel(const char* utf8Text, int left, int top);
};
