/*
 * Expands `$` references in game text into current game values. substituteText finds each `$` and
 * dispatches on the next character: digits go to variableValue, letters to namedValue. namedValue
 * reads a text slot for RETEZEC and otherwise asks builtInValue. builtInValue searches three name
 * tables in turn: plain character stats read through member pointers, stats without equipment, and
 * values computed by small functions, including time and date strings from formatLocalTime.
 */
#include "script/Substitution.h"

#include "character/EquipmentBonus.h"
#include "engine/Game.h"
#include "script/DigitRun.h"
#include "script/Text.h"
#include "state/WrappingMath.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <langinfo.h>

namespace {

using Stat = std::int32_t CharacterRecord::*;

// Pairs a reference name with a pointer to an int32 CharacterRecord field, so one lookup serves
// every plain stat.
struct StatValue {
    std::string_view name;
    Stat stat;
};

// Names are upper-case ASCII because namesMatch compares them with the upper-cased word;
// ZKUSENOSTI and XP both read experience.
constexpr std::array kStatValues{
    StatValue{"ZIVOTY", &CharacterRecord::lives},
    StatValue{"MAXZIVOTY", &CharacterRecord::maxLives},
    StatValue{"MANA", &CharacterRecord::mana},
    StatValue{"MAXMANA", &CharacterRecord::maxMana},
    StatValue{"SILA", &CharacterRecord::strength},
    StatValue{"OBRATNOST", &CharacterRecord::agility},
    StatValue{"RYCHLOST", &CharacterRecord::speed},
    StatValue{"ENERGIE", &CharacterRecord::energy},
    StatValue{"ZKUSENOSTI", &CharacterRecord::experience},
    StatValue{"XP", &CharacterRecord::experience},
    StatValue{"PENIZE", &CharacterRecord::money},
    StatValue{"KOUZLAVSOUBOJI", &CharacterRecord::spellsUsedInBattle},
    StatValue{"PREDMETYVSOUBOJI", &CharacterRecord::itemsUsedInBattle},
    StatValue{"STARTMAXZIVOTY", &CharacterRecord::startMaxLives},
    StatValue{"STARTMAXMANA", &CharacterRecord::startMaxMana},
    StatValue{"STARTSILA", &CharacterRecord::startStrength},
    StatValue{"STARTOBRATNOST", &CharacterRecord::startAgility},
    StatValue{"STARTRYCHLOST", &CharacterRecord::startSpeed},
    StatValue{"STARTENERGIE", &CharacterRecord::startEnergy},
    StatValue{"AKCI", &CharacterRecord::actions},
    StatValue{"MAXAKCI", &CharacterRecord::maxActions},
};

// The stats without the bonuses of the held weapon and armour.
constexpr std::array kPureValues{
    StatValue{"CISTYMAXZIVOTY", &CharacterRecord::maxLives},
    StatValue{"CISTYMAXMANA", &CharacterRecord::maxMana},
    StatValue{"CISTYSILA", &CharacterRecord::strength},
    StatValue{"CISTYOBRATNOST", &CharacterRecord::agility},
    StatValue{"CISTYRYCHLOST", &CharacterRecord::speed},
    StatValue{"CISTYENERGIE", &CharacterRecord::energy},
};

std::tm localTime(Game& game) {
    const std::time_t now = std::chrono::system_clock::to_time_t(game.clock.now());
    std::tm local{};
    // localtime_r fills this local tm instead of shared static storage; the time point is taken
    // from game.clock.
    localtime_r(&now, &local);
    return local;
}

// Without a chosen locale the Czech forms are used; otherwise the locale's own, in game text bytes.
std::string formatLocalTime(Game& game, const char* localeFormat, bool date) {
    const std::tm local = localTime(game);
    const char* locale = std::setlocale(LC_TIME, nullptr);
    char buffer[128];
    // Only the C or POSIX locale gets the fixed forms. tm_mon is 0-based and tm_year counts from
    // 1900, hence the +1 and +1900. The hour is not padded, so hour 9, minute 5 and second 7 give
    // 9:05:07.
    if (locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0) {
        if (date)
            std::snprintf(buffer, sizeof buffer, "%d.%d.%d", local.tm_mday, local.tm_mon + 1,
                          local.tm_year + 1900);
        else
            std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
        return buffer;
    }
    // Other locales use strftime with %x or %X, and its returned length sizes the string. The
    // result is converted to game bytes only when the locale's codeset is UTF-8.
    const std::string text(buffer, std::strftime(buffer, sizeof buffer, localeFormat, &local));
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? utf8ToCp1250(text) : text;
}

// Pairs a name with a function that computes its text from the game, for values that are not one
// stat field.
struct OtherValue {
    std::string_view name;
    std::string (*value)(Game&);
};

std::string number(std::int32_t value) {
    return std::to_string(value);
}

constexpr std::array kOtherValues{
    OtherValue{"JMENO", [](Game& g) { return g.state.character.playerName.str(); }},
    OtherValue{"STARTJMENO", [](Game& g) { return g.state.character.startName.str(); }},
    OtherValue{"SOUBORPRESMEROVAN", [](Game& g) { return g.state.world.redirectName.str(); }},
    OtherValue{"CAS", [](Game& g) { return formatLocalTime(g, "%X", false); }},
    OtherValue{"DATUM", [](Game& g) { return formatLocalTime(g, "%x", true); }},
    OtherValue{"ZASAZENVSOUBOJI", [](Game& g) { return number(g.state.character.hitInBattle ? 1 : 0); }},
    OtherValue{"LOKACE", [](Game& g) { return number(g.state.world.currentLocation); }},
    OtherValue{"VYSLEDEKSOUBOJE", [](Game& g) { return number(g.state.battleResult); }},
    OtherValue{"CISLOZBRANE", [](Game& g) { return number(g.state.character.currentWeapon.number); }},
    OtherValue{"CISLOZBROJE", [](Game& g) { return number(g.state.character.currentArmour.number); }},
    OtherValue{"POSKOZENI", [](Game& g) { return number(g.state.character.currentWeapon.damage); }},
    OtherValue{
        "SOUBOJZIVOTY",
        [](Game& g) { return number(wrapping::add(g.state.character.maxLives, g.state.maxLivesBonus)); }},
};

// `word` (ASCII letters as written) read upper-cased equals `name`.
bool namesMatch(std::string_view word, std::string_view name) {
    // The lengths must agree first. Then each written byte is upper-cased with upperCp1250 and
    // compared with the table name, so "Zivoty" and "zivoty" both match ZIVOTY.
    return word.size() == name.size() && std::equal(word.begin(), word.end(), name.begin(),
                                                    [](char a, char b) { return upperCp1250(a) == b; });
}

template <typename Table> auto findName(const Table& table, std::string_view word) {
    return std::find_if(table.begin(), table.end(),
                        [&](const auto& entry) { return namesMatch(word, entry.name); });
}

std::string builtInValue(Game& game, std::string_view word) {
    if (const auto it = findName(kStatValues, word); it != kStatValues.end())
        return number(game.state.character.*(it->stat));
    if (const auto it = findName(kPureValues, word); it != kPureValues.end())
        return number(statWithoutEquipment(game, it->stat));
    if (const auto it = findName(kOtherValues, word); it != kOtherValues.end()) return it->value(game);
    return "0";
}

std::string variableValue(Game& game, std::int32_t n) {
    // Variable n is stored at index n - 1; numbers outside 1..kVariableCount read as "0".
    if (n < 1 || n > kVariableCount) return "0";
    return number(game.state.world.variables[n - 1]);
}

// The reference whose name starts at `i`; `i` moves past it.
std::string namedValue(Game& game, std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    // The whole run of letters forms the name, so $ZIVOTYX is looked up as ZIVOTYX and yields "0",
    // not lives followed by X.
    while (i < text.size() && isAsciiLetter(text[i]))
        ++i;
    const std::string_view word = text.substr(start, i - start);
    if (!namesMatch(word, "RETEZEC")) return builtInValue(game, word);
    // Only RETEZEC takes a number. The digits after it pick a 1-based slot, and a slot outside
    // 1..kStringSlotCount gives empty text rather than "0".
    const std::int32_t slot = readDigitRun(text, i);
    if (slot < 1 || slot > kStringSlotCount) return {};
    return game.state.world.strings[slot - 1].str();
}

} // namespace

std::string substituteText(Game& game, std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t dollar = text.find('$', i);
        if (dollar == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, dollar - i));
        // A `$` followed by neither a digit nor a letter, or standing last, is copied unchanged.
        // "$$5" gives "$" and then variable 5, because the next search finds the second `$` again.
        i = dollar + 1;
        // The readers move i past what they consumed, so the next search starts right after the
        // reference.
        if (i < text.size() && isAsciiDigit(text[i]))
            out += variableValue(game, readDigitRun(text, i));
        else if (i < text.size() && isAsciiLetter(text[i]))
            out += namedValue(game, text, i);
        else
            out += '$';
    }
    return out;
}
