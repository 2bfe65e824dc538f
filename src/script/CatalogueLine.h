#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One catalogue line (with its closing ';' already appended), read field by field from left to right.
// A field that is missing reads as empty or 0 and leaves the rest of the line to the later fields.
// Digit runs too long for 32 bits wrap.
struct CatalogueLine {
    std::string_view text;
    std::size_t pos = 0;
};

// The run of digits at the very start of the line; 0 when the line does not start with a digit.
std::int32_t readLeadingNumber(CatalogueLine& line);
// The text between the next double quote and the following one. Without a closing quote it is the rest
// of the line; without any quote it is empty and the cursor stays, so that the numbers can still be read.
std::string readQuotedText(CatalogueLine& line);
// The next run of digits (never signed); 0 when no digit follows.
std::int32_t readNextNumber(CatalogueLine& line);
// The text from the next digit up to the next ','.
std::string_view readFromDigitToComma(CatalogueLine& line);
// Steps over the next ',' and takes the text up to the following character of `stops`.
// Without such a character after them, both fields run to the end of the line (the appended ';' left out).
std::string_view readAfterComma(CatalogueLine& line, std::string_view stops = ",");

enum class ElementGroup { Effect, HitEffect, MissEffect, Condition };

struct CatalogueElement {
    ElementGroup group;
    std::string text; // markers removed
};

// The elements from the next ',' up to the first ';' after it. An element holding '[' is a condition;
// with `attackMarkers`, '!' makes a miss effect and ':' a hit effect, and the last marker tested decides.
std::vector<CatalogueElement> readElements(CatalogueLine& line, bool attackMarkers);
