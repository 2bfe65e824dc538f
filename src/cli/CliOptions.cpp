/*
 * Turns the program's argument list into CliOptions, or into an error message in Czech. The first
 * argument must be "play" unless the whole list is a single help flag. After it, -C, --name,
 * --seed and --screen each take the next argument as their value. Numbers are read with
 * std::from_chars, and the whole text must be consumed. cliUsage gives the matching help text.
 */
#include "cli/CliOptions.h"

#include <charconv>
#include <string_view>

namespace {

constexpr int kMaxScreenSide = 100000;

// The whole text must be a number: "12a" stops at 'a' and fails, and an empty text fails. A value
// outside Number's range fails through the error code, and for unsigned types "-1" fails.
template <typename Number> std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Splits at the first 'x', so "1024x768" gives 1024 and 768. Both sides must lie in
// 1..kMaxScreenSide, so "0x768", "1024x" and "x768" all fail.
std::optional<PixelSize> parseScreen(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parseNumber<int>(text.substr(0, x));
    const auto height = parseNumber<int>(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxScreenSide || *height > kMaxScreenSide)
        return std::nullopt;
    return PixelSize{*width, *height};
}

CliParse failure(std::string error) {
    return CliParse{std::nullopt, std::move(error)};
}

} // namespace

CliParse parseCliOptions(const std::vector<std::string>& args) {
    CliOptions options;
    // Only a lone help flag skips the "play" requirement. "play --help" also sets help, but the
    // rest of the list is still parsed and checked.
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        options.help = true;
        return CliParse{options, {}};
    }
    if (args.empty() || args[0] != "play") return failure("chybí příkaz play");
    // Options may repeat; a later value overwrites an earlier one.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--json") {
            options.json = true;
            continue;
        }
        if (option == "-h" || option == "--help") {
            options.help = true;
            continue;
        }
        if (option != "-C" && option != "--name" && option != "--seed" && option != "--screen")
            return failure("neznámá volba: " + option);
        // A value-taking option given as the last argument is an error, not an empty value.
        if (i + 1 >= args.size()) return failure("volba " + option + " potřebuje hodnotu");
        const std::string& value = args[++i];
        if (option == "-C") {
            if (value.empty()) return failure("volba -C potřebuje složku hry");
            options.directory = value;
        } else if (option == "--name") {
            options.name = value;
        } else if (option == "--seed") {
            options.seed = parseNumber<std::uint64_t>(value);
            if (!options.seed) return failure("--seed: čekám celé číslo od 0, ne \"" + value + "\"");
        } else if (const auto screen = parseScreen(value)) {
            options.screen = *screen;
        } else {
            return failure("--screen: čekám ŠÍŘKAxVÝŠKA, např. 1024x768, ne \"" + value + "\"");
        }
    }
    return CliParse{options, {}};
}

std::string cliUsage() {
    return "Použití: vorlintal-cli play [-C SLOŽKA] [--name JMÉNO] [--seed N] [--screen ŠxV] [--json]\n"
           "  -C SLOŽKA      složka hry (jinak pracovní složka)\n"
           "  --name JMÉNO   jméno postavy, když se na ně hra ptá\n"
           "  --seed N       opakovatelné hody kostkou\n"
           "  --screen ŠxV   velikost obrazovky, jak ji vidí hra (výchozí 1024x768)\n"
           "  --json         po startu a po každém příkazu jeden řádek JSON\n"
           "Příkazy hry: N nebo choose N, link N, picture N, tick [N], wait S, help, answer TEXT, close,\n"
           "  state, quit\n";
}
