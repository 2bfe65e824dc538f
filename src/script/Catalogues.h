/*
 * Fixed-size tables for the five catalogues, each paired with a count of positions in use, plus
 * the entries of the shop currently on screen.
 */
#pragma once

#include "state/CatalogueRecords.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kMaxShopEntries = 20;

struct ShopEntry {
    std::int32_t number = 0;
    std::string name;
    std::string description;
    std::string kind;
    std::int32_t price = 0;
};

struct Shop {
    std::array<ShopEntry, kMaxShopEntries> entries;
    // Number of entries in use, counted from index 0.
    std::int32_t entryCount = 0;
};

// The five catalogues (entries numbered from 1, stored from index 0) and the shop being shown.
struct Catalogues {
    std::array<WeaponRecord, kMaxCatalogueEntries> weapons{};
    std::array<ArmourRecord, kMaxCatalogueEntries> armours{};
    std::array<ItemRecord, kMaxCatalogueEntries> items{};
    std::array<SpellRecord, kMaxCatalogueEntries> spells{};
    std::array<AttackRecord, kMaxCatalogueEntries> attacks{};
    // Each count tells how many positions from index 0 hold loaded entries.
    std::int32_t weaponCount = 0;
    std::int32_t armourCount = 0;
    std::int32_t itemCount = 0;
    std::int32_t spellCount = 0;
    std::int32_t attackCount = 0;
    Shop currentShop;
};
