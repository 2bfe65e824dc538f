#pragma once

#include "state/StateRecords.h"

#include <QWidget>

// A rectangle of the designs: black brush, a one-pixel frame line in the pen colour.
class TShape : public QWidget {
    Q_OBJECT
  public:
    TShape(QWidget* parent, bool rounded = false);

    void setPenColour(Colour colour);
    Colour penColour() const { return m_pen; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Colour m_pen = 0;
    bool m_rounded;
};
