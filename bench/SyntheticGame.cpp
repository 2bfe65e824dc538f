/*
 * Writes a deterministic benchmark game: a constants file, library files that include each other
 * level by level, and a location file whose size approaches a byte target. GameWriter holds one
 * Random seeded from the parameters and the word list in Windows-1250, and every piece of text is
 * drawn from that single stream. writeSyntheticGame draws the constants first, then each library
 * in turn, then the locations, and that order keeps the output the same for the same parameters.
 * writeLocations sizes each generated location from what is left of the target and puts the
 * caller's fixed location at number locations - 1, or 1 when there is only one.
 */
#include "SyntheticGame.h"

#include "script/Text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every line ends with these two bytes, added by line().
constexpr std::string_view kCrLf = "\r\n";
// Used by syntheticGameOfSize: a target of 100,000 bytes gives 50 locations; any target under
// 4,000 gives the minimum of 2.
constexpr std::size_t kBytesPerLocation = 2'000;
// location() reserves this much for each tag plus two more before sharing the rest out as prose.
constexpr std::size_t kTagSkeletonBytes = 40; // a tag without its prose, with its line end

// Kept as UTF-8 here and passed through utf8ToCp1250 once, in the GameWriter constructor.
constexpr auto kWords = std::to_array<std::string_view>(
    {"cesta", "les",   "hrad",      "starý",  "kámen",  "řeka",  "večer",   "stín",
     "meč",   "brána", "poutník",   "světlo", "tma",    "vítr",  "vesnice", "hostinský",
     "rytíř", "drak",  "zlato",     "most",   "věž",    "šero",  "údolí",   "mlha",
     "ticho", "stráž", "kouzelník", "dveře",  "schody", "je",    "a",       "se",
     "na",    "v",     "do",        "před",   "tebou",  "vidíš", "slyšíš",  "jdeš",
     "čeká",  "zde",   "dlouho",    "pomalu", "zpět",   "sever", "jih",     "žluťoučký"});
// Shared by library and constant names: index 12 picks stem 12 % 10 = 2, giving library mesto12.
constexpr auto kNameStems = std::to_array<std::string_view>(
    {"hrad", "kral", "mesto", "zlato", "brana", "klic", "drak", "rytir", "vez", "hospoda"});
// The measured location's blocks: tags 1-4, 9-16 with 11-14 inside it, 25-28 and 33-36.
constexpr int kFixedTags = 40;
constexpr auto kFixedBlockStarts = std::to_array({1, 9, 11, 25, 33});
constexpr auto kFixedBlockEnds = std::to_array({4, 14, 16, 28, 36});
// Drawn for the BARVA attribute of about half the text tags.
constexpr auto kColours = std::to_array<std::string_view>({"yellow", "white", "red", "green", "aqua"});

// splitmix64: a seed gives the same game with every standard library, which its distributions do not.
class Random {
  public:
    // The seed is the whole state, so two objects with the same seed give the same sequence.
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // Maps a draw to 0..n-1 by remainder; when n is not positive it returns 0 without drawing, so
    // the later draws are not shifted.
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(n)) : 0; }
    // Inclusive at both ends: between(5, 14) calls below(10) and adds 5.
    int between(int low, int high) { return low + below(high - low + 1); }
    // below(100) gives 0..99, so chance(25) holds for 25 of the 100 values.
    bool chance(int percent) { return below(100) < percent; }

  private:
    // Advances the state by a fixed step and mixes it with shifts and multiplications; unsigned
    // arithmetic wraps modulo 2^64.
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};

enum class TagKind { Text, Menu, Variable };

// Appends instead of `"literal" + std::string`, on which GCC 12 gives a false -Wrestrict warning.
template <typename... Parts> std::string join(const Parts&... parts) {
    std::string out;
    (out += ... += parts);
    return out;
}

// marker(7) is "<7>"; it carries no line end of its own.
std::string marker(std::int32_t n) {
    return join("<", std::to_string(n), ">");
}
std::string line(std::string_view text) {
    return std::string(text) + std::string(kCrLf);
}

// Constants with an even index stand for variable numbers, the others for names in the prose. Draws are
// made one statement at a time: the order in which arguments are evaluated would change the game.
class GameWriter {
  public:
    // m_params is a reference, so the caller's parameters must outlive the writer, as they do in
    // writeSyntheticGame.
    explicit GameWriter(const SyntheticGameParams& params) : m_params(params), m_random(params.seed) {
        for (const auto word : kWords)
            m_words.push_back(utf8ToCp1250(word));
    }

    // Even indices get a number 1..999 and odd ones about 12 bytes of prose, the split that
    // someConstant relies on.
    std::string constantsFile() {
        std::string out;
        for (int i = 0; i < m_params.constants; ++i)
            out += line(constantName(i) + " " +
                        (i % 2 == 0 ? std::to_string(m_random.between(1, 999)) : prose(12)));
        return out;
    }

    std::string libraryName(int index) const {
        return std::string(kNameStems[index % kNameStems.size()]) + std::to_string(index);
    }

    // A prose line, then 3 to 8 tags; one tag is wrapped in a condition block, and the include
    // directives follow one tag, possibly the same one. Changing these draws changes every later
    // library and all the locations.
    std::string library(int index) {
        std::string out = line(prose(m_random.between(40, 120)));
        const int tagCount = m_random.between(3, 8);
        const int blockAt = m_random.below(tagCount);
        const int includesAt = m_random.below(tagCount);
        for (int i = 0; i < tagCount; ++i) {
            if (i == blockAt) out += line(conditionHead());
            // The kind follows the position: text, variable, menu entry, then again text.
            out += line(i % 3 == 0 ? text(m_random.between(60, 200)) : i % 3 == 1 ? variable() : menuEntry());
            if (i == blockAt) out += line("[/]");
            if (i == includesAt)
                for (const int included : includedLibraries(index))
                    out += line(directive(included));
        }
        return out;
    }

    // Tags take a fixed estimate each; the rest is prose, a fifth for the opening note and the
    // remainder split evenly among the text tags. Example: 10 tags with 4 texts and a budget of
    // 2,000 give skeleton 480, prose 1,520, note 304 and 304 bytes per text.
    std::string location(std::int32_t n, std::size_t budget) {
        const std::vector<TagKind> kinds = tagKinds();
        // At least 1, since tagKinds always makes the first tag text, so the division in the tag
        // loop is never by zero.
        const auto texts = static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), TagKind::Text));
        const std::size_t skeleton = kTagSkeletonBytes * (kinds.size() + 2);
        // A budget below the skeleton gives no prose instead of wrapping the unsigned subtraction.
        const std::size_t proseBytes = budget > skeleton ? budget - skeleton : 0;
        const std::size_t noteBytes = proseBytes / 5;

        std::string out = line(marker(n)) + line(prose(noteBytes));
        // About one location in ten gets an include directive before a random tag; with no
        // libraries && skips the roll, so no draw is made.
        const int directiveAt = m_params.libraries > 0 && m_random.chance(10)
                                    ? m_random.below(static_cast<int>(kinds.size()))
                                    : -1;
        // At most 1 to 4 condition blocks, never nested deeper than 2.
        int blocksLeft = m_random.between(1, 4);
        int depth = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (blocksLeft > 0 && depth < 2 && m_random.chance(25)) {
                out += line(conditionHead());
                --blocksLeft;
                ++depth;
            }
            if (static_cast<int>(i) == directiveAt)
                out += line(directive(m_random.below(m_params.libraries)));
            out += line(tag(kinds[i], (proseBytes - noteBytes) / texts));
            if (depth > 0 && m_random.chance(35)) {
                out += line("[/]");
                --depth;
            }
        }
        // Blocks still open after the last tag are closed here, so every condition head has its
        // [/].
        for (; depth > 0; --depth)
            out += line("[/]");
        return out;
    }

  private:
    std::string constantName(int index) const {
        return join("_", upperAscii(kNameStems[index % kNameStems.size()]), std::to_string(index), "_");
    }

    // An index of the given parity among the constants, or -1 when there is none.
    int someConstant(int parity) {
        // Counts the indices of that parity below the total: 200 constants give 100 even and 100
        // odd; 5 give 3 even (0, 2, 4) and 2 odd (1, 3).
        const int count = (m_params.constants + 1 - parity) / 2;
        return count > 0 ? 2 * m_random.below(count) + parity : -1;
    }

    std::string number(int low, int high) {
        // The constant is drawn before the 30 percent roll, so a draw is spent on it even when a
        // literal number is returned.
        const int constant = someConstant(0);
        if (constant >= 0 && m_random.chance(30)) return constantName(constant);
        return std::to_string(m_random.between(low, high));
    }

    std::string word() {
        const int constant = someConstant(1);
        // About 4 percent of words are names of odd-indexed constants.
        if (constant >= 0 && m_random.chance(4)) return constantName(constant);
        return m_words[m_random.below(static_cast<int>(m_words.size()))];
    }

    // Adds words until the size is reached, so the text can run over by one word, its separator
    // and the closing period; sentences of 5 to 14 words start with a capital. prose(0) returns an
    // empty string without a period.
    std::string prose(std::size_t bytes) {
        std::string out;
        int sentenceLeft = 0;
        while (out.size() < bytes) {
            std::string next = word();
            if (sentenceLeft == 0) {
                if (!out.empty()) out += ". ";
                // Changing one byte is enough, as Windows-1250 uses one byte per character.
                next[0] = upperCp1250(next[0]);
                sentenceLeft = m_random.between(5, 14);
            } else {
                out += ' ';
            }
            out += next;
            --sentenceLeft;
        }
        if (!out.empty()) out += '.';
        return out;
    }

    std::vector<TagKind> tagKinds() {
        // 5 to 20 tags; the first is always text, the others about 40 percent text, 30 percent
        // menu and 30 percent variable.
        std::vector<TagKind> kinds(m_random.between(5, 20), TagKind::Text);
        for (std::size_t i = 1; i < kinds.size(); ++i) {
            const int roll = m_random.below(10);
            kinds[i] = roll < 4 ? TagKind::Text : roll < 7 ? TagKind::Menu : TagKind::Variable;
        }
        return kinds;
    }

    std::string tag(TagKind kind, std::size_t proseBytes) {
        switch (kind) {
        case TagKind::Text:
            return text(proseBytes);
        case TagKind::Menu:
            return menuEntry();
        case TagKind::Variable:
            return variable();
        }
        // Not reached for the three kinds; gives every path a return.
        return {};
    }

    std::string text(std::size_t proseBytes) {
        std::string out = join("<TEXT OBSAH=\"", prose(proseBytes), "\"");
        if (m_random.chance(50)) {
            const std::string_view colour = kColours[m_random.below(static_cast<int>(kColours.size()))];
            out += join(" BARVA=\"", colour, "\"");
        }
        return out + ">";
    }

    std::string menuEntry() {
        const std::string title = prose(m_random.between(8, 30));
        // Targets range over 1..locations, or only 1 when locations is 0 or less.
        const int target = m_random.between(1, std::max(m_params.locations, 1));
        return join("<M T=\"", title, "\" X=\"", std::to_string(target), "\">");
    }

    std::string variable() {
        const std::string variableNumber = number(1, 999);
        const std::string value = number(0, 20);
        return join("<PROMENNA CISLO=\"", variableNumber, "\" HODNOTA=\"", value, "\">");
    }

    std::string conditionHead() {
        // The amount is drawn before the kind, even for the kinds that do not use it.
        const std::string amount = std::to_string(m_random.between(1, 50));
        switch (m_random.below(5)) {
        case 0:
            return join("[ZIVOTY 0 > \"", amount, "\"]");
        case 1:
            return join("[", number(1, 999), " = \"1\"]");
        case 2:
            return join("[PREDMET ", amount, " > \"0\"]");
        case 3:
            return join("[PENIZE 0 >= \"", amount, "\"]");
        default: {
            // Drawn in its own statement, so the left number always comes before the right one.
            const std::string left = number(1, 999);
            return join("[", left, " <> ", number(1, 999), "]");
        }
        }
    }

    // directive(3) gives #knihovna_zlato3;.
    std::string directive(int library) const { return join("#knihovna_", libraryName(library), ";"); }

    // The libraries are cut into `includeLevels` runs of neighbouring numbers.
    int level(int library) const {
        // Called only for existing libraries, so libraries is not zero here. With 50 libraries and
        // 3 levels, 0..16 are level 0, 17..33 level 1 and 34..49 level 2.
        return library * std::max(m_params.includeLevels, 1) / m_params.libraries;
    }

    // One or two libraries of the next level; none from the last level, so includes never form a cycle.
    std::vector<int> includedLibraries(int index) {
        std::vector<int> nextLevel;
        for (int i = 0; i < m_params.libraries; ++i)
            if (level(i) == level(index) + 1) nextLevel.push_back(i);
        std::vector<int> included;
        if (nextLevel.empty()) return included;
        // Picks with replacement, so both picks can name the same library.
        for (int count = m_random.between(1, 2); count > 0; --count)
            included.push_back(nextLevel[m_random.below(static_cast<int>(nextLevel.size()))]);
        return included;
    }

    const SyntheticGameParams& m_params;
    Random m_random;
    std::vector<std::string> m_words; // Windows-1250
};

void writeFile(std::ofstream& out, const fs::path& path, const std::string& bytes) {
    // Throws on a failed write, naming the path, so generation stops instead of leaving a short
    // file behind.
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot write " + path.string());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // Binary mode writes CR LF and the Windows-1250 bytes unchanged; trunc replaces an earlier
    // file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    writeFile(out, path, bytes);
}

// Streams the locations, sizing each one so that the file ends near the target.
std::int32_t writeLocations(GameWriter& writer, const fs::path& path, const SyntheticGameParams& params) {
    const std::int32_t locations = std::max(params.locations, 1);
    // The second to last number, or 1 when there is only one location.
    const std::int32_t fixed = std::max(locations - 1, 1);
    // Not drawn from Random, so these are the same bytes in every game.
    const std::string fixedText = marker(fixed) + params.fixedLocation;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::size_t written = 0;
    for (std::int32_t n = 1; n <= locations; ++n) {
        std::string text = fixedText;
        if (n != fixed) {
            // Bytes already spoken for: those written plus the fixed location if it still lies
            // ahead. Example: target 100,000, 50 locations, fixed 49, fixed text 3,000 bytes; at n
            // = 1, reserved is 3,000 and left is 49, so the budget is 97,000 / 49 = 1,979.
            const std::size_t reserved = written + (n < fixed ? fixedText.size() : 0);
            const auto left = static_cast<std::size_t>(locations - n + (n < fixed ? 0 : 1));
            // Once the written bytes pass the target, later locations get a budget of 0 and still
            // get their tags, only without prose.
            text = writer.location(n, params.targetBytes > reserved ? (params.targetBytes - reserved) / left
                                                                    : 0);
        }
        writeFile(out, path, text);
        written += text.size();
    }
    return fixed;
}

std::string fixedTag(int i) {
    // i % 3 picks the kind: 1 a text tag, 2 a variable set to 1, 0 a menu entry leading to
    // location 1.
    const std::string number = std::to_string(i);
    if (i % 3 == 0) return "<M T=\"" + utf8ToCp1250("Cesta číslo ") + number + "\" X=\"1\">";
    if (i % 3 == 2) return "<PROMENNA CISLO=\"" + number + "\" HODNOTA=\"1\">";
    return "<TEXT OBSAH=\"" + utf8ToCp1250("Pokaždé stejný odstavec měřené lokace, řádek ") + number +
           utf8ToCp1250(". Stín věže padá přes nádvoří a vítr nese vůni deště.") + "\" BARVA=\"yellow\">";
}

} // namespace

std::string standardFixedLocation() {
    // The empty line supplies the CR LF that ends the marker line, since writeLocations prepends
    // marker() without one.
    std::string body = line("") + line(utf8ToCp1250("Měřená lokace, ve všech velikostech hry stejná."));
    for (int i = 1; i <= kFixedTags; ++i) {
        // Tag 11 opens the nested block with a variable test; the others compare ZIVOTY with their
        // own tag number, for example "25" before tag 25.
        if (std::ranges::count(kFixedBlockStarts, i) > 0)
            body += line(i == 11 ? "[12 = \"1\"]" : "[ZIVOTY 0 > \"" + std::to_string(i) + "\"]");
        body += line(fixedTag(i));
        if (std::ranges::count(kFixedBlockEnds, i) > 0) body += line("[/]");
    }
    return body;
}

SyntheticGameParams syntheticGameOfSize(std::size_t targetBytes) {
    SyntheticGameParams params;
    params.targetBytes = targetBytes;
    // At least 2 locations, so the fixed location, number locations - 1, is never the only one.
    params.locations = static_cast<int>(std::max<std::size_t>(targetBytes / kBytesPerLocation, 2));
    return params;
}

std::int32_t writeSyntheticGame(const fs::path& directory, const SyntheticGameParams& params) {
    const fs::path data = directory / "data";
    // Creating the knihovny folder also creates data.
    fs::create_directories(data / "knihovny");
    GameWriter writer(params);
    writeFile(data / "konstanty.qtl", writer.constantsFile());
    for (int i = 0; i < params.libraries; ++i)
        writeFile(data / "knihovny" / (writer.libraryName(i) + ".qtl"), writer.library(i));
    return writeLocations(writer, data / "data.qtl", params);
}
