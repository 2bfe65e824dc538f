#pragma once

#include "interpreter/MainScreen.h"
#include "ui/DesignColours.h"
#include "ui/GameSkin.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

struct Game;
class ClickLabel;
class QLabel;
class QTimer;
class TextColumnView;
class TLELabel;
class TShape;

// The main game window. It draws the engine's model of the screen (`game.screen`) and hands the
// player's clicks, keys, wheel and mouse moves to the engine; after every engine call it brings its
// controls up to date. Its first show starts a new game; it never returns to the menu.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(Game& game, QWidget* parent = nullptr);

    // Covers the whole screen and shows the window; the first show starts the game.
    void showGame();
    // Brings every control in line with the model.
    void syncScreen();
    // Once the game has asked to end and no run is going on: closes the window and reports the end.
    void endIfRequested();
    QFont textFont() const;

    Colour mainBackground = kBlack; // the menu skin's; set before the window is shown
    GameSkin skin;

    ClickLabel* Label3; // "Konec"
    ClickLabel* Label4; // "Nápověda"
    ClickLabel* Label1; // "Postava"
    ClickLabel* Label2; // "Vybavení"
    ClickLabel* Label5; // "Audio"
    TShape* Shape4;
    TShape* Shape5;
    TShape* Shape1;
    TShape* Shape3;
    TShape* Shape6;
    QLabel* Label6;
    QLabel* TimerLabel;
    TShape* Shape2;
    QLabel* Menu;
    TShape* Zprava_ramecek;
    QLabel* Zprava;
    std::array<QLabel*, 5> History; // History1 .. History5, newest first
    QLabel* Maintext;
    QLabel* MenuFont;
    QLabel* MenuOtazkaFont;
    QLabel* Courier;
    TShape* ContinueFrame;
    ClickLabel* ContinueLabel; // "Pokračovat"
    QTimer* Timer;
    TextColumnView* Column;
    std::vector<TLELabel*> menuLabels;

  signals:
    // The window has closed for good: the program ends.
    void programEnded();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createButtons();
    void createPanels();
    void connectControls();
    void Inicializace();
    void applySkin();
    void placeAtScreen();
    template <typename Call> void runEvent(Call call);
    void scrollBy(int pixels);

    void KonecClick();
    void NapovedaClick();
    void Button1Click();
    void ContinueMouseMove();
    void FormMouseMove();
    void TimerTimer();

    void syncMenu();
    TLELabel* makeMenuLabel(const MenuLabel& entry);
    void syncHistory();
    void syncPanels();

    Game& m_game;
    std::int32_t m_hoveredIndex = 0;
    std::vector<MenuLabel> m_shownMenu;
    int m_wheelRemainder = 0;
    bool m_started = false;
    bool m_ended = false;
};
