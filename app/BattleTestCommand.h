#pragma once

#include <memory>
#include <string>

#include "BattleSession.h"
#include "HeadlessOptions.h"

struct BattleTestScene;

// The battle test scenes' development command: `game --headless --battle-test NAME` plays the scene
// <content>/dev/battle_test/NAME.json without a landing to the scene's time limit, as a headless battle.
class BattleTestCommand {
public:
    static constexpr const char* kUsage =
        "battle test (development builds):\n"
        "  --battle-test NAME  play the battle test scene <content>/dev/battle_test/NAME.json headless,\n"
        "                      without a landing, to the scene's time limit\n";
    static constexpr const char* FOLDER = "dev/battle_test/";

    // Reads the scene of the name (a-z, 0-9 and '_' only) and sets the battle's time limit from it;
    // false, with the reason, for a bad name, a missing file or a bad scene.
    bool Load(const std::string& name, HeadlessOptions& options, std::string& error);
    // Once the battle's content is registered: registers the scene's stage layout and hands the manager
    // the scene's tester.
    bool Prepare(std::string& error);

private:
    std::shared_ptr<BattleTestScene> scene_;
    std::string name_;
};
