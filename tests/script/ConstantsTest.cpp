#include "script/Constants.h"
#include "script/ScriptStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ConstantsCase {
    std::vector<TMyPlugin> constants;
    std::string text;
    std::string expected;
};

TEST(ConstantsTest, ReplaceConstantByConstantInListOrder) {
    const ConstantsCase cases[] = {
        {{{"_A_", "1 _B_ 2"}, {"_B_", "b"}}, "x _A_ y", "x 1 b 2 y"}, // a later name inside a replacement
        {{{"_B_", "b"}, {"_A_", "_B_"}}, "_A_ _B_", "_B_ b"},         // an earlier name inside one stays
        {{{"X", "Y"}, {"aYb", "Z"}}, "aXb", "Z"},                     // a later name formed across one
        {{{"bc", "2"}, {"ab", "1"}}, "abc", "a2"},                    // of overlapping names, the first
        {{{"_A_", "1"}, {"_A_", "2"}}, "_A_ _A_", "1 1"},             // the same name twice
    };
    for (const ConstantsCase& c : cases) {
        ScriptStore store;
        store.constants = c.constants;
        std::string text = c.text;
        applyConstants(store, text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

} // namespace
