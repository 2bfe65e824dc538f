#include "script/Libraries.h"

#include "engine/Game.h"
#include "script/Constants.h"
#include "script/DataFiles.h"
#include "script/LocationSource.h"
#include "script/Text.h"

#include <algorithm>

namespace {

constexpr std::string_view kDirective = "#knihovna_";

std::string missingLibraryTag(std::string_view name) {
    return "<text obsah=\"" + cz("Nenalezena knihovna ") + std::string(name) + " !!!!\">";
}

// Replaces every occurrence of `pattern`, compared ignoring case, by `replacement`, and also the span
// [firstBegin, firstEnd) of the directive that named it, which may be written differently. Returns the
// position right after the replacement of that directive.
std::size_t replaceDirective(std::string& text, std::size_t firstBegin, std::size_t firstEnd,
                             const std::string& pattern, const std::string& replacement) {
    const std::string upperText = upperCp1250(text);
    const std::string upperPattern = upperCp1250(pattern);
    std::string out;
    out.reserve(text.size() + replacement.size());
    std::size_t resumeAt = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t found = upperText.find(upperPattern, from);
        const bool atFirst = from <= firstBegin && firstBegin <= found;
        const std::size_t at = atFirst ? firstBegin : found;
        if (at == std::string::npos) break;
        out.append(text, from, at - from);
        out += replacement;
        from = at + (atFirst ? firstEnd - firstBegin : pattern.size());
        if (atFirst) {
            resumeAt = out.size();
            firstBegin = std::string::npos;
        }
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
    return resumeAt;
}

std::string removeDirectiveWords(std::string_view span) {
    std::string name(span);
    const std::string upperDirective = upperAscii(kDirective);
    for (std::size_t at = upperAscii(name).find(upperDirective); at != std::string::npos;
         at = upperAscii(name).find(upperDirective))
        name.erase(at, kDirective.size());
    return std::string(trim(name));
}

} // namespace

const TMyPlugin* findLibrary(const ScriptStore& store, std::string_view name) {
    for (auto it = store.libraries.rbegin(); it != store.libraries.rend(); ++it)
        if ((*it)->name == name) return it->get();
    return nullptr;
}

const TMyPlugin* loadLibrary(Game& game, std::string_view name) {
    auto& preparing = game.script.librariesInPreparation;
    if (std::find(preparing.begin(), preparing.end(), name) != preparing.end()) return nullptr;
    const auto path = openLibraryFile(game, name);
    if (!path) return nullptr;
    std::string text;
    for (const auto& line : readScriptLines(*path))
        text += line;
    deleteTempCopy(game, name);

    applyConstants(game.script, text);
    if (text.find(kDirective) != std::string::npos) {
        preparing.emplace_back(name);
        includeLibraries(game, text);
        preparing.pop_back();
    }
    game.script.libraries.push_back(
        std::make_unique<TMyPlugin>(TMyPlugin{std::string(name), std::move(text)}));
    return game.script.libraries.back().get();
}

const TMyPlugin* obtainLibrary(Game& game, std::string_view name) {
    if (const TMyPlugin* library = findLibrary(game.script, name)) return library;
    return loadLibrary(game, name);
}

void includeLibraries(Game& game, std::string& text) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t begin = text.find(kDirective, from);
        if (begin == std::string::npos) return;
        const std::size_t semicolon = text.find(';', begin);
        if (semicolon == std::string::npos) return; // left as text; no later directive has a ';' either
        const std::string name =
            removeDirectiveWords(std::string_view(text).substr(begin, semicolon - begin));
        if (const TMyPlugin* library = obtainLibrary(game, name)) {
            from = replaceDirective(text, begin, semicolon + 1, std::string(kDirective) + name + ";",
                                    library->text);
        } else {
            from = replaceDirective(text, begin, semicolon, std::string(kDirective) + name,
                                    missingLibraryTag(name));
        }
    }
}

void redirectSource(Game& game, std::string_view name) {
    const TMyPlugin* library = obtainLibrary(game, name);
    if (!library) {
        restoreMainSource(game);
        return;
    }
    game.script.source = indexLocationSource(library->text);
    game.state.world.redirectName = library->name;
}

void restoreMainSource(Game& game) {
    game.script.source = game.script.mainSource;
    game.state.world.redirectName = std::string_view{};
}
