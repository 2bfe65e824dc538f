/*
 * Carries out the script commands that change what the character carries, holds and knows:
 * weapons, armour, items, objects, spells and special attacks. Each handler walks its tag's
 * parameters, looks up entries by number through a Catalogue of member pointers, changes a count,
 * the held piece or the known flag, and reports the change in a colour. An Equipment value couples
 * a catalogue with the character's held slot and its message texts, so weapons and armour share
 * one template each for removing one, removing all and changing. Held pieces carry stat bonuses,
 * which are taken off before a held piece is replaced and put on after. registerInventoryCommands
 * puts every handler at its fixed command number.
 */
#include "interpreter/InventoryCommands.h"

#include "character/EquipmentBonus.h"
#include "engine/Game.h"
#include "interpreter/Attributes.h"
#include "interpreter/CommandMessage.h"
#include "script/Text.h"
#include "state/Indexing.h"
#include "state/WrappingMath.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Two pointers-to-member into Catalogues, one to an entry array and one to its loaded count, so
// each template reaches any catalogue of game.catalogues without naming it.
template <typename Record> struct Catalogue {
    std::array<Record, kMaxCatalogueEntries> Catalogues::*entries;
    std::int32_t Catalogues::*count;
};

constexpr Catalogue<WeaponRecord> kWeapons{&Catalogues::weapons, &Catalogues::weaponCount};
constexpr Catalogue<ArmourRecord> kArmours{&Catalogues::armours, &Catalogues::armourCount};
constexpr Catalogue<ItemRecord> kItems{&Catalogues::items, &Catalogues::itemCount};
constexpr Catalogue<SpellRecord> kSpells{&Catalogues::spells, &Catalogues::spellCount};
constexpr Catalogue<AttackRecord> kAttacks{&Catalogues::attacks, &Catalogues::attackCount};

// Entry n of a catalogue; null beyond the entries loaded.
template <typename Record> Record* entry(Game& game, const Catalogue<Record>& catalogue, std::int32_t n) {
    // The loaded count, not the array size, bounds the lookup.
    return entryAt(game.catalogues.*catalogue.entries, game.catalogues.*catalogue.count, n);
}

// A count keeps the width it is stored in: weapon, armour and object counts are 16 bits and wrap there.
template <typename Count> Count added(Count count, std::int32_t v) {
    return static_cast<Count>(wrapping::add(count, v));
}

// Taking away never leaves a count below 0.
template <typename Count> Count takenAway(Count count, std::int32_t v) {
    // The difference is taken in 32 bits and clamped before narrowing: a count of 3 minus 5 gives
    // -2 and so 0, while minus -2 gives 5.
    const std::int32_t left = wrapping::sub(count, v);
    return left < 0 ? Count{0} : static_cast<Count>(left);
}

// "Získal jsi " followed by "<amount> x " when two or more are given.
std::string gainedPrefix(const std::string& amountText, std::int32_t amount) {
    // The raw parameter text is shown, not the converted number, and amounts of 1, 0 or below give
    // no amount at all: "3" gives "Získal jsi 3 x ".
    return cz("Získal jsi ") + (amount < 2 ? std::string() : amountText + " x ");
}

template <typename Record>
void gain(Game& game, const Params& params, const Catalogue<Record>& catalogue, std::string_view kind,
          std::string_view colour) {
    // Each parameter name is an entry number and its value the amount; unknown entries are skipped
    // without a report.
    for (const Param& p : params) {
        Record* record = entry(game, catalogue, toNumber(p.name));
        const std::int32_t v = toNumber(p.value);
        if (!record) continue;
        record->owned = added(record->owned, v);
        // The kind text ends in a blank, so the message reads prefix, kind, entry name and "!".
        report(game, gainedPrefix(p.value, v) + cz(kind) + record->name.str() + "!", colour);
    }
}

void gainWeapons(Game& game, RunContext&, const Params& params) {
    gain(game, params, kWeapons, "zbraň ", "aqua");
}
void gainArmours(Game& game, RunContext&, const Params& params) {
    gain(game, params, kArmours, "zbroj ", "white");
}
void gainItems(Game& game, RunContext&, const Params& params) {
    gain(game, params, kItems, "předmět ", "lime");
}

// Unlike gaining, taking items reports nothing.
void takeItems(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params) {
        ItemRecord* item = entry(game, kItems, toNumber(p.name));
        const std::int32_t v = toNumber(p.value);
        if (item) item->owned = takenAway(item->owned, v);
    }
}

// Object slots are a fixed array bounded by kObjectSlotCount, not by game.state.objectCount.
ObjectEntry* objectAt(Game& game, std::int32_t n) {
    return entryAt(game.state.objects, kObjectSlotCount, n);
}

void describeObject(ObjectEntry& object, const Params& params) {
    // The picture is emptied first, so describing without OBRAZEK drops an earlier picture, while
    // name, description, height and width keep their earlier values when not given.
    object.picture = "";
    for (const Param& p : params) {
        if (p.name == "JMENO")
            object.name = p.value;
        else if (p.name == "POPIS")
            object.description = p.value;
        else if (p.name == "OBRAZEK")
            object.picture = p.value;
        else if (p.name == "VYSKA")
            object.height = toNumber(p.value);
        else if (p.name == "SIRKA")
            object.width = toNumber(p.value);
    }
}

// The last numbered attribute names the object that is described; without one nothing happens.
void gainObject(Game& game, RunContext&, const Params& params) {
    ObjectEntry* object = nullptr;
    std::int32_t number = 0;
    std::int32_t amount = 0;
    const std::string* amountText = nullptr;
    // Every numeric parameter adds its amount to its slot, but only the last valid one is kept:
    // with "3=2 5=1" both slots grow and only slot 5 is described and reported.
    for (const Param& p : params) {
        const auto n = numericName(p.name);
        if (!n) continue;
        const std::int32_t v = toNumber(p.value);
        ObjectEntry* slot = objectAt(game, *n);
        if (!slot) continue;
        slot->count = added(slot->count, v);
        object = slot;
        number = *n;
        amount = v;
        amountText = &p.value;
    }
    if (!object) return;
    describeObject(*object, params);
    // The object count only grows to cover the described slot; it is never lowered here.
    game.state.objectCount = std::max(game.state.objectCount, number);
    report(game, gainedPrefix(*amountText, amount) + object->name.str() + "!", "silver");
}

// Names are converted straight to numbers here; no report is given and counts stop at 0.
void takeObjects(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params) {
        ObjectEntry* object = objectAt(game, toNumber(p.name));
        const std::int32_t v = toNumber(p.value);
        if (object) object->count = takenAway(object->count, v);
    }
}

// The held weapon or armour, and the texts of its commands (UTF-8).
template <typename Record> struct Equipment {
    Catalogue<Record> catalogue;
    // Pointer-to-member to the character's held copy of a record; its number field tells which
    // catalogue entry it came from.
    Record CharacterRecord::*held;
    // Message pieces: changedBefore, the old name, changedMiddle and the new name make the change
    // report; lostAll starts the report of removeAll.
    std::string_view lostAll;
    std::string_view changedBefore;
    std::string_view changedMiddle;
};

constexpr Equipment<WeaponRecord> kWeaponInHand{kWeapons, &CharacterRecord::currentWeapon,
                                                "Ztratil jsi všechny zbraně ", "Tvůj ", " se změnil na "};
constexpr Equipment<ArmourRecord> kArmourWorn{kArmours, &CharacterRecord::currentArmour,
                                              "Ztratil jsi všechny zbroje ", "Tvá ", " se změnila na "};

// Puts the bonuses of held equipment on the stats, or takes them off with "+" and "-" swapped.
template <typename Record> void applyBonuses(Game& game, const Record& held, bool takeOff) {
    // The stored bonus count is capped at the array size; a count of 0 or below applies nothing.
    const int count = std::min<int>(held.bonusCount, kMaxEffects);
    for (int i = 0; i < count; ++i) {
        // A copy is changed, so the held record keeps its own signs; signs other than "+" and "-"
        // are applied unchanged either way.
        Effect bonus = held.bonuses[i];
        if (takeOff && bonus.sign == '+')
            bonus.sign = '-';
        else if (takeOff && bonus.sign == '-')
            bonus.sign = '+';
        applyBonus(game, bonus);
    }
}

// What is held once the held piece is taken away: number 0, "Nic", "-", every value 0, no bonuses.
template <typename Record> Record nothingHeld() {
    Record record{};
    record.name = cz("Nic");
    record.description = "-";
    return record;
}

// One carried piece goes; only when none is carried does the held one go.
template <typename Record> void removeOne(Game& game, const Params& params, const Equipment<Record>& kind) {
    // The value, not the name, is the entry number.
    for (const Param& p : params) {
        const std::int32_t w = toNumber(p.value);
        Record* record = entry(game, kind.catalogue, w);
        if (!record) continue;
        Record& held = game.state.character.*kind.held;
        if (record->owned >= 1) {
            --record->owned;
        } else if (held.number == w) {
            applyBonuses(game, held, true);
            held = nothingHeld<Record>();
        } else {
            // Nothing removed means no report.
            continue;
        }
        report(game, cz("Ztratil jsi ") + record->name.str() + "!", "red");
    }
}

template <typename Record> void removeAll(Game& game, const Params& params, const Equipment<Record>& kind) {
    for (const Param& p : params) {
        Record* record = entry(game, kind.catalogue, toNumber(p.value));
        // Only the carried count is zeroed: the held piece and its bonuses stay, and entries
        // already at 0 give no report.
        if (!record || record->owned <= 0) continue;
        record->owned = 0;
        report(game, cz(kind.lostAll) + record->name.str() + cz(" v inventáři!"), "red");
    }
}

// Entry `name` becomes entry `value`: a carried piece if there is one, else the held one, bonuses and all.
template <typename Record> void change(Game& game, const Params& params, const Equipment<Record>& kind) {
    for (const Param& p : params) {
        // The name is the entry given up and the value the entry received.
        const std::int32_t a = toNumber(p.name);
        Record* from = entry(game, kind.catalogue, a);
        Record* to = entry(game, kind.catalogue, toNumber(p.value));
        if (!from || !to) continue;
        Record& held = game.state.character.*kind.held;
        if (from->owned >= 1) {
            --from->owned;
            // For carried pieces only the counts move, one from each, with the 16-bit wrap on the
            // receiving count.
            to->owned = added(to->owned, 1);
        } else if (held.number == a) {
            // The order matters: the old bonuses come off, the target's whole record is copied
            // into the held slot, then its bonuses go on; swapping the steps would take off the
            // wrong bonuses.
            applyBonuses(game, held, true);
            held = *to;
            applyBonuses(game, held, false);
        } else {
            continue;
        }
        report(game, cz(kind.changedBefore) + from->name.str() + cz(kind.changedMiddle) + to->name.str(),
               "aqua");
    }
}

void removeWeapon(Game& game, RunContext&, const Params& params) {
    removeOne(game, params, kWeaponInHand);
}
void removeArmour(Game& game, RunContext&, const Params& params) {
    removeOne(game, params, kArmourWorn);
}
void removeAllWeapons(Game& game, RunContext&, const Params& params) {
    removeAll(game, params, kWeaponInHand);
}
void removeAllArmours(Game& game, RunContext&, const Params& params) {
    removeAll(game, params, kArmourWorn);
}
void changeWeapon(Game& game, RunContext&, const Params& params) {
    change(game, params, kWeaponInHand);
}
void changeArmour(Game& game, RunContext&, const Params& params) {
    change(game, params, kArmourWorn);
}

template <typename Record> void carryNone(Game& game, const Catalogue<Record>& catalogue) {
    // Every array slot is zeroed, loaded or not; held pieces stay.
    for (Record& record : game.catalogues.*catalogue.entries)
        record.owned = 0;
}

void noWeapons(Game& game, RunContext&, const Params&) {
    carryNone(game, kWeapons);
}
void noArmours(Game& game, RunContext&, const Params&) {
    carryNone(game, kArmours);
}
void noItems(Game& game, RunContext&, const Params&) {
    carryNone(game, kItems);
}

void noObjects(Game& game, RunContext&, const Params&) {
    // Only counts are zeroed; descriptions and game.state.objectCount stay.
    for (ObjectEntry& object : game.state.objects)
        object.count = 0;
}

template <typename Record>
void learn(Game& game, const Params& params, const Catalogue<Record>& catalogue, std::string_view learnt,
           std::string_view forgotten) {
    for (const Param& p : params) {
        const bool learns = p.name == "UMIME";
        // Only UMIME and NEUMIME count; the value is the entry number.
        if (!learns && p.name != "NEUMIME") continue;
        Record* record = entry(game, catalogue, toNumber(p.value));
        if (!record) continue;
        // The report is given even when the entry was already known or unknown.
        report(game, cz(learns ? learnt : forgotten), learns ? "aqua" : "red");
        record->known = learns;
    }
}

void learnSpells(Game& game, RunContext&, const Params& params) {
    learn(game, params, kSpells, "Umíš nové kouzlo!", "Zapomněl jsi staré kouzlo!");
}

void learnAttacks(Game& game, RunContext&, const Params& params) {
    learn(game, params, kAttacks, "Umíš nový útok!", "Zapomněl jsi starý útok!");
}

} // namespace

// The table must have at least 86 entries; other indices are left as they are.
void registerInventoryCommands(CommandHandler* handlers) {
    handlers[6] = gainWeapons;
    handlers[7] = gainArmours;
    handlers[8] = gainItems;
    handlers[9] = gainObject;
    handlers[27] = learnSpells;
    handlers[28] = learnAttacks;
    handlers[30] = takeObjects;
    handlers[31] = takeItems;
    handlers[37] = changeWeapon;
    handlers[38] = changeArmour;
    handlers[39] = removeWeapon;
    handlers[40] = removeArmour;
    handlers[79] = removeAllArmours;
    handlers[80] = removeAllWeapons;
    handlers[82] = noWeapons;
    handlers[83] = noArmours;
    handlers[84] = noItems;
    handlers[85] = noObjects;
}
