#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct Game;
struct ScriptStore;

// Cuts location `n` from the current source, decorates it with the insert, prefix and suffix libraries,
// and appends its tags. Prepares the main location file on first use. A missing location, markers out
// of order or a missing location file throw FatalScriptError.
void loadLocation(Game& game, std::int32_t n);

// Reads the tag whose `<` stands at `position` of `text` and appends it (nothing for a location marker).
void parseTag(ScriptStore& store, std::string_view text, std::size_t position);
