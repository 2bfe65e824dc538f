#include "state/StateRecords.h"

#include <gtest/gtest.h>

// The layouts themselves are pinned by static_asserts beside the records; these check the text fields.

TEST(ShortStringTest, KeepsTheFirstNCharactersOfALongerText) {
    ShortString<5> s{};
    s = "abcdefgh";
    EXPECT_EQ(s.length, 5);
    EXPECT_EQ(s.str(), "abcde");
}

TEST(ShortStringTest, ALengthAboveTheFieldReadsAsTheField) {
    ShortString<3> s{};
    s.assign("xyz");
    s.length = 200; // as a damaged file could hold
    EXPECT_EQ(s.str(), "xyz");
}
