#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A length byte followed by N bytes of Windows-1250 text, as stored in the game's binary records.
// Bytes after the length are kept as they are; a length above N (a damaged file) reads as N.
template <std::size_t N> struct ShortString {
    static_assert(N <= 255);
    std::uint8_t length;
    char bytes[N];

    std::string_view view() const { return {bytes, std::min<std::size_t>(length, N)}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return view().empty(); }

    // A longer text keeps its first N characters.
    void assign(std::string_view text) {
        const std::size_t n = std::min(text.size(), N);
        if (n > 0) std::memcpy(bytes, text.data(), n);
        length = static_cast<std::uint8_t>(n);
    }
    ShortString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
};
