/*
 * Tests PlaySession end to end. Each run builds a temporary game directory with a start record and
 * a location script, feeds text commands through string streams, then checks the exit status and
 * both output streams. Runs use seed 1 and one flag for both terminal settings, which decides
 * whether colour codes and prompts appear. The cases cover colouring, name entry, a missing start
 * record, exit statuses in JSON mode, a missing directory and the end of play at death.
 */
#include "cli/PlaySession.h"

#include "support/GameDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

struct Played {
    int status;
    std::string out;
    std::string err;
};

// The same terminal flag fills both terminal fields of PlayStreams.
Played play(const GameDirectory& dir, const std::string& input, bool terminal, bool json = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliOptions options;
    options.directory = dir.path();
    options.seed = 1;
    options.json = json;
    PlaySession session(options, PlayStreams{in, out, err, terminal, terminal});
    const int status = session.run();
    return {status, out.str(), err.str()};
}

// The start record is the raw bytes of a value-initialised GameSetup, so every field not set here
// reads back as zero.
void writeSetup(const GameDirectory& dir, bool askName) {
    GameSetup setup{};
    setup.askName = askName;
    setup.defaultName = "Hrdina";
    setup.lives.start = 10;
    std::string bytes(sizeof setup, '\0');
    std::memcpy(bytes.data(), &setup, sizeof setup);
    dir.write("data/inicializace.qtl", bytes);
}

} // namespace

TEST(PlaySessionTest, ColoursTheHistoryAndPromptsOnlyOnATerminal) {
    GameDirectory dir;
    writeSetup(dir, false);
    dir.writeText("data/data.qtl",
                  "<1><INFO OBSAH=\"Zelená\" BARVA=\"lime\"><INFO OBSAH=\"Bílá\"><M T=\"Dál\" X=\"1\">");
    // Lime is written as a 24-bit foreground escape and reset right after the text.
    const std::string lime = "\x1b[38;2;0;255;0mZelená\x1b[0m";
    for (const bool terminal : {false, true}) {
        const Played p = play(dir, "", terminal);
        EXPECT_EQ(p.status, 0);
        EXPECT_EQ(p.out.find(lime) != std::string::npos, terminal) << p.out;
        EXPECT_NE(p.out.find("  Bílá\n"), std::string::npos) << p.out; // white stays in the terminal's colour
        // The '> ' prompt and the lime escape appear only when terminal is true; the numbered menu
        // appears in both runs.
        EXPECT_EQ(p.out.find("\n> ") != std::string::npos, terminal) << p.out;
        EXPECT_NE(p.out.find("Co uděláš?\n  1) Dál\n"), std::string::npos) << p.out;
    }
}

TEST(PlaySessionTest, AsksForTheNameWhenTheGameDoes) {
    GameDirectory dir;
    dir.writeText("data/data.qtl", "<1><TEXT OBSAH=\"Ahoj, $JMENO.\">");
    writeSetup(dir, true);
    // Without a terminal the name is read with no prompt; the prompt text shows only on a
    // terminal.
    EXPECT_NE(play(dir, "Anežka\n", false).out.find("Ahoj, Anežka."), std::string::npos);
    EXPECT_NE(play(dir, "Anežka\n", true).out.find("Zadej jméno své postavy: "), std::string::npos);
    writeSetup(dir, false);
    EXPECT_NE(play(dir, "", false).out.find("Ahoj, Hrdina."), std::string::npos);
}

TEST(PlaySessionTest, StartsFromZerosWithoutAStartRecord) {
    GameDirectory dir;
    dir.writeText("data/data.qtl", "<1><TEXT OBSAH=\"Životy: $ZIVOTY\">");
    // A missing start record is only a warning on the error stream; play goes on with zero lives
    // and ends with status 0.
    const Played p = play(dir, "", false);
    EXPECT_EQ(p.status, 0);
    EXPECT_NE(p.out.find("Životy: 0"), std::string::npos) << p.out;
    EXPECT_NE(p.err.find("chybí data/inicializace.qtl"), std::string::npos) << p.err;
}

TEST(PlaySessionTest, EndsWithAStatusThatTellsWhy) {
    struct Case {
        std::string locations;
        std::string input;
        int status;
        std::string err;
    };
    // A jump to the absent location 9, and a script without location 1, both end with
    // kExitFatalScriptError and the lookup message. KONEC and quit end with 0 and an empty error
    // stream.
    const Case cases[] = {
        {"<1><M T=\"Pryč\" X=\"9\">", "1\n", kExitFatalScriptError, "Nenalezeno lokace <9>\n"},
        {"<2><TEXT OBSAH=\"x\">", "", kExitFatalScriptError, "Nenalezeno lokace <1>\n"},
        {"<1><KONEC>", "1\n", 0, ""},
        {"<1><M T=\"Zůstat\" X=\"1\">", "1\nquit\n1\n", 0, ""},
    };
    for (const Case& c : cases) {
        GameDirectory dir;
        writeSetup(dir, false);
        dir.writeText("data/data.qtl", c.locations);
        const Played p = play(dir, c.input, false, true);
        EXPECT_EQ(p.status, c.status) << c.locations;
        EXPECT_EQ(p.err, c.err) << c.locations;
    }
}

TEST(PlaySessionTest, AMissingGameDirectoryIsAUsageError) {
    GameDirectory dir;
    std::istringstream in;
    std::ostringstream out, err;
    CliOptions options;
    options.directory = dir.path() / "nowhere";
    PlaySession session(options, PlayStreams{in, out, err, false, false});
    // A directory that does not exist is a usage error, reported before anything reaches the
    // output stream.
    EXPECT_EQ(session.run(), kExitUsage);
    EXPECT_NE(err.str().find("složka hry neexistuje"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

TEST(PlaySessionTest, TheDeathScreenEndsTheGame) {
    GameDirectory dir;
    writeSetup(dir, false);
    dir.writeText("data/data.qtl",
                  "<1><M T=\"Skočit\" X=\"2\"><2><ZIVOTY MINUS=\"20\"><TEXT OBSAH=\"Pád.\">");
    // ZIVOTY MINUS 20 takes all 10 starting lives, so the death screen ends play and the state
    // command is never read.
    const Played text = play(dir, "1\nstate\n", false);
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("*** Tvá postava zemřela. ***\n\n──"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("Postava:"), std::string::npos) << text.out; // nothing is read after the end

    const Played json = play(dir, "1\nstate\n", false, true);
    EXPECT_EQ(json.status, 0);
    // One JSON line for the start and one for the jump to 2; nothing follows the death.
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 2); // the start and the jump
    const std::string last = json.out.substr(json.out.find('\n') + 1);
    EXPECT_NE(last.find(R"("location":2,"previousLocation":1,"window":"death","ended":true)"),
              std::string::npos)
        << json.out;
}
