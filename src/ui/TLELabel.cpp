/*
 * Implements the menu link label. Hovering publishes the label's link, assignments, redirect and
 * insert name into the game state and writes idx into the shared hovered index; leaving clears
 * both and sets the index to 0. A timer blinks the background between Barva1 and Barva2 while
 * blinking is on and the interval is at least 1 millisecond. A click is emitted only on a
 * left-button release inside the label.
 */
#include "ui/TLELabel.h"

#include "interpreter/MenuHover.h"
#include "ui/Palette.h"

#include <QMouseEvent>

TLELabel::TLELabel(GameState& state, std::int32_t& hoveredIndex, QWidget* owner)
    : QLabel(owner), m_state(state), m_hoveredIndex(hoveredIndex),
      m_colour(toColour(palette().color(QPalette::Window))) {
    connect(&m_blinkTimer, &QTimer::timeout, this, &TLELabel::swapColour);
    Barva1 = m_colour;
    Barva2 = m_colour;
    setColour(m_colour);
}

void TLELabel::setBlikani(bool on) {
    m_blinking = on;
    updateTimer();
    // The timer is stopped before the colour is reset, so no pending swap overwrites Barva1.
    if (!on) setColour(Barva1);
}

void TLELabel::setInterval(std::int32_t milliseconds) {
    m_interval = milliseconds;
    updateTimer();
}

void TLELabel::setColour(Colour colour) {
    m_colour = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
    // Auto-fill is set again here because setColour can run before or after setTransparent, and a
    // see-through label must keep painting nothing.
    setAutoFillBackground(!m_transparent);
}

void TLELabel::setTransparent(bool transparent) {
    m_transparent = transparent;
    setAutoFillBackground(!transparent);
}

void TLELabel::enterEvent(QEnterEvent* event) {
    if (OnMouseEnter) OnMouseEnter(this);
    setColour(Barva1);
    if (underlineOnHover) setUnderline(true);
    // The entry is published on entry, not on click, so the window's click handler reads it from
    // the game state.
    publishMenuEntry(m_state, link, assignments, redirect, insertName);
    m_hoveredIndex = idx;
    QLabel::enterEvent(event);
}

void TLELabel::leaveEvent(QEvent* event) {
    if (OnMouseLeave) OnMouseLeave(this);
    setColour(Barva2);
    setUnderline(false);
    clearMenuEntry(m_state);
    m_hoveredIndex = 0;
    QLabel::leaveEvent(event);
}

void TLELabel::mousePressEvent(QMouseEvent* event) {
    // The press is accepted and so does not pass to the window underneath; the click waits for the
    // release.
    event->accept();
}

// The click may lead the window to destroy this label, so it is the last thing done here.
void TLELabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(this);
}

void TLELabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved(this);
}

void TLELabel::swapColour() {
    // If the current colour is neither Barva1 nor Barva2, the first swap goes to Barva1; with
    // equal colours nothing visibly changes.
    setColour(m_colour == Barva1 ? Barva2 : Barva1);
}

// A timer with no interval would fire on every pass of the event loop; the label then rests.
void TLELabel::updateTimer() {
    if (m_blinking && m_interval >= 1)
        m_blinkTimer.start(m_interval);
    else
        m_blinkTimer.stop();
}

void TLELabel::setUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}
