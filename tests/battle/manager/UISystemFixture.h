#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/manager/BattleFixture.h"
#include "battle/manager/EntityFixture.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/GameUISystem.h"
#include "battle/manager/IGamePage.h"

// The battle page as a recording fake: every hook goes into the journal as "page.<hook>".
class RecordingPage final : public IGamePage {
public:
    explicit RecordingPage(Journal& journal) : journal_(journal) {}
    std::optional<OrvAsset::Point> landingPoint;
    std::string sortingLayer = "UI";
    int sortingOrder = 20;

    void CreateDropBox(GameEntity&, std::function<void()> onEnd) override {
        if (onEnd) onEnd();
    }
    void Ready(GameManager&) override { Note("Ready"); }
    void OnGameStart() override { Note("OnGameStart"); }
    void OnAfterTutorialCheck() override { Note("OnAfterTutorialCheck"); }
    void OnStartLand(OrvAsset::Point point) override { Note("OnStartLand " + point.ToString()); }
    void OnFinishLand() override { Note("OnFinishLand"); }
    void OnDiePlayer() override { Note("OnDiePlayer"); }
    void RefreshSpeed() override { Note("RefreshSpeed"); }
    void OnGameFinished(GameResultType result) override {
        Note("OnGameFinished " + std::to_string(static_cast<int>(result)));
    }
    void OnStartNextPhase() override { Note("OnStartNextPhase"); }
    void OnChangeMonsterSequence() override { Note("OnChangeMonsterSequence"); }
    void CleanUp() override { Note("CleanUp"); }
    void CancelLand() override { Note("CancelLand"); }
    void OnCastSkillFinish() override { Note("OnCastSkillFinish"); }
    std::optional<OrvAsset::Point> LandingPoint() const override { return landingPoint; }
    std::string SortingLayerName() const override { return sortingLayer; }
    int SortingOrder() const override { return sortingOrder; }

private:
    void Note(const std::string& what) { journal_.push_back("page." + what); }
    Journal& journal_;
};

// The UI shell with the recording page, loaded and opened at once.
class RecordingUIShell final : public IGameUIShell {
public:
    explicit RecordingUIShell(RecordingPage& page) : page_(page) {}
    void LoadPage(std::function<void(IGamePage*)> onLoaded) override { onLoaded(&page_); }
    void OpenPage(IGamePage&, std::function<void()> onStart, std::function<void()> onEnd) override {
        onStart();
        onEnd();
    }
    platform::SpritePtr LoadPlanetSprite(const std::string&) override { return nullptr; }
    IBattleShell::Template LoadBeginnerGuidePrefab(const std::string&, int, bool) override { return {}; }

private:
    RecordingPage& page_;
};

// A scene panel writing its hooks into the journal as "<name>.<hook>".
class RecordingPanel final : public IGamePanel {
public:
    static inline Journal* journal = nullptr;
    std::string name;
    bool transitioning = false;
    bool hasSignal = false;

    void Initialize(GameManager&, IGamePage* page) override { Note(page != nullptr ? "Initialize page" : "Initialize"); }
    void OnGameStart() override { Note("OnGameStart"); }
    void OnAfterTutorialCheck() override { Note("OnAfterTutorialCheck"); }
    void OnStartLand(OrvAsset::Point) override { Note("OnStartLand"); }
    void OnFinishLand() override { Note("OnFinishLand"); }
    void Process(float) override { Note("Process"); }
    void OnChangeMonsterSequence() override { Note("OnChangeMonsterSequence"); }
    bool IsTransitioning() const override { return transitioning; }
    void SetLandmarkSignal(std::function<float()> progress, std::function<void()> signal) override {
        hasSignal = progress || signal;
    }

private:
    void Note(const std::string& hook) {
        if (journal != nullptr) journal->push_back(name + "." + hook);
    }
};

// The battle UI system as the scene makes it, with the close-up hold a test can use.
class TestUIManager final : public GameUIManager {
public:
    using GameUIManager::HoldSkillAnimation;
};

// A started battle on the stand-in stage ("n01" stage 2) with the real UI system from the bundled
// scene, a recording page and recording panels, and a test player in place. Nothing has landed.
class UISystemTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plain landmark buildings at the points, made the manager's landmarks (not activated).
    std::vector<platform::Ref<GameBuilding>> MakeLandmarks(const std::vector<OrvAsset::Point>& points);

    RecordingPage page{journal};
    GameManager* manager = nullptr;
    TestUIManager* ui = nullptr;
    TestPlayer* player = nullptr;
};
