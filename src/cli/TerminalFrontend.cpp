/*
 * Gives the engine sizes without a display. Text is measured by fixedTextMetric from character and
 * line counts, and picture sizes come from the file header in the game directory. Window calls are
 * passed on to the session.
 */
#include "cli/TerminalFrontend.h"

#include "cli/PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kCharacterWidth = 7;
constexpr int kTextLineHeight = 19;
constexpr int kCourierLineHeight = 13;

int clampToInt(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

PixelSize fixedTextMetric(const std::string& text, TextFont font) {
    // Empty text still counts as one line: 0 wide and one line high. Example: "ab\r\ncde" has 2
    // lines with a longest of 3, so it measures 21×38 in the text font and 21×26 in Courier.
    std::int64_t lines = 1, longest = 0, current = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    const int lineHeight = font == TextFont::Courier ? kCourierLineHeight : kTextLineHeight;
    return {clampToInt(longest * kCharacterWidth), clampToInt(lines * lineHeight)};
}

TerminalFrontend::TerminalFrontend(std::filesystem::path gameDirectory, PixelSize screen,
                                   TerminalWindows& windows)
    : m_directory(std::move(gameDirectory)), m_screen(screen), m_windows(windows) {}

PixelSize TerminalFrontend::measureText(const std::string& text, const TextStyle& style) {
    return fixedTextMetric(text, style.font);
}

std::optional<PixelSize> TerminalFrontend::pictureSize(const std::string& file) {
    return readPictureSize(m_directory / file);
}
