/*
 * Turns colour text from scripts into packed colour values, and packed values into the red, green
 * and blue the screen shows. Colours are packed with red in the low byte and blue in the third
 * byte. Fixed names map straight to packed values. System names are stored as a flag plus the
 * toolkit index, and toRgb turns them into their light-theme value. Text after '$' or '*' is read
 * as hex with the blue byte highest.
 */
#include "script/Colours.h"

#include "script/Text.h"

#include <array>
#include <string>

namespace {

// Red goes in the low byte, so rgb(255, 128, 0) is 0x0080FF, the same order that $BBGGRR text
// gives.
constexpr Colour rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// System colour names stand for fixed values of a light desktop theme; they are marked like the
// toolkit's system colours (high byte set) and resolved by toRgb.
constexpr Colour kSystemFlag = static_cast<Colour>(0x80000000u);

struct NamedColour {
    std::string_view name; // upper-cased, without "CL"
    Colour value;
};

// Searched before the system names. NONE and DEFAULT map to the two special values, which toRgb
// shows as black.
constexpr std::array kFixedColours{
    NamedColour{"BLACK", rgb(0, 0, 0)},
    NamedColour{"MAROON", rgb(128, 0, 0)},
    NamedColour{"GREEN", rgb(0, 128, 0)},
    NamedColour{"OLIVE", rgb(128, 128, 0)},
    NamedColour{"NAVY", rgb(0, 0, 128)},
    NamedColour{"PURPLE", rgb(128, 0, 128)},
    NamedColour{"TEAL", rgb(0, 128, 128)},
    NamedColour{"GRAY", rgb(128, 128, 128)},
    NamedColour{"SILVER", rgb(192, 192, 192)},
    NamedColour{"RED", rgb(255, 0, 0)},
    NamedColour{"LIME", rgb(0, 255, 0)},
    NamedColour{"YELLOW", rgb(255, 255, 0)},
    NamedColour{"BLUE", rgb(0, 0, 255)},
    NamedColour{"FUCHSIA", rgb(255, 0, 255)},
    NamedColour{"AQUA", rgb(0, 255, 255)},
    NamedColour{"WHITE", rgb(255, 255, 255)},
    NamedColour{"MONEYGREEN", rgb(192, 220, 192)},
    NamedColour{"SKYBLUE", rgb(166, 202, 240)},
    NamedColour{"CREAM", rgb(255, 251, 240)},
    NamedColour{"MEDGRAY", rgb(160, 160, 164)},
    NamedColour{"NONE", kColourNone},
    NamedColour{"DEFAULT", kColourDefault},
};

// In the toolkit's order of system colour indices, with the light theme's value of each.
struct SystemColour {
    std::string_view name;
    int index;
    Colour value;
};

// The table has no entry for index 25, so no name produces it, and toRgb gives black for a flagged
// colour whose index has no entry.
constexpr std::array kSystemColours{
    SystemColour{"SCROLLBAR", 0, rgb(200, 200, 200)},
    SystemColour{"BACKGROUND", 1, rgb(0, 0, 0)},
    SystemColour{"ACTIVECAPTION", 2, rgb(153, 180, 209)},
    SystemColour{"INACTIVECAPTION", 3, rgb(191, 205, 219)},
    SystemColour{"MENU", 4, rgb(240, 240, 240)},
    SystemColour{"WINDOW", 5, rgb(255, 255, 255)},
    SystemColour{"WINDOWFRAME", 6, rgb(100, 100, 100)},
    SystemColour{"MENUTEXT", 7, rgb(0, 0, 0)},
    SystemColour{"WINDOWTEXT", 8, rgb(0, 0, 0)},
    SystemColour{"CAPTIONTEXT", 9, rgb(0, 0, 0)},
    SystemColour{"ACTIVEBORDER", 10, rgb(180, 180, 180)},
    SystemColour{"INACTIVEBORDER", 11, rgb(244, 247, 252)},
    SystemColour{"APPWORKSPACE", 12, rgb(171, 171, 171)},
    SystemColour{"HIGHLIGHT", 13, rgb(0, 120, 215)},
    SystemColour{"HIGHLIGHTTEXT", 14, rgb(255, 255, 255)},
    SystemColour{"BTNFACE", 15, rgb(240, 240, 240)},
    SystemColour{"BTNSHADOW", 16, rgb(160, 160, 160)},
    SystemColour{"GRAYTEXT", 17, rgb(109, 109, 109)},
    SystemColour{"BTNTEXT", 18, rgb(0, 0, 0)},
    SystemColour{"INACTIVECAPTIONTEXT", 19, rgb(0, 0, 0)},
    SystemColour{"BTNHIGHLIGHT", 20, rgb(255, 255, 255)},
    SystemColour{"3DDKSHADOW", 21, rgb(105, 105, 105)},
    SystemColour{"3DLIGHT", 22, rgb(227, 227, 227)},
    SystemColour{"INFOTEXT", 23, rgb(0, 0, 0)},
    SystemColour{"INFOBK", 24, rgb(255, 255, 225)},
    SystemColour{"HOTLIGHT", 26, rgb(0, 102, 204)},
    SystemColour{"GRADIENTACTIVECAPTION", 27, rgb(185, 209, 234)},
    SystemColour{"GRADIENTINACTIVECAPTION", 28, rgb(215, 228, 242)},
    SystemColour{"MENUHIGHLIGHT", 29, rgb(0, 120, 215)},
    SystemColour{"MENUBAR", 30, rgb(240, 240, 240)},
};

// Accepts 1 to 8 hex digits of either case, most significant first, so "FF" gives 255 (red) and
// "FF0000" gives blue. Any other character, or any other length, gives nothing. Eight digits can
// set the high bit, and toRgb then treats the value as a system colour.
std::optional<Colour> parseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        // Unsigned arithmetic. Eight digits fill exactly 32 bits.
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<Colour>(value);
}

} // namespace

// Trims the text and turns every '*' into '$', so both prefixes mean hex. A name is tried against
// the fixed colours, then against the system colours. A system name returns kSystemFlag with its
// toolkit index in the low bits, so BTNFACE gives 0x8000000F.
std::optional<Colour> parseColor(std::string_view text) {
    std::string t(trim(text));
    for (char& c : t)
        if (c == '*') c = '$';
    if (!t.empty() && t.front() == '$') return parseHex(std::string_view(t).substr(1));
    // Compared upper-cased, so "red", "Red" and "RED" all match RED.
    const std::string name = upperAscii(t);
    for (const auto& colour : kFixedColours)
        if (colour.name == name) return colour.value;
    for (const auto& colour : kSystemColours)
        if (colour.name == name)
            return static_cast<Colour>(static_cast<std::uint32_t>(kSystemFlag) | colour.index);
    return std::nullopt;
}

// A flagged colour is resolved through its low byte to the light-theme value of that index.
// kColourNone, kColourDefault and a flagged index with no table entry all come out black.
Rgb toRgb(Colour colour) {
    auto value = static_cast<std::uint32_t>(colour);
    if (value & 0x80000000u) {
        value = 0;
        for (const auto& system : kSystemColours)
            if (static_cast<std::uint32_t>(system.index) == (static_cast<std::uint32_t>(colour) & 0xFFu))
                value = static_cast<std::uint32_t>(system.value);
    } else if (colour == kColourNone || colour == kColourDefault) {
        value = 0;
    }
    // Red is the low byte, so 0x00C0DCC0 gives red 192, green 220, blue 192.
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}
