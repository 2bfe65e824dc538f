/*
 * Tests parseCliOptions, which turns the argument list after the program name into CliOptions, or
 * into an exact Czech error text when options are absent. The command play must come first. -C,
 * --name, --seed and --screen take the next argument, while --json and --help are flags. Omitted
 * options leave the directory at '.', the screen at 1024x768, and name and seed empty.
 */
#include "cli/CliOptions.h"

#include <gtest/gtest.h>

using Args = std::vector<std::string>;

TEST(CliOptionsTest, ReadsEveryOption) {
    const CliParse parsed = parseCliOptions(
        {"play", "-C", "hra", "--name", "Jiří", "--seed", "42", "--screen", "640x480", "--json"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CliOptions& o = *parsed.options;
    EXPECT_EQ(o.directory, "hra");
    EXPECT_EQ(o.name, "Jiří");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screen.width, 640);
    EXPECT_EQ(o.screen.height, 480);
    EXPECT_TRUE(o.json);
    EXPECT_FALSE(o.help);
}

TEST(CliOptionsTest, DefaultsWithoutOptions) {
    const CliParse parsed = parseCliOptions({"play"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->directory, ".");
    EXPECT_FALSE(parsed.options->name);
    EXPECT_FALSE(parsed.options->seed);
    EXPECT_EQ(parsed.options->screen.width, 1024);
    EXPECT_EQ(parsed.options->screen.height, 768);
    EXPECT_FALSE(parsed.options->json);
}

TEST(CliOptionsTest, HelpIsAsked) {
    // Help is recognised in its long and short form, with or without play before it, and still
    // yields options rather than an error.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"play", "--help"}}) {
        const CliParse parsed = parseCliOptions(args);
        ASSERT_TRUE(parsed.options) << args.front();
        EXPECT_TRUE(parsed.options->help);
    }
}

TEST(CliOptionsTest, RejectsWrongCommandLines) {
    struct Case {
        Args args;
        std::string error;
    };
    // An option before play counts as a missing command. A value-taking option at the end lacks
    // its value, and an empty -C value gets its own message. Seeds must be whole numbers from 0
    // that fit, so -1, 12a and a 23-digit number fail. Screens need a lowercase x between two
    // positive sizes within a limit, so 0x768, 800x-6, 800X600 and 999999x600 fail.
    const Case cases[] = {
        {{}, "chybí příkaz play"},
        {{"hraj"}, "chybí příkaz play"},
        {{"--json", "play"}, "chybí příkaz play"},
        {{"play", "--colour"}, "neznámá volba: --colour"},
        {{"play", "extra"}, "neznámá volba: extra"},
        {{"play", "-C"}, "volba -C potřebuje hodnotu"},
        {{"play", "-C", ""}, "volba -C potřebuje složku hry"},
        {{"play", "--name"}, "volba --name potřebuje hodnotu"},
        {{"play", "--seed", "-1"}, "--seed: čekám celé číslo od 0, ne \"-1\""},
        {{"play", "--seed", "12a"}, "--seed: čekám celé číslo od 0, ne \"12a\""},
        {{"play", "--seed", "99999999999999999999999"},
         "--seed: čekám celé číslo od 0, ne \"99999999999999999999999\""},
        {{"play", "--screen", "1024"}, "--screen: čekám ŠÍŘKAxVÝŠKA, např. 1024x768, ne \"1024\""},
        {{"play", "--screen", "0x768"}, "--screen: čekám ŠÍŘKAxVÝŠKA, např. 1024x768, ne \"0x768\""},
        {{"play", "--screen", "800x-6"}, "--screen: čekám ŠÍŘKAxVÝŠKA, např. 1024x768, ne \"800x-6\""},
        {{"play", "--screen", "800X600"}, "--screen: čekám ŠÍŘKAxVÝŠKA, např. 1024x768, ne \"800X600\""},
        {{"play", "--screen", "999999x600"},
         "--screen: čekám ŠÍŘKAxVÝŠKA, např. 1024x768, ne \"999999x600\""},
    };
    for (const Case& c : cases) {
        const CliParse parsed = parseCliOptions(c.args);
        EXPECT_FALSE(parsed.options) << c.error;
        // The message is compared in full, so any change to its wording breaks this test.
        EXPECT_EQ(parsed.error, c.error);
    }
}
