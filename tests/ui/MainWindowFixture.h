#pragma once

#include "engine/Game.h"
#include "support/GameDirectory.h"
#include "ui/QtFrontend.h"
#include "ui/TForm1.h"
#include "ui/TForm12.h"
#include "ui/TForm13.h"
#include "ui/TForm16.h"

#include <QRect>

#include <memory>
#include <string_view>

// A game directory with a location file, a start record and one picture, and the main window on it
// with the windows its front end opens.
struct MainWindowGame {
    // `locations` is UTF-8 source text; line breaks in it are written as CR LF.
    explicit MainWindowGame(std::string_view locations);
    ~MainWindowGame();

    // Shows the window at `area` and waits until location 1 is on it.
    void start(const QRect& area);

    GameDirectory dir;
    QtFrontend frontend;
    std::unique_ptr<Game> game;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<TForm12> death;
    std::unique_ptr<TForm13> picture;
    std::unique_ptr<TForm16> answer;
};

// A fixture game: text blocks of several lines, an in-text picture, a text link, messages and a menu.
extern const char* const kSampleLocations;
