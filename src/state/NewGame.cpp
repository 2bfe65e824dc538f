/*
 * Builds a new game from the binary start record. readGameSetup copies the record's bytes into a
 * GameSetup, first forcing the ask-name byte to 0 or 1, then unscrambles the game identifier.
 * startNewGame fills the world and character records from the setup, snapshots the start stats,
 * and loads the constants and then each catalogue after zeroing its count. resetScriptLibraries
 * separately empties the libraries and constants of the previous game.
 */
#include "state/NewGame.h"

#include "engine/Game.h"
#include "script/CatalogueLoader.h"
#include "script/Constants.h"
#include "script/Text.h"
#include "state/Vitals.h"

#include <cstddef>
#include <cstring>
#include <fstream>

std::optional<GameSetup> readGameSetup(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char bytes[sizeof(GameSetup)];
    // A file shorter than the record gives nothing; bytes past the first 240 are never read.
    if (!in.read(bytes, sizeof bytes)) return std::nullopt;
    // Any non-zero byte means "ask"; a bool must not hold another value.
    char& askName = bytes[offsetof(GameSetup, askName)];
    askName = askName != 0 ? 1 : 0;
    GameSetup setup;
    std::memcpy(&setup, bytes, sizeof setup);
    std::string id = setup.gameId.str();
    if (!id.empty()) id.pop_back();
    for (char& c : id)
        c = static_cast<char>((static_cast<unsigned char>(c) - kGameIdShift) & 0xFF);
    setup.gameId = id;
    return setup;
}

void resetScriptLibraries(Game& game) {
    game.script.libraries.clear();
    game.script.constants.clear();
    game.script.prefixLibrary = nullptr;
    game.script.suffixLibrary = nullptr;
}

void startNewGame(Game& game) {
    GameState& s = game.state;
    WorldRecord& world = s.world;
    CharacterRecord& c = s.character;
    const GameSetup& setup = game.setup;

    world.characterButtonEnabled = true;
    world.equipmentButtonEnabled = true;
    s.infoEnabled = true;
    s.pendingLocation = 1;
    s.currencyName = cz("stříbrných");
    std::fill(std::begin(world.variables), std::end(world.variables), 0);
    // When the name is to be asked, playerName keeps whatever it already holds.
    if (!setup.askName) c.playerName = setup.defaultName.view();
    c.startName = c.playerName.view();

    c.experience = setup.experience;
    c.money = setup.money;
    c.strength = setup.strength.start;
    c.agility = setup.agility.start;
    c.speed = setup.speed.start;
    c.energy = setup.energy.start;
    c.lives = c.maxLives = setup.lives.start;
    c.mana = c.maxMana = setup.mana.start;
    c.maxActions = 1;
    // Must follow the stat assignments above, since it copies them into the start fields.
    saveStartValues(game);

    // RaiseValues puts energy before speed, unlike the start record, so each list follows the
    // struct's order rather than the setup's.
    c.raiseCost = {setup.lives.raiseCost,   setup.mana.raiseCost,   setup.strength.raiseCost,
                   setup.agility.raiseCost, setup.energy.raiseCost, setup.speed.raiseCost};
    c.raiseStep = {setup.lives.raiseStep,   setup.mana.raiseStep,   setup.strength.raiseStep,
                   setup.agility.raiseStep, setup.energy.raiseStep, setup.speed.raiseStep};

    world.savedGameTitle = setup.title.view();
    world.savedGameId = setup.gameId.view();
    s.currencyName = setup.currencyName.str();

    world.menuEntryCount = 0;
    world.currentLocation = 1;
    world.defaultMenuColour = kWhite;
    world.defaultTextColour = kWhite;
    world.questionColour = kWhite;
    world.menuQuestion = cz("Co uděláš?");
    world.showLocationNumbers = 0;
    world.traceVariables = 0;

    loadConstants(game);
    Catalogues& catalogues = game.catalogues;
    // Each count is zeroed just before its loader runs.
    catalogues.weaponCount = 0;
    loadWeapons(game);
    catalogues.armourCount = 0;
    loadArmours(game);
    catalogues.itemCount = 0;
    loadItems(game);
    catalogues.spellCount = 0;
    loadSpells(game);
    catalogues.attackCount = 0;
    loadAttacks(game);
    // Every spell and attack starts unknown, however the loaders left these flags.
    for (SpellRecord& spell : catalogues.spells)
        spell.known = false;
    for (AttackRecord& attack : catalogues.attacks)
        attack.known = false;
    // Copies as stored, their bonuses not applied: the start values are exactly those of the start record.
    c.currentArmour = catalogues.armours[0];
    c.currentWeapon = catalogues.weapons[0];
}
