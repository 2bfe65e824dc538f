#pragma once

#include <cstdint>

// Temporary additions to the character's values during a battle, changed only by battle effects.
// The two additions to the maxima (maxLivesBonus, maxManaBonus) live in GameState, beside the
// vitals rule that caps lives and mana with them.
struct BattleBonuses {
    std::int32_t attackBonus = 0;      // "#sila" = strength + attackBonus
    std::int32_t defenceBonus = 0;     // against every enemy attack
    std::int32_t nextRoundDefence = 0; // against the next enemy attack only
    std::int32_t nextAttackBonus = 0;  // added to the next positive attack of the player
    std::int32_t maxActionsBonus = 0;
    std::int32_t toughnessBonus = 0;
    std::int32_t damageBonus = 0; // "#poskozeni" = weapon damage + damageBonus
    std::int32_t speedBonus = 0;  // added to the energy refilled after every round
};
