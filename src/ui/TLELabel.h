#pragma once

#include "state/StateRecords.h"

#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

struct GameState;

// The link label of every list: while the mouse is on it, it publishes its entry into the game state
// (the pending values of a menu choice and the hovered entry number), so the click handler of its
// window knows what was chosen. It underlines itself under the mouse and can blink between two
// background colours. Texts are Windows-1250.
class TLELabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool Blikani READ Blikani WRITE setBlikani)
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)

  public:
    // `hoveredIndex` is the game-wide number of the entry under the mouse, 0 for none.
    TLELabel(GameState& state, std::int32_t& hoveredIndex, QWidget* owner);

    Colour Barva1; // background while the mouse is on the label
    Colour Barva2; // background after the mouse has left
    std::int32_t link = 0;
    std::int32_t idx = 0;
    std::function<void(TLELabel*)> OnMouseEnter;
    std::function<void(TLELabel*)> OnMouseLeave;
    std::int32_t entryNumber = 0;
    std::string insertName;
    std::string redirect;
    Assignments assignments{};
    bool underlineOnHover = true;

    // Blinking swaps the background between Barva1 and Barva2; switching it off returns to Barva1.
    bool Blikani() const { return m_blinking; }
    void setBlikani(bool on);
    // Milliseconds between two swaps; below 1 the label does not swap.
    std::int32_t Interval() const { return m_interval; }
    void setInterval(std::int32_t milliseconds);

    // The background colour; a see-through label keeps the value but does not paint it.
    Colour colour() const { return m_colour; }
    void setColour(Colour colour);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);

  signals:
    void clicked(TLELabel* sender);
    void mouseMoved(TLELabel* sender);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void swapColour();
    void updateTimer();
    void setUnderline(bool on);

    GameState& m_state;
    std::int32_t& m_hoveredIndex;
    QTimer m_blinkTimer;
    bool m_blinking = false;
    std::int32_t m_interval = 1000;
    Colour m_colour;
    bool m_transparent = false;
};
