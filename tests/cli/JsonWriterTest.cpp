/*
 * Tests jsonString's escaping and JsonWriter's chained builder, whose text() joins sibling values
 * with commas and puts a colon after each key, in call order.
 */
#include "cli/JsonWriter.h"

#include <gtest/gtest.h>

TEST(JsonWriterTest, EscapesStrings) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"line\r\nbreak", R"("line\r\nbreak")"},
        {"cr\ronly", R"("cr\ronly")"},
        {"tab\there", R"("tab\u0009here")"},
        {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
        {"\x1b[0m\x1f", R"("\u001b[0m\u001f")"},
        {"Příliš žluťoučký kůň", R"("Příliš žluťoučký kůň")"},
        {"slash / and \x7f", "\"slash / and \x7f\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jsonString(c.text), c.json) << c.json;
}

TEST(JsonWriterTest, PlacesCommasAndColons) {
    JsonWriter json;
    // Empty objects and arrays inside an array still take a comma before them, as the expected
    // text shows.
    json.beginObject().key("a").number(-12).key("b").beginArray();
    json.string("x").boolean(true).null().beginObject().endObject().beginArray().endArray();
    json.endArray().key("c").beginObject().key("d").boolean(false).endObject().endObject();
    EXPECT_EQ(json.text(), R"({"a":-12,"b":["x",true,null,{},[]],"c":{"d":false}})");
}

TEST(JsonWriterTest, KeysAreEscapedToo) {
    JsonWriter json;
    // Keys go through the same escaping as string values.
    json.beginObject().key("k\"1").number(1).endObject();
    EXPECT_EQ(json.text(), R"({"k\"1":1})");
}
