/*
 * Drives the test cases of a battle and keeps its clock. Awake collects the cases, Ready prepares
 * them and, in a battle test, starts play once paths are scanned, and Process then steps them each
 * frame. With no cases collected, the loops do nothing but the clock still runs.
 */
#include "battle/stage/GameTester.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/stage/GameTestCase.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"

GameTester::GameTester() {
    mainStageTestSetting.planetId = "n01";
    mainStageTestSetting.stageNumber = 1;
    mainStageTestSetting.areaNumber = 1;
    mainStageTestSetting.level = 1;
    for (TestSettingData* settings :
         {static_cast<TestSettingData*>(&mainStageTestSetting), static_cast<TestSettingData*>(&customStageTestSetting)}) {
        settings->difficulty = MasterDifficultyType::Normal;
        settings->gameMode = MasterGameModeType::Standard;
    }
    battleTestSetting.difficulty = MasterDifficultyType::Normal;
}

const IGameTester::TestSettingData* GameTester::CurrentSettings() const { return TestSetting(); }

void GameTester::Awake() {
    testCases.clear();
    if (battleTestSetting.stagePrefab.empty()) return;
    for (GameTestCase* testCase : GetGameObject().GetComponentsInChildren<GameTestCase>()) testCases.emplace_back(testCase);
}

platform::Routine GameTester::Ready(GameManager& manager) {
    const platform::Ref<GameManager> owner(&manager);
    // Walks a copy of the list and checks each ref, so a case may go or the list may change while
    // a case is being readied.
    for (const platform::Ref<GameTestCase>& item : std::vector<platform::Ref<GameTestCase>>(testCases)) {
        if (GameTestCase* testCase = item.Get()) testCase->Ready(manager);
    }
    time = 0.0f;
    textTime = platform::Format("{0:F1}", time);
    // Outside a battle test the cases are ready and the clock is reset, but starting play is left
    // to others.
    if (!manager.IsBattleTest()) co_return;
    IGamePathFinding* pathFinding = manager.GamePathFinding();
    const platform::Ref<GameTester> harness(this);
    // Holds refs instead of plain pointers because the scan may end after either object is gone.
    // Without the manager nothing happens; without the harness play still starts, only unreported.
    auto start = [owner, harness] {
        GameManager* self = owner.Get();
        if (self == nullptr) return;
        self->OnReadyToStartPlay();
        if (GameTester* tester = harness.Get(); tester != nullptr && tester->onPlayStarted) tester->onPlayStarted();
    };
    if (pathFinding == nullptr) {
        start();
        co_return;
    }
    // Play starts when the scan ends; the manager's start goes on meanwhile.
    OrvAsset::SafeCoroutine scan = pathFinding->Scan(start);
    (void)scan;
}

void GameTester::Process(float deltaTime) {
    for (const platform::Ref<GameTestCase>& item : std::vector<platform::Ref<GameTestCase>>(testCases)) {
        if (GameTestCase* testCase = item.Get()) testCase->Process(deltaTime);
    }
    time += deltaTime;
    // One decimal is kept: 12.34 shows as 12.3.
    textTime = platform::Format("{0:F1}", time);
}
