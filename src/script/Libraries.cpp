#include "script/Libraries.h"

#include "engine/Game.h"
#include "script/Constants.h"
#include "script/DataFiles.h"
#include "script/LocationSource.h"
#include "script/Text.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::string_view kDirective = "#knihovna_";
constexpr std::string_view kUpperDirective = "#KNIHOVNA_";
constexpr std::size_t kNone = std::string::npos;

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

// The directive loop: a whole-text pass for every library name, replacing all spellings of it at once.
void expandDirectivesFrom(Game& game, std::string& text, std::size_t from) {
    for (;;) {
        const std::size_t begin = text.find(kDirective, from);
        if (begin == kNone) return;
        const std::size_t semicolon = text.find(';', begin);
        if (semicolon == kNone) return; // left as text; no later directive has a ';' either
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

bool standsAt(std::string_view text, std::size_t at, std::string_view upperPattern) {
    if (upperPattern.size() > text.size() - at) return false;
    for (std::size_t i = 0; i < upperPattern.size(); ++i)
        if (upperCp1250(text[at + i]) != upperPattern[i]) return false;
    return true;
}

bool hasSemicolon(std::string_view text, std::size_t from, std::size_t to) {
    return text.substr(from, to - from).find(';') != std::string_view::npos;
}

// The directives of any spelling, when a ';' stands between each of them and the '#' before it: then no
// pattern of the loop and no directive up to its ';' reaches over the start of another directive, whatever
// replaces that one. Nothing otherwise.
std::optional<std::vector<std::size_t>> separatedDirectives(std::string_view text) {
    std::vector<std::size_t> directives;
    std::size_t previous = kNone;
    for (std::size_t at = text.find('#'); at != kNone; at = text.find('#', at + 1)) {
        if (standsAt(text, at, kUpperDirective)) {
            if (previous != kNone && !hasSemicolon(text, previous, at)) return std::nullopt;
            directives.push_back(at);
        }
        previous = at;
    }
    return directives;
}

// A library text that no later pass of the loop would touch: no directive of any spelling, and no '#' left
// open at its end that the text after it could complete.
bool insertable(std::string_view text) {
    const std::size_t last = text.rfind('#');
    if (last != kNone && text.find(';', last) == kNone) return false;
    for (std::size_t at = text.find('#'); at != kNone; at = text.find('#', at + 1))
        if (standsAt(text, at, kUpperDirective)) return false;
    return true;
}

// One pass of the loop: the directive that started it, what it replaces and by what.
struct Expansion {
    std::size_t begin;
    std::size_t end;
    std::string upperPattern; // `#KNIHOVNA_NAME;` for a library found, `#KNIHOVNA_NAME` for a missing one
    std::string text;
};

// The passes of the loop in its order, and which of them replaces a directive first.
class ExpansionPlan {
  public:
    void add(Expansion expansion) {
        const std::size_t index = m_expansions.size();
        if (expansion.upperPattern.back() == ';') {
            m_longestFound = std::max(m_longestFound, expansion.upperPattern.size());
            m_found.emplace(expansion.upperPattern, index);
        } else {
            m_missing.push_back(index);
        }
        m_expansions.push_back(std::move(expansion));
    }

    const Expansion* claim(std::string_view text, std::size_t at) const {
        std::size_t first = kNone;
        const std::string_view head = text.substr(at, m_longestFound);
        if (const std::size_t semicolon = head.find(';'); semicolon != std::string_view::npos) {
            const auto found = m_found.find(upperCp1250(head.substr(0, semicolon + 1)));
            if (found != m_found.end()) first = found->second;
        }
        for (const std::size_t index : m_missing) {
            if (index > first) break;
            if (standsAt(text, at, m_expansions[index].upperPattern)) {
                first = index;
                break;
            }
        }
        return first == kNone ? nullptr : &m_expansions[first];
    }

    const std::vector<Expansion>& expansions() const { return m_expansions; }

  private:
    std::vector<Expansion> m_expansions;
    std::unordered_map<std::string, std::size_t> m_found;
    std::vector<std::size_t> m_missing;
    std::size_t m_longestFound = 0;
};

// Runs the loop's choice of passes without its text passes, obtaining the libraries in the same order.
// `stop` becomes the directive where a library text would need the loop itself.
ExpansionPlan planExpansions(Game& game, std::string_view text, const std::vector<std::size_t>& directives,
                             std::size_t& stop) {
    ExpansionPlan plan;
    for (const std::size_t at : directives) {
        if (text.compare(at, kDirective.size(), kDirective) != 0 || plan.claim(text, at)) continue;
        const std::size_t semicolon = text.find(';', at);
        if (semicolon == kNone) break;
        const std::string name = removeDirectiveWords(text.substr(at, semicolon - at));
        const TMyPlugin* library = obtainLibrary(game, name);
        if (library && !insertable(library->text)) {
            stop = at;
            break;
        }
        if (library)
            plan.add({at, semicolon + 1, upperCp1250(std::string(kDirective) + name + ";"), library->text});
        else
            plan.add({at, semicolon, upperCp1250(std::string(kDirective) + name), missingLibraryTag(name)});
    }
    return plan;
}

struct Splice {
    std::size_t begin;
    std::size_t end;
    const std::string* text;
};

std::string spliced(const std::string& text, const std::vector<Splice>& splices, std::size_t size) {
    std::string out;
    out.reserve(size); // exactly: doubling a large game's buffer costs a copy and fresh pages
    std::size_t copied = 0;
    for (const Splice& splice : splices) {
        out.append(text, copied, splice.begin - copied);
        out += *splice.text;
        copied = splice.end;
    }
    out.append(text, copied, kNone);
    return out;
}

// Replaces every directive the plan claims; returns where the directive at `stop` stands afterwards.
std::size_t applyPlan(const ExpansionPlan& plan, const std::vector<std::size_t>& directives, std::size_t stop,
                      std::string& text) {
    std::vector<Splice> splices;
    std::size_t removed = 0;
    std::size_t inserted = 0;
    std::size_t stopMoved = kNone;
    auto started = plan.expansions().begin();
    for (const std::size_t at : directives) {
        if (at == stop) stopMoved = at - removed + inserted;
        const Expansion* expansion = nullptr;
        std::size_t end = at;
        if (started != plan.expansions().end() && started->begin == at) {
            expansion = &*started++;
            end = expansion->end;
        } else if ((expansion = plan.claim(text, at))) {
            end = at + expansion->upperPattern.size();
        }
        if (!expansion) continue;
        splices.push_back({at, end, &expansion->text});
        removed += end - at;
        inserted += expansion->text.size();
    }
    text = spliced(text, splices, text.size() - removed + inserted);
    return stopMoved;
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
    // The loop's passes each go over the whole text, which is slow on a large game; one pass does the same
    // as long as nothing can join across a replaced directive, and the loop takes over where that fails.
    const auto directives = separatedDirectives(text);
    if (!directives) {
        expandDirectivesFrom(game, text, 0);
        return;
    }
    std::size_t stop = kNone;
    const ExpansionPlan plan = planExpansions(game, text, *directives, stop);
    const std::size_t resume = applyPlan(plan, *directives, stop, text);
    if (stop != kNone) expandDirectivesFrom(game, text, resume);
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
