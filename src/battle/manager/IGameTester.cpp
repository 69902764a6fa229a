/*
 * Picks the settings of the current test mode as a pointer into the tester itself, and gives Ready
 * a default that finishes without waiting.
 */
#include "battle/manager/IGameTester.h"

const IGameTester::TestSettingData* IGameTester::TestSetting() const {
    switch (testMode) {
    case TestModeType::MAIN_STAGE_TEST: return &mainStageTestSetting;
    case TestModeType::CUSTOM_STAGE_TEST: return &customStageTestSetting;
    case TestModeType::BATTLE_TEST: return &battleTestSetting;
    }
    return nullptr;
}

platform::Routine IGameTester::Ready(GameManager& manager) {
    (void)manager;
    co_return;
}
