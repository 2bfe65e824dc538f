/*
 * Maps tag names to command numbers and command numbers to handlers. Both tables are built once,
 * on first use, inside function-local statics. The keyword map comes from kKeywords, where several
 * names may share a number, and the handler array comes from the five register functions. A tag
 * name is first turned into its number, and the number then selects the handler; a number no group
 * registers yields a null handler, which the run skips.
 */
#include "interpreter/CommandTable.h"

#include "interpreter/CharacterCommands.h"
#include "interpreter/FlowCommands.h"
#include "interpreter/InventoryCommands.h"
#include "interpreter/TextCommands.h"
#include "interpreter/VariableCommands.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// In the order the names are compared; when several match, the last one wins. ZMENZBRAN and ZMENZBROJ
// stand twice, so 32 and 33 are never the result and have no command.
constexpr std::array<std::pair<std::string_view, int>, 93> kKeywords{{
    {"TEXT", 1},
    {"M", 2},
    {"MENU", 2},
    {"PROMENNA", 3},
    {"INFO", 4},
    {"SOUBOJ", 5},
    {"ZBRAN", 6},
    {"ZBROJ", 7},
    {"PREDMET", 8},
    {"OBJEKT", 9},
    {"OBCHOD", 10},
    {"PENIZE", 11},
    {"SAVE", 12},
    {"KONEC", 13},
    {"ZPET", 14},
    {"ZKUSENOSTI", 15},
    {"XP", 15},
    {"NAHODA", 16},
    {"ZIVOTY", 17},
    {"MANA", 18},
    {"MAXZIVOTY", 19},
    {"MAXMANA", 20},
    {"SILA", 21},
    {"OBRATNOST", 22},
    {"RYCHLOST", 23},
    {"ENERGIE", 24},
    {"OBRAZEK", 25},
    {"SMAZATINFO", 26},
    {"KOUZLO", 27},
    {"UTOK", 28},
    {"AKCE", 28},
    {"ZMENOTAZKU", 29},
    {"ODSTRANOBJEKT", 30},
    {"ODSTRANPREDMET", 31},
    {"ZMENZBRAN", 32},
    {"ZMENZBROJ", 33},
    {"ZVYSPROMENNOU", 34},
    {"SNIZPROMENNOU", 35},
    {"ZMENJMENO", 36},
    {"ZMENZBRAN", 37},
    {"ZMENZBROJ", 38},
    {"ODSTRANZBRAN", 39},
    {"ODSTRANZBROJ", 40},
    {"ZAPNIINFO", 41},
    {"VYPNIINFO", 42},
    {"POCETPREDMETU", 43},
    {"POCETOBJEKTU", 44},
    {"POCETZBRANI", 45},
    {"POCETZBROJI", 46},
    {"AUDIOSOUND", 47},
    {"AUDIOTRACK", 48},
    {"AUDIOSTREAM", 49},
    {"AUDIOSTOP", 50},
    {"AUDIOPAUSE", 51},
    {"AUDIOCONTINUE", 52},
    {"OBRAZEKVTEXTU", 53},
    {"PRODEJ", 54},
    {"ZAPNICISLALOKACI", 55},
    {"VYPNICISLALOKACI", 56},
    {"ULOZPOCATECNIVLASTNOSTI", 57},
    {"VYCHOZIBARVATEXTU", 58},
    {"VYCHOZIBARVAMENU", 59},
    {"VZOREC", 60},
    {"PREFIX", 61},
    {"SUFFIX", 62},
    {"ZAKAZPOSTAVUDOCASNE", 63},
    {"ZAKAZVYBAVENIDOCASNE", 64},
    {"ZAKAZPOSTAVU", 65},
    {"ZAKAZVYBAVENI", 66},
    {"POVOLPOSTAVU", 67},
    {"POVOLVYBAVENI", 68},
    {"POVOLPOSTAVUDOCASNE", 69},
    {"POVOLVYBAVENIDOCASNE", 70},
    {"VYPISUJPROMENNE", 71},
    {"NEVYPISUJPROMENNE", 72},
    {"SEZNAMPROMENNYCH", 73},
    {"RETEZEC", 74},
    {"CASOVAC", 75},
    {"PRESMERUJ", 76},
    {"SEZNAMPROMENNYCHSOUBOR", 77},
    {"NASTAVPROMENNE", 78},
    {"ODSTRANZBROJEALL", 79},
    {"ODSTRANZBRANEALL", 80},
    {"SROVNEJRETEZCE", 81},
    {"ZADNEZBRANE", 82},
    {"ZADNEZBROJE", 83},
    {"ZADNEPREDMETY", 84},
    {"ZADNEOBJEKTY", 85},
    {"TEXTOVEOKNO", 86},
    {"CYKLUS", 87},
    {"YPOZICE", 88},
    {"MAXAKCI", 89},
}};

// Value-initialised, so every slot stays null until a group fills it; a group registered later
// overwrites a slot an earlier one filled.
std::array<CommandHandler, kCommandCount> buildHandlers() {
    std::array<CommandHandler, kCommandCount> handlers{};
    registerTextCommands(handlers.data());
    registerFlowCommands(handlers.data());
    registerVariableCommands(handlers.data());
    registerCharacterCommands(handlers.data());
    registerInventoryCommands(handlers.data());
    return handlers;
}

} // namespace

int commandNumber(std::string_view tagName) {
    static const auto table = [] {
        std::unordered_map<std::string, int> map;
        // Inserted in array order, so a repeated name keeps its later number: ZMENZBRAN ends as
        // 37.
        for (const auto& [keyword, number] : kKeywords) map[std::string(keyword)] = number;
        return map;
    }();
    // The lookup is exact and case-sensitive: "menu" finds nothing unless the caller has
    // upper-cased it.
    const auto found = table.find(std::string(tagName));
    return found == table.end() ? 0 : found->second;
}

CommandHandler commandHandler(int number) {
    static const auto handlers = buildHandlers();
    // The index is guarded before reading, so 0, negatives and 90 or more give null.
    return number > 0 && number < kCommandCount ? handlers[number] : nullptr;
}
