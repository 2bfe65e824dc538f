#include "script/Constants.h"

#include "engine/Game.h"
#include "script/DataFiles.h"

namespace {

void replaceAll(std::string& text, const std::string& name, const std::string& replacement) {
    std::size_t found = text.find(name);
    if (found == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (found != std::string::npos) {
        out.append(text, from, found - from);
        out += replacement;
        from = found + name.size();
        found = text.find(name, from);
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

} // namespace

void loadConstants(Game& game) {
    const auto lines = readGameFileLines(game, "konstanty");
    if (!lines) return;
    for (std::string line : *lines) {
        line += ';';
        if (line.size() <= 3) continue;
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos || blank == 0) continue;
        std::size_t valueStart = blank;
        while (valueStart < line.size() && line[valueStart] == ' ')
            ++valueStart;
        const std::size_t valueEnd = line.find(';', valueStart);
        game.script.constants.push_back(
            TMyPlugin{line.substr(0, blank), line.substr(valueStart, valueEnd - valueStart)});
    }
}

void applyConstants(const ScriptStore& store, std::string& text) {
    for (const auto& constant : store.constants)
        replaceAll(text, constant.name, constant.text);
}
