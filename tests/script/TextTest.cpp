/*
 * Tests the text helpers: conversion between UTF-8 and Windows-1250, Czech-aware and ASCII-only
 * upper-casing, trimming, whole-number parsing and word wrapping. Each test stands alone, and
 * table tests stream the input when a case fails.
 */
#include "script/Text.h"

#include <gtest/gtest.h>

TEST(TextEncodingTest, EveryByteRoundTrips) {
    std::string all;
    // Every byte value except 0 is put into one string, so the round trip shows that each
    // code-page byte has a UTF-8 form that converts back to the same byte.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1250(cp1250ToUtf8(all)), all);
}

TEST(TextEncodingTest, CzechLettersConvertBothWays) {
    const std::string cp = cz("Příliš žluťoučký kůň");
    // The 20 letters become 20 bytes, one per letter, whatever their UTF-8 length.
    EXPECT_EQ(cp.size(), 20u);
    EXPECT_EQ(static_cast<unsigned char>(cp[1]), 0xF8); // ř
    EXPECT_EQ(cp1250ToUtf8(cp), "Příliš žluťoučký kůň");
}

TEST(TextEncodingTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1250("a\xE2\x82\xAC"
                           "b"),
              "a\x80"
              "b");                                   // the euro sign exists
    EXPECT_EQ(utf8ToCp1250("a\xE3\x81\x82z"), "a?z"); // a Japanese letter does not
    EXPECT_EQ(utf8ToCp1250("a\xFFz"), "a?z");         // broken UTF-8
}

TEST(TextCaseTest, UpperCasesCzechLetters) {
    EXPECT_EQ(upperCp1250(cz("žluťoučký kůň ďábel")), cz("ŽLUŤOUČKÝ KŮŇ ĎÁBEL"));
    // upperAscii changes only ASCII letters, so the Czech ž and ť pass through unchanged.
    EXPECT_EQ(upperAscii(cz("žluť")), cz("žLUť"));
}

TEST(TextTest, TrimRemovesBlanksAndControlCharacters) {
    // Tabs, carriage returns and line feeds are trimmed as well as spaces, and an all-blank string
    // becomes empty.
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trim("   "), "");
}

TEST(TextTest, ParsesWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // The accepted range is exactly that of int32. Blanks around the number and a leading plus
    // sign are allowed. Overflow, empty text, trailing characters and a lone sign give nullopt.
    const Case cases[] = {{"12", 12},
                          {" -7 ", -7},
                          {"+3", 3},
                          {"2147483647", 2147483647},
                          {"-2147483648", INT32_MIN},
                          {"2147483648", std::nullopt},
                          {"", std::nullopt},
                          {"12a", std::nullopt},
                          {"-", std::nullopt},
                          {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(parseWholeNumber(c.text), c.expected) << c.text;
}

TEST(WordWrapTest, BreaksAfterTheLastBreakCharacterThatFits) {
    struct Case {
        const char* text;
        int limit;
        const char* expected;
    };
    // Breaks are inserted as "\r\n". Limits 7 and 8 both break after "bbb", because adding " ccc"
    // would need 11 characters.
    const Case cases[] = {
        {"short", 10, "short"},
        {"aaa bbb ccc", 7, "aaa bbb\r\nccc"},
        {"aaa bbb ccc", 8, "aaa bbb\r\nccc"},
        {"aaa   bbb", 4, "aaa\r\nbbb"},                     // the blanks at the break are dropped
        {"well-known words", 8, "well-\r\nknown\r\nwords"}, // a hyphen stays on the first line
        {"abcdefghijkl xy", 5, "abcdefghijkl\r\nxy"},       // a longer word stays whole
        {"aaa bbb\r\nccc ddd", 7, "aaa bbb\r\nccc ddd"},    // an existing break restarts the count
        {"a\tb c", 3, "a\tb\r\nc"},
        {"", 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordWrap(c.text, c.limit), c.expected) << c.text;
}

TEST(WordWrapTest, TheTextVariantNeverBreaksInsideQuotes) {
    // Under KeepQuotesWhole a quoted run with either kind of quote is one unit, even when it is
    // longer than the limit. The third call shows that the default rule does break inside quotes.
    EXPECT_EQ(wordWrap("say \"one two three\" now", 10, QuoteRule::KeepQuotesWhole),
              "say\r\n\"one two three\"\r\nnow");
    EXPECT_EQ(wordWrap("it 'a b c d' x", 6, QuoteRule::KeepQuotesWhole), "it\r\n'a b c d'\r\nx");
    EXPECT_EQ(wordWrap("say \"one two three\" now", 10), "say \"one\r\ntwo three\"\r\nnow");
}
