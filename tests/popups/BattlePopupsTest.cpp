#include "battle/manager/BattleFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/manager/GameResultData.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "popups/BattlePopups.h"
#include "popups/FusionRecipePopup.h"
#include "popups/GameMonsterCavePopup.h"
#include "popups/InformationPlayerDataUi.h"
#include "popups/InformationPopup.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "popups/GameOptionPopup.h"
#include "popups/GameResultPopup.h"
#include "shell/ShellClasses.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

using ::testing::ElementsAre;

namespace {

// The bundled popup layouts over a battle of n01 stage 2 (the stand-in stage and the recording
// neighbours); texts show their keys.
class BattlePopupsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UiLayouts::Install();
        ShellClasses::Register();
        RegisterPopupClasses();
        Localization::SetDebugMode(true);
        manager = LaunchBattle(StageSetting("n01", 2));
        ASSERT_NE(manager, nullptr);
        ui = GlobalUIManager::Instance();
    }
    void TearDown() override {
        Localization::ResetForTests();
        platform::Templates::Clear();
        BattleTest::TearDown();
    }

    // Opens the option popup as the battle page does, by class name alone, and lets its show end.
    GameOptionPopup* OpenOptionByName() {
        ui->OpenPopup(UIClass::Named(GameOptionPopup::kClassName));
        Step(40);
        return ui->GetOpenedPopup<GameOptionPopup>();
    }
    static void Click(const platform::Ref<platform::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Invoke();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    bool Opened(const UIClass& type) const { return ui->GetOpenedPopup(type) != nullptr; }

    GameManager* manager = nullptr;
    GlobalUIManager* ui = nullptr;
};

TEST_F(BattlePopupsTest, TheOptionPopupPausesTheBattleWhileOpenAndCloseResumesIt) {
    ASSERT_FALSE(manager->IsPaused);
    const int pauses = Count("ui.OnPause");
    const int resumes = Count("ui.OnResume");
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Manager(), manager);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_EQ(Count("ui.OnPause"), pauses + 1);
    EXPECT_FALSE(popup->toggleRegame->IsOn());  // not landed yet

    Click(popup->buttonClose);
    Click(popup->buttonClose);
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_EQ(Count("ui.OnResume"), resumes + 1);
}

// An opener that paused the battle itself keeps it paused, and its resume is not doubled.
TEST_F(BattlePopupsTest, ABattlePausedByTheOpenerIsLeftToTheOpener) {
    manager->Pause();
    const int pauses = Count("ui.OnPause");
    const int resumes = Count("ui.OnResume");
    OpenOptionByName();
    EXPECT_EQ(Count("ui.OnPause"), pauses);
    ui->GetOpenedPopup<GameOptionPopup>()->OnClickClose();
    Step(40);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_EQ(Count("ui.OnResume"), resumes);
}

TEST_F(BattlePopupsTest, ReplayRestartsTheBattleOnceWithTheLastSettingLessItsBoosters) {
    manager->IsLand = true;
    GameManager::LastGameSetting.boosters = std::vector<MasterBooster>{};
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->toggleRegame->IsOn());
    std::vector<bool> boosters;
    const platform::Subscription heard =
        popup->OnRegame().Subscribe([&boosters](GameOptionPopup&, const GameSetting& setting) {
            boosters.push_back(setting.boosters.has_value());
        });

    Click(popup->buttonRegame);
    Click(popup->buttonRegame);
    EXPECT_THAT(boosters, ElementsAre(false));
    EXPECT_TRUE(popup->IsRegameOrExit());
    StepUntil([this] { return Count("shell.OpenGamePage") > 0; });
    Step(40);
    EXPECT_EQ(Count("shell.OpenGamePage"), 1);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
}

TEST_F(BattlePopupsTest, SurrenderAsksFirstThenEndsTheBattleOnceAsSurrendered) {
    GameOptionPopup* popup = OpenOptionByName();
    const int resumes = Count("ui.OnResume");
    ASSERT_NE(popup, nullptr);
    Click(popup->buttonExit);
    Click(popup->buttonExit);
    Step(40);
    Common2Popup* question = ui->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textMessage->GetText(), "want_exit_game");
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_notice"), 1);
    EXPECT_FALSE(manager->IsFinished);

    question->Confirm();
    popup->OnClickExit();
    EXPECT_TRUE(manager->IsFinished);
    EXPECT_EQ(manager->ResultType(), GameResultType::Surrendered);
    EXPECT_EQ(Count("ui.OnGameFinished 3"), 1);
    Step(60);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_EQ(Count("ui.OnResume"), resumes);  // a finished battle is not resumed
}

TEST_F(BattlePopupsTest, ACancelledSurrenderLeavesThePopupOpenAndTheBattlePaused) {
    GameOptionPopup* popup = OpenOptionByName();
    Click(popup->buttonExit);
    Step(40);
    ui->GetOpenedPopup<Common2Popup>()->Cancel();
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), popup);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_FALSE(manager->IsFinished);
}

TEST_F(BattlePopupsTest, TheBackKeyClosesTheOptionPopupLikeClose) {
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BackKey());
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_FALSE(manager->IsPaused);
}

// The result popup through the window's result popups: what it shows of the record, and its answers.
class ResultPopupTest : public BattlePopupsTest {
protected:
    GameResultPopup* OpenResult(GameResultType result, const GameResultData& data) {
        InterfaceResultPopups popups;
        popups.OpenResult(
            result, *manager, data, [this](const GameSetting&) { ++regames; }, [this] { ++exits; });
        Step(40);
        return ui->GetOpenedPopup<GameResultPopup>();
    }
    static GameResultData Rewards() {
        GameResultData data;
        data.rewards = {ElementInfo(MasterElementType::Gold, 120), ElementInfo(MasterElementType::Exp, 1500),
                        ElementInfo(MasterElementType::Parts, 0), ElementInfo(MasterElementType::Exp, 7),
                        ElementInfo(MasterElementType::Core, 4)};
        data.prevScore.sc = 0;
        data.curScore.sc = 480;
        data.curRewardInfo.sc = 480;
        return data;
    }
    static std::vector<std::string> RowTexts(const GameResultPopup& popup) {
        std::vector<std::string> texts;
        for (const auto& row : popup.RewardElements()) {
            texts.push_back(row->GetTransform()
                                .Find("Amount")
                                ->GetGameObject()
                                .GetComponent<platform::Text>()
                                ->GetText());
        }
        return texts;
    }
    static int StarsOn(const GameResultPopup& popup) {
        return static_cast<int>(
            std::count_if(popup.stars.begin(), popup.stars.end(), [](const auto& s) { return s->IsOn(); }));
    }
    int regames = 0;
    int exits = 0;
};

TEST_F(ResultPopupTest, AClearShowsItsTitleExperienceRewardsHighScoreAndStars) {
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textResult->GetText(), "game_clear");
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_clear"), 1);
    EXPECT_TRUE(popup->toggleClear->IsOn());
    EXPECT_FALSE(popup->toggleFailed->IsOn());
    // The first Exp element is the experience; empty elements never show.
    EXPECT_EQ(popup->textExp->GetText(), "1,500");
    EXPECT_THAT(RowTexts(*popup), ElementsAre("x120", "x7", "x4"));
    EXPECT_EQ(popup->textPrevHighScore->GetText(), "-");
    EXPECT_EQ(popup->textCurHighScore->GetText(), "480");
    EXPECT_TRUE(popup->toggleRecycledResource->IsOn());
    EXPECT_TRUE(popup->toggleStar->IsOn());
    EXPECT_EQ(StarsOn(*popup), MasterData::GetStarCount(manager->MasterStage, 480));
    EXPECT_FALSE(popup->buttonRegame->ActiveSelf());
    EXPECT_FALSE(popup->buttonNextStage->ActiveSelf());
}

TEST_F(ResultPopupTest, AFailureOrSurrenderShowsNoHighScoreNorStars) {
    for (const GameResultType result : {GameResultType::Failed, GameResultType::Surrendered}) {
        SCOPED_TRACE(static_cast<int>(result));
        GameResultData data = Rewards();
        data.rewards = {ElementInfo(MasterElementType::Gold, 3)};
        GameResultPopup* popup = OpenResult(result, data);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textResult->GetText(), "game_failed");
        EXPECT_TRUE(popup->toggleFailed->IsOn());
        EXPECT_FALSE(popup->toggleClear->IsOn());
        EXPECT_EQ(popup->textExp->GetText(), "0");
        EXPECT_THAT(RowTexts(*popup), ElementsAre("x3"));
        EXPECT_FALSE(popup->highScorePanel->IsShown());
        EXPECT_FALSE(popup->toggleStar->IsOn());
        EXPECT_EQ(StarsOn(*popup), 0);
        popup->OnClickClose();
        Step(40);
    }
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_fail"), 2);
}

TEST_F(ResultPopupTest, CloseRaisesExitOnceAndClosesThePopup) {
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    Click(popup->buttonClose);
    Click(popup->buttonClose);
    popup->OnClickRegame();
    Step(40);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(regames, 0);
    EXPECT_EQ(ui->GetOpenedPopup<GameResultPopup>(), nullptr);
}

TEST_F(ResultPopupTest, RegameRaisesTheReplayOnceAndNoExit) {
    GameResultPopup* popup = OpenResult(GameResultType::Failed, Rewards());
    ASSERT_NE(popup, nullptr);
    popup->OnClickRegame();
    popup->OnClickRegame();
    popup->OnClickClose();
    Step(40);
    EXPECT_EQ(regames, 1);
    EXPECT_EQ(exits, 0);
}

TEST_F(ResultPopupTest, ClicksDuringTheShowAreIgnored) {
    InterfaceResultPopups popups;
    GameResultPopup* opened = nullptr;
    popups.OpenResult(GameResultType::Succeeded, *manager, Rewards(), {}, [this] { ++exits; });
    StepUntil([&] { return (opened = ui->GetOpenedPopup<GameResultPopup>()) != nullptr; });
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->IsTransitioning());
    opened->OnClickClose();
    EXPECT_EQ(exits, 0);
}

TEST_F(ResultPopupTest, TheStarAndMedalPopupsCloseAtOnce) {
    InterfaceResultPopups popups;
    int closed = 0;
    popups.OpenStarCollecting(manager->MasterStage, {1, 2, 0}, {0, 0, 0}, [&closed] { ++closed; });
    popups.OpenMedalCollecting(true, 2, [&closed] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ui->IsPopupOpened());
}

// Without its layout the result popup cannot open: the battle is left at once instead of waiting on it.
TEST_F(ResultPopupTest, AResultPopupThatCannotOpenLeavesTheBattle) {
    platform::Templates::SetSource(nullptr);
    EXPECT_EQ(OpenResult(GameResultType::Succeeded, Rewards()), nullptr);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(regames, 0);
}

// A finished battle with the window's popups installed waits on the result popup; its close leaves the
// battle through the manager's exit, back to the lobby.
TEST_F(ResultPopupTest, AFinishedBattleWaitsOnTheResultAndItsCloseLeavesForTheLobby) {
    InstallBattlePopups();
    manager->OnGameFinished(GameResultType::Failed);
    GameResultPopup* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (popup = ui->GetOpenedPopup<GameResultPopup>()) != nullptr; }));
    Step(40);
    EXPECT_EQ(popup->ResultType(), GameResultType::Failed);
    EXPECT_EQ(Count("lobby.OpenLobbyPage"), 0);
    popup->OnClickClose();
    EXPECT_TRUE(StepUntil([&] { return Count("lobby.OpenLobbyPage") == 1; }));
}

// The information popups the HUD opens, through the window's opener: each shows its record and calls
// onClosed once, on its close or at once when it cannot open.
class InfoPopupsTest : public BattlePopupsTest {
protected:
    void TearDown() override {
        GameInfoPopups::Reset();
        BattlePopupsTest::TearDown();
    }
    template <class T> T* Opened() {
        T* popup = nullptr;
        StepUntil([&] { return (popup = ui->GetOpenedPopup<T>()) != nullptr; });
        Step(40);
        return popup;
    }
    static std::string Label(const platform::Ref<platform::Text>& text) { return text ? text->GetText() : "<none>"; }
    static std::string RowText(const platform::Transform& panel, int row, const char* part) {
        const platform::Transform* at = panel.GetChild(row)->Find(part);
        return at != nullptr ? at->GetGameObject().GetComponent<platform::Text>()->GetText() : "<none>";
    }
    int closed = 0;
    std::function<void()> OnClosed() {
        return [this] { ++closed; };
    }
};

TEST_F(InfoPopupsTest, EachInformationPopupShowsItsRecordAndReportsItsCloseOnce) {
    InstallBattlePopups();
    IGameInfoPopups& popups = GameInfoPopups::Get();
    UserDataRecords::BuildingInfo building;
    building.id = "bd_basic_cannon";
    UserDataRecords::ItemInfo item;
    item.id = "it_bomb";
    UserDataRecords::SkillInfo skill;
    skill.id = "sk_meteor";
    const struct {
        std::function<void()> open;
        InformationPopup::KindType kind;
        const char* id;
        int level;
        const char* name;
        const char* levelText;
    } cases[] = {
        {[&] { popups.OpenBuildingInformation(nullptr, building, 3, OnClosed()); }, InformationPopup::KindType::Building,
         "bd_basic_cannon", 3, "name_bd_basic_cannon", "level_p1"},
        {[&] { popups.OpenItemInformation(nullptr, item, OnClosed()); }, InformationPopup::KindType::Item, "it_bomb", 0,
         "name_it_bomb", ""},
        {[&] { popups.OpenSkillInformation(nullptr, skill, OnClosed()); }, InformationPopup::KindType::Skill,
         "sk_meteor", 0, "name_sk_meteor", ""},
    };
    for (const auto& c : cases) {
        closed = 0;
        c.open();
        InformationPopup* popup = Opened<InformationPopup>();
        ASSERT_NE(popup, nullptr) << c.id;
        EXPECT_EQ(popup->Kind(), c.kind);
        EXPECT_EQ(popup->ElementId(), c.id);
        EXPECT_EQ(popup->Level(), c.level);
        EXPECT_EQ(Label(popup->textName), c.name) << "texts show their keys here";
        EXPECT_EQ(popup->textLevel->GetGameObject().ActiveSelf(), c.level >= 1) << c.id;
        EXPECT_EQ(closed, 0);
        Click(popup->buttonClose);
        Click(popup->buttonClose);
        Step(40);
        EXPECT_FALSE(BattlePopupsTest::Opened(UIClass::Of<InformationPopup>()));
        EXPECT_EQ(closed, 1) << c.id;
    }
}

// Player data's element popups open the information popup on the record's panel, a building at its
// first level whatever the preview, with the player as the status provider; each reports its close once,
// and the building panel's recipe button opens the fusion recipes.
TEST_F(InfoPopupsTest, PlayerDataOpensTheInformationPopupOnTheRecordsPanel) {
    InformationPlayerDataUi::Install();
    IPlayerDataUi& data = PlayerDataServices::Ui();
    UserDataRecords::BuildingInfo building;
    building.id = "bd_laser_tower";
    UserDataRecords::ModuleInfo module;
    module.id = "md_iron_plating";
    UserDataRecords::ItemInfo item;
    item.id = "it_bomb";
    UserDataRecords::BuildingCardInfo card;
    card.id = "bd_basic_cannon";
    card.lv = 2;
    const MasterMonster monster = MasterData::GetMonster(std::string("mo_crawler"));
    const struct {
        std::function<bool()> open;
        InformationPopup::KindType kind;
        const char* id;
        int level;
    } cases[] = {
        {[&] { return data.OpenBuildingInformation(building, true, OnClosed()); },
         InformationPopup::KindType::Building, "bd_laser_tower", 1},
        {[&] { return data.OpenModuleInformation(module, OnClosed()); }, InformationPopup::KindType::Module,
         "md_iron_plating", 0},
        {[&] { return data.OpenItemInformation(item, OnClosed()); }, InformationPopup::KindType::Item, "it_bomb", 0},
        {[&] { return data.OpenBuildingCardInformation(card, OnClosed()); },
         InformationPopup::KindType::BuildingCard, "bd_basic_cannon", 2},
        {[&] { return data.OpenMonsterInformation(monster, MasterDifficultyType::Hard, OnClosed()); },
         InformationPopup::KindType::Monster, "mo_crawler", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        closed = 0;
        EXPECT_TRUE(c.open());
        InformationPopup* popup = Opened<InformationPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Kind(), c.kind);
        EXPECT_EQ(popup->ElementId(), c.id);
        EXPECT_EQ(popup->Level(), c.level);
        if (c.kind == InformationPopup::KindType::Building) {
            ASSERT_TRUE(popup->buildingPanel);
            EXPECT_EQ(popup->buildingPanel->StatusProvider(), UserData::Data());
            popup->buildingPanel->OnClickFusionRecipe();
            FusionRecipePopup* recipes = Opened<FusionRecipePopup>();
            ASSERT_NE(recipes, nullptr);
            EXPECT_EQ(recipes->Recipes(),
                      (std::vector<FusionRecipePopup::Recipe>{{"bd_basic_cannon", "bd_plasma_cannon"}}));
            recipes->OnClickClose();
            Step(40);
            EXPECT_EQ(closed, 0) << "the recipes close on their own";
        }
        Click(popup->buttonClose);
        Step(40);
        EXPECT_FALSE(BattlePopupsTest::Opened(UIClass::Of<InformationPopup>()));
        EXPECT_EQ(closed, 1);
    }
}

// A recipe panel's all-list button opens the full list: a row per fusion building with both sources,
// in its own template, closed like the others.
TEST_F(InfoPopupsTest, TheAllListButtonOpensEveryFusionRecipe) {
    InformationPlayerDataUi::Install();
    platform::GameObject* holder = platform::GameObject::Create("Recipes");
    auto* panel = holder->AddComponent<FusionRecipePanel>();
    panel->statusProvider = UserData::Data();
    panel->OnClickAllList();
    FusionRecipeFullPopup* full = Opened<FusionRecipeFullPopup>();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->Recipes(), (std::vector<FusionRecipePopup::Recipe>{{"bd_laser_tower", "bd_plasma_cannon"},
                                                                       {"bd_steel_wall", "bd_fortress_wall"}}));
    EXPECT_EQ(full->Sources(), (std::vector<std::string>{"bd_basic_cannon", "bd_stone_wall"}));
    ASSERT_TRUE(full->recipePanel);
    ASSERT_EQ(full->recipePanel->ChildCount(), 2);
    EXPECT_EQ(RowText(*full->recipePanel, 1, "Source"), "name_bd_stone_wall");
    EXPECT_EQ(RowText(*full->recipePanel, 1, "Partner"), "name_bd_steel_wall");
    EXPECT_EQ(RowText(*full->recipePanel, 1, "Fusion"), "name_bd_fortress_wall");
    full->OnClickClose();
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<FusionRecipeFullPopup>(), nullptr);
}

TEST_F(InfoPopupsTest, TheRecipeAndCavePopupsListTheirRowsAndTheBackKeyCloses) {
    InstallBattlePopups();
    GameInfoPopups::Get().OpenFusionRecipe(nullptr, "bd_laser_tower", OnClosed());
    FusionRecipePopup* recipes = Opened<FusionRecipePopup>();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(recipes->Recipes(), (std::vector<FusionRecipePopup::Recipe>{{"bd_basic_cannon", "bd_plasma_cannon"}}));
    ASSERT_TRUE(recipes->recipePanel);
    ASSERT_EQ(recipes->recipePanel->ChildCount(), 1);
    EXPECT_EQ(RowText(*recipes->recipePanel, 0, "Partner"), "name_bd_basic_cannon");
    EXPECT_EQ(RowText(*recipes->recipePanel, 0, "Fusion"), "name_bd_plasma_cannon");
    recipes->OnClickClose();
    Step(40);
    EXPECT_EQ(closed, 1);

    GameInfoPopups::Get().OpenMonsterCave("cave_message", {{"mo_crawler", 12, false}, {"mo_brute", 1, true}}, OnClosed());
    GameMonsterCavePopup* cave = Opened<GameMonsterCavePopup>();
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(Label(cave->textMessage), "cave_message");
    ASSERT_EQ(cave->RowCount(), 2);
    EXPECT_EQ(RowText(*cave->monsterPanel, 0, "Name"), "name_mo_crawler");
    EXPECT_EQ(RowText(*cave->monsterPanel, 0, "Amount"), "x12");
    EXPECT_EQ(RowText(*cave->monsterPanel, 1, "Amount"), "x1");
    platform::Input::BeginFrame();
    platform::Input::SetKey(platform::KeyCode::Escape, true);
    Step();
    platform::Input::BeginFrame();
    platform::Input::SetKey(platform::KeyCode::Escape, false);
    Step(40);
    EXPECT_FALSE(BattlePopupsTest::Opened(UIClass::Of<GameMonsterCavePopup>()));
    EXPECT_EQ(closed, 2);
}

TEST_F(InfoPopupsTest, APopupThatCannotOpenReportsItsCloseAtOnce) {
    InstallBattlePopups();
    platform::Templates::SetSource(nullptr);
    GameInfoPopups::Get().OpenFusionRecipe(nullptr, "bd_laser_tower", OnClosed());
    GameInfoPopups::Get().OpenMonsterCave("cave_message", {}, OnClosed());
    Step(5);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ui->IsPopupOpened());
}

}  // namespace
