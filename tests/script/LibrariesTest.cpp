/*
 * Tests includeLibraries, which replaces #knihovna_ directives in a text with the contents of
 * library files from data/knihovny. Each case writes its libraries into a fresh directory and Game
 * and compares the whole resulting text. The cases cover case-insensitive spellings, directives
 * that included text completes or adds, #noprefix; kept inside a library, and the message left for
 * a missing library.
 */
#include "script/Libraries.h"
#include "engine/Game.h"
#include "script/Text.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// libraries lists the files to write, then text is the input and expected the full output.
struct LibrariesCase {
    std::vector<std::pair<std::string, std::string>> libraries; // name, text
    std::string text;
    std::string expected;
};

// Each library name found replaces every spelling of its directive all over the text, also those that
// earlier libraries brought in or completed.
TEST(LibrariesTest, IncludeEverySpellingOfADirective) {
    // Second case: including x turns "#KNIHOVNA_A#knihovna_x;" into "#KNIHOVNA_AB;", which then
    // pulls in ab. A found directive loses its semicolon, while the last case shows a missing one
    // leaves its semicolon after the message tag.
    const LibrariesCase cases[] = {
        {{{"a", "[A]"}}, "#KNIHOVNA_A; #knihovna_a; #Knihovna_a;", "[A] [A] [A]"},
        {{{"x", "B;"}, {"ab", "[AB]"}}, "#KNIHOVNA_A#knihovna_x; #knihovna_ab;", "[AB] [AB]"},
        {{{"a", "#KNIHOVNA_b;"}, {"b", "[B]"}}, "#knihovna_a; #knihovna_b;", "[B] [B]"},
        {{{"a", "x#KNIH"}, {"b", "[B]"}}, "#knihovna_a;OVNA_b; #knihovna_b;", "x[B] [B]"},
        {{{"a", "#noprefix;[A]"}}, "#knihovna_a; #knihovna_a;", "#noprefix;[A] #noprefix;[A]"},
        {{}, "#knihovna_zz; text", "<text obsah=\"" + cz("Nenalezena knihovna ") + "zz !!!!\">; text"},
    };
    // Each case builds its own directory and Game, so libraries and cached state never carry over
    // between cases.
    for (const LibrariesCase& c : cases) {
        GameDirectory dir;
        for (const auto& [name, text] : c.libraries)
            dir.write("data/knihovny/" + name + ".qtl", text);
        RecordingFrontend frontend;
        const auto game = std::make_unique<Game>(frontend, dir.path());
        std::string text = c.text;
        includeLibraries(*game, text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

} // namespace
