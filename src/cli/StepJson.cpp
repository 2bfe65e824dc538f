/*
 * Writes one `--json` step as a single JSON object. It holds the locations, the session's window
 * and error, whether the game ended, the countdown and menu question, then the screen and the full
 * state. Engine text goes through cp1250ToUtf8 before it reaches the writer. Catalogue entries and
 * script slots are keyed by their 1-based numbers. Values that are zero, empty, unowned or unknown
 * are left out, so a missing key stands for zero or none.
 */
#include "cli/StepJson.h"

#include "cli/CliText.h"
#include "cli/JsonWriter.h"
#include "engine/Game.h"
#include "script/Text.h"

#include <algorithm>

namespace {

// Absent values become JSON null rather than being dropped, so the key is always present.
void optionalField(JsonWriter& json, std::string_view name, const std::optional<std::string>& utf8) {
    json.key(name);
    if (utf8)
        json.string(*utf8);
    else
        json.null();
}

void writeScreen(JsonWriter& json, const Game& game) {
    const MainScreen& screen = game.screen;
    // These lists keep the engine's order and every entry, with its raw link number; text mode
    // instead sorts the column by top and walks the history backwards.
    json.key("texts").beginArray();
    for (const TextBlock& block : screen.textBlocks) {
        json.beginObject().field("text", cp1250ToUtf8(block.text)).field("link", block.target.link);
        json.field("colour", colourHex(block.colour)).field("top", block.top).endObject();
    }
    json.endArray().key("pictures").beginArray();
    for (const TextPicture& picture : screen.pictures) {
        json.beginObject()
            .field("file", cp1250ToUtf8(pictureName(picture.file)))
            .field("link", picture.target.link);
        json.field("left", picture.left).field("top", picture.top).endObject();
    }
    json.endArray().key("menu").beginArray();
    for (const MenuLabel& label : screen.menu)
        json.beginObject()
            .field("text", cp1250ToUtf8(label.caption))
            .field("link", label.target.link)
            .endObject();
    json.endArray().key("history").beginArray();
    for (const HistoryMessage& message : game.state.messages)
        json.beginObject()
            .field("text", cp1250ToUtf8(message.text))
            .field("colour", colourHex(message.colour))
            .endObject();
    json.endArray();
}

template <typename Record, std::size_t N>
void writeOwned(JsonWriter& json, std::string_view name, const std::array<Record, N>& catalogue,
                std::int32_t count) {
    json.key(name).beginObject();
    // Clamped to 0..N as in the text report; the result maps 1-based catalogue numbers to counts,
    // for example {"3": 2}.
    const auto used =
        static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(N)));
    for (std::size_t i = 0; i < used; ++i)
        if (catalogue[i].owned > 0) json.field(std::to_string(i + 1), catalogue[i].owned);
    json.endObject();
}

template <typename Record, std::size_t N>
void writeKnown(JsonWriter& json, std::string_view name, const std::array<Record, N>& catalogue,
                std::int32_t count) {
    json.key(name).beginArray();
    const auto used =
        static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(N)));
    // Known entries become a plain array of 1-based numbers.
    for (std::size_t i = 0; i < used; ++i)
        if (catalogue[i].known) json.number(static_cast<std::int64_t>(i) + 1);
    json.endArray();
}

void writeScriptValues(JsonWriter& json, const WorldRecord& world) {
    json.key("variables").beginObject();
    // Only nonzero variables and non-empty strings are written, keyed by slot number from 1.
    for (int n = 1; n <= kVariableCount; ++n)
        if (world.variables[n - 1] != 0) json.field(std::to_string(n), world.variables[n - 1]);
    json.endObject().key("strings").beginObject();
    for (int n = 1; n <= kStringSlotCount; ++n)
        if (!world.strings[n - 1].empty())
            json.field(std::to_string(n), cp1250ToUtf8(world.strings[n - 1].view()));
    json.endObject();
}

void writeCharacter(JsonWriter& json, const CharacterRecord& c) {
    json.field("name", cp1250ToUtf8(c.playerName.view()))
        .field("startName", cp1250ToUtf8(c.startName.view()));
    json.field("money", c.money).field("experience", c.experience);
    json.field("lives", c.lives)
        .field("maxLives", c.maxLives)
        .field("mana", c.mana)
        .field("maxMana", c.maxMana);
    json.field("strength", c.strength)
        .field("agility", c.agility)
        .field("speed", c.speed)
        .field("energy", c.energy);
    json.field("actions", c.actions).field("maxActions", c.maxActions);
    // Weapon and armour are written as numbers, not names.
    json.field("weapon", c.currentWeapon.number).field("armour", c.currentArmour.number);
}

void writeObjects(JsonWriter& json, const GameState& state) {
    json.key("objects").beginObject();
    for (std::size_t i = 0; i < state.objects.size(); ++i) {
        const ObjectEntry& object = state.objects[i];
        if (object.count <= 0) continue;
        // Keys are positions in state.objects, so skipped entries leave gaps, as in "1" and then
        // "4".
        json.key(std::to_string(i + 1)).beginObject();
        json.field("name", cp1250ToUtf8(object.name.view())).field("count", object.count).endObject();
    }
    json.endObject();
}

void writeState(JsonWriter& json, const Game& game) {
    const Catalogues& k = game.catalogues;
    json.key("state").beginObject();
    writeCharacter(json, game.state.character);
    writeScriptValues(json, game.state.world);
    writeOwned(json, "weapons", k.weapons, k.weaponCount);
    writeOwned(json, "armours", k.armours, k.armourCount);
    writeOwned(json, "items", k.items, k.itemCount);
    writeObjects(json, game.state);
    writeKnown(json, "spells", k.spells, k.spellCount);
    writeKnown(json, "attacks", k.attacks, k.attackCount);
    json.field("battleResult", game.state.battleResult).endObject();
}

} // namespace

std::string stepJson(const Game& game, const StepView& view) {
    const MainScreen& screen = game.screen;
    const WorldRecord& world = game.state.world;
    JsonWriter json;
    json.beginObject()
        .field("location", world.currentLocation)
        .field("previousLocation", world.previousLocation);
    // An empty window name means no window is open and becomes null.
    optionalField(json, "window", view.window.empty() ? std::nullopt : std::optional(view.window));
    json.key("ended").boolean(game.endRequested);
    optionalField(json, "error", view.error);
    json.key("countdown");
    // The countdown is a number only when its text is non-empty and parses as a whole number;
    // otherwise it is null.
    if (const auto seconds = parseWholeNumber(screen.countdownText); seconds && !screen.countdownText.empty())
        json.number(*seconds);
    else
        json.null();
    const std::string question = cp1250ToUtf8(world.menuQuestion.view());
    // The question is null whenever the menu is hidden, whatever the world record holds.
    optionalField(json, "question", screen.menuVisible ? std::optional(question) : std::nullopt);
    writeScreen(json, game);
    writeState(json, game);
    // This closes the outer object opened above; the helpers close their own nested objects, so
    // the order of the calls fixes the key order.
    return json.endObject().text();
}
