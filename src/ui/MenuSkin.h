#pragma once

#include "ui/DesignColours.h"

#include <filesystem>
#include <string>

class IniFile;

// A font as a skin file gives it.
struct SkinFont {
    std::string face; // Windows-1250
    int size = 0;     // points
    Colour colour = kBlack;
    bool bold = false;
};

// The look of ./grafika/menuskin.ini, with the defaults of a missing file or key.
struct MenuSkin {
    Colour mainBackground = kBlack;
    Colour transparentColour = 0x00030203;
    bool transparentForms = true;
    SkinFont title{"Arial", 12, kBlack, true};
    SkinFont author{"Arial", 10, kBlack, true};
    SkinFont credits{"Arial", 12, kBlack, true};
    SkinFont version{"Arial", 8, kBlack, false};
    SkinFont link{"Arial", 14, kYellow, false};
    SkinFont saveEntry{"Arial", 10, kBlack, false};
    SkinFont saveHeading{"Arial", 10, kBlack, false};
};

// Colours the parser does not know and sizes outside 1..1000 keep their defaults.
MenuSkin readMenuSkin(const IniFile& ini);
MenuSkin readMenuSkin(const std::filesystem::path& file);
