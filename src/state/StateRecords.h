/*
 * Lays out the records that are copied byte for byte: the world and character records, menu and
 * object entries, and the start record. Text fields are ShortStrings of N+1 bytes with no
 * alignment, so explicit padding and reserved arrays put each following int32 where the stored
 * layout has it. The static_asserts at the end pin sizes and offsets, so a changed field type or
 * order stops the build rather than shifting stored bytes.
 */
#pragma once

#include "state/CatalogueRecords.h"
#include "state/ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The records of the game state that saved positions store byte for byte, and the start record.

using Colour = std::int32_t; // $00BBGGRR

// 999 four-byte variables fill bytes 0 to 3995, which is why strings starts at 3996.
inline constexpr int kVariableCount = 999;
// Ten ShortString<100> slots of 101 bytes each take 1010 bytes, ending at 5006 where redirectName
// begins.
inline constexpr int kStringSlotCount = 10;
// Twenty 360-byte menu entries take 7200 bytes, from 5544 to 12744.
inline constexpr int kMaxMenuEntries = 20;
// Five pairs give Assignments its size: 4 + 5·4 + 5·4 = 44 bytes.
inline constexpr int kMaxAssignments = 5;
inline constexpr int kObjectSlotCount = 100;

// Variable assignments carried by a menu entry, text block or picture.
struct Assignments {
    std::int32_t assignmentCount;
    std::int32_t assignmentVariable[kMaxAssignments];
    std::int32_t assignmentValue[kMaxAssignments];
};

struct MenuEntry {
    std::int32_t link;
    ShortString<100> text;
    // text ends at 4 + 101 = 105, so three bytes bring colour to the aligned offset 108.
    std::uint8_t padding105[3];
    Colour colour;
    ShortString<100> redirect;
    ShortString<100> insertName;
    // insertName runs from 213 to 314; two bytes align assignments to 316, and 316 + 44 = 360.
    std::uint8_t padding314[2];
    Assignments assignments;
};

struct WorldRecord {
    std::int32_t variables[kVariableCount];
    ShortString<100> strings[kStringSlotCount];
    ShortString<100> redirectName;
    // redirectName ends at 5107; this single byte puts currentLocation at 5108.
    std::uint8_t padding5107;
    std::int32_t currentLocation;
    std::int32_t previousLocation;
    Colour defaultMenuColour;
    Colour defaultTextColour;
    Colour questionColour;
    ShortString<100> menuQuestion;
    ShortString<100> savedAudioFile;
    // savedAudioFile ends at 5330; two bytes align savedAudioMode to 5332.
    std::uint8_t padding5330[2];
    std::int32_t savedAudioMode;
    // The bool flags are one byte each (5336 and 5337), so the name after them starts at 5338 with
    // no padding.
    bool prefixEnabled;
    bool suffixEnabled;
    ShortString<100> savedPrefixName;
    ShortString<100> savedSuffixName;
    bool characterButtonEnabled;
    bool equipmentButtonEnabled;
    // The two button flags end at 5542; two bytes align menuEntries to 5544.
    std::uint8_t padding5542[2];
    MenuEntry menuEntries[kMaxMenuEntries];
    std::int32_t menuEntryCount;
    // 108 bytes with no named use here span from the entry count to savedGameTitle at 12856.
    std::uint8_t reserved12748[108];
    ShortString<100> savedGameTitle;
    ShortString<100> savedGameId;
    // savedGameId ends at 13058; two bytes align showLocationNumbers to 13060, and traceVariables
    // closes the record at 13068.
    std::uint8_t padding13058[2];
    std::int32_t showLocationNumbers;
    std::int32_t traceVariables;
};

// Experience prices (and their growth) of the six stats the character sheet can raise.
struct RaiseValues {
    // The field order differs from the start record's, which puts speed before energy;
    // startNewGame fills these in this order.
    std::int32_t maxLives;
    std::int32_t maxMana;
    std::int32_t strength;
    std::int32_t agility;
    std::int32_t energy;
    std::int32_t speed;
};

struct CharacterRecord {
    ShortString<100> playerName;
    ShortString<100> startName;
    // The two names take bytes 0 to 201; these 3998 bytes carry money to offset 4200.
    std::uint8_t reserved202[3998];
    std::int32_t money;
    std::int32_t experience;
    bool hitInBattle;
    // hitInBattle is one byte at 4208; three bytes align the next counter to 4212.
    std::uint8_t padding4209[3];
    std::int32_t spellsUsedInBattle;
    std::int32_t itemsUsedInBattle;
    std::int32_t strength;
    std::int32_t agility;
    std::int32_t lives;
    std::int32_t maxLives;
    std::int32_t mana;
    std::int32_t maxMana;
    std::int32_t speed;
    std::int32_t energy;
    std::int32_t actions;
    std::int32_t maxActions;
    std::int32_t startStrength;
    std::int32_t startAgility;
    std::int32_t startMaxLives;
    std::int32_t startMaxMana;
    std::int32_t startSpeed;
    std::int32_t startEnergy;
    std::int32_t battleEnergy;
    // By the offset checks, the weapon record takes 1836 bytes and the armour record 1832, ending
    // at 7956.
    WeaponRecord currentWeapon;
    ArmourRecord currentArmour;
    // Two 24-byte RaiseValues end the record at 7956 + 48 = 8004.
    RaiseValues raiseCost;
    RaiseValues raiseStep;
};

struct ObjectEntry {
    ShortString<50> name;
    ShortString<250> description;
    ShortString<50> picture;
    // The three names take 51, 251 and 51 bytes, ending at 353; three bytes align height to 356.
    std::uint8_t padding353[3];
    std::int32_t height;
    std::int32_t width;
    std::int16_t count;
    // count is two bytes at 364; two trailing bytes round the entry to 368.
    std::uint8_t padding366[2];
};

// Start value of one stat with its raise price and price growth, as the start record orders them.
struct SetupStat {
    std::int32_t start;
    std::int32_t raiseCost;
    std::int32_t raiseStep;
};

// The content of ./data/inicializace.qtl.
struct GameSetup {
    SetupStat lives;
    SetupStat mana;
    SetupStat strength;
    SetupStat agility;
    SetupStat speed;
    SetupStat energy;
    // Six 12-byte SetupStats end at 72. The strings that follow need no padding: gameId takes 32
    // bytes to 104, defaultName 31 to 135, askName one byte, title 31 from 136 to 167 and headline
    // 33 to 200, so money lands aligned at 200.
    ShortString<31> gameId;
    ShortString<30> defaultName;
    // Stored as one byte; readGameSetup turns any non-zero value into 1 before copying it into
    // this bool.
    bool askName;
    ShortString<30> title;
    ShortString<32> headline;
    std::int32_t money;
    // 32 bytes from 204 put experience at 236, and the record ends at 240.
    ShortString<31> currencyName;
    std::int32_t experience;
};

static_assert(sizeof(Assignments) == 44);
static_assert(offsetof(Assignments, assignmentVariable) == 4 && offsetof(Assignments, assignmentValue) == 24);

static_assert(sizeof(MenuEntry) == 360);
static_assert(offsetof(MenuEntry, text) == 4 && offsetof(MenuEntry, colour) == 108);
static_assert(offsetof(MenuEntry, redirect) == 112 && offsetof(MenuEntry, insertName) == 213);
static_assert(offsetof(MenuEntry, assignments) == 316);

static_assert(sizeof(WorldRecord) == 13068);
static_assert(offsetof(WorldRecord, strings) == 3996 && offsetof(WorldRecord, redirectName) == 5006);
static_assert(offsetof(WorldRecord, currentLocation) == 5108 &&
              offsetof(WorldRecord, previousLocation) == 5112);
static_assert(offsetof(WorldRecord, defaultMenuColour) == 5116 &&
              offsetof(WorldRecord, defaultTextColour) == 5120);
static_assert(offsetof(WorldRecord, questionColour) == 5124 && offsetof(WorldRecord, menuQuestion) == 5128);
static_assert(offsetof(WorldRecord, savedAudioFile) == 5229 && offsetof(WorldRecord, savedAudioMode) == 5332);
static_assert(offsetof(WorldRecord, prefixEnabled) == 5336 && offsetof(WorldRecord, suffixEnabled) == 5337);
static_assert(offsetof(WorldRecord, savedPrefixName) == 5338 &&
              offsetof(WorldRecord, savedSuffixName) == 5439);
static_assert(offsetof(WorldRecord, characterButtonEnabled) == 5540);
static_assert(offsetof(WorldRecord, equipmentButtonEnabled) == 5541);
static_assert(offsetof(WorldRecord, menuEntries) == 5544 && offsetof(WorldRecord, menuEntryCount) == 12744);
static_assert(offsetof(WorldRecord, reserved12748) == 12748 &&
              offsetof(WorldRecord, savedGameTitle) == 12856);
static_assert(offsetof(WorldRecord, savedGameId) == 12957 &&
              offsetof(WorldRecord, showLocationNumbers) == 13060);
static_assert(offsetof(WorldRecord, traceVariables) == 13064);

static_assert(sizeof(RaiseValues) == 24 && offsetof(RaiseValues, energy) == 16 &&
              offsetof(RaiseValues, speed) == 20);

static_assert(sizeof(CharacterRecord) == 8004);
static_assert(offsetof(CharacterRecord, startName) == 101 && offsetof(CharacterRecord, money) == 4200);
static_assert(offsetof(CharacterRecord, experience) == 4204 &&
              offsetof(CharacterRecord, hitInBattle) == 4208);
static_assert(offsetof(CharacterRecord, spellsUsedInBattle) == 4212);
static_assert(offsetof(CharacterRecord, itemsUsedInBattle) == 4216 &&
              offsetof(CharacterRecord, strength) == 4220);
static_assert(offsetof(CharacterRecord, agility) == 4224 && offsetof(CharacterRecord, lives) == 4228);
static_assert(offsetof(CharacterRecord, maxLives) == 4232 && offsetof(CharacterRecord, mana) == 4236);
static_assert(offsetof(CharacterRecord, maxMana) == 4240 && offsetof(CharacterRecord, speed) == 4244);
static_assert(offsetof(CharacterRecord, energy) == 4248 && offsetof(CharacterRecord, actions) == 4252);
static_assert(offsetof(CharacterRecord, maxActions) == 4256 &&
              offsetof(CharacterRecord, startStrength) == 4260);
static_assert(offsetof(CharacterRecord, startAgility) == 4264 &&
              offsetof(CharacterRecord, startMaxLives) == 4268);
static_assert(offsetof(CharacterRecord, startMaxMana) == 4272 &&
              offsetof(CharacterRecord, startSpeed) == 4276);
static_assert(offsetof(CharacterRecord, startEnergy) == 4280 &&
              offsetof(CharacterRecord, battleEnergy) == 4284);
static_assert(offsetof(CharacterRecord, currentWeapon) == 4288 &&
              offsetof(CharacterRecord, currentArmour) == 6124);
static_assert(offsetof(CharacterRecord, raiseCost) == 7956 && offsetof(CharacterRecord, raiseStep) == 7980);

static_assert(sizeof(ObjectEntry) == 368);
static_assert(offsetof(ObjectEntry, description) == 51 && offsetof(ObjectEntry, picture) == 302);
static_assert(offsetof(ObjectEntry, height) == 356 && offsetof(ObjectEntry, width) == 360);
static_assert(offsetof(ObjectEntry, count) == 364);

static_assert(sizeof(GameSetup) == 240);
static_assert(offsetof(GameSetup, mana) == 12 && offsetof(GameSetup, strength) == 24);
static_assert(offsetof(GameSetup, agility) == 36 && offsetof(GameSetup, speed) == 48);
static_assert(offsetof(GameSetup, energy) == 60 && offsetof(GameSetup, gameId) == 72);
static_assert(offsetof(GameSetup, defaultName) == 104 && offsetof(GameSetup, askName) == 135);
static_assert(offsetof(GameSetup, title) == 136 && offsetof(GameSetup, headline) == 167);
static_assert(offsetof(GameSetup, money) == 200 && offsetof(GameSetup, currencyName) == 204);
static_assert(offsetof(GameSetup, experience) == 236);

// These checks are what make memcpy of whole records and the offsetof checks above well-defined.
static_assert(std::is_standard_layout_v<WorldRecord> && std::is_trivially_copyable_v<WorldRecord>);
static_assert(std::is_standard_layout_v<CharacterRecord> && std::is_trivially_copyable_v<CharacterRecord>);
static_assert(std::is_standard_layout_v<ObjectEntry> && std::is_trivially_copyable_v<ObjectEntry>);
static_assert(std::is_standard_layout_v<GameSetup> && std::is_trivially_copyable_v<GameSetup>);
