/*
 * Changes character stats by keyword-named bonuses, and reads a stat as it would be without the
 * held weapon's and armour's bonuses. A bonus finds its stat through a table of keyword and
 * member-pointer pairs. statWithoutEquipment applies every equipment bonus with its sign inverted,
 * reads the stat, then applies them again as listed. So nothing may change the stat between the
 * two passes.
 */
#include "character/EquipmentBonus.h"

#include "engine/Game.h"
#include "state/WrappingMath.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

struct BonusTarget {
    std::string_view keyword;
    std::int32_t CharacterRecord::*stat;
};

// Each keyword names one int32 member of CharacterRecord. A keyword not listed here makes
// applyBonus return without touching anything.
constexpr std::array kBonusTargets{
    BonusTarget{"maxzivoty", &CharacterRecord::maxLives}, BonusTarget{"maxmana", &CharacterRecord::maxMana},
    BonusTarget{"sila", &CharacterRecord::strength},      BonusTarget{"obratnost", &CharacterRecord::agility},
    BonusTarget{"rychlost", &CharacterRecord::speed},     BonusTarget{"energie", &CharacterRecord::energy},
};

// The bonuses an entry really holds: the count byte comes from a file and may claim more than fit.
std::span<const Effect> listedBonuses(const Effect (&bonuses)[kMaxEffects], std::uint8_t count) {
    // A count above kMaxEffects is cut to kMaxEffects, so the span never reaches past the fixed
    // array.
    return {bonuses, std::min<std::size_t>(count, kMaxEffects)};
}

// Applies every bonus of the held weapon, then of the held armour; reversed swaps "+" and "-".
void applyEquipmentBonuses(Game& game, bool reversed) {
    const CharacterRecord& c = game.state.character;
    for (const auto bonuses : {listedBonuses(c.currentWeapon.bonuses, c.currentWeapon.bonusCount),
                               listedBonuses(c.currentArmour.bonuses, c.currentArmour.bonusCount)}) {
        for (Effect bonus : bonuses) {
            // Entries with any other sign are skipped here, so reversing cannot turn them into a
            // "+" or a "-".
            if (bonus.sign != '+' && bonus.sign != '-') continue;
            if (reversed) bonus.sign = bonus.sign == '+' ? '-' : '+';
            applyBonus(game, bonus);
        }
    }
}

} // namespace

void applyBonus(Game& game, const Effect& bonus) {
    const auto target = std::find_if(kBonusTargets.begin(), kBonusTargets.end(),
                                     [&](const BonusTarget& t) { return t.keyword == bonus.keyword.view(); });
    if (target == kBonusTargets.end()) return;
    std::int32_t& value = game.state.character.*(target->stat);
    if (bonus.sign == '+')
        value = wrapping::add(value, bonus.amount);
    else if (bonus.sign == '-')
        value = wrapping::sub(value, bonus.amount);
}

std::int32_t statWithoutEquipment(Game& game, std::int32_t CharacterRecord::*stat) {
    // The stat is read between the two passes, so the value lacks every "+" and "-" bonus of both
    // items; the second pass puts them back.
    applyEquipmentBonuses(game, true);
    const std::int32_t value = game.state.character.*stat;
    applyEquipmentBonuses(game, false);
    return value;
}
