/*
 * Tests fixedTextMetric: 7 pixels per character of the widest line, and 19 pixels per line in the
 * text font or 13 in Courier.
 */
#include "cli/TerminalFrontend.h"

#include <gtest/gtest.h>

TEST(TerminalFrontendTest, MeasuresTextWithAFixedMetric) {
    struct Case {
        std::string text;
        TextFont font;
        int width;
        int height;
    };
    // CR LF, CR and LF each end a line, and a trailing break adds an empty line, so line\r\n is 2
    // lines, 28 by 38. Empty text is still one line high.
    const Case cases[] = {
        {"", TextFont::Text, 0, 19},
        {"abc", TextFont::Text, 21, 19},
        {"ab\r\nabcd\rx\ny", TextFont::Text, 28, 76},
        {"line\r\n", TextFont::Text, 28, 38},
        {"a\r\nbc", TextFont::Courier, 14, 26},
    };
    for (const Case& c : cases) {
        const PixelSize size = fixedTextMetric(c.text, c.font);
        EXPECT_EQ(size.width, c.width) << c.text;
        EXPECT_EQ(size.height, c.height) << c.text;
    }
}
