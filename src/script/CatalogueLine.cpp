/*
 * Reads the fields of one catalogue line through a shared cursor. Each reader starts at line.pos
 * and leaves it after, or on the stop character of, what it took, so the loader must call them in
 * field order. readLeadingNumber rewinds to the start and so must come first.
 */
#include "script/CatalogueLine.h"

#include "script/DigitRun.h"
#include "script/Text.h"

#include <algorithm>

namespace {

// Where a field that ends at ',' stops when no ',' follows: before the ';' appended to every line.
std::size_t fieldEnd(std::string_view text) {
    return text.size() - (text.ends_with(';') ? 1 : 0);
}

std::size_t findDigit(std::string_view text, std::size_t from) {
    while (from < text.size() && !isAsciiDigit(text[from]))
        ++from;
    return from;
}

std::string_view takeUntil(CatalogueLine& line, std::size_t begin, std::string_view stops) {
    std::size_t end = line.text.find_first_of(stops, begin);
    // With no stop character the field runs up to the appended ';', and max keeps the length from
    // going negative when begin is already past it.
    if (end == std::string_view::npos) end = std::max(begin, fieldEnd(line.text));
    // The cursor stays on the stop character, so the next readAfterComma or readElements finds
    // that comma itself.
    line.pos = end;
    return line.text.substr(begin, end - begin);
}

bool removeAll(std::string& text, char marker) {
    return std::erase(text, marker) > 0;
}

// Every marker is removed even when a later test overrides the group, so "!x:1" becomes the hit
// effect "x1".
CatalogueElement classify(std::string_view raw, bool attackMarkers) {
    CatalogueElement element{ElementGroup::Effect, std::string(raw)};
    if (attackMarkers && removeAll(element.text, '!')) element.group = ElementGroup::MissEffect;
    if (attackMarkers && removeAll(element.text, ':')) element.group = ElementGroup::HitEffect;
    if (removeAll(element.text, '[')) element.group = ElementGroup::Condition;
    return element;
}

} // namespace

std::int32_t readLeadingNumber(CatalogueLine& line) {
    line.pos = 0;
    return readDigitRun(line.text, line.pos);
}

std::string readQuotedText(CatalogueLine& line) {
    const std::size_t open = line.text.find('"', line.pos);
    if (open == std::string_view::npos) return {};
    const std::size_t close = line.text.find('"', open + 1);
    if (close == std::string_view::npos) {
        // Unclosed quote: the cursor goes to the end, so every later field of the line reads empty
        // or 0.
        const std::size_t end = std::max(open + 1, fieldEnd(line.text));
        line.pos = line.text.size();
        return std::string(line.text.substr(open + 1, end - open - 1));
    }
    line.pos = close + 1;
    return std::string(line.text.substr(open + 1, close - open - 1));
}

std::int32_t readNextNumber(CatalogueLine& line) {
    // Skips everything that is not a digit, '-' included.
    line.pos = findDigit(line.text, line.pos);
    return readDigitRun(line.text, line.pos);
}

std::string_view readFromDigitToComma(CatalogueLine& line) {
    const std::size_t begin = findDigit(line.text, line.pos);
    if (begin == line.text.size()) {
        line.pos = begin;
        return line.text.substr(begin);
    }
    return takeUntil(line, begin, ",");
}

std::string_view readAfterComma(CatalogueLine& line, std::string_view stops) {
    const std::size_t comma = line.text.find(',', line.pos);
    if (comma == std::string_view::npos) {
        line.pos = line.text.size();
        return line.text.substr(line.pos);
    }
    return takeUntil(line, comma + 1, stops);
}

std::vector<CatalogueElement> readElements(CatalogueLine& line, bool attackMarkers) {
    std::vector<CatalogueElement> elements;
    const std::size_t comma = line.text.find(',', line.pos);
    if (comma == std::string_view::npos) return elements;
    // Elements stop at the first ';' after the comma: ",a+1,[b];" gives the effect "a+1" and the
    // condition "b]", since only '[' is removed; two commas in a row give an empty effect.
    std::size_t end = line.text.find(';', comma + 1);
    if (end == std::string_view::npos) end = line.text.size();
    std::size_t begin = comma + 1;
    for (;;) {
        const std::size_t next = std::min(line.text.find(',', begin), end);
        elements.push_back(classify(line.text.substr(begin, next - begin), attackMarkers));
        if (next == end) break;
        begin = next + 1;
    }
    line.pos = end;
    return elements;
}
