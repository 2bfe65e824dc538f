#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Game text is Windows-1250 bytes; these are the only conversions to and from Unicode.

// Total in both directions: the five bytes Windows-1250 leaves undefined map to U+0081.., and back.
std::string cp1250ToUtf8(std::string_view text);
// A character Windows-1250 cannot hold (or a broken UTF-8 sequence) becomes '?'.
std::string utf8ToCp1250(std::string_view text);
// The system's own Czech texts are written in the source as UTF-8 literals; this gives their game form.
std::string cz(std::string_view utf8Literal);

std::string upperAscii(std::string_view text);
// Upper-cases Czech (and every other Windows-1250) letters as well as ASCII.
std::string upperCp1250(std::string_view text);
char upperCp1250(char c);

// Removes leading and trailing blanks and control characters.
std::string_view trim(std::string_view text);

bool isAsciiLetter(char c);
bool isAsciiDigit(char c);

// A whole number in 32 bits, with an optional sign and blanks around it; nothing for anything else.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

enum class QuoteRule { BreakAnywhere, KeepQuotesWhole };

// Breaks lines longer than `limit` after the last blank, tab or hyphen that fits, inserting CR LF and
// dropping the blanks at the break. A longer word stays whole; an existing line break restarts the count.
std::string wordWrap(std::string_view text, int limit, QuoteRule rule = QuoteRule::BreakAnywhere);
