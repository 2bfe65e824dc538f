/*
 * Defines the fixed binary layout of the weapon, armour, item, spell and attack catalogue entries
 * and of the dice, effect and condition parts they embed. Each record is plain data whose offsets
 * are pinned by static_asserts, with explicit padding arrays where gaps must exist, so a record
 * can be copied to and from saved bytes unchanged. The asserts imply that ShortString<N> takes N+1
 * bytes at byte alignment: WeaponRecord's name starts at 4 and its description at 105.
 */
#pragma once

#include "state/ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Catalogue entries and their parts. Saved positions store them byte for byte, so every offset is fixed.

struct DiceSpec {
    std::int32_t sides;
    std::int32_t count;
    std::int32_t modifier;
};

struct Effect {
    // Occupies offsets 0..100, so sign lands at 101, and the two padding bytes bring amount to the
    // 4-byte boundary at 104.
    ShortString<100> keyword;
    char sign;
    std::uint8_t padding101[2];
    std::int32_t amount;
    std::int32_t variable;
};

// One condition head `[...]`, also a condition of use of a catalogue entry.
// `operatorText` is the comparison operator ("operator" is reserved in C++).
struct Condition {
    std::int32_t loopStartTag;
    std::int32_t loopIterations;
    ShortString<50> subject;
    ShortString<50> operatorText;
    ShortString<50> operand;
    // The three flags fill 161..163, which puts statCode at 164 without explicit padding.
    bool operandIsVariable;
    bool isItemTest;
    bool isObjectTest;
    std::int32_t statCode;
    std::int32_t result;
    std::int32_t blockId;
};

inline constexpr int kMaxEffects = 5;
inline constexpr int kMaxConditionsOfUse = 5;
inline constexpr int kMaxCatalogueEntries = 100;

struct WeaponRecord {
    std::int32_t number;
    ShortString<100> name;
    ShortString<255> description;
    // The 255-character description ends at 360; three bytes bring dice to 364.
    std::uint8_t padding361[3];
    DiceSpec dice;
    std::int32_t damage;
    std::int32_t price;
    std::uint8_t bonusCount;
    std::uint8_t padding385[3];
    // Five 112-byte effects span 388..947, so owned starts at 948.
    Effect bonuses[kMaxEffects];
    // A 16-bit owned field, unlike ItemRecord's 32-bit one; the two padding bytes after it align
    // conditionCount at 952.
    std::int16_t owned;
    std::uint8_t padding950[2];
    std::int32_t conditionCount;
    // Five 176-byte conditions from 956 end at 1836, the asserted size.
    Condition conditions[kMaxConditionsOfUse];
};

struct ArmourRecord {
    std::int32_t number;
    ShortString<100> name;
    ShortString<255> description;
    std::uint8_t padding361[3];
    // The layout matches WeaponRecord up to 364. From there three ints take the place of the
    // 12-byte dice plus damage, so price and every later field sit 4 bytes earlier.
    std::int32_t defence;
    std::int32_t hardness;
    std::int32_t attackPenalty;
    std::int32_t price;
    std::uint8_t bonusCount;
    std::uint8_t padding381[3];
    Effect bonuses[kMaxEffects];
    std::int16_t owned;
    std::uint8_t padding946[2];
    std::int32_t conditionCount;
    Condition conditions[kMaxConditionsOfUse];
};

struct ItemRecord {
    std::int32_t number;
    ShortString<50> name;
    ShortString<250> description;
    // The 250-character description ends at 305; two bytes bring price to 308.
    std::uint8_t padding306[2];
    std::int32_t price;
    ShortString<10> usage;
    // effectCount sits at 323, directly before effects at 324, so no padding is needed here.
    std::uint8_t effectCount;
    Effect effects[kMaxEffects];
    std::int32_t owned;
    std::int32_t conditionCount;
    Condition conditions[kMaxConditionsOfUse];
};

struct SpellRecord {
    std::int32_t number;
    ShortString<50> name;
    ShortString<200> description;
    std::int32_t manaCost;
    std::uint8_t effectCount;
    std::uint8_t padding261[3];
    Effect effects[kMaxEffects];
    bool known;
    // Seven bytes put conditionCount at 832. Natural alignment alone would place it at 828, so
    // these bytes must stay for the stored layout.
    std::uint8_t padding825[7];
    std::int32_t conditionCount;
    Condition conditions[kMaxConditionsOfUse];
    DiceSpec enemyDice;
    std::int32_t enemyCountdown;
};

struct AttackRecord {
    std::int32_t number;
    ShortString<50> name;
    ShortString<200> description;
    ShortString<200> hitText;
    ShortString<200> missText;
    ShortString<200> noDamageText;
    // One byte after noDamageText, which ends at 858, brings energyCost to 860.
    std::uint8_t padding859;
    std::int32_t energyCost;
    std::int32_t manaCost;
    ShortString<200> attackFormula;
    ShortString<200> damageFormula;
    // effectCount at 1270 plus one padding byte puts effects at 1272. The hit and miss lists each
    // follow a count byte and three padding bytes.
    std::uint8_t effectCount;
    std::uint8_t padding1271;
    Effect effects[kMaxEffects];
    std::uint8_t hitEffectCount;
    std::uint8_t padding1833[3];
    Effect hitEffects[kMaxEffects];
    std::uint8_t missEffectCount;
    std::uint8_t padding2397[3];
    Effect missEffects[kMaxEffects];
    bool known;
    // As in SpellRecord, seven bytes instead of the three that alignment needs, putting
    // conditionCount at 2968.
    std::uint8_t padding2961[7];
    std::int32_t conditionCount;
    Condition conditions[kMaxConditionsOfUse];
};

// Each assert turns a changed field size, order or padding into a compile error instead of a
// silent shift in data read from saved positions.
static_assert(sizeof(DiceSpec) == 12 && offsetof(DiceSpec, count) == 4 && offsetof(DiceSpec, modifier) == 8);

static_assert(sizeof(Effect) == 112);
static_assert(offsetof(Effect, sign) == 101 && offsetof(Effect, amount) == 104 &&
              offsetof(Effect, variable) == 108);

static_assert(sizeof(Condition) == 176);
static_assert(offsetof(Condition, loopIterations) == 4 && offsetof(Condition, subject) == 8);
static_assert(offsetof(Condition, operatorText) == 59 && offsetof(Condition, operand) == 110);
static_assert(offsetof(Condition, operandIsVariable) == 161 && offsetof(Condition, isItemTest) == 162);
static_assert(offsetof(Condition, isObjectTest) == 163 && offsetof(Condition, statCode) == 164);
static_assert(offsetof(Condition, result) == 168 && offsetof(Condition, blockId) == 172);

static_assert(sizeof(WeaponRecord) == 1836);
static_assert(offsetof(WeaponRecord, name) == 4 && offsetof(WeaponRecord, description) == 105);
static_assert(offsetof(WeaponRecord, dice) == 364 && offsetof(WeaponRecord, damage) == 376);
static_assert(offsetof(WeaponRecord, price) == 380 && offsetof(WeaponRecord, bonusCount) == 384);
static_assert(offsetof(WeaponRecord, bonuses) == 388 && offsetof(WeaponRecord, owned) == 948);
static_assert(offsetof(WeaponRecord, conditionCount) == 952 && offsetof(WeaponRecord, conditions) == 956);

static_assert(sizeof(ArmourRecord) == 1832);
static_assert(offsetof(ArmourRecord, name) == 4 && offsetof(ArmourRecord, description) == 105);
static_assert(offsetof(ArmourRecord, defence) == 364 && offsetof(ArmourRecord, hardness) == 368);
static_assert(offsetof(ArmourRecord, attackPenalty) == 372 && offsetof(ArmourRecord, price) == 376);
static_assert(offsetof(ArmourRecord, bonusCount) == 380 && offsetof(ArmourRecord, bonuses) == 384);
static_assert(offsetof(ArmourRecord, owned) == 944 && offsetof(ArmourRecord, conditionCount) == 948);
static_assert(offsetof(ArmourRecord, conditions) == 952);

static_assert(sizeof(ItemRecord) == 1772);
static_assert(offsetof(ItemRecord, name) == 4 && offsetof(ItemRecord, description) == 55);
static_assert(offsetof(ItemRecord, price) == 308 && offsetof(ItemRecord, usage) == 312);
static_assert(offsetof(ItemRecord, effectCount) == 323 && offsetof(ItemRecord, effects) == 324);
static_assert(offsetof(ItemRecord, owned) == 884 && offsetof(ItemRecord, conditionCount) == 888);
static_assert(offsetof(ItemRecord, conditions) == 892);

static_assert(sizeof(SpellRecord) == 1732);
static_assert(offsetof(SpellRecord, name) == 4 && offsetof(SpellRecord, description) == 55);
static_assert(offsetof(SpellRecord, manaCost) == 256 && offsetof(SpellRecord, effectCount) == 260);
static_assert(offsetof(SpellRecord, effects) == 264 && offsetof(SpellRecord, known) == 824);
static_assert(offsetof(SpellRecord, conditionCount) == 832 && offsetof(SpellRecord, conditions) == 836);
// enemyDice follows the five conditions, at 836 + 880 = 1716.
static_assert(offsetof(SpellRecord, enemyDice) == 1716 && offsetof(SpellRecord, enemyCountdown) == 1728);

static_assert(sizeof(AttackRecord) == 3852);
static_assert(offsetof(AttackRecord, name) == 4 && offsetof(AttackRecord, description) == 55);
static_assert(offsetof(AttackRecord, hitText) == 256 && offsetof(AttackRecord, missText) == 457);
static_assert(offsetof(AttackRecord, noDamageText) == 658 && offsetof(AttackRecord, energyCost) == 860);
static_assert(offsetof(AttackRecord, manaCost) == 864 && offsetof(AttackRecord, attackFormula) == 868);
static_assert(offsetof(AttackRecord, damageFormula) == 1069 && offsetof(AttackRecord, effectCount) == 1270);
static_assert(offsetof(AttackRecord, effects) == 1272 && offsetof(AttackRecord, hitEffectCount) == 1832);
static_assert(offsetof(AttackRecord, hitEffects) == 1836 && offsetof(AttackRecord, missEffectCount) == 2396);
static_assert(offsetof(AttackRecord, missEffects) == 2400 && offsetof(AttackRecord, known) == 2960);
static_assert(offsetof(AttackRecord, conditionCount) == 2968 && offsetof(AttackRecord, conditions) == 2972);

// Standard layout makes offsetof well defined for these types, and trivial copyability allows
// copying them as raw bytes.
static_assert(std::is_standard_layout_v<WeaponRecord> && std::is_trivially_copyable_v<WeaponRecord>);
static_assert(std::is_standard_layout_v<ArmourRecord> && std::is_trivially_copyable_v<ArmourRecord>);
static_assert(std::is_standard_layout_v<ItemRecord> && std::is_trivially_copyable_v<ItemRecord>);
static_assert(std::is_standard_layout_v<SpellRecord> && std::is_trivially_copyable_v<SpellRecord>);
static_assert(std::is_standard_layout_v<AttackRecord> && std::is_trivially_copyable_v<AttackRecord>);
