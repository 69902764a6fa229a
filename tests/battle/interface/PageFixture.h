#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BattleSession.h"
#include "LiveBattle.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/IGameResultPopups.h"
#include "foundation/Point.h"
#include "platform/math/Vector2.h"
#include "support/EngineTest.h"

using Journal = std::vector<std::string>;

// Where the recording panels write.
inline Journal* recordingJournal = nullptr;

// A HUD panel that writes every hook it hears into the journal as "<object>.<hook>".
template <class Base> class RecordingPanel final : public Base {
public:
    void Initialize(GameManager& manager, IGamePage* page) override {
        Base::Initialize(manager, page);
        Note("Initialize");
    }
    void OnGameStart() override { Note("OnGameStart"); }
    void OnAfterTutorialCheck() override { Note("OnAfterTutorialCheck"); }
    void OnSelectLandPoint(OrvAsset::Point point) override { Note("OnSelectLandPoint " + point.ToString()); }
    void OnCancelLandPoint() override { Note("OnCancelLandPoint"); }
    void OnStartLand() override { Note("OnStartLand"); }
    void OnFinishLand() override { Note("OnFinishLand"); }
    void Process(float) override { Note("Process"); }
    void OnStartNextPhase() override { Note("OnStartNextPhase"); }
    void OnMissionComplete() override { Note("OnMissionComplete"); }
    void OnMissionFailed() override { Note("OnMissionFailed"); }
    void OnChangeMonsterSequence() override { Note("OnChangeMonsterSequence"); }
    void CleanUp() override { Note("CleanUp"); }
    void Show() override {
        Base::Show();
        Note("Show");
    }

private:
    void Note(const std::string& hook) {
        if (recordingJournal != nullptr) recordingJournal->push_back(this->GetGameObject().Name() + "." + hook);
    }
};

// The result as the battle hands it to the interface, kept; the star and medal steps close at once.
class KeptResultPopups final : public IGameResultPopups {
public:
    static inline int results = 0;
    static inline GameResultType lastResult = GameResultType::None;
    void OpenStarCollecting(const MasterStage&, const Counts&, const Counts&, std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    void OpenMedalCollecting(bool, std::int32_t, std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    void OpenResult(GameResultType result, GameManager&, const GameResultData&,
                    std::function<void(const GameSetting&)>, std::function<void()>) override {
        ++results;
        lastResult = result;
    }
};

// The window's battle ("n01" stage 2 by default) on the null back end with the battle page open, its
// panels recording; input is fed frame by frame through the platform's input state.
class PageBattleTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts the battle and steps until the page is ready; false when it never got there.
    bool StartBattle(HeadlessOptions options = {});
    // One frame of 1/60 s (the real time of the frame is dt too).
    void Frame(float dt = 1.0f / 60.0f);
    void Frames(int count, float dt = 1.0f / 60.0f);
    // The screen pixel of a grid point's centre through the battle camera.
    platform::Vector2 ScreenOf(OrvAsset::Point point) const;
    // A press and release on the point (two frames), a drag from one point to another.
    void Tap(OrvAsset::Point point);
    void Drag(OrvAsset::Point from, OrvAsset::Point to, int steps = 6);
    void PressKey(int keyCode);
    // The first landing tile of the stage.
    OrvAsset::Point LandingTile() const;
    // Lands through the page: a tap on the tile, then the land button; steps until landed.
    bool LandByTap();
    std::vector<std::string> Hooks(const std::string& hook) const;
    std::string Printed() const;
    // A suite's own panel classes, registered after the recording ones so that they take their place.
    virtual void RegisterPanels() {}

    // Fills the player's record before the launch (decks, inventory), when set.
    BattleSession::PreparePlayer preparePlayer;
    Journal journal;
    std::FILE* out = nullptr;
    std::unique_ptr<BattleSession> session;
    std::unique_ptr<LiveBattle> battle;
    GamePage* page = nullptr;
    GameManager* manager = nullptr;
};
