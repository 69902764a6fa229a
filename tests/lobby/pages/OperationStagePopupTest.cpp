/*
 * Drives the operation stage popup through its three operations and checks what it lists, selects,
 * stores and launches. OpenOn writes a record, asks ExpeditionPage for the popup and waits until
 * it has settled, so the record has to be in place before the page is asked. The master tables are
 * loaded once per test, while the record is replaced at each opening. Tests that open several
 * popups in a row close them in between, because the lookup goes by popup type.
 */
#include "StageChooserFixture.h"

#include <variant>

#include "lobby/pages/expedition/OperationPanel.h"
#include "lobby/pages/expedition/OperationStagePopup.h"
#include "platform/ui/Image.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::StageChooserTest;
using Op = MasterOperationContentsType;

// n01 is open, n02 not: deep expedition's level 3 lies on n02.
constexpr const char* kOperations = R"(
    Planet: [{ Id: "n01", Number: 1, IsOpen: true, ContentsType: Main, TotalStageCount: 1 },
             { Id: "n02", Number: 2, IsOpen: true, ContentsType: Main, TotalStageCount: 1 }],
    Level: [{ Level: 1, NextExp: 10 }],
    DeepExpedition: [{ Level: 1, Planet: "n01", StageTime: 480, Exp: 10, RewardDStone: 1 },
                     { Level: 2, Planet: "n01", StageTime: 500, Exp: 10 },
                     { Level: 3, Planet: "n02", StageTime: 520, Exp: 10 }],
    StrongholdDefense: [{ Level: 1, Planet: "n01", PhaseTime: 120, Exp: 10 }, { Level: 2, Planet: "n01", PhaseTime: 150, Exp: 10 }],
    TrojanHorse: [{ Level: 1, Planet: "n01", StageTime: 360, Exp: 10 }])";

class OperationStagePopupTest : public StageChooserTest {
protected:
    void SetUp() override {
        StageChooserTest::SetUp();
        UseChooserMaster(kOperations);
    }

    // `operations` is spliced inside the operationInfos array and `extra` after it, so `extra` has
    // to bring its own leading comma. The result is null when the popup does not settle within the
    // steps Popup allows.
    OperationStagePopup* OpenOn(Op type, const std::string& operations = "", const std::string& extra = "") {
        UseRecord(R"({"gold": 5000, "hyperCell": 3, "buildingDecks": [{"name": "", "s1": "bd_basic_cannon"}],
                      "planetInfos": [{"id": "n01", "ul": true}], "operationInfos": [)" + operations + "]" + extra + "}");
        ExpeditionPage::OpenStagePopup(type);
        return Popup<OperationStagePopup>();
    }
    // Returns 0 for no selection; the levels in kOperations start at 1, so the two cannot be
    // confused.
    static int SelectedLevel(const OperationStagePopup& popup) {
        const OperationStageComponent* selected = popup.SelectedStage();
        return selected != nullptr ? selected->Level() : 0;
    }
    static int Shown(const OperationStagePopup& popup) {
        int shown = 0;
        // A null entry or an inactive button adds 0, so spare buttons of the list do not count as
        // levels.
        for (const auto& button : popup.StageComponents()->List()) shown += button && button->GetGameObject().ActiveSelf();
        return shown;
    }
};

TEST_F(OperationStagePopupTest, EachOperationListsItsLevelsSelectsTheStoredOneAndShowsItsOwnTime) {
    struct Case {
        Op type;
        std::string record;
        int levels;
        int selected;
        const char* time;
        bool stronghold;
    };
    // The times are the master's seconds written as minutes: 480 gives 8:00, 360 gives 6:00.
    // Stronghold defense has level 2 stored, so its time comes from level 2's 150 seconds, 2:30,
    // and not from level 1's 120. Deep expedition has nothing stored and falls to level 1.
    const Case cases[] = {
        {Op::DeepExpedition, "", 3, 1, "8:00", false},
        {Op::StrongholdDefense, R"({"ty": 2, "sl": 2})", 2, 2, "2:30", true},
        {Op::TrojanHorse, R"({"ty": 3, "sl": 1})", 1, 1, "6:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        OperationStagePopup* popup = OpenOn(c.type, c.record);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->OperationType(), c.type);
        EXPECT_EQ(Shown(*popup), c.levels);
        EXPECT_EQ(SelectedLevel(*popup), c.selected);
        EXPECT_EQ(popup->textStageTime->GetText(), c.time);
        EXPECT_EQ(popup->textContents->Key(), "operation_contents_" + OperationPanel::ContentsId(c.type));
        EXPECT_EQ(popup->strongholdDefensePanel->GetGameObject().ActiveSelf(), c.stronghold);
        EXPECT_GT(popup->rewardPanel->Count(), 0);
        // Deep expedition started without an entry, so finding level 1 here shows that opening the
        // popup is enough to write the selection.
        EXPECT_EQ(Record().GetOperationInfo(c.type).sl, c.selected) << "the selection is stored";
        CloseAll();
    }
}

TEST_F(OperationStagePopupTest, ALevelOnALockedPlanetIsBlackAndRefused) {
    OperationStagePopup* popup = OpenOn(Op::DeepExpedition, R"({"ty": 1, "sl": 3})");
    ASSERT_NE(popup, nullptr);
    // A stored level is selected even when its planet is locked; the lock shows in the black
    // picture and the play toggle, and stops the launch.
    ASSERT_EQ(SelectedLevel(*popup), 3);
    EXPECT_EQ(popup->imageField->GetColor(), platform::Color::Black());
    EXPECT_FALSE(popup->togglePlay->IsOn());
    popup->OnClickPlay();
    Step();
    // Localization runs in debug mode, so the text compared is the key. Message also closes the
    // refusal, which leaves the stage popup free for the step back to level 2 on n01.
    EXPECT_EQ(Message(), "available_after_chapter_clear_p1");
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), nullptr);
    popup->OnClickPrevStage();
    EXPECT_EQ(SelectedLevel(*popup), 2);
    EXPECT_EQ(popup->imageField->GetColor(), platform::Color::White());
}

TEST_F(OperationStagePopupTest, ALevelKeepsItsSeedAllDayAndTheNextDaysIs1440Higher) {
    OperationStagePopup* popup = OpenOn(Op::DeepExpedition);
    ASSERT_NE(popup, nullptr);
    const GameSetting morning = popup->GetGameSetting();
    // Noon plus three hours is 15:00 of the same day, so the seed must not move. The full day
    // added next leads to 15:00 of the following day.
    clock->Advance(3 * 3'600'000);
    const GameSetting evening = popup->GetGameSetting();
    EXPECT_EQ(morning.seed, evening.seed);
    clock->Advance(kDayMs);
    EXPECT_EQ(popup->GetGameSetting().seed, morning.seed + 1440);
    popup->SelectStage(2);
    // Day and level add up: with a level 1 seed of s today, level 1 has s + 1440 tomorrow and
    // level 2 has s + 1441.
    EXPECT_EQ(popup->GetGameSetting().seed, morning.seed + 1440 + 1);

    EXPECT_EQ(morning.playContents, MasterPlayContentsType::Operation);
    EXPECT_EQ(morning.gameMode, MasterGameModeType::DeepExpedition);
    EXPECT_EQ(morning.difficulty, MasterDifficultyType::Normal);
    // Checked with an ASSERT because std::get on the next line throws when the variant holds
    // another operation.
    ASSERT_TRUE(morning.HasOperation<MasterDeepExpedition>());
    EXPECT_EQ(std::get<MasterDeepExpedition>(morning.masterOperation).Level(), 1);
}

TEST_F(OperationStagePopupTest, PlayLaunchesThroughTheReadyPopupWithTodaysSeedChargingOneCell) {
    UsePhone();
    OperationStagePopup* popup = OpenOn(Op::StrongholdDefense);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->togglePlayCost->IsOn());
    EXPECT_TRUE(popup->togglePlayCostHyperCell->IsOn());
    popup->OnClickPlay();
    GameReadyPopup* ready = Popup<GameReadyPopup>();
    ASSERT_NE(ready, nullptr);
    // The ready popup's currency panel tops the cells up by the clock first; one is charged from there.
    const int before = Record().HyperCell();
    ready->OnClickPlay();
    Step(3);
    EXPECT_EQ(GameManager::LastGameSetting.gameMode, MasterGameModeType::StrongholdDefense);
    // Nothing was stored for this operation, so level 1 is the one launched and its number is the
    // argument here.
    EXPECT_EQ(GameManager::LastGameSetting.seed, GameManager::TodayGameSeed(1));
    EXPECT_EQ(Record().HyperCell(), before - 1);
}

TEST_F(OperationStagePopupTest, ReturnPressesTheClickedLevelArrowAloneAndIsPlayWithNothingSelected) {
    ASSERT_TRUE(platform::InputMapping::Load("desktop/input_mapping"));
    const auto ready = [] { return GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(); };
    OperationStagePopup* popup = OpenOn(Op::DeepExpedition);
    ASSERT_NE(popup, nullptr);
    Step(60);
    Click(popup->GetTransform().Find("Content/Info/NextStage")->GetGameObject());
    Step(10);
    // The click leaves the arrow selected, which is what Return acts on next. Level 2 is asserted
    // first so that the move to 3 can be put down to the key.
    ASSERT_EQ(SelectedLevel(*popup), 2);
    Key(platform::KeyCode::Return);
    Step(30);
    EXPECT_EQ(SelectedLevel(*popup), 3) << "the arrow pressed again";
    EXPECT_EQ(ready(), nullptr);
    // Level 3 is locked, so a Return that also meant Play would have left a refusal here.
    EXPECT_EQ(Message(), "none") << "no launch of the locked level either";
    CloseAll();

    // OpenOn replaces the record, so the stored level 3 is gone and this popup starts on the
    // playable level 1.
    popup = OpenOn(Op::DeepExpedition);
    ASSERT_NE(popup, nullptr);
    Step(60);
    Key(platform::KeyCode::Return);
    Step(30);
    EXPECT_NE(ready(), nullptr) << "nothing selected: Return is Play";
}

TEST_F(OperationStagePopupTest, ThePremiumPassTakesTheCostLineAway) {
    UsePhone();
    OperationStagePopup* popup = OpenOn(Op::TrojanHorse, "", R"(, "isPremiumPass": true)");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->togglePlayCost->IsOn());
}

TEST_F(OperationStagePopupTest, HelpOpensTheOperationGuideOnItsTab) {
    for (const Op type : {Op::StrongholdDefense, Op::TrojanHorse}) {
        OperationStagePopup* popup = OpenOn(type);
        ASSERT_NE(popup, nullptr);
        popup->OnClickHelp();
        CloseAll();
    }
    // The recorder keeps both requests in the order they were made, with the suffix showing that
    // the category list was asked for too.
    EXPECT_EQ(guide.pages, (std::vector<std::string>{"operation:strongholddefense +categories",
                                                     "operation:trojanhorse +categories"}));
}

} // namespace
