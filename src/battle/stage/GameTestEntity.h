#pragma once

#include <string>

#include "battle/entities/GameEntity.h"
#include "platform/scene/Component.h"

// A spot inside a test case whose key selects the case's entity settings to create there.
class GameTestEntity : public platform::Component {
public:
    std::string key;

    const std::string& Key() const { return key; }
};

// The harness's switches for one created entity: its behaviour switches, and for a building its
// enhancement and two modules.
class GameEntityTestSetting : public platform::Component {
public:
    GameEntity::TestSettings testSettings;
    int enhance = 0;
    std::string module1;
    std::string module2;

    const GameEntity::TestSettings& TestSettings() const { return testSettings; }
    int Enhance() const { return enhance; }
    const std::string& Module1() const { return module1; }
    const std::string& Module2() const { return module2; }
};
