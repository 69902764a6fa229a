#pragma once

#include "battle/manager/GameDebugSettings.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <string>

class GameManager;
class GamePlayerTestData;

// The in-scene test harness of development builds, as the manager sees it. It is never found by a scene
// name: a development tool selects it explicitly (GameManager::SelectTester) before the battle starts.
class IGameTester : public platform::Component {
public:
    enum class TestModeType { MAIN_STAGE_TEST = 0, CUSTOM_STAGE_TEST = 99, BATTLE_TEST = 100 };

    struct TestSettingData {
        MasterPlayContentsType playContents = MasterPlayContentsType::None;
        MasterGameModeType gameMode = MasterGameModeType::None;
        MasterDifficultyType difficulty = MasterDifficultyType::None;
    };
    struct MainStageTestSettingData : TestSettingData {
        std::string planetId;
        int stageNumber = 0;
        bool isSpecial = false;
        int areaNumber = 0;
        int level = 0;
    };
    struct CustomStageTestSettingData : TestSettingData {
        std::string planetId;
        int stageNumber = 0;
        bool isSpecial = false;
        std::string stagePrefab; // template path of the stage to play
    };
    struct BattleTestSettingData : TestSettingData {
        std::string stagePrefab;
    };

    TestModeType testMode = TestModeType::MAIN_STAGE_TEST;
    MainStageTestSettingData mainStageTestSetting;
    CustomStageTestSettingData customStageTestSetting;
    BattleTestSettingData battleTestSetting;
    bool isDebugOn = false;
    GameDebugSettingsData debugSettings;
    bool isGizmoOn = false;
    GameGizmoSettingsData gizmoSettings;
    // The made-up build the real player plays with instead of the saved record; may be none.
    std::shared_ptr<GamePlayerTestData> player;

    // The settings of the current mode; none for a mode that is none of the three.
    const TestSettingData* TestSetting() const;

    virtual void Process(float deltaTime) { (void)deltaTime; }
    virtual platform::Routine Ready(GameManager& manager);
};
