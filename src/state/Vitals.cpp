/*
 * Keeps lives and mana within bounds: saveStartValues snapshots the six raisable stats, and
 * clampVitals caps both at their maxima plus the state's bonuses, ends the program on death unless
 * an end is already requested, and floors mana at 0.
 */
#include "state/Vitals.h"

#include "engine/Game.h"
#include "state/WrappingMath.h"

void saveStartValues(Game& game) {
    CharacterRecord& c = game.state.character;
    c.startStrength = c.strength;
    c.startAgility = c.agility;
    c.startMaxLives = c.maxLives;
    c.startMaxMana = c.maxMana;
    c.startSpeed = c.speed;
    c.startEnergy = c.energy;
}

void clampVitals(Game& game) {
    CharacterRecord& c = game.state.character;
    const std::int32_t manaLimit = wrapping::add(c.maxMana, game.state.maxManaBonus);
    if (c.mana > manaLimit) c.mana = manaLimit;
    const std::int32_t livesLimit = wrapping::add(c.maxLives, game.state.maxLivesBonus);
    if (c.lives > livesLimit) c.lives = livesLimit;
    if (c.lives <= 0 && !game.endRequested) {
        game.frontend.showDeathScreen();
        requestProgramEnd(game);
    }
    if (c.mana < 0) c.mana = 0;
}
