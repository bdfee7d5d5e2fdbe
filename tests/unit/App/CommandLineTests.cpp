/*
 * Feeds argument lists to ParseCommandLine and script texts to ParseScript, and compares the
 * outcome with exact values and exact messages. A parsed command line carries options on success
 * and an error on failure, so the tests check that options is there before they look inside. A
 * parsed script carries a list of commands and an error that is empty on success. ParseScript gets
 * the text itself plus a name, which it puts in front of its messages. Mistakes sit in tables of
 * input and expected message, and a loop runs each row through the parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "Script.h"

using namespace App;

TEST(CommandLine, AHeadlessGame) {
    const ParseResult parsed = ParseCommandLine({"--headless", "--mode", "blitz", "--seed", "42",
                                                 "--autoplay", "30", "--think", "2.5", "--data-dir",
                                                 "/tmp/profile", "--no-tutorial", "--lang", "de"});
    // The lines below dereference options, so a failed parse has to end the test here; the
    // streamed error then tells which argument was refused.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->mode, "blitz");
    EXPECT_EQ(parsed.options->seed, 42u);
    EXPECT_EQ(parsed.options->autoplay, 30);
    // An exact comparison works because 2.5 has an exact binary form. A value such as 0.1 would
    // need EXPECT_FLOAT_EQ if the parser rounded differently from the literal.
    EXPECT_EQ(parsed.options->thinkTime, 2.5f);
    EXPECT_TRUE(parsed.options->PlaysGame());
    EXPECT_EQ(parsed.options->settings.dataDirectory, "/tmp/profile");
    EXPECT_TRUE(parsed.options->settings.noTutorial);
    EXPECT_EQ(parsed.options->settings.languageCode, "de");
}

TEST(CommandLine, MistakesNameTheFlag) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The messages are compared in full, so rewording one in the parser means changing its row
    // here. 4294967296 is 2^32, one more than a 32-bit unsigned number can hold, and must be
    // refused rather than wrap round to 0. "5x" starts with a valid number, so the parser has to
    // look at the whole value. "nan" needs its own row because it compares false with every
    // number, and a plain "not above zero" test written as value <= 0 would let it through.
    const Case cases[] = {
        {{"--jump"}, "Unknown option '--jump' (see --help)"},
        {{"--mode", "zen"}, "Bad value 'zen' for --mode (see --help)"},
        {{"--mode"}, "Option --mode needs a value MODE"},
        {{"--seed", "-1"}, "Bad value '-1' for --seed (see --help)"},
        {{"--seed", "4294967296"}, "Bad value '4294967296' for --seed (see --help)"},
        {{"--autoplay", "0"}, "Bad value '0' for --autoplay (see --help)"},
        {{"--autoplay", "5x"}, "Bad value '5x' for --autoplay (see --help)"},
        {{"--lang"}, "Option --lang needs a value CODE"},
        {{"--autoplay", "5", "--think", "0"}, "Bad value '0' for --think (see --help)"},
        {{"--autoplay", "5", "--think", "nan"}, "Bad value 'nan' for --think (see --help)"},
        {{"--think", "2"}, "Option --think paces the automatic player (--autoplay)"},
        {{"--autoplay", "5", "--script", "a.script"},
         "Options --autoplay and --script cannot be used together"},
        {{"--scene", "MenuScene", "--autoplay", "5"},
         "Option --autoplay plays a game in GameScene only"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png"},
         "Option --screenshot needs the window (leave out --headless)"},
        {{"--screenshot", "a.png"}, "Option --screenshot needs --frames, --script or --autoplay"},
    };
    for (const Case& c : cases) {
        const ParseResult parsed = ParseCommandLine(c.arguments);
        // front() needs at least one argument, which every row of this table has.
        EXPECT_FALSE(parsed.options) << c.arguments.front();
        EXPECT_EQ(parsed.error, c.error);
    }
}

// frames holds 120 even when the flag is absent, so the number alone can't tell a request from the
// default. framesGiven keeps the two apart.
TEST(CommandLine, TheWindowUnlessHeadless) {
    const ParseResult window = ParseCommandLine({"--frames", "30", "--screenshot", "board.png"});
    ASSERT_TRUE(window.options) << window.error;
    EXPECT_FALSE(window.options->headless);
    EXPECT_TRUE(window.options->framesGiven);
    EXPECT_EQ(window.options->screenshot, "board.png");
    const ParseResult headless = ParseCommandLine({"--headless"});
    ASSERT_TRUE(headless.options) << headless.error;
    EXPECT_TRUE(headless.options->headless);
    EXPECT_FALSE(headless.options->framesGiven);
    EXPECT_EQ(headless.options->frames, 120);
}

TEST(CommandLine, HelpListsEveryFlag) {
    const std::string usage = Usage();
    // The two spaces before the flag and the one after it make the search match a whole flag at
    // the start of a help entry. A mention inside a sentence, after a single space, does not
    // count.
    for (const char* flag : {"--headless", "--scene", "--frames", "--mode", "--seed", "--autoplay",
                             "--think", "--script", "--screenshot", "--data-dir", "--no-tutorial",
                             "--lang", "--version", "--help"})
        EXPECT_NE(usage.find(std::string("  ") + flag + " "), std::string::npos) << flag;
}

// Without --version the same scene and autoplay arguments are an error, as the table of mistakes
// above shows. Here they have to parse.
TEST(CommandLine, VersionStopsBeforeAnyCheckOfAGame) {
    const ParseResult parsed =
        ParseCommandLine({"--version", "--scene", "MenuScene", "--autoplay", "5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->version);
}

TEST(Script, ReadsEveryCommand) {
    // The text yields 18 commands, numbered 0 to 17 in the order written; the comment line and the
    // blank line yield none. Inserting a command in the middle shifts every index checked after
    // it.
    const ScriptParse parsed = ParseScript(
        "# a game\n"
        "frames 30\n"
        "\n"
        "tap -1 2   # beside the first tile\n"
        "tap-preview\n"
        "hold\n"
        "hold 0.5\n"
        "pause\nresume\ncontinue\nskip\nautoplay 12\nwait-over\nwait-over 90\n"
        "screenshot board.png\n"
        "click  New Game  # a name with a space\n"
        "wait-scene GameScene\nwait-scene MenuScene 3\n"
        "continue 2.5\ndecline\n",
        "game.script");
    ASSERT_EQ(parsed.error, "");
    // The checks below index up to 17, so a shorter list must stop the test before it reads past
    // the end.
    ASSERT_EQ(parsed.commands.size(), 18u);
    EXPECT_EQ(parsed.commands[0].kind, CommandKind::Frames);
    EXPECT_EQ(parsed.commands[0].count, 30);
    EXPECT_EQ(parsed.commands[1].kind, CommandKind::Tap);
    EXPECT_EQ(parsed.commands[1].x, -1);
    EXPECT_EQ(parsed.commands[1].y, 2);
    EXPECT_EQ(parsed.commands[1].line, 4);
    EXPECT_EQ(parsed.commands[1].text, "tap -1 2");
    // seconds is optional: a bare hold leaves it unset, while "hold 0.5" at index 4 sets it. Unset
    // is therefore different from zero.
    EXPECT_FALSE(parsed.commands[3].seconds);
    EXPECT_FLOAT_EQ(*parsed.commands[4].seconds, 0.5f);
    EXPECT_EQ(parsed.commands[9].count, 12);
    EXPECT_FLOAT_EQ(*parsed.commands[11].seconds, 90);
    EXPECT_EQ(parsed.commands[12].kind, CommandKind::Screenshot);
    EXPECT_EQ(parsed.commands[12].path, "board.png");
    EXPECT_EQ(parsed.commands[13].kind, CommandKind::Click);
    // The name runs to the comment sign, not to the next space. The spaces around it are dropped
    // and the one inside "New Game" stays.
    EXPECT_EQ(parsed.commands[13].name, "New Game");
    EXPECT_EQ(parsed.commands[14].kind, CommandKind::WaitScene);
    EXPECT_EQ(parsed.commands[14].name, "GameScene");
    EXPECT_FALSE(parsed.commands[14].seconds);
    EXPECT_FLOAT_EQ(*parsed.commands[15].seconds, 3);
    EXPECT_FALSE(parsed.commands[7].seconds) << "continue: the video to its end";
    EXPECT_EQ(parsed.commands[16].kind, CommandKind::Continue);
    EXPECT_FLOAT_EQ(*parsed.commands[16].seconds, 2.5f);
    EXPECT_EQ(parsed.commands[17].kind, CommandKind::Decline);
}

TEST(Script, AMistakeNamesItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frames 3\njump\n", "s:2: unknown command 'jump'"},
        {"tap 1\n", "s:1: expects a board point (use: tap X Y)"},
        {"tap 1 y\n", "s:1: bad coordinate 'y' (use: tap X Y)"},
        {"tap 1 2 3\n", "s:1: expects a board point (use: tap X Y)"},
        {"frames 0\n", "s:1: bad number '0' (use: frames N)"},
        {"frames\n", "s:1: expects one number (use: frames N)"},
        {"hold -1\n", "s:1: bad number of seconds '-1' (use: hold [SECONDS])"},
        {"hold nan\n", "s:1: bad number of seconds 'nan' (use: hold [SECONDS])"},
        {"pause now\n", "s:1: takes no arguments (use: pause)"},
        {"decline now\n", "s:1: takes no arguments (use: decline)"},
        {"continue x\n", "s:1: bad number of seconds 'x' (use: continue [SECONDS])"},
        {"\n\n# fine\nautoplay many\n", "s:4: bad number 'many' (use: autoplay N)"},
        {"screenshot\n", "s:1: expects one file name (use: screenshot FILE)"},
        {"click\n", "s:1: expects the name of an interface element (use: click NAME)"},
        {"wait-scene\n",
         "s:1: expects a scene and at most one number of seconds (use: wait-scene SCENE "
         "[SECONDS])"},
        {"wait-scene Lobby\n", "s:1: unknown scene 'Lobby' (use: wait-scene SCENE [SECONDS])"},
        {"wait-scene MenuScene 0\n",
         "s:1: bad number of seconds '0' (use: wait-scene SCENE [SECONDS])"},
    };
    for (const Case& c : cases) {
        const ScriptParse parsed = ParseScript(c.text, "s");
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(CommandLine, HowAGameIsLeftAndTheDumpOfADataFile) {
    const ParseResult leave = ParseCommandLine({"--autoplay", "5", "--leave"});
    ASSERT_TRUE(leave.options) << leave.error;
    EXPECT_TRUE(leave.options->leave);
    EXPECT_FALSE(leave.options->background);
    const ParseResult background = ParseCommandLine({"--script", "a.script", "--background"});
    ASSERT_TRUE(background.options) << background.error;
    EXPECT_TRUE(background.options->background);
    const ParseResult dump = ParseCommandLine({"--dump-save", "classic-game.dat"});
    ASSERT_TRUE(dump.options) << dump.error;
    EXPECT_EQ(dump.options->dumpSave, "classic-game.dat");

    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // --leave and --background each need a game to end, so --leave alone is refused with a message
    // that names both flags. --dump-save parses above without any game.
    const Case cases[] = {
        {{"--autoplay", "5", "--leave", "--background"},
         "Options --leave and --background cannot be used together"},
        {{"--leave"}, "Options --leave and --background end a game (--autoplay or --script)"},
        {{"--dump-save"}, "Option --dump-save needs a value FILE"},
    };
    for (const Case& c : cases) {
        const ParseResult parsed = ParseCommandLine(c.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

// Bytes that are not printable text reach the message escaped: a NUL cannot cut it short
// and no control byte reaches the terminal.
TEST(Script, RawBytesInALineAreShownEscaped) {
    using namespace std::string_literals;
    // The text is a std::string because the first row holds a NUL. A const char* would end at that
    // byte and the parser would see just "ju"; the s suffix on the literals keeps their full
    // length.
    struct Case {
        std::string text;
        std::string error;
    };
    // An escaped byte becomes \x and two lowercase hex digits, and the printable text around it
    // stays: ESC followed by "[2J" is shown as \x1b[2J. Bytes above 0x7f are escaped one by one,
    // so the pair c3 a9 gives two escapes.
    const Case cases[] = {
        {"ju\0mp 1\n"s, "s:1: unknown command 'ju\\x00mp'"},
        {"tap 1 \x1b[2J\n"s, "s:1: bad coordinate '\\x1b[2J' (use: tap X Y)"},
        {"frames 3\x7f\xc3\xa9\n"s, "s:1: bad number '3\\x7f\\xc3\\xa9' (use: frames N)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseScript(c.text, "s").error, c.error);
}

// The window opens on the menu unless a game is asked for; headless runs keep the game.
TEST(CommandLine, TheSceneARunStartsIn) {
    struct Case {
        std::vector<std::string> arguments;
        std::string scene;
    };
    // A seed alone stays on the menu, while a mode, an automatic player or a script moves the
    // start to the game. An explicit --scene wins over both: the last row is headless and has a
    // script, and still starts in MenuScene.
    const Case cases[] = {
        {{}, "MenuScene"},
        {{"--frames", "30"}, "MenuScene"},
        {{"--seed", "4"}, "MenuScene"},
        {{"--mode", "classic"}, "GameScene"},
        {{"--autoplay", "5"}, "GameScene"},
        {{"--script", "a.script"}, "GameScene"},
        {{"--headless"}, "GameScene"},
        {{"--scene", "GameScene"}, "GameScene"},
        {{"--headless", "--scene", "MenuScene", "--script", "a.script"}, "MenuScene"},
    };
    for (const Case& c : cases) {
        const ParseResult parsed = ParseCommandLine(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        // The first row has no arguments, so front() would be undefined here; PrintToString copes
        // with an empty list.
        EXPECT_EQ(parsed.options->StartScene(), c.scene) << testing::PrintToString(c.arguments);
    }
}
