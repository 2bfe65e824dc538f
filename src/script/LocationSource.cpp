/*
 * Builds a LocationSource that maps each number n to the position of the first "<n>" in the text.
 * Runs are skipped when they are not closed by '>', have a leading zero or exceed the int32 range.
 */
#include "script/LocationSource.h"

#include "script/Text.h"

std::shared_ptr<const LocationSource> indexLocationSource(std::string text) {
    auto source = std::make_shared<LocationSource>();
    source->text = std::move(text);
    const std::string& t = source->text;
    for (std::size_t at = t.find('<'); at != std::string::npos; at = t.find('<', at + 1)) {
        std::size_t end = at + 1;
        std::int64_t number = 0;
        // Reading stops once the value passes the int32 maximum, so long digit runs are rejected
        // without overflowing.
        while (end < t.size() && isAsciiDigit(t[end]) && number <= 2147483647LL) {
            number = number * 10 + (t[end] - '0');
            ++end;
        }
        const std::size_t digits = end - at - 1;
        if (digits == 0 || end >= t.size() || t[end] != '>' || number > 2147483647LL) continue;
        if (digits > 1 && t[at + 1] == '0') continue; // not how any marker is written
        // emplace keeps the first position when the same marker appears again.
        source->markers.emplace(static_cast<std::int32_t>(number), at);
    }
    return source;
}
