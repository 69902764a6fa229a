/*
 * Starts a real battle session with its page for the interface tests and offers helpers that play
 * it through simulated input. StartBattle creates the session and the battle, registers panels
 * that write to a journal, and steps frames until the page waits for a landing. The other helpers
 * need that to have succeeded, since they use the manager and page it finds. Taps, drags and key
 * presses set the input state and then step a frame, so they take the same path as a player's
 * input.
 */
#include "PageFixture.h"

#include "battle/interface/GameHudButtonClasses.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/PrintedFile.h"

namespace {

// Registers a recording version of the panel type under the given name, so a page that asks for
// that name gets the recorder.
template <class T> void Record(const char* name) { GameInterfaceClasses::RegisterPanel<RecordingPanel<T>>(name); }

} // namespace

// Loaded once per suite; the battles started by its tests read from it.
void PageBattleTest::SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
void PageBattleTest::TearDownTestSuite() { MasterData::ResetForTests(); }

void PageBattleTest::SetUp() {
    EngineTest::SetUp();
    // Input state is global, so a button or key left down by an earlier test would otherwise reach
    // this one.
    platform::Input::Reset();
    platform::Screen::SetResolution(1280, 720);
    out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // These counters are static and would carry results over from the test before.
    KeptResultPopups::results = 0;
    KeptResultPopups::lastResult = GameResultType::None;
}

void PageBattleTest::TearDown() {
    // The battle goes first because it was built on the session, and the output file is closed
    // after both, since the session was given it to write to.
    battle.reset();
    session.reset();
    // The recorders write through this pointer into the fixture's journal, which is about to go
    // away with the fixture.
    recordingJournal = nullptr;
    if (out != nullptr) std::fclose(out);
    platform::Input::Reset();
    EngineTest::TearDown();
}

// Returns true once the player can choose a landing place. It returns false if the battle is
// already finished after Start or if the page is not ready within 1200 frames; tests then print
// the session's output.
bool PageBattleTest::StartBattle(HeadlessOptions options) {
    session = std::make_unique<BattleSession>(std::move(options), false, out);
    // The hook is optional and must be handed over before the battle starts.
    if (preparePlayer) session->SetPreparePlayer(preparePlayer);
    battle = std::make_unique<LiveBattle>(*session);
    battle->Start();
    if (battle->Finished()) return false;
    // The page's panels record what they hear; the result reaches a kept popup.
    Record<GameStagePreInformationPanel>("GameStagePreInformationPanel");
    Record<GameStageInformationPanel>("GameStageInformationPanel");
    Record<GameResourcePanel>("GameResourcePanel");
    Record<GameBonusRewardPanel>("GameBonusRewardPanel");
    Record<GameCardPanel>("GameCardPanel");
    GameHudButtonClasses::RegisterDronePanel<RecordingPanel<GameDronePanel>>("GameDronePanel");
    GameHudButtonClasses::RegisterSkillPanel<RecordingPanel<GameSkillPanel>>("GameSkillPanel");
    Record<GameItemPanel>("GameItemPanel");
    Record<GameStatusPanel>("GameStatusPanel");
    Record<GameTimelinePanel>("GameTimelinePanel");
    Record<GameDamagePanel>("GameDamagePanel");
    Record<GameLandingMissionPanel>("GameLandingMissionPanel");
    Record<GameStatisticsPanel>("GameStatisticsPanel");
    Record<GameSketchToolPanel>("GameSketchToolPanel");
    Record<GameHintPanel>("GameHintPanel");
    Record<GameMissionPanel>("GameMissionPanel");
    RegisterPanels();
    // Set before the first frame is stepped, so calls made while the page opens are recorded too.
    recordingJournal = &journal;
    BattleServices::SetResultPopups(std::make_unique<KeptResultPopups>());
    for (int frame = 0; frame < 1200; ++frame) {
        Frame();
        // The manager and the page appear some frames after the start, so both are looked up again
        // in each round.
        manager = BattleSession::Manager();
        GlobalUIManager* stack = GlobalUIManager::Existing();
        page = stack != nullptr ? dynamic_cast<GamePage*>(stack->GetOpenedPage(UIClass::Named("GamePage"))) : nullptr;
        // The page must belong to this manager and wait for a landing or a landmark, and the
        // battle must be active and not paused. Any one of these alone can hold too early.
        if (manager != nullptr && page != nullptr && page->gameManager == manager &&
            (page->Command() == GamePage::CommandType::Land || page->Command() == GamePage::CommandType::SetLandmark) &&
            manager->IsActivate && !manager->IsPaused) {
            // The scene cover lifts in its own time; the stage stands once the page is ready.
            Frames(30);
            return true;
        }
    }
    return false;
}

void PageBattleTest::Frame(float dt) {
    // The battle reads the input first and the input moves on to its next frame afterwards. In the
    // other order, a press set just before this call could lose its "just pressed" state unseen.
    battle->Step(dt);
    platform::Input::BeginFrame();
}

void PageBattleTest::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

// Goes from tile to world to screen with the battle camera as it stands now, so the result is
// valid only until the camera moves.
platform::Vector2 PageBattleTest::ScreenOf(OrvAsset::Point point) const {
    const platform::Camera* camera = manager->GameCamera()->BattleCamera();
    const platform::Vector2 world = point.ToVector();
    const platform::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

void PageBattleTest::Tap(OrvAsset::Point point) {
    platform::Input::SetMousePosition(ScreenOf(point));
    platform::Input::SetMouseButton(0, true);
    Frame();
    // The screen position is worked out again because the camera may have moved during the press
    // frame; the release should land on the same tile.
    platform::Input::SetMousePosition(ScreenOf(point));
    platform::Input::SetMouseButton(0, false);
    Frame();
}

// Both ends are turned into screen points before the drag starts, so a camera that follows the
// drag does not bend its path. With 4 steps the pointer stops at 0.25, 0.5, 0.75 and 1 of the way;
// press and release add one frame each.
void PageBattleTest::Drag(OrvAsset::Point from, OrvAsset::Point to, int steps) {
    const platform::Vector2 a = ScreenOf(from);
    const platform::Vector2 b = ScreenOf(to);
    platform::Input::SetMousePosition(a);
    platform::Input::SetMouseButton(0, true);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        platform::Input::SetMousePosition(a + (b - a) * t);
        platform::Input::SetMouseButton(0, true);
        Frame();
    }
    platform::Input::SetMousePosition(b);
    platform::Input::SetMouseButton(0, false);
    Frame();
}

// The key is held for one frame and released in the next, so both the press and the release are
// seen.
void PageBattleTest::PressKey(int keyCode) {
    platform::Input::SetKey(static_cast<platform::KeyCode>(keyCode), true);
    Frame();
    platform::Input::SetKey(static_cast<platform::KeyCode>(keyCode), false);
    Frame();
}

OrvAsset::Point PageBattleTest::LandingTile() const {
    const std::vector<OrvAsset::Point> points = manager->Stage->LandingPoints();
    // Point::max stands for "no landing place" when the stage offers none.
    return points.empty() ? OrvAsset::Point::max : points.front();
}

bool PageBattleTest::LandByTap() {
    Tap(LandingTile());
    // The first tap must have chosen the tile; without that the second tap would have no button to
    // press.
    if (page->LandPoint != LandingTile()) return false;
    // The land button (the battle UI system's) stands on the chosen tile: a second tap presses it.
    Frames(30);
    Tap(LandingTile());
    // Landing takes some time after the button is pressed, so up to 600 frames are allowed.
    for (int frame = 0; frame < 600 && !manager->IsLand; ++frame) Frame();
    return manager->IsLand;
}

// Picks the journal lines that end in a dot and the hook's name and returns what stands before the
// dot, in the order heard. For the hook "Show", the line "Panel.Show" gives "Panel", while
// "Panel.ReShow" is left out because the character before "Show" is not a dot. The size check
// comes first so that the index of the dot cannot go below zero.
std::vector<std::string> PageBattleTest::Hooks(const std::string& hook) const {
    std::vector<std::string> heard;
    for (const std::string& line : journal) {
        if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0 &&
            line[line.size() - hook.size() - 1] == '.') {
            heard.push_back(line.substr(0, line.size() - hook.size() - 1));
        }
    }
    return heard;
}

std::string PageBattleTest::Printed() const { return testsupport::PrintedSoFar(out); }
