#pragma once

#include "ui/BorderlessDialog.h"
#include "ui/SeeThrough.h"

class ImageControl;
class QLabel;

// The picture window: its callers set the picture, colour, caption and see-through colour; a click on
// the picture closes it with the result "cancel".
class TForm13 : public BorderlessDialog {
    Q_OBJECT
  public:
    explicit TForm13(QWidget* parent = nullptr);

    // Sizes the window to a picture of `width` × `height` with the caption 5 pixels below it, centred under
    // it (measured with the caption's present text), and centres the window on the screen.
    void arrangeAroundPicture(int width, int height);

    ImageControl* Image1;
    QLabel* Label1;
    SeeThrough seeThrough;

  protected:
    void showEvent(QShowEvent* event) override;
};
