#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopOptions.h"

namespace {

struct Row {
    std::vector<std::string> args;
    DesktopOptions::Parse result;
};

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

}  // namespace
