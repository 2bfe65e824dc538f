#pragma once

#include <cstdint>

struct Game;

// Fills the current shop with the offers of shop `n` in obchod.qtl, each with the name, price and a
// composed description taken from its catalogue entry. No file or no such shop: no offers.
void loadShop(Game& game, std::int32_t n);
