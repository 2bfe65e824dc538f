/*
 * Implements the script commands that change the character: money, experience, lives, mana, the
 * stats and the player's name. Each handler walks the substituted attributes in written order,
 * treating PLUS, MINUS and JE as amounts. It reports a coloured message to the history around each
 * change. Lives, mana and the stats share two routines driven by tables of member pointers and
 * message texts; both routines check every amount first and call clampVitals once at the end.
 * registerCharacterCommands stores the handlers at their command numbers.
 */
#include "interpreter/CharacterCommands.h"

#include "engine/Game.h"
#include "interpreter/Attributes.h"
#include "interpreter/CommandMessage.h"
#include "script/Text.h"
#include "state/Vitals.h"
#include "state/WrappingMath.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A stat that PLUS raises, MINUS lowers and JE sets, with its messages (UTF-8) and their colour.
struct Stat {
    // A pointer to member, so one routine can change any stat of the character record.
    std::int32_t CharacterRecord::*field;
    std::string_view raised;
    std::string_view lowered;
    std::string_view setTo;
    std::string_view colour;
};

constexpr Stat kMaxLives{&CharacterRecord::maxLives, "Tvá maximální úroveň životů se zvýšila o  ",
                         "Tvá maximální úroveň životů se snížila o  ", "Tvá maximální úroveň životů je ",
                         "lime"};
constexpr Stat kMaxMana{&CharacterRecord::maxMana, "Tvá maximální úroveň many se zvýšila o  ",
                        "Tvá maximální úroveň many se snížila o  ", "Tvá maximální úroveň many je  ", "blue"};
constexpr Stat kStrength{&CharacterRecord::strength, "Tvá síla se zvýšila o  ", "Tvá síla se snížila o  ",
                         "Tvá síla je ", "lime"};
constexpr Stat kAgility{&CharacterRecord::agility, "Tvá obratnost se zvýšila o  ",
                        "Tvá obratnost se snížila o  ", "Tvá obratnost je ", "white"};
constexpr Stat kSpeed{&CharacterRecord::speed, "Tvá rychlost se zvýšila o  ", "Tvá rychlost se snížila o  ",
                      "Tvá rychlost je ", "aqua"};
constexpr Stat kEnergy{&CharacterRecord::energy, "Tvá energie se zvýšila o  ", "Tvá energie se snížila o ",
                       "Tvá energie je ", "fuchsia"};
constexpr Stat kMaxActions{&CharacterRecord::maxActions, "Tvá maximální počet akcí za tah se zvýšil o  ",
                           "Tvá maximální počet akcí za tah se snížil o  ",
                           "Tvůj maximální počet akcí za tah je ", "aqua"};

// Lives or mana: the current value, its maximum, the word of the messages and their colour.
struct Vital {
    // The current value and its ceiling; the ceiling is read only to word the PLUS message.
    std::int32_t CharacterRecord::*field;
    std::int32_t CharacterRecord::*maximum;
    std::string_view unit;
    std::string_view colour;
};

constexpr Vital kLives{&CharacterRecord::lives, &CharacterRecord::maxLives, " životů!", "red"};
constexpr Vital kMana{&CharacterRecord::mana, &CharacterRecord::maxMana, " many!", "aqua"};

// Money has no JE and no pre-check: each PLUS or MINUS acts as it is read, and other attribute
// names are ignored.
void changeMoney(Game& game, RunContext&, const Params& params) {
    std::int32_t& money = game.state.character.money;
    for (const Param& p : params) {
        if (p.name == "PLUS") {
            const std::int32_t v = toNumber(p.value);
            // The message repeats the attribute text as written, not the parsed number, and is
            // added before the change.
            report(game, cz("Získal jsi ") + p.value + " " + game.state.currencyName, "yellow");
            money = wrapping::add(money, v);
        } else if (p.name == "MINUS") {
            const std::int32_t v = toNumber(p.value);
            // v < money chooses the wording: with 30 money, MINUS 50 reports that all money is
            // lost.
            report(game,
                   v < money ? cz("Ztratil jsi ") + p.value + " " + game.state.currencyName
                             : cz("Ztratil jsi veškeré peníze!"),
                   "red");
            // Money is held at 0 from below: 30 - 50 gives -20, and max turns it into 0.
            money = std::max<std::int32_t>(wrapping::sub(money, v), 0);
        }
    }
}

// Unlike money, experience is not held at 0, and each message is added after the change.
void changeExperience(Game& game, RunContext&, const Params& params) {
    std::int32_t& experience = game.state.character.experience;
    for (const Param& p : params) {
        if (p.name == "PLUS") {
            experience = wrapping::add(experience, toNumber(p.value));
            report(game, cz("Získal jsi ") + p.value + cz(" zkušenostních bodů!"), "aqua");
        } else if (p.name == "MINUS") {
            experience = wrapping::sub(experience, toNumber(p.value));
            report(game, cz("Ztratil jsi ") + p.value + cz(" zkušenostních bodů!"), "red");
        }
    }
}

// JE counts as an amount here, but only lives, mana and the stats act on it.
bool isAmount(const Param& p) {
    return p.name == "PLUS" || p.name == "MINUS" || p.name == "JE";
}

// Every amount is read before the first one acts: a tag that failed half-way would skip the vitals rule
// and could leave the character at 0 lives without the death screen.
void checkAmounts(const Params& params) {
    for (const Param& p : params)
        if (isAmount(p)) toNumber(p.value);
}

// The message is built before the change; the vitals rule runs once, after the last attribute.
void changeVital(Game& game, const Params& params, const Vital& vital) {
    checkAmounts(params);
    CharacterRecord& c = game.state.character;
    std::int32_t& value = c.*vital.field;
    for (const Param& p : params) {
        if (!isAmount(p)) continue;
        const std::int32_t v = toNumber(p.value);
        if (p.name == "PLUS") {
            const std::int32_t maximum = c.*vital.maximum;
            // Summed in 64 bits so a large amount cannot overflow the comparison. With 8 of 10
            // lives, PLUS 5 reports 2 restored, sets lives to 13 and leaves the rest to
            // clampVitals.
            const bool overMaximum = std::int64_t{value} + v > maximum;
            const std::string restored =
                overMaximum ? std::to_string(wrapping::sub(maximum, value)) : p.value;
            report(game, cz("Obnovil sis ") + restored + cz(vital.unit), vital.colour);
            value = wrapping::add(value, v);
        } else if (p.name == "MINUS") {
            report(game, cz("Ztratil jsi ") + p.value + cz(vital.unit), vital.colour);
            value = wrapping::sub(value, v);
        } else {
            report(game, cz("Máš ") + p.value + cz(vital.unit), vital.colour);
            // JE replaces the value outright; a later attribute in the same tag acts on the new
            // value.
            value = v;
        }
    }
    clampVitals(game);
}

// Works in the same order as changeVital. The vitals rule runs here too, since MAXZIVOTY and
// MAXMANA change the ceilings of lives and mana.
void changeStat(Game& game, const Params& params, const Stat& stat) {
    checkAmounts(params);
    std::int32_t& value = game.state.character.*stat.field;
    for (const Param& p : params) {
        if (!isAmount(p)) continue;
        const std::int32_t v = toNumber(p.value);
        if (p.name == "PLUS") {
            report(game, cz(stat.raised) + p.value, stat.colour);
            value = wrapping::add(value, v);
        } else if (p.name == "MINUS") {
            report(game, cz(stat.lowered) + p.value, stat.colour);
            value = wrapping::sub(value, v);
        } else {
            report(game, cz(stat.setTo) + p.value, stat.colour);
            value = v;
        }
    }
    clampVitals(game);
}

void changeLives(Game& game, RunContext&, const Params& params) {
    changeVital(game, params, kLives);
}
void changeMana(Game& game, RunContext&, const Params& params) {
    changeVital(game, params, kMana);
}
void changeMaxLives(Game& game, RunContext&, const Params& params) {
    changeStat(game, params, kMaxLives);
}
void changeMaxMana(Game& game, RunContext&, const Params& params) {
    changeStat(game, params, kMaxMana);
}
void changeStrength(Game& game, RunContext&, const Params& params) {
    changeStat(game, params, kStrength);
}
void changeAgility(Game& game, RunContext&, const Params& params) {
    changeStat(game, params, kAgility);
}
void changeSpeed(Game& game, RunContext&, const Params& params) {
    changeStat(game, params, kSpeed);
}
void changeEnergy(Game& game, RunContext&, const Params& params) {
    changeStat(game, params, kEnergy);
}
void changeMaxActions(Game& game, RunContext&, const Params& params) {
    changeStat(game, params, kMaxActions);
}

void keepStartValues(Game& game, RunContext&, const Params&) {
    saveStartValues(game);
}

void changeName(Game& game, RunContext&, const Params& params) {
    // Either name sets the player name; when both appear, the last one written wins.
    for (const Param& p : params)
        if (p.name == "TEXT" || p.name == "JMENO") game.state.character.playerName = p.value;
}

} // namespace

// Each index is the command number of its tag names in CommandTable.cpp, e.g. 11 for PENIZE and 89
// for MAXAKCI, so the table must hold at least kCommandCount entries.
void registerCharacterCommands(CommandHandler* handlers) {
    handlers[11] = changeMoney;
    handlers[15] = changeExperience;
    handlers[17] = changeLives;
    handlers[18] = changeMana;
    handlers[19] = changeMaxLives;
    handlers[20] = changeMaxMana;
    handlers[21] = changeStrength;
    handlers[22] = changeAgility;
    handlers[23] = changeSpeed;
    handlers[24] = changeEnergy;
    handlers[36] = changeName;
    handlers[57] = keepStartValues;
    handlers[89] = changeMaxActions;
}
