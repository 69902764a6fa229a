/*
 * Checks how the desktop options are read from a command line and how an input script becomes a
 * list of events ordered by frame. ReadAll feeds arguments to one DesktopOptions until one is not
 * taken, so a test sees both the last verdict and the values stored on the way. The script tests
 * call the parser on text directly and cover the order of events, the fields each kind fills and
 * the message for a bad line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopOptions.h"

namespace {

// The arguments leave out the program's name, which ReadAll puts in front; the result is the
// verdict that ended the reading.
struct Row {
    std::vector<std::string> args;
    DesktopOptions::Parse result;
};

// Takes the arguments by value because argv needs writable characters, and its pointers stay good
// only while these strings live. Read moves i past a value it uses, so "800x600" is not read again
// as an option. No null pointer closes this argv, unlike main's, so the count is the sole bound.
// With no arguments the answer is NotMine.
DesktopOptions::Parse ReadAll(std::vector<std::string> args, DesktopOptions& options) {
    std::vector<char*> argv{const_cast<char*>("game")};
    for (std::string& a : args) argv.push_back(a.data());
    DesktopOptions::Parse last = DesktopOptions::Parse::NotMine;
    for (int i = 1; i < int(argv.size()); ++i) {
        last = options.Read(int(argv.size()), argv.data(), i);
        if (last != DesktopOptions::Parse::Taken) break;
    }
    return last;
}

TEST(DesktopOptionsTest, WindowOptionsAreReadAndBadValuesRefused) {
    // 64 is still a valid side and 63 is not; a sign, a missing side or anything after the height
    // spoils the whole value. An option that belongs to another reader gives NotMine rather than
    // Bad, so the caller can tell the two apart.
    const Row rows[] = {
        {{"--window", "800x600"}, DesktopOptions::Parse::Taken},
        {{"--window", "64x16384"}, DesktopOptions::Parse::Taken},
        {{"--window", "63x600"}, DesktopOptions::Parse::Bad},
        {{"--window", "800x"}, DesktopOptions::Parse::Bad},
        {{"--window", "800x600x2"}, DesktopOptions::Parse::Bad},
        {{"--window", "-800x600"}, DesktopOptions::Parse::Bad},
        {{"--window"}, DesktopOptions::Parse::Bad},
        {{"--screenshot"}, DesktopOptions::Parse::Bad},
        {{"--screenshot", ""}, DesktopOptions::Parse::Bad},
        {{"--fullscreen", "--fixed-step", "--screenshot", "a.png"}, DesktopOptions::Parse::Taken},
        {{"--frames", "3"}, DesktopOptions::Parse::NotMine},
    };
    for (const Row& row : rows) {
        DesktopOptions options;
        EXPECT_EQ(ReadAll(row.args, options), row.result)
            << row.args[0] << " " << (row.args.size() > 1 ? row.args[1] : "");
    }
    DesktopOptions options;
    ReadAll({"--window", "800x600", "--fullscreen", "--fixed-step", "--screenshot", "a.png"}, options);
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.fixedStep);
    EXPECT_EQ(options.screenshot, "a.png");
}

// An input script: frame-stamped lines, read in frame order (one frame's lines as written), comments and
// blank lines skipped.
TEST(DesktopOptionsTest, AnInputScriptIsReadInFrameOrder) {
    std::string error;
    const auto script = DesktopOptions::ParseInputScript(
        "# start\n\n30 move 200 150\r\n31 down left\n40 key F\n  33 up right\n41 text a b c\n50 wheel 0 -1\n"
        "31 key Alpha1\n",
        error);
    ASSERT_TRUE(script) << error;
    // Nine lines give seven events, as the comment and the blank line make none. The size is
    // asserted first because the checks below index the list.
    ASSERT_EQ(script->size(), 7u);
    using Kind = ScriptedInput::Kind;
    // "31 key Alpha1" is written last, yet comes before frame 33 and stays behind "31 down left",
    // which was written earlier for the same frame. Sorting by frame must therefore keep equal
    // frames in their written order.
    const std::vector<std::pair<int, Kind>> order = {{30, Kind::Move}, {31, Kind::Down}, {31, Kind::Key}, {33, Kind::Up},
                                                     {40, Kind::Key},  {41, Kind::Text}, {50, Kind::Wheel}};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ((*script)[i].frame, order[i].first) << i;
        EXPECT_EQ((*script)[i].kind, order[i].second) << i;
    }
    EXPECT_EQ((*script)[0].x, 200.0f);
    EXPECT_EQ((*script)[0].y, 150.0f);
    // The line number counts the skipped lines too: the first event stands on the third line of
    // the text.
    EXPECT_EQ((*script)[0].line, 3);
    EXPECT_EQ((*script)[1].button, 0);
    EXPECT_EQ((*script)[2].key, platform::KeyCode::Alpha1);
    EXPECT_EQ((*script)[3].button, 1);
    EXPECT_EQ((*script)[4].key, platform::KeyCode::F);
    EXPECT_EQ((*script)[5].text, "a b c");
    EXPECT_EQ((*script)[6].y, -1.0f);
}

TEST(DesktopOptionsTest, ABadInputScriptLineIsNamedByItsNumber) {
    // Frames count from 1, so 0 is refused like a negative one. A move cannot go below zero, while
    // a wheel amount can, and "nan" is refused although C's number parsing would accept it.
    const std::pair<const char*, const char*> rows[] = {
        {"move 1 2", "line 2: a line starts with its frame"},
        {"0 move 1 2", "line 2: a line starts with its frame"},
        {"-3 move 1 2", "line 2: a line starts with its frame"},
        {"5", "line 2: the frame needs an input"},
        {"5 jump", "line 2: the input is move, down, up, key, text or wheel"},
        {"5 move 1", "line 2: move wants X Y"},
        {"5 move 1 2 3", "line 2: move wants X Y"},
        {"5 move a 2", "line 2: move wants two numbers"},
        {"5 move -1 2", "line 2: move wants a place in the window"},
        {"5 wheel 0 nan", "line 2: wheel wants two numbers"},
        {"5 down", "line 2: down and up want a button"},
        {"5 up thumb", "line 2: the button is left, right or middle"},
        {"5 key", "line 2: key wants one key name"},
        {"5 key NoSuchKey", "line 2: no key is named 'NoSuchKey'"},
        {"5 text", "line 2: text wants the text to type"},
    };
    for (const auto& [line, why] : rows) {
        std::string error;
        EXPECT_FALSE(DesktopOptions::ParseInputScript(std::string("1 move 0 0\n") + line + "\n", error)) << line;
        // A find from the back limited to position 0 matches just at the start, so the message
        // must begin with the reason; the quoted line may follow anywhere.
        EXPECT_EQ(error.rfind(why, 0), 0u) << line << ": " << error;
        EXPECT_NE(error.find(std::string("'") + line + "'"), std::string::npos) << error;
    }
#ifdef GAME_DEV_BUILD
    // The option itself: a file that cannot be read, or none named, is refused.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--input-script", "/no/such/script"},
                                                 std::vector<std::string>{"--input-script", ""},
                                                 std::vector<std::string>{"--input-script"}}) {
        DesktopOptions options;
        EXPECT_EQ(ReadAll(args, options), DesktopOptions::Parse::Bad) << args.size();
        EXPECT_TRUE(options.scriptedInput.empty());
    }
#endif
}

}  // namespace
