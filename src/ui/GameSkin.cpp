/*
 * Reads skin.ini settings into a GameSkin, starting from its defaults and replacing each value
 * only when the file supplies a usable one; toQFont turns a skin font into a pixel-sized QFont.
 */
#include "ui/GameSkin.h"

#include "script/Colours.h"
#include "ui/Fonts.h"
#include "ui/IniFile.h"
#include "ui/QtText.h"

namespace {

constexpr int kLargestFontSize = 1000;

Colour readColour(const IniFile& ini, const char* key, Colour fallback) {
    // A missing key reads as an empty string; whenever parseColor yields nothing, the fallback is
    // kept.
    return parseColor(ini.readString("Interface", key, "")).value_or(fallback);
}

// Only the menu and question sections switch bold and italic.
GameFont readFont(const IniFile& ini, const char* section, bool hasStyle) {
    GameFont font;
    font.face = ini.readString(section, "Font", font.face);
    const int size = ini.readInteger(section, "Velikost", font.size);
    // Velikost=0 or Velikost=2000 leaves the default of 12.
    if (size >= 1 && size <= kLargestFontSize) font.size = size;
    if (hasStyle) {
        // Without these style keys both switches stay off.
        font.bold = ini.readBool(section, "Tucne", false);
        font.italic = ini.readBool(section, "Kurziva", false);
    }
    return font;
}

} // namespace

GameSkin readGameSkin(const IniFile& ini) {
    GameSkin skin;
    skin.frames = readColour(ini, "Ramecky", skin.frames);
    skin.captions = readColour(ini, "Popisky", skin.captions);
    skin.dialogFrames = readColour(ini, "Okna", skin.dialogFrames);
    skin.hideMana = ini.readBool("Interface", "NezobrazovatManu", false);
    skin.text = readFont(ini, "Text", false);
    skin.menu = readFont(ini, "Menu", true);
    skin.question = readFont(ini, "MenuOtazka", true);
    // Both buttons show unless the key holds a number that reads as 0.
    skin.helpButton = ini.readBool("TechSetup", "Napoveda", true);
    skin.audioButton = ini.readBool("TechSetup", "AudioTlacitko", true);
    return skin;
}

GameSkin readGameSkin(const std::filesystem::path& file) {
    return readGameSkin(IniFile::load(file));
}

QFont toQFont(const GameFont& font) {
    // The point size becomes pixels, so the default 12 becomes 16.
    QFont result = designFont(toQString(font.face), pointsToPixels(font.size), font.bold);
    result.setItalic(font.italic);
    return result;
}
