/*
 * Tests applyBonus, which changes the character stat named by an effect's keyword by a signed
 * amount. The first test runs each case on a fresh game with nine stats set to 10. It compares the
 * whole character record byte for byte, so a change to any field other than the named one fails,
 * and it checks that no death screen opens. The second test checks that a lowered maximum leaves
 * current lives alone and that addition wraps at the 32-bit limit.
 */
#include "character/EquipmentBonus.h"
#include "engine/Game.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

struct BonusCase {
    const char* keyword;
    char sign;
    std::int32_t amount;
    std::int32_t CharacterRecord::*stat; // nullptr: nothing may change
    std::int32_t expected;
};

constexpr std::int32_t kStart = 10;

TEST(EquipmentBonusTest, ChangesTheStatItsKeywordNames) {
    // Only '+' and '-' act, and keywords match in lower case only. '+' with a negative amount
    // subtracts, so sila 10 + -2 gives 8, and energie 10 - 10 gives 0. The zivoty, mana and xp
    // keywords change nothing.
    const BonusCase cases[] = {
        {"maxzivoty", '+', 3, &CharacterRecord::maxLives, 13},
        {"maxmana", '-', 4, &CharacterRecord::maxMana, 6},
        {"sila", '+', -2, &CharacterRecord::strength, 8},
        {"obratnost", '-', 1, &CharacterRecord::agility, 9},
        {"rychlost", '+', 5, &CharacterRecord::speed, 15},
        {"energie", '-', 10, &CharacterRecord::energy, 0},
        {"sila", '=', 5, nullptr, 0},
        {"sila", '*', 5, nullptr, 0},
        {"SILA", '+', 5, nullptr, 0},
        {"zivoty", '+', 5, nullptr, 0}, // lives are no equipment bonus
        {"mana", '+', 5, nullptr, 0},
        {"xp", '+', 5, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        RecordingFrontend frontend;
        auto game = std::make_unique<Game>(frontend);
        CharacterRecord& ch = game->state.character;
        for (auto stat : {&CharacterRecord::maxLives, &CharacterRecord::maxMana, &CharacterRecord::strength,
                          &CharacterRecord::agility, &CharacterRecord::speed, &CharacterRecord::energy,
                          &CharacterRecord::lives, &CharacterRecord::mana, &CharacterRecord::experience})
            ch.*stat = kStart;
        CharacterRecord expected = ch;
        if (c.stat) expected.*(c.stat) = c.expected;

        Effect e{};
        e.keyword = c.keyword;
        e.sign = c.sign;
        e.amount = c.amount;
        applyBonus(*game, e);
        // memcmp covers every byte of the record, including fields the loop above never set.
        EXPECT_EQ(std::memcmp(&expected, &ch, sizeof ch), 0);
        EXPECT_EQ(frontend.deathScreens, 0);
    }
}

TEST(EquipmentBonusTest, NoClampFollowsAndOverflowWraps) {
    RecordingFrontend frontend;
    auto game = std::make_unique<Game>(frontend);
    CharacterRecord& ch = game->state.character;
    ch.lives = 20;
    ch.maxLives = 20;
    Effect e{};
    e.keyword = "maxzivoty";
    e.sign = '-';
    e.amount = 15;
    applyBonus(*game, e);
    EXPECT_EQ(ch.maxLives, 5);
    // No clamp follows the bonus: maxLives drops to 5 while lives stay at 20.
    EXPECT_EQ(ch.lives, 20);

    ch.strength = INT32_MAX;
    e.keyword = "sila";
    e.sign = '+';
    e.amount = 1;
    applyBonus(*game, e);
    // INT32_MAX + 1 wraps to INT32_MIN rather than stopping at the limit.
    EXPECT_EQ(ch.strength, INT32_MIN);
}

} // namespace
