/*
 * Cuts one numbered location out of the current source, wraps it in the insert, prefix and suffix
 * library texts, and scans the result into the ScriptStore's tag list. loadLocation first resets
 * the condition state and the prefix and suffix flags, and prepares the main source on first use.
 * It then runs cutLocation, decorate and scanLocation in that order. scanLocation keeps a stack of
 * the open bracket conditions, and parseTag copies that stack into each tag it records.
 */
#include "script/LocationParser.h"

#include "engine/Errors.h"
#include "engine/Game.h"
#include "script/ConditionParser.h"
#include "script/Constants.h"
#include "script/DataFiles.h"
#include "script/Libraries.h"
#include "script/LocationSource.h"
#include "script/Text.h"
#include "state/WrappingMath.h"

#include <algorithm>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

void prepareMainSource(Game& game) {
    const auto path = openScriptFile(game, "data");
    if (!path) throw FatalScriptError(cz("Nenalezen soubor s lokacemi data.qtl – hru nelze spustit!"));
    std::string text = readScriptText(*path);
    deleteTempCopy(game, "data");
    // Libraries go in before the constants are applied, so the constants also replace text inside
    // the included library texts.
    includeLibraries(game, text);
    applyConstants(game.script, text);
    game.script.mainSource = indexLocationSource(std::move(text));
    game.script.source = game.script.mainSource;
    game.script.sourceLoaded = true;
}

std::string marker(std::int32_t n) {
    return "<" + std::to_string(n) + ">";
}

std::string cutLocation(const LocationSource& source, std::int32_t n) {
    const auto start = source.markers.find(n);
    if (start == source.markers.end()) throw FatalScriptError(cz("Nenalezeno lokace ") + marker(n));
    // A location runs up to the marker of n + 1. For n = 5 that is from "<5>" to just before
    // "<6>", or to the end of the text when there is no "<6>".
    const auto next = source.markers.find(wrapping::add(n, 1));
    if (next == source.markers.end()) return source.text.substr(start->second);
    if (next->second < start->second) throw FatalScriptError(cz("Chybné pořadí lokací!"));
    return source.text.substr(start->second, next->second - start->second);
}

std::string decorate(Game& game, std::string location) {
    ScriptStore& store = game.script;
    const WorldRecord& world = game.state.world;
    std::string text;
    // The insert library comes first, then the prefix, the location and the suffix. The prefix and
    // suffix are used only when the store has them, the world enables them and the location did
    // not switch them off.
    if (!game.state.pendingInsertName.empty()) {
        if (const TMyPlugin* inserted = obtainLibrary(game, game.state.pendingInsertName))
            text = inserted->text;
    }
    if (store.prefixLibrary && world.prefixEnabled && !store.noPrefix) text += store.prefixLibrary->text;
    text += location;
    if (store.suffixLibrary && world.suffixEnabled && !store.noSuffix) text += store.suffixLibrary->text;
    return text;
}

void scanLocation(ScriptStore& store, std::string_view text) {
    bool inHead = false;
    // The last character is never examined, which keeps text[i + 1] in range; a '[' or '<'
    // standing at the very end is not read.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        // While inside a "[...]" condition head, a '<' is not taken as a tag.
        if (c == ']') {
            inHead = false;
        } else if (c == '[') {
            inHead = true;
            if (text[i + 1] == '/') {
                // A "[/" closes one level, but the depth never drops below zero.
                if (store.conditionDepth > 0) --store.conditionDepth;
            } else {
                ++store.conditionDepth;
                // Levels deeper than kMaxConditionDepth are still counted, so later closers stay
                // matched, but their conditions are not stored.
                if (store.conditionDepth <= kMaxConditionDepth)
                    store.conditionStack[store.conditionDepth - 1] = parseCondition(store, text, i + 1);
            }
        } else if (c == '<' && !inHead) {
            parseTag(store, text, i);
        }
    }
}

} // namespace

void loadLocation(Game& game, std::int32_t n) {
    ScriptStore& store = game.script;
    // The reset keeps unbalanced brackets of an earlier location from carrying over into this one.
    store.conditionStack = {};
    store.conditionDepth = 0;
    store.noPrefix = store.noSuffix = false;
    if (!store.sourceLoaded || !store.source) prepareMainSource(game);

    std::string location = cutLocation(*store.source, n);
    // Only the cut location is searched for these flags, not the library texts. They are set here
    // because decorate reads them next.
    store.noPrefix = location.find("#noprefix;") != std::string::npos;
    store.noSuffix = location.find("#nosuffix;") != std::string::npos;
    scanLocation(store, decorate(game, std::move(location)));
}

void parseTag(ScriptStore& store, std::string_view text, std::size_t position) {
    const std::size_t close = text.find('>', position + 1);
    if (close == std::string_view::npos) return; // never closed: not a tag
    // The view includes the closing '>', so the loops below stop at '>' rather than at the end.
    const std::string_view tag = text.substr(position + 1, close - position);

    // All digits, as in "<12>", marks a location and is not recorded. "<>" is skipped the same
    // way, since its view is only '>'.
    if (std::all_of(tag.begin(), tag.end(), [](char c) { return isAsciiDigit(c) || c == '>'; })) return;
    // Once kMaxTags tags are recorded, further tags are dropped.
    if (static_cast<int>(store.tags.size()) >= kMaxTags) return;

    TagEntry entry;
    std::size_t i = 0;
    // The name is the leading ASCII letters, upper-cased, so "<text obsah=...>" gives TEXT.
    while (i < tag.size() && isAsciiLetter(tag[i]))
        entry.tag.name += upperCp1250(tag[i++]);

    while (i < tag.size() && tag[i] != '>') {
        // Steps over the character that ended the name, or the closing quote of the previous
        // value.
        ++i;
        while (i < tag.size() && isBlank(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] == '>') break;
        Param param;
        // The parameter name keeps only letters, upper-cased, and digits; any other character is
        // dropped.
        while (i < tag.size() && tag[i] != '=' && tag[i] != '>') {
            if (isAsciiLetter(tag[i]))
                param.name += upperCp1250(tag[i]);
            else if (isAsciiDigit(tag[i]))
                param.name += tag[i];
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') break; // no '=': the attribute and the rest are dropped
        // The opening quote is searched from the '=' onward, so characters between them are
        // ignored.
        const std::size_t open = tag.find('"', i);
        if (open == std::string_view::npos) break;
        const std::size_t end = tag.find('"', open + 1);
        if (end == std::string_view::npos) break; // no closing quote
        param.value = std::string(tag.substr(open + 1, end - open - 1));
        // Parameters beyond kMaxParams are still read past, but not kept.
        if (static_cast<int>(entry.tag.params.size()) < kMaxParams)
            entry.tag.params.push_back(std::move(param));
        i = end;
    }

    // The tag records the conditions open at this point, up to kMaxConditionDepth of them,
    // outermost first.
    entry.conditionCount = std::min(store.conditionDepth, kMaxConditionDepth);
    std::copy_n(store.conditionStack.begin(), entry.conditionCount, entry.conditions.begin());
    store.tags.push_back(std::move(entry));
}
