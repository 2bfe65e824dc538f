/*
 * Provides design fonts: registers those Wine font files that exist, builds pixel-sized fonts, and
 * converts skin point sizes to pixels at 96 dpi before applying them to controls.
 */
#include "ui/Fonts.h"

#include "ui/MenuSkin.h"
#include "ui/Palette.h"
#include "ui/QtText.h"

#include <QFile>
#include <QFontDatabase>
#include <QWidget>

namespace {

// Wine's tahomabd.ttf is left out: its glyphs are not drawn bold, while a bold synthesised from
// tahoma.ttf is.
constexpr const char* kWineFonts[] = {"/usr/share/wine/fonts/ms_sans_serif.ttf",
                                      "/usr/share/wine/fonts/tahoma.ttf"};

} // namespace

void registerDesignFonts() {
    for (const char* file : kWineFonts)
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
}

QFont designFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

int pointsToPixels(int points) {
    // Widened so that large point sizes cannot overflow the multiplication.
    const long long scaled = static_cast<long long>(points) * 96;
    // Rounds half away from zero: 10 points gives 996 / 72 = 13 pixels, and 11 gives 1092 / 72 =
    // 15.
    return static_cast<int>((scaled + (scaled < 0 ? -36 : 36)) / 72);
}

void applySkinFont(QWidget& control, const SkinFont& skin) {
    QFont font = control.font();
    font.setFamily(toQString(skin.face));
    font.setPixelSize(pointsToPixels(skin.size));
    font.setBold(skin.bold);
    control.setFont(font);
    setTextColour(control, skin.colour);
}
