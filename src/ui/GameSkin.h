#pragma once

#include "ui/DesignColours.h"

#include <QFont>

#include <filesystem>
#include <string>

class IniFile;

inline constexpr Colour kMaroon = 0x000080;

// A font of the game skin: face and size in points, as skin.ini gives them.
struct GameFont {
    std::string face = "Arial"; // Windows-1250
    int size = 12;
    bool bold = false;
    bool italic = false;
};

// The look of ./grafika/skin.ini, with the defaults of a missing file or key.
struct GameSkin {
    Colour frames = kMaroon;
    Colour captions = kMaroon;
    Colour dialogFrames = kBlack;
    bool hideMana = false;
    GameFont text;
    GameFont menu;
    GameFont question;
    bool helpButton = true;
    bool audioButton = true;
};

// Colours the parser does not know and sizes outside 1..1000 keep their defaults.
GameSkin readGameSkin(const IniFile& ini);
GameSkin readGameSkin(const std::filesystem::path& file);

QFont toQFont(const GameFont& font);
