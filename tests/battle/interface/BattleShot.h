// Window shots of the live battle and its interface, kept in the build tree for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LiveBattle.h"
#include "platform/draw/DrawCollector.h"
#include "platform/sdl/Desktop.h"

// Draws the battle with its decorations in the window and saves the frame as `name` in the screenshot
// folder; the path it was saved at.
inline std::string ShootBattle(LiveBattle& battle, platform::sdl::Desktop& desktop, const char* name) {
    const std::filesystem::path folder = std::filesystem::path(GAME_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    platform::DrawList list = platform::DrawCollector::Collect();
    battle.Decorate(list);
    desktop.Draw(list);
    const std::string path = (folder / name).string();
    std::string error;
    EXPECT_TRUE(desktop.SaveScreenshot(path, &error)) << error;
    desktop.Present();
    return path;
}
