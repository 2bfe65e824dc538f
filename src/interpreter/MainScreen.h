#pragma once

#include "state/StateRecords.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kTextColumnLeft = 230;
inline constexpr int kHelpLeft = 240;
inline constexpr int kColumnTop = 30;
inline constexpr int kMaxTextBlocks = 100;
inline constexpr int kMaxTextPictures = 50;

// The fonts a text block can be drawn in: the skin's text font, or the fixed-pitch 11-pixel Courier of
// the variable listing.
enum class TextFont { Text, Courier };

struct TextStyle {
    TextFont font = TextFont::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// Where a followed link leads, and what choosing it does on the way.
struct LinkTarget {
    std::int32_t link = 0;
    std::string insertName;
    std::string redirect = "*";
    Assignments assignments{};
};

// One text block of the text column (a `TXLabel`).
struct TextBlock {
    std::string text; // Windows-1250, wrapped, lines broken by CR LF or CR
    Colour colour = 0xFFFFFF;
    TextStyle style;
    int left = kTextColumnLeft;
    int top = kColumnTop;
    int width = 0;
    int height = 0;
    std::string webLink;
    LinkTarget target;
    int textBefore = 0;    // number of the text block placed before it, 0 = none
    int pictureBefore = 0; // number of the picture placed before it, 0 = none
};

// One picture of the text column (a `TXImage`).
struct TextPicture {
    std::string file; // path below the game directory, as "./obrazky/<name>"
    std::string hint;
    int left = kTextColumnLeft;
    int top = kColumnTop;
    int width = 0;
    int height = 0;
    LinkTarget target;
    int textBefore = 0;
    int pictureBefore = 0;
};

// One entry of the location menu (a `TLELabel` in the menu column).
struct MenuLabel {
    std::string caption;
    Colour colour = 0xFFFFFF;
    int left = 10;
    int top = 0;
    int width = 120;
    bool handCursor = false;
    bool underlineOnHover = true;
    LinkTarget target;
};

// What the main game window shows; the interpreter writes it, the windows and the terminal player draw it.
struct MainScreen {
    std::vector<TextBlock> textBlocks;
    std::vector<TextPicture> pictures;
    bool lastPlacedWasText = false;
    int scrollOffset = 0; // added to the tops of the text column when drawn

    std::vector<MenuLabel> menu;
    bool menuVisible = false; // the menu frame and the question label
    int menuFrameHeight = 0;
    int questionLeft = 64;
    int questionTop = 114;

    bool locationNumberVisible = false;
    std::string locationNumber;
    std::string countdownText;
    bool characterButtonVisible = true;
    bool equipmentButtonVisible = true;
    bool continueVisible = false; // the "Pokračovat" button of a loaded position
    bool helpShown = false;
    std::string mainText; // the hidden text label of the design, emptied by every location
};
