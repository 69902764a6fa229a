#include "PageFixture.h"

#include <string>
#include <vector>

#include "battle/entities/GameEntity.h"
#include "battle/interface/GameLandingMissionPanel.h"
#include "battle/interface/GameMissionPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameStage.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPage.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/text/LocalizationText.h"

namespace {

bool Showing(const platform::Ref<OrvAsset::UITransitionComponent>& banner) {
    const OrvAsset::UITransitionComponent* shown = banner.Get();
    return shown != nullptr && shown->IsShown() && !shown->IsHiding() && shown->GetGameObject().ActiveInHierarchy();
}

// The window's battle with the page's own mission panels in place of the recording ones.
class MissionPanelTest : public PageBattleTest {
protected:
    void RegisterPanels() override {
        platform::ObjectLayout::RegisterClassAfterChildren("GameMissionPanel", &GameMissionPanel::Read);
        platform::ObjectLayout::RegisterClassAfterChildren("GameLandingMissionPanel", &GameLandingMissionPanel::Read);
    }
    void TearDown() override {
        Tutorial::ResetForTests();
        TutorialPage::SetOpenedForTests(nullptr);
        PageBattleTest::TearDown();
    }

    static HeadlessOptions Stage(int number, const char* difficulty = "normal") {
        HeadlessOptions options;
        options.stage = number;
        options.difficulty = difficulty;
        options.traceSound = true;
        return options;
    }
    bool Start(const HeadlessOptions& options) {
        if (!StartBattle(options)) return false;
        return Panels();
    }
    bool Panels() {
        mission = dynamic_cast<GameMissionPanel*>(page->missionPanel.Get());
        landing = dynamic_cast<GameLandingMissionPanel*>(page->landingMissionPanel.Get());
        return mission != nullptr && landing != nullptr;
    }
    // Steps until the page is set up again after a restart.
    bool Restarted() {
        for (int frame = 0; frame < 1200; ++frame) {
            Frame();
            manager = BattleSession::Manager();
            if (manager != nullptr && page->gameManager == manager && manager->IsActivate && !manager->IsPaused &&
                page->Command() == GamePage::CommandType::Land) {
                Frames(30);
                return Panels();
            }
        }
        return false;
    }
    // The effector's mission-target effect, made where it is shown.
    void RecordTargets() {
        auto* effector = dynamic_cast<GameEffector*>(manager->Effector());
        ASSERT_NE(effector, nullptr);
        effector->fxMissionTarget = OrvAsset::ObjectTemplate<platform::GameObject>([this](platform::Transform* parent) {
            platform::GameObject* made = platform::GameObject::Create("MissionTarget", parent);
            targets.emplace_back(made);
            return made;
        });
    }
    std::vector<OrvAsset::Point> Marked() const {
        std::vector<OrvAsset::Point> points;
        for (const auto& target : targets) {
            if (const platform::GameObject* made = target.Get()) {
                const platform::Vector3 at = made->GetTransform().Position();
                points.push_back({int(at.x), int(at.y)});
            }
        }
        return points;
    }
    std::vector<OrvAsset::Point> EntitiesOf(const std::string& id) const {
        std::vector<OrvAsset::Point> points;
        manager->ForEachEntity([&](GameEntity& entity) {
            if (entity.idTag == id) points.push_back(entity.gridPoint);
        });
        return points;
    }
    // Frames until the description has hidden again; -1 when it never does.
    int FramesUntilDescriptionEnds(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (!Showing(mission->descriptionPanel)) return frame;
            Frame();
        }
        return -1;
    }
    static std::string Shown(const platform::Ref<LocalizationText>& text) {
        return text ? text->Text()->GetText() : std::string("<none>");
    }

    GameMissionPanel* mission = nullptr;
    GameLandingMissionPanel* landing = nullptr;
    std::vector<platform::Ref<platform::GameObject>> targets;
};

} // namespace

// A battle's start announces the stage type (its category and description lines, as the texts follow the
// language) with its sound, for its real-time duration; a restart of the same stage skips it, a
// different stage shows it again.
TEST_F(MissionPanelTest, TheDescriptionShowsOncePerStage) {
    ASSERT_TRUE(Start(Stage(2))) << Printed();
    EXPECT_TRUE(Showing(mission->descriptionPanel));
    EXPECT_NE(Printed().find("sound ui/sfx_special_stage"), std::string::npos);
    EXPECT_EQ(Shown(mission->textDescriptionStage), Localization::GetStageCategory(MasterStageType::Protection));
    EXPECT_EQ(Shown(mission->textDescription), Localization::GetStageDescription(MasterStageType::Protection));
    // Shown for 2 s of real time with its show transition (0.35 s), 0.5 s of which the start has used.
    const int frames = FramesUntilDescriptionEnds();
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 130);

    manager->Restart(GameManager::LastGameSetting);
    ASSERT_TRUE(Restarted()) << Printed();
    EXPECT_FALSE(Showing(mission->descriptionPanel));

    std::string error;
    const std::optional<GameSetting> other = Stage(3).BuildSetting(error);
    ASSERT_TRUE(other) << error;
    manager->Restart(*other);
    ASSERT_TRUE(Restarted()) << Printed();
    EXPECT_EQ(manager->StageType, MasterStageType::Search);
    EXPECT_TRUE(Showing(mission->descriptionPanel));
    EXPECT_EQ(Shown(mission->textDescription), Localization::GetStageDescription(MasterStageType::Search));
}

// Only a battle outside phase mode, on a stage other than the last one considered, with a description
// of its type, announces it; the stage is remembered in every case.
TEST_F(MissionPanelTest, PhaseModeAndTheSameStageShowNoDescription) {
    ASSERT_TRUE(Start(Stage(2))) << Printed();
    ASSERT_GE(FramesUntilDescriptionEnds(), 0);
    const MasterStage current = manager->MasterStage;
    const std::optional<MasterStage> found = MasterData::FindStage(std::string("n01"), 3, false);
    ASSERT_TRUE(found && found->ByteBuffer() != nullptr);
    const MasterStage other = *found;
    struct Case {
        bool phaseMode;
        MasterStage prev;
        bool shows;
    };
    const Case cases[] = {{false, other, true}, {true, other, false}, {false, current, false}, {false, {}, true}};
    for (const Case& c : cases) {
        manager->IsPhaseMode = c.phaseMode;
        mission->prevStage = c.prev;
        mission->OnAfterTutorialCheck();
        Frames(30);
        EXPECT_EQ(Showing(mission->descriptionPanel), c.shows) << c.phaseMode;
        EXPECT_TRUE(MasterData::IsSame(mission->prevStage, current));
        ASSERT_GE(FramesUntilDescriptionEnds(), 0);
    }
    manager->IsPhaseMode = false;
}

// A press during the description ends its wait at once: the banner hides and every mission target of the
// stage type (the search debris of a Search stage) is still marked.
TEST_F(MissionPanelTest, APressEndsTheWaitAndTheTargetsAreMarked) {
    ASSERT_TRUE(Start(Stage(3))) << Printed();
    RecordTargets();
    const std::vector<OrvAsset::Point> debris = EntitiesOf("mg_search_debris");
    ASSERT_FALSE(debris.empty());
    ASSERT_TRUE(Showing(mission->descriptionPanel));
    EXPECT_TRUE(Marked().empty());

    platform::Input::SetMousePosition({4.0f, 4.0f});
    platform::Input::SetMouseButton(1, true);
    Frame();
    platform::Input::SetMouseButton(1, false);
    // The banner hides at once (without the press it would stay another 1.8 s); the targets are marked
    // once its hide transition (0.3 s of real time) is over.
    const int frames = FramesUntilDescriptionEnds();
    EXPECT_GE(frames, 0);
    EXPECT_LT(frames, 3);
    Frames(15);
    EXPECT_TRUE(Marked().empty());
    Frames(10);
    EXPECT_EQ(Marked(), debris);
}

// The tutorial holds the description back until its active step has started, its page shows no screen
// and no guide popup is open; then the banner shows.
TEST_F(MissionPanelTest, ATutorialHoldsTheDescriptionBack) {
    ASSERT_TRUE(Start(Stage(2))) << Printed();
    ASSERT_GE(FramesUntilDescriptionEnds(), 0);
    Tutorial::BeginForTests();
    mission->prevStage = {};
    mission->OnAfterTutorialCheck();
    const auto held = [&](const char* step) {
        Frames(5);
        EXPECT_FALSE(Showing(mission->descriptionPanel)) << step;
    };
    held("no active tutorial");
    platform::GameObject* host = platform::GameObject::Create("TutorialHost");
    host->SetActive(false);
    Tutorial* active = host->AddComponent<Tutorial>();
    Tutorial::BeginForTests(active);
    held("not started");
    platform::GameObject* pageObject = platform::GameObject::Create("TutorialPage");
    TutorialPage* page = pageObject->AddComponent<TutorialPage>();
    TutorialPage::SetOpenedForTests(page);
    page->SetScreen(TutorialPage::ScreenType::BlackBlock, true);
    active->IsStarted = true;
    held("a screen");
    active->IsGuidePopupShowing = true;
    page->SetScreen(TutorialPage::ScreenType::None, true);
    held("a guide popup");
    active->IsGuidePopupShowing = false;
    Frames(30);
    EXPECT_TRUE(Showing(mission->descriptionPanel));
}

// The complete banner stays for 2 s of battle time, the time-over banner (with its sound) for 1 s; each
// calls its end action once hidden.
TEST_F(MissionPanelTest, CompleteAndTimeOverBannersShowForTheirDurations) {
    ASSERT_TRUE(Start(Stage(2))) << Printed();
    ASSERT_GE(FramesUntilDescriptionEnds(), 0);
    struct Case {
        bool complete;
        float duration;
    };
    for (const Case c : {Case{true, 2.0f}, Case{false, 1.0f}}) {
        const platform::Ref<OrvAsset::UITransitionComponent>& banner =
            c.complete ? mission->completePanel : mission->timeOverPanel;
        int ended = 0;
        c.complete ? mission->ShowComplete([&ended] { ++ended; }) : mission->ShowTimeOver([&ended] { ++ended; });
        EXPECT_FALSE(Showing(banner));
        Frame();
        EXPECT_TRUE(Showing(banner)) << c.complete;
        // Show (0.3 s) and the duration in battle time, then the hide (0.3 s).
        Frames(int((0.3f + c.duration) * 60.0f) - 5);
        EXPECT_TRUE(Showing(banner)) << c.complete;
        EXPECT_EQ(ended, 0);
        Frames(50);
        EXPECT_FALSE(Showing(banner)) << c.complete;
        EXPECT_EQ(ended, 1) << c.complete;
    }
    EXPECT_NE(Printed().find("sound ui/sfx_mission_timeover"), std::string::npos);
}

// Mission targets by stage type; a type without a mission has none.
TEST_F(MissionPanelTest, TargetIdsByStageType) {
    const std::pair<MasterStageType, const char*> cases[] = {
        {MasterStageType::Search, "mg_search_debris"},       {MasterStageType::Restoration, "mg_magic_crystal"},
        {MasterStageType::Purify, "mg_polluted_slime"},      {MasterStageType::Extermination, "mg_monster_cave"},
        {MasterStageType::Repair, "mg_defense_turret"},      {MasterStageType::Construction, "mg_magic_statue"},
        {MasterStageType::Altar, "mg_altar_of_victim"},      {MasterStageType::Destruction, "mg_sealed_crystal"},
        {MasterStageType::Protection, ""},                    {MasterStageType::Boss, ""},
        {MasterStageType::Landmark, ""},                      {MasterStageType::None, ""},
    };
    for (const auto& [type, id] : cases) EXPECT_EQ(GameMissionPanel::MissionTargetId(type), id) << int(type);

    // A battle's stage naming no landmark, or no master stage at all, goes by the stage type.
    ASSERT_TRUE(Start(Stage(3))) << Printed();
    EXPECT_EQ(GameMissionPanel::MissionTargetId(*manager), "mg_search_debris");
    const MasterStage kept = manager->MasterStage;
    const MasterStageType keptType = manager->StageType;
    manager->MasterStage = {};
    manager->StageType = MasterStageType::Repair;
    EXPECT_EQ(GameMissionPanel::MissionTargetId(*manager), "mg_defense_turret");
    manager->MasterStage = kept;
    manager->StageType = keptType;
}

// The landing-mission reward: the stage's reward on Normal, the disabled panel elsewhere; it opens over a
// landing-mission tile unless the mission was cleared before, stays hidden elsewhere, and hides again
// when the choice is cancelled.
TEST_F(MissionPanelTest, TheLandingMissionRewardFollowsTheChosenPoint) {
    struct Case {
        const char* difficulty;
        bool cleared;
        bool onMissionTile;
        bool opens;
    };
    const Case cases[] = {
        {"normal", false, true, true},
        {"hard", false, true, true},
        {"normal", false, false, false},
        {"normal", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + (c.cleared ? " cleared" : "") + (c.onMissionTile ? " on" : " off"));
        ASSERT_TRUE(Start(Stage(2, c.difficulty))) << Printed();
        const bool normal = std::string(c.difficulty) == "normal";
        ElementPanel* rewards = landing->normalRewardPanel.Get();
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->GetGameObject().ActiveSelf(), normal);
        EXPECT_EQ(landing->disabledPanel->GetGameObject().ActiveSelf(), !normal);
        ASSERT_EQ(rewards->Count(), 1);
        rewards->ForEach([](ElementComponent& element) {
            EXPECT_EQ(element.Info().type, MasterElementType::DStone);
            EXPECT_EQ(element.countText->Text()->GetText(), "5");
        });

        const std::vector<OrvAsset::Point> tiles = manager->Stage->LandingPoints();
        ASSERT_GE(tiles.size(), 2u);
        auto* stage = dynamic_cast<GameStage*>(manager->Stage.Get());
        stage->LandingMissionPointSet.insert(tiles[1]);
        manager->IsLandingMissionCleared = c.cleared;
        EXPECT_FALSE(landing->IsShown());
        Tap(c.onMissionTile ? tiles[1] : tiles[0]);
        EXPECT_EQ(landing->IsShown(), c.opens);
        page->CancelLand();
        Frames(20);
        EXPECT_FALSE(landing->IsShown());
        battle.reset();
        session.reset();
    }
}
