/*
 * Formats the character sheet printed by the `state` command. renderState writes the fixed figures
 * itself and hands each list to a helper. `line` drops any list that comes back empty, so only
 * things carried, known or set appear.
 */
#include "cli/StateReport.h"

#include "cli/CliText.h"
#include "engine/Game.h"

#include <algorithm>

namespace {

template <typename Record, std::size_t N>
std::string ownedList(const std::array<Record, N>& catalogue, std::int32_t count) {
    std::string list;
    // The count is clamped to 0..N, so a negative or too large catalogue count never reads outside
    // the array; only the first `count` entries are looked at.
    const auto used =
        static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(N)));
    for (std::size_t i = 0; i < used; ++i) {
        // Entries owned zero or fewer times are left out; the rest show their count, as in "name
        // ×2".
        if (catalogue[i].owned <= 0) continue;
        if (!list.empty()) list += ", ";
        list += terminalText(catalogue[i].name.view()) + " ×" + std::to_string(catalogue[i].owned);
    }
    return list;
}

template <typename Record, std::size_t N>
std::string knownList(const std::array<Record, N>& catalogue, std::int32_t count) {
    std::string list;
    const auto used =
        static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(N)));
    for (std::size_t i = 0; i < used; ++i) {
        if (!catalogue[i].known) continue;
        if (!list.empty()) list += ", ";
        list += terminalText(catalogue[i].name.view());
    }
    return list;
}

std::string objectList(const GameState& state) {
    std::string list;
    // Objects are not limited by a count; every entry of state.objects is checked.
    for (const ObjectEntry& object : state.objects) {
        if (object.count <= 0) continue;
        if (!list.empty()) list += ", ";
        list += terminalText(object.name.view()) + " ×" + std::to_string(object.count);
    }
    return list;
}

std::string variableList(const WorldRecord& world) {
    std::string list;
    // Slots are numbered from 1 in the output while the array starts at 0. A variable holding 0 is
    // not listed, so it looks the same as one that was never set.
    for (int n = 1; n <= kVariableCount; ++n) {
        if (world.variables[n - 1] == 0) continue;
        if (!list.empty()) list += ", ";
        list += std::to_string(n) + "=" + std::to_string(world.variables[n - 1]);
    }
    return list;
}

std::string stringList(const WorldRecord& world) {
    std::string list;
    for (int n = 1; n <= kStringSlotCount; ++n) {
        // Empty strings are skipped; the rest are quoted, as in 3="text".
        if (world.strings[n - 1].empty()) continue;
        if (!list.empty()) list += ", ";
        list += std::to_string(n) + "=\"" + terminalText(world.strings[n - 1].view()) + "\"";
    }
    return list;
}

std::string line(std::string_view label, const std::string& list) {
    return list.empty() ? std::string() : "  " + std::string(label) + ": " + list + "\n";
}

std::string heldName(std::string_view name) {
    // A weapon or armour with an empty name is shown as none held.
    return name.empty() ? "žádná" : terminalText(name);
}

} // namespace

std::string renderState(const Game& game) {
    const GameState& s = game.state;
    const CharacterRecord& c = s.character;
    const Catalogues& k = game.catalogues;
    // Starts with a blank line to part the report from the screen above it.
    std::string out = "\nPostava: " + terminalText(c.playerName.view()) + "\n";
    out += "  Životy " + std::to_string(c.lives) + "/" + std::to_string(c.maxLives) + ", Mana " +
           std::to_string(c.mana) + "/" + std::to_string(c.maxMana) + ", Síla " + std::to_string(c.strength) +
           ", Obratnost " + std::to_string(c.agility) + ", Rychlost " + std::to_string(c.speed) +
           ", Energie " + std::to_string(c.energy) + ", Akce " + std::to_string(c.actions) + "/" +
           std::to_string(c.maxActions) + "\n";
    out += "  Peníze " + std::to_string(c.money) + " " + terminalText(s.currencyName) + ", Zkušenosti " +
           std::to_string(c.experience) + "\n";
    out += "  Zbraň: " + heldName(c.currentWeapon.name.view()) +
           ", Zbroj: " + heldName(c.currentArmour.name.view()) + "\n";
    out += line("Zbraně", ownedList(k.weapons, k.weaponCount));
    out += line("Zbroje", ownedList(k.armours, k.armourCount));
    out += line("Předměty", ownedList(k.items, k.itemCount));
    out += line("Objekty", objectList(s));
    out += line("Kouzla", knownList(k.spells, k.spellCount));
    out += line("Útoky", knownList(k.attacks, k.attackCount));
    out += line("Proměnné", variableList(s.world));
    out += line("Řetězce", stringList(s.world));
    return out;
}
