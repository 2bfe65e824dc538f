/*
 * Converts game text between Windows-1250 and UTF-8 and supplies the byte-level helpers the script
 * code uses: upper-casing, trimming, letter and digit tests, number parsing and word wrapping.
 * Conversion runs through per-thread iconv converters. Wherever iconv stops at input it cannot
 * take, the caller writes a replacement and resumes after it. The Windows-1250 upper-case table is
 * built once, on first use, by decoding each byte to Unicode, upper-casing it under a C.UTF-8
 * locale and encoding it back.
 */
#include "script/Text.h"

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cwctype>
#include <iconv.h>
#include <locale.h>
#include <mutex>

namespace {

// These are the byte values Windows-1250 leaves undefined. iconv refuses them, so both conversions
// carry them as the code point of the same value.
bool isUndefinedCp1250Byte(unsigned char b) {
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns the number of input bytes consumed.
    std::size_t convert(std::string_view in, std::string& out) {
        // The all-null call resets the descriptor's shift state, so no state from an earlier
        // stopped conversion carries over.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            // E2BIG only means the 1024-byte buffer is full, so it is flushed and iconv resumes.
            // Any other error stops at the offending input, which the caller handles.
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - inLeft;
    }

  private:
    iconv_t m_cd;
};

Converter& fromCp1250() {
    // thread_local gives each thread its own descriptor, since an iconv descriptor holds
    // conversion state.
    thread_local Converter converter("UTF-8", "CP1250");
    return converter;
}

Converter& toCp1250() {
    thread_local Converter converter("CP1250", "UTF-8");
    return converter;
}

// Length of the UTF-8 sequence starting with `lead`, or 1 for a byte that cannot start one.
std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::array<char, 256> buildUpperTable() {
    std::array<char, 256> table{};
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        table[b] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        // Bytes below 0x80 are ASCII and need only the a..z rule. Without the C.UTF-8 locale,
        // every other byte maps to itself.
        if (b < 0x80 || utf8 == static_cast<locale_t>(nullptr)) continue;
        const std::string decoded = cp1250ToUtf8(std::string_view(&c, 1));
        std::mbstate_t state{};
        wchar_t wide = 0;
        if (mbrtowc(&wide, decoded.data(), decoded.size(), &state) == static_cast<std::size_t>(-1)) continue;
        const wchar_t upper = towupper_l(static_cast<wint_t>(wide), utf8);
        if (upper == wide) continue;
        char encoded[MB_LEN_MAX];
        state = {};
        const std::size_t n = wcrtomb(encoded, upper, &state);
        if (n == static_cast<std::size_t>(-1)) continue;
        const std::string back = utf8ToCp1250(std::string_view(encoded, n));
        // The capital is taken only when it converts back to exactly one byte that is not the '?'
        // replacement. A letter whose capital Windows-1250 lacks stays unchanged.
        if (back.size() == 1 && back[0] != '?') table[b] = back[0];
    }
    if (utf8 != static_cast<locale_t>(nullptr)) freelocale(utf8);
    return table;
}

const std::array<char, 256>& upperTable() {
    static const std::array<char, 256> table = [] {
        // mbrtowc and wcrtomb follow the C library's current locale; decode UTF-8 under a UTF-8 one.
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        locale_t previous = utf8 ? uselocale(utf8) : static_cast<locale_t>(nullptr);
        auto table = buildUpperTable();
        if (utf8) {
            uselocale(previous);
            freelocale(utf8);
        }
        return table;
    }();
    return table;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string cp1250ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    while (!text.empty()) {
        const std::size_t used = fromCp1250().convert(text, out);
        text.remove_prefix(used);
        if (text.empty()) break;
        const auto b = static_cast<unsigned char>(text.front());
        // An undefined byte b becomes C2 b, the UTF-8 form of code point b, so 0x81 becomes
        // U+0081. Any other byte that iconv refuses becomes '?'.
        if (isUndefinedCp1250Byte(b)) {
            out += static_cast<char>(0xC2);
            out += static_cast<char>(b);
        } else {
            out += '?';
        }
        text.remove_prefix(1);
    }
    return out;
}

std::string utf8ToCp1250(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t used = toCp1250().convert(text, out);
        text.remove_prefix(used);
        if (text.empty()) break;
        const auto lead = static_cast<unsigned char>(text.front());
        // Reverses that escape: C2 followed by one of the five undefined values becomes that
        // single byte.
        if (lead == 0xC2 && text.size() >= 2 && isUndefinedCp1250Byte(static_cast<unsigned char>(text[1]))) {
            out += text[1];
            text.remove_prefix(2);
            continue;
        }
        out += '?';
        std::size_t skip = utf8SequenceLength(lead);
        if (skip > text.size()) skip = text.size();
        // The skip stops at the first byte that is not a continuation. With E2 82 41, 41 is not of
        // the form 10xxxxxx, so two bytes become one '?' and 'A' is converted in the next round.
        for (std::size_t i = 1; i < skip; ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                skip = i;
                break;
            }
        }
        text.remove_prefix(skip);
    }
    return out;
}

std::string cz(std::string_view utf8Literal) {
    return utf8ToCp1250(utf8Literal);
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

char upperCp1250(char c) {
    return upperTable()[static_cast<unsigned char>(c)];
}

std::string upperCp1250(std::string_view text) {
    const auto& table = upperTable();
    std::string out(text);
    for (char& c : out)
        c = table[static_cast<unsigned char>(c)];
    return out;
}

std::string_view trim(std::string_view text) {
    // Every byte up to and including space counts as blank, so CR, LF and tab are removed. Bytes
    // from 0x80 stay because they are compared unsigned.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!isAsciiDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // The limit 2147483648 lets "-2147483648" through, and the positive check after the sign
        // rejects the same magnitude without one. Stopping early keeps long digit strings from
        // overflowing the 64-bit total.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string wordWrap(std::string_view text, int limit, QuoteRule rule) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t lineStart = 0;                  // index in `out` where the current line starts
    std::size_t breakAfter = std::string::npos; // index in `out` just after the last usable break character
    bool skipBlanks = false;                    // blanks right after an inserted break are dropped
    char openQuote = 0;

    // Splits `out` at `at`: blanks before the split are dropped, CR LF is inserted, and the
    // carried tail loses its leading blanks. When nothing is carried, skipBlanks also drops the
    // blanks that follow in the input.
    const auto breakLine = [&](std::size_t at) {
        std::string rest = out.substr(at);
        out.resize(at);
        while (out.size() > lineStart && isBlank(out.back()))
            out.pop_back();
        out += "\r\n";
        std::size_t firstKept = 0;
        while (firstKept < rest.size() && isBlank(rest[firstKept]))
            ++firstKept;
        lineStart = out.size();
        out.append(rest, firstKept, std::string::npos);
        breakAfter = std::string::npos;
        skipBlanks = out.size() == lineStart;
    };

    for (char c : text) {
        if (c == '\r' || c == '\n') {
            out += c;
            lineStart = out.size();
            breakAfter = std::string::npos;
            skipBlanks = false;
            continue;
        }
        if (skipBlanks && isBlank(c)) continue;
        skipBlanks = false;
        out += c;
        // With KeepQuotesWhole, a quote opens a span that only the same quote character closes,
        // and no break point is recorded inside it.
        if (rule == QuoteRule::KeepQuotesWhole && (c == '"' || c == '\'')) {
            if (openQuote == 0)
                openQuote = c;
            else if (openQuote == c)
                openQuote = 0;
        }
        const bool canBreak = openQuote == 0 && (isBlank(c) || c == '-');
        const bool overflows = static_cast<int>(out.size() - lineStart) > limit;
        // An overflowing blank breaks right after itself; breakLine then strips it as a trailing
        // blank.
        if (overflows && canBreak && isBlank(c)) {
            breakLine(out.size());
            continue;
        }
        // With limit 10 and "aaaa bbbb cccc", "aaaa bbbb " is exactly 10 long, so it is not an
        // overflow and records breakAfter 10. The first c makes 11, so the line is cut at 10. The
        // result is "aaaa bbbb", CR LF, and "c" carried to the new line.
        if (overflows && breakAfter != std::string::npos) {
            breakLine(breakAfter);
            if (canBreak && static_cast<int>(out.size() - lineStart) <= limit) breakAfter = out.size();
            continue;
        }
        // A break point lies just after a hyphen, so the hyphen stays at the end of the earlier
        // line.
        if (canBreak && !overflows) breakAfter = out.size();
    }
    return out;
}
