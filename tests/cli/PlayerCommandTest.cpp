/*
 * Tests parsePlayerCommand, which turns one input line into a command kind with a number or text,
 * or into a Czech error. Empty lines, blank lines and # notes are skipped, and a bare number means
 * choose. Command words match in any letter case. Commands for windows the text session lacks
 * parse as MissingWindow, carrying the window's title.
 */
#include "cli/PlayerCommand.h"

#include <gtest/gtest.h>

TEST(PlayerCommandTest, ReadsCommands) {
    struct Case {
        std::string line;
        CommandKind kind;
        int number;
        std::string text;
    };
    // Surrounding blanks and a trailing CR are ignored. tick defaults to 1, and wait counts
    // seconds as 100 ms ticks, so wait 3 gives 30. answer keeps inner blanks and drops trailing
    // ones.
    const Case cases[] = {
        {"", CommandKind::Skip, 0, ""},
        {"   \r", CommandKind::Skip, 0, ""},
        {"# a note", CommandKind::Skip, 0, ""},
        {"3", CommandKind::Choose, 3, ""},
        {" 12 \r", CommandKind::Choose, 12, ""},
        {"choose 2", CommandKind::Choose, 2, ""},
        {"CHOOSE\t7", CommandKind::Choose, 7, ""},
        {"link 1", CommandKind::Link, 1, ""},
        {"picture 4", CommandKind::Picture, 4, ""},
        {"tick", CommandKind::Tick, 1, ""},
        {"tick 25", CommandKind::Tick, 25, ""},
        {"wait 3", CommandKind::Tick, 30, ""},
        {"help", CommandKind::Help, 0, ""},
        {"answer Žluťoučký  kůň ", CommandKind::Answer, 0, "Žluťoučký  kůň"},
        {"answer", CommandKind::Answer, 0, ""},
        {"close", CommandKind::Close, 0, ""},
        {"State", CommandKind::State, 0, ""},
        {"quit", CommandKind::Quit, 0, ""},
        {"battle", CommandKind::MissingWindow, 0, "Souboj"},
        {"character", CommandKind::MissingWindow, 0, "Postava"},
        {"inventory", CommandKind::MissingWindow, 0, "Vybavení"},
        {"shop", CommandKind::MissingWindow, 0, "Obchod"},
        {"sale", CommandKind::MissingWindow, 0, "Prodej"},
        {"save", CommandKind::MissingWindow, 0, "Uložení pozice"},
        {"load", CommandKind::MissingWindow, 0, "Nahrání pozice"},
        {"continue", CommandKind::MissingWindow, 0, "Pokračovat"},
    };
    for (const Case& c : cases) {
        const CommandParse parsed = parsePlayerCommand(c.line);
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
        EXPECT_EQ(parsed.command->number, c.number) << c.line;
        EXPECT_EQ(parsed.command->text, c.text) << c.line;
    }
}

TEST(PlayerCommandTest, SaysWhatIsWrong) {
    struct Case {
        std::string line;
        std::string error;
    };
    const std::string unknown = "Neznámý příkaz \"dance\".\n" + std::string(kCommandList);
    // An unknown word gets kCommandList appended, and a number followed by more text counts as an
    // unknown command. Numbers start at 1 and an overflowing one fails. tick allows up to 100000
    // steps and wait up to 10000 seconds, and help and quit take nothing after them.
    const Case cases[] = {
        {"dance", unknown},
        {"dance with me", unknown},
        {"0", "Příkaz choose potřebuje číslo od 1, např. choose 2."},
        {"3 4", "Neznámý příkaz \"3\".\n" + std::string(kCommandList)},
        {"choose", "Příkaz choose potřebuje číslo od 1, např. choose 2."},
        {"choose x", "Příkaz choose potřebuje číslo od 1, např. choose 2."},
        {"link -1", "Příkaz link potřebuje číslo od 1, např. link 2."},
        {"picture 99999999999", "Příkaz picture potřebuje číslo od 1, např. picture 2."},
        {"tick 0", "Příkaz tick potřebuje číslo od 1 do 100000 (kroky po 100 ms)."},
        {"tick 100001", "Příkaz tick potřebuje číslo od 1 do 100000 (kroky po 100 ms)."},
        {"wait", "Příkaz wait potřebuje číslo od 1 do 10000 (sekundy)."},
        {"wait 1.5", "Příkaz wait potřebuje číslo od 1 do 10000 (sekundy)."},
        {"help me", "Příkaz help se píše bez dalšího textu."},
        {"quit now", "Příkaz quit se píše bez dalšího textu."},
    };
    for (const Case& c : cases) {
        const CommandParse parsed = parsePlayerCommand(c.line);
        // On error no command comes back, only the message.
        EXPECT_FALSE(parsed.command) << c.line;
        EXPECT_EQ(parsed.error, c.error) << c.line;
    }
}
