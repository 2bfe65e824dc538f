/*
 * Builds the text-mode views: the main screen from Game::screen with the history from GameState,
 * and the two modal windows. Each helper returns finished lines that end in a line break, or an
 * empty string when there is nothing to show. This lets renderScreen append them in order without
 * checking.
 */
#include "cli/ScreenPrinter.h"

#include "cli/CliText.h"
#include "engine/Game.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kRuleWidth = 60;

std::string rule(const std::string& label) {
    std::string line = "──";
    // `used` counts columns, not bytes, and each box-drawing dash is one column. Example: label
    // "12" gives 2+2+2=6, so 54 more dashes make a 60-column rule; with no label, 58 are added.
    int used = 2;
    if (!label.empty()) {
        line += " " + label + " ";
        used += static_cast<int>(label.size()) + 2;
    }
    for (; used < kRuleWidth; ++used)
        line += "─";
    return line + "\n";
}

// `number` is the block's 1-based position among all text blocks. The hint is added only when the
// block has a link number above 0 or a web address.
std::string textBlockLines(const TextBlock& block, int number) {
    std::string text = terminalText(block.text);
    if (block.target.link > 0)
        text += "  [link " + std::to_string(number) + "]";
    else if (!block.webLink.empty())
        text += "  [link " + std::to_string(number) + ": " + terminalText(block.webLink) + "]";
    return text + "\n";
}

std::string pictureLine(const TextPicture& picture, int number) {
    std::string line = "[Obrázek " + terminalText(pictureName(picture.file));
    if (!picture.hint.empty()) line += ": " + terminalText(picture.hint);
    line += "]";
    // Pictures without a link are listed with no hint but still use up their number, so numbering
    // follows the position in the list.
    if (picture.target.link > 0) line += "  [picture " + std::to_string(number) + "]";
    return line + "\n";
}

// Text blocks and pictures in the order they stand in the column.
std::string textColumn(const MainScreen& screen) {
    struct Element {
        int top;
        std::string text;
    };
    std::vector<Element> elements;
    for (std::size_t i = 0; i < screen.textBlocks.size(); ++i)
        elements.push_back(
            {screen.textBlocks[i].top, textBlockLines(screen.textBlocks[i], static_cast<int>(i) + 1)});
    for (std::size_t i = 0; i < screen.pictures.size(); ++i)
        elements.push_back(
            {screen.pictures[i].top, pictureLine(screen.pictures[i], static_cast<int>(i) + 1)});
    // The sort is stable, so elements at the same top keep their order, and text blocks, which
    // were added first, stay above pictures.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Element& a, const Element& b) { return a.top < b.top; });
    std::string out;
    for (const Element& element : elements)
        out += element.text + "\n";
    return out;
}

std::string menu(const Game& game) {
    const MainScreen& screen = game.screen;
    if (!screen.menuVisible) return {};
    std::string out = terminalText(game.state.world.menuQuestion.view()) + "\n";
    for (std::size_t i = 0; i < screen.menu.size(); ++i)
        out += "  " + std::to_string(i + 1) + ") " + terminalText(screen.menu[i].caption) + "\n";
    return out;
}

std::string history(const GameState& state, bool colours) {
    std::string lines;
    // Walks the messages from back to front, skipping empty texts.
    for (auto message = state.messages.rbegin(); message != state.messages.rend(); ++message) {
        if (message->text.empty()) continue;
        const std::string text = terminalText(message->text);
        lines += "  " + (colours ? ansiColoured(text, message->colour) : text) + "\n";
    }
    // With no lines the heading is dropped too, so renderScreen adds no blank line.
    return lines.empty() ? lines : "Zprávy:\n" + lines;
}

} // namespace

std::string renderScreen(const Game& game, bool colours) {
    const MainScreen& screen = game.screen;
    std::string out =
        "\n" + rule(screen.locationNumberVisible ? screen.locationNumber : std::string()) + "\n";
    out += textColumn(screen);
    out += menu(game);
    if (!screen.countdownText.empty()) out += "Odpočet: " + terminalText(screen.countdownText) + " s\n";
    const std::string messages = history(game.state, colours);
    if (!messages.empty()) out += "\n" + messages;
    return out;
}

std::string renderPictureWindow(const PicturePopup& popup) {
    std::string out = "┌─ Obrázek " + terminalText(pictureName(popup.file)) + " (" +
                      std::to_string(popup.width) + "×" + std::to_string(popup.height) + ")\n";
    if (!popup.caption.empty()) out += "│ " + terminalText(popup.caption) + "\n";
    return out + "└─ close: zavřít\n";
}

std::string renderAnswerWindow(const std::string& question) {
    return "┌─ " + terminalText(question) + "\n└─ answer TEXT: odpovědět, close: bez odpovědi\n";
}
