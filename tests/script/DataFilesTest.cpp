/*
 * Tests how game data files are read, both plain and scrambled, through readGameFileLines and the
 * library helpers openLibraryFile, readScriptText and deleteTempCopy. Each test gets a fresh
 * temporary game directory, a recording frontend that collects any messages, and a Game built on
 * both. Plain files split on CRLF, and byte 26 ends the text. Once data/zasifrovane holds files,
 * game files are read only from there, and each must carry a header made with the current game
 * identifier. A rejected file posts one message and leaves no temporary copy behind. Libraries
 * have their own scrambled subfolder.
 */
#include "script/DataFiles.h"
#include "engine/Game.h"
#include "script/Text.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"
#include "support/Scramble.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// dir and frontend are declared before game, so they are built before the Game that uses them and
// destroyed after it.
struct DataFilesTest : ::testing::Test {
    GameDirectory dir;
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend, dir.path());

    // Scrambled files in these tests are made with the same identifier, so their headers match; a
    // test that wants a mismatch scrambles with a different one.
    void SetUp() override { game->setup.gameId = "MojeHra"; }
    // Gives nullopt both when the file is absent and when it is rejected; the frontend's messages
    // tell the two cases apart.
    std::optional<std::vector<std::string>> lines(const char* name) { return readGameFileLines(*game, name); }
};

} // namespace

TEST_F(DataFilesTest, ReadsPlainFilesLineByLine) {
    // The empty line between two CRLFs is kept, and the last line is returned even without a line
    // ending.
    dir.write("data/zbrane.qtl", "one\r\ntwo\r\n\r\nfour");
    EXPECT_EQ(lines("zbrane"), (std::vector<std::string>{"one", "two", "", "four"}));
    // A missing plain file is simply absent and posts no message.
    EXPECT_FALSE(lines("zbroje").has_value());
    EXPECT_TRUE(frontend.messages.empty());
}

// Byte 26 cuts off the rest of its own line and everything after it, so "three" is never read.
TEST_F(DataFilesTest, AByte26EndsTheText) {
    dir.write("data/zbrane.qtl", "one\r\ntw\x1Ao\r\nthree");
    EXPECT_EQ(lines("zbrane"), (std::vector<std::string>{"one", "tw"}));
}

TEST_F(DataFilesTest, TheScrambledFolderSwitchesEveryGameFile) {
    dir.write("data/zbrane.qtl", "plain");
    dir.write("data/zasifrovane/zbrane.qtl", scramble("MojeHra", "decoded\r\nsecond"));
    EXPECT_EQ(lines("zbrane"), (std::vector<std::string>{"decoded", "second"}));
    // Reading a scrambled file leaves no data/temp folder behind.
    EXPECT_FALSE(dir.exists("data/temp"));
    // A file present only in plain form is absent once the game is scrambled.
    dir.write("data/zbroje.qtl", "plain");
    EXPECT_FALSE(lines("zbroje").has_value());
    EXPECT_TRUE(frontend.messages.empty());
}

// The header was made with another identifier, so the file is refused, exactly one message names
// it, and its temporary copy is removed.
TEST_F(DataFilesTest, AWrongHeaderIsReportedAndTheCopyDeleted) {
    dir.write("data/zasifrovane/predmety.qtl", scramble("CiziHra", "x,y"));
    EXPECT_FALSE(lines("predmety").has_value());
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0], cz("Chybné soubory - predmety.qtl !"));
    EXPECT_FALSE(dir.exists("data/temp/predmety.qtl"));
}

// Only the header is checked: a changed last byte still decodes to one line and posts no message.
TEST_F(DataFilesTest, ADamagedBodyWithTheRightHeaderDecodesSilently) {
    std::string file = scramble("MojeHra", "abc");
    file.back() = '\x01';
    dir.write("data/zasifrovane/kouzla.qtl", file);
    const auto read = lines("kouzla");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 1u);
    EXPECT_TRUE(frontend.messages.empty());
}

// Byte 26 is checked after decoding, so the scrambled form also ends at "ab".
TEST_F(DataFilesTest, AScrambledByte26EndsTheDecodedText) {
    dir.write("data/zasifrovane/utoky.qtl", scramble("MojeHra", "ab\x1A"
                                                                "cd"));
    EXPECT_EQ(lines("utoky"), (std::vector<std::string>{"ab"}));
}

// With an empty identifier, the decoded text still comes back whole, with no stray character in
// front of it.
TEST_F(DataFilesTest, AnEmptyIdentifierStillDropsTheSeparator) {
    game->setup.gameId = "";
    dir.write("data/zasifrovane/obchod.qtl", scramble("", "1, 1zbran"));
    EXPECT_EQ(lines("obchod"), (std::vector<std::string>{"1, 1zbran"}));
}

// Plain game files stay plain, because only the library has a scrambled copy, under knihovny.
// openLibraryFile returns the path of a readable copy, and deleteTempCopy removes that copy along
// with its temp folder.
TEST_F(DataFilesTest, LibrariesAreScrambledOnlyWithTheirOwnFolder) {
    dir.write("data/zbrane.qtl", "plain game file");
    dir.write("data/zasifrovane/knihovny/mapa.qtl", scramble("MojeHra", "library"));
    EXPECT_EQ(lines("zbrane"), (std::vector<std::string>{"plain game file"}));

    const auto path = openLibraryFile(*game, "mapa");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(readScriptText(*path), "library");
    deleteTempCopy(*game, "mapa");
    EXPECT_FALSE(dir.exists("data/knihovny/temp"));
}

// Library errors use a different message, built around the file name instead of the "Chybné
// soubory - name" form.
TEST_F(DataFilesTest, ABrokenLibraryIsReportedByItsFileName) {
    dir.write("data/zasifrovane/knihovny/mapa.qtl", scramble("Jina", "x"));
    EXPECT_FALSE(openLibraryFile(*game, "mapa").has_value());
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0], cz("Chybné soubory v mapa.qtl !"));
}

// The library folder is created even when the library itself is missing.
TEST_F(DataFilesTest, OpeningALibraryCreatesTheLibraryFolder) {
    dir.write("data/data.qtl", "<1>");
    EXPECT_FALSE(openLibraryFile(*game, "chybi").has_value());
    EXPECT_TRUE(dir.exists("data/knihovny"));
}
