#pragma once

#include <string>
#include <string_view>

struct Game;

// Replaces every `$` reference in one left-to-right pass: `$n` by script variable n, `$NAME` (any case) by
// the built-in value of that name, `$RETEZECn` by text slot n. Unknown names and variable numbers outside
// 1..999 give 0, slots outside 1..10 nothing; inserted values are never scanned again.
std::string substituteText(Game& game, std::string_view text);
