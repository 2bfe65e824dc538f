/*
 * Turns one typed or scripted line into a PlayerCommand or a Czech error message. The line is
 * trimmed, its first word is lowered to ASCII lower case, and the rest is trimmed again to form
 * the argument. The word picks a helper that checks the argument and builds the result through
 * success or failure. All numeric arguments go through positiveNumber, so they share the same
 * range rules.
 */
#include "cli/PlayerCommand.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// Upper bound for every numeric argument; `wait` gets this divided by kTicksPerSecond, so its tick
// total never passes it.
constexpr int kMaxTicks = 100000;
constexpr int kTicksPerSecond = 10;

// Command words for windows that cannot be played yet, each paired with the window name that is
// returned as the command's text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kMissingWindows{{
    {"battle", "Souboj"},
    {"character", "Postava"},
    {"inventory", "Vybavení"},
    {"shop", "Obchod"},
    {"sale", "Prodej"},
    {"save", "Uložení pozice"},
    {"load", "Nahrání pozice"},
    {"continue", "Pokračovat"},
}};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only A to Z change; the bytes of UTF-8 letters pass through unchanged.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A whole number from 1 to `limit`, nothing for anything else.
std::optional<int> positiveNumber(std::string_view text, int limit) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading blanks and no plus sign, so "+2" fails. "-3" parses but is then
    // refused by the range check, and an overflowing value sets an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be digits: "2x" stops before the end and gives nothing.
    if (text.empty() || error != std::errc() || stop != end || value < 1 || value > limit)
        return std::nullopt;
    return value;
}

CommandParse failure(std::string error) {
    return CommandParse{std::nullopt, std::move(error)};
}
CommandParse success(CommandKind kind, int number = 0, std::string text = {}) {
    return CommandParse{PlayerCommand{kind, number, std::move(text)}, {}};
}

CommandParse numbered(CommandKind kind, std::string_view word, std::string_view argument) {
    const auto number = positiveNumber(argument, kMaxTicks);
    if (!number)
        return failure("Příkaz " + std::string(word) + " potřebuje číslo od 1, např. " + std::string(word) +
                       " 2.");
    return success(kind, *number);
}

CommandParse ticks(std::string_view word, std::string_view argument) {
    // `wait` counts seconds and needs a number, while a bare `tick` means one tick. Example: "wait
    // 3" is checked against 10000 and gives 30 ticks; "tick 3" gives 3.
    const bool seconds = word == "wait";
    if (argument.empty() && !seconds) return success(CommandKind::Tick, 1);
    const int limit = seconds ? kMaxTicks / kTicksPerSecond : kMaxTicks;
    const auto number = positiveNumber(argument, limit);
    if (!number)
        return failure("Příkaz " + std::string(word) + " potřebuje číslo od 1 do " + std::to_string(limit) +
                       (seconds ? " (sekundy)." : " (kroky po 100 ms)."));
    return success(CommandKind::Tick, seconds ? *number * kTicksPerSecond : *number);
}

CommandParse bare(CommandKind kind, std::string_view word, std::string_view argument) {
    if (!argument.empty()) return failure("Příkaz " + std::string(word) + " se píše bez dalšího textu.");
    return success(kind);
}

} // namespace

CommandParse parsePlayerCommand(std::string_view line) {
    const std::string_view text = trimmed(line);
    // Blank lines and lines starting with # become Skip, so scripts can hold comments.
    if (text.empty() || text.front() == '#') return success(CommandKind::Skip);
    const std::size_t space = text.find_first_of(" \t");
    const std::string word = lowerAscii(text.substr(0, space));
    const std::string_view argument = space == std::string_view::npos ? "" : trimmed(text.substr(space));

    // A lone number is shorthand for choose: "2" gives Choose 2, while "2 x" matches no word below
    // and ends as an unknown command.
    if (isDigit(word.front()) && argument.empty()) return numbered(CommandKind::Choose, "choose", word);
    if (word == "choose") return numbered(CommandKind::Choose, word, argument);
    if (word == "link") return numbered(CommandKind::Link, word, argument);
    if (word == "picture") return numbered(CommandKind::Picture, word, argument);
    if (word == "tick" || word == "wait") return ticks(word, argument);
    // The argument keeps its case and may be empty.
    if (word == "answer") return success(CommandKind::Answer, 0, std::string(argument));
    if (word == "help") return bare(CommandKind::Help, word, argument);
    if (word == "close") return bare(CommandKind::Close, word, argument);
    if (word == "state") return bare(CommandKind::State, word, argument);
    if (word == "quit") return bare(CommandKind::Quit, word, argument);
    for (const auto& [name, window] : kMissingWindows)
        if (word == name) return success(CommandKind::MissingWindow, 0, std::string(window));
    // The error repeats the word as it was typed, before lowering, and appends the command list.
    return failure("Neznámý příkaz \"" + std::string(text.substr(0, space)) + "\".\n" +
                   std::string(kCommandList));
}
