/*
 * Reads the menu skin from an INI file into a MenuSkin. It starts from the struct's own defaults
 * and overrides only the values the file gives in a usable form. Colours go through the script
 * colour parser and keep their default when it rejects the text. Fonts read face, size, colour
 * and, for the two sections that name a key, a bold switch. The path overload loads the file
 * first, so a file IniFile cannot find leaves every default in place.
 */
#include "ui/MenuSkin.h"

#include "script/Colours.h"
#include "ui/IniFile.h"

namespace {

// Larger sizes are no font for a window; they keep the default like other unusable values.
constexpr int kLargestFontSize = 1000;

// An absent key is read as the empty string; whenever parseColor returns no value, `fallback`
// stays.
Colour readColour(const IniFile& ini, const char* section, const char* key, Colour fallback) {
    return parseColor(ini.readString(section, key, "")).value_or(fallback);
}

// `boldKey` names the key that switches bold, for the sections that have one.
SkinFont readFont(const IniFile& ini, const char* section, SkinFont font, const char* boldKey = nullptr) {
    font.face = ini.readString(section, "Font", font.face);
    // The current size is the default, and a read value counts only within 1..1000: 0 or 5000
    // leave font.size as it was, and a value that is not a whole number already yields the default
    // from readInteger.
    const int size = ini.readInteger(section, "Velikost", font.size);
    if (size >= 1 && size <= kLargestFontSize) font.size = size;
    font.colour = readColour(ini, section, "Barva", font.colour);
    // Without a boldKey the bold flag keeps what the default gives it, for example true for the
    // title and false for the version.
    if (boldKey != nullptr) font.bold = ini.readBool(section, boldKey, font.bold);
    return font;
}

} // namespace

MenuSkin readMenuSkin(const IniFile& ini) {
    MenuSkin skin;
    skin.mainBackground = readColour(ini, "TechSetup", "HlavniPozadi", skin.mainBackground);
    skin.transparentColour = readColour(ini, "TechSetup", "TransparentColor", skin.transparentColour);
    skin.transparentForms = ini.readBool("TechSetup", "TransparentForms", skin.transparentForms);
    skin.title = readFont(ini, "JmenoHry", skin.title);
    skin.author = readFont(ini, "JmenoAutora", skin.author);
    skin.credits = readFont(ini, "OProgramu", skin.credits, "Tucne");
    skin.version = readFont(ini, "Verze", skin.version);
    skin.link = readFont(ini, "Odkaz", skin.link, "Tucne");
    skin.saveEntry = readFont(ini, "SavePozice", skin.saveEntry);
    skin.saveHeading = readFont(ini, "SaveNadpis", skin.saveHeading);
    return skin;
}

MenuSkin readMenuSkin(const std::filesystem::path& file) {
    return readMenuSkin(IniFile::load(file));
}
