/*
 * Checks the popup shown before a battle: the cost of one play, the check that refuses a press,
 * the choice of boosters and the currency indicator. A test installs a record, builds a
 * GameSetting and calls Open, which returns once the popup has settled; it then presses and reads
 * the widgets or the popup's own setting. The two recording services write messages and opened
 * shops into one shared list, so what refused a press can be compared as text. A press that passes
 * raises OnPlay with the setting and closes the popup; a refused one leaves it open.
 */
#include "LobbyPagesFixture.h"

#include <optional>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/widgets/AdsRewardPanel.h"
#include "lobby/widgets/CurrencyPanel.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;

// n01 with a tutorial stage 1 and stage 2 (reward gold 400, so Endless costs half of it), one expedition
// row and one deep-expedition row, the three boosters.
constexpr const char* kMaster = R"({
    Planet: [{ Id: "n01", IsOpen: true, ContentsType: Main, Number: 1, TotalStageCount: 2, MainStageCount: 2 }],
    Stage: [{ PlanetId: "n01", ContentsType: Main, StageNumber: 1, StageType: Protection, IsTutorial: true },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 2, StageType: Protection, RewardGold: 400 }],
    Expedition: [{ Area: 1, Level: 1, Planet1: "n01", Planet2: "n01", Planet3: "n01", GoldCost: 450 }],
    DeepExpedition: [{ Level: 1, Planet: "n01" }],
    Booster: [{ Type: Resource, Gold: 300, Value: 100 }, { Type: Power, Gold: 200, Value: 20 },
              { Type: Drone, Gold: 500, Value: 1 }],
    Resource: [{ Id: "icon_booster_resource", Path: "Sprite/Icon/icon_booster_resource" },
               { Id: "icon_booster_drone", Path: "Sprite/Icon/icon_booster_drone" }],
    UserSetting: { Level: 1 },
    MobileSetting: { MaxLife: 5, MaxHyperCell: 5, GameLife: 1, GameLifeEndlessMode: 2, ExpeditionHyperCell: 3,
                     OperationHyperCell: 4, LifeRecoverSeconds: 600, HyperCellRecoverSeconds: 600 },
    ContentsSetting: {}, PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {},
    EndlessModeSetting: { EndlessPlayCostGoldMultiply: 0.5 }, StrongholdDefenseModeSetting: {} })";

// The shop tabs the launch check opened.
class RecordingPlatform final : public IBattlePlatform {
public:
    // Keeps a reference and not a copy, so the list has to outlive the service. The fixture owns
    // the list and resets the services in TearDown.
    explicit RecordingPlatform(std::vector<std::string>& shown) : shown_(shown) {}
    // A tab other than Life is noted as HyperCell.
    void OpenShopPopup(ShopType tab) override { shown_.push_back(tab == ShopType::Life ? "shop Life" : "shop HyperCell"); }
    void SetUserState(const std::string&, const std::string&, int) override {}
    void SetUserStateGame() override {}

private:
    std::vector<std::string>& shown_;
};

// The launch check's message dialogs.
class RecordingLobby final : public IBattleLobby {
public:
    // Shares its list with the platform recorder, so a size of one proves a single refusal from
    // either side.
    explicit RecordingLobby(std::vector<std::string>& shown) : shown_(shown) {}
    void OnLeaveForBattle() override {}
    void CloseForBattle() override {}
    void OpenLobbyPage(bool) override {}
    void EndStageSelectionCover() override {}
    void OpenOperationStagePopup(MasterOperationContentsType) override {}
    void OpenExpeditionStagePopup(int) override {}
    // Keeps the message alone, as that is what tells the refusals apart.
    void OpenCommonPopup(const std::string&, const std::string& message, const std::string&) override {
        shown_.push_back(message);
    }

private:
    std::vector<std::string>& shown_;
};

// Puts recording services, debug texts and a phone platform around each test. All three are global
// state, so TearDown undoes what SetUp sets.
class GameReadyPopupTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        MasterFixture::Load(kMaster);
        // In debug mode texts come out as their keys, such as name_bs_drone, so expected values do
        // not depend on a language.
        Localization::SetDebugMode(true);
        BattleServices::SetLobby(std::make_unique<RecordingLobby>(refusals));
        BattleServices::SetPlatform(std::make_unique<RecordingPlatform>(refusals));
        // On the desktop a play is free, so the cost checks need a phone platform.
        GlobalPlatformManager::Instance().platform = PlatformType::Android;
    }
    void TearDown() override {
        GlobalPlatformManager::Instance().platform = PlatformType::Window;
        // The services hold references to refusals, so they are dropped while the fixture still
        // exists.
        BattleServices::Reset();
        Localization::SetDebugMode(false);
        LobbyPagesTest::TearDown();
    }

    // A player with a deck, full lives and cells, gold, and the record's extra fields.
    static std::string RecordJson(const std::string& extra = "") {
        // Life and cells equal the maxima of MobileSetting. The extra text must begin with a
        // comma. It may name a field again: the gold cases rely on their later value replacing
        // 10000.
        return R"({"life": 5, "hyperCell": 5, "gold": 10000, "buildingDecks": [{"name": "", "s1": "bd_basic_cannon"}])" +
               extra + "}";
    }
    // Main contents on n01: stage 1 is the free tutorial and stage 2 the one that costs. The mode
    // decides the price and also which checks Play makes.
    static GameSetting StageSetting(int number, MasterGameModeType mode = MasterGameModeType::Standard) {
        GameSetting setting = GameSetting::Default();
        setting.playContents = MasterPlayContentsType::Main;
        setting.gameMode = mode;
        setting.difficulty = MasterDifficultyType::Normal;
        setting.masterStage = MasterData::FindStage([number](const MasterStage& stage) {
            return stage.PlanetId() == "n01" && stage.StageNumber() == number;
        });
        return setting;
    }
    GameReadyPopup* Open(const GameSetting& setting) {
        // The setting is captured by value, because the popup may be created in a later frame than
        // this call.
        GlobalUIManager::Instance()->OpenPopup<GameReadyPopup>([setting](GameReadyPopup* p) {
            if (p != nullptr) p->Set(setting);
        });
        // Steps until the popup exists and its transition is over. After 120 frames without that
        // the test is marked as failed and null is returned, so callers assert before using the
        // result.
        for (int i = 0; i < 120; ++i) {
            GameReadyPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>();
            if (popup != nullptr && !popup->IsTransitioning()) return popup;
            Step();
        }
        ADD_FAILURE() << "the ready popup did not open";
        return nullptr;
    }
    static BoosterComponent* Booster(GameReadyPopup& popup, MasterBoosterType type) {
        // Empty references are skipped. The result is null when no component carries the type, and
        // callers use it unchecked, so they ask for types the master table defines.
        for (const auto& ref : popup.boosterComponents)
            if (ref && ref->BoosterType() == type) return ref.Get();
        return nullptr;
    }
    static bool On(const std::vector<platform::Ref<ToggleUIComponent>>& toggles) {
        // The first toggle speaks for the whole list; an empty list or an empty first entry reads
        // as off.
        return !toggles.empty() && toggles.front() && toggles.front()->IsOn();
    }
    static std::string Shown(const std::vector<platform::Ref<platform::Text>>& texts) {
        return !texts.empty() && texts.front() ? texts.front()->GetText() : "";
    }
    // "free", or the kinds shown with their amounts.
    static std::string CostShown(GameReadyPopup& popup) {
        // The outer toggle is asked first: while it is off the play is free, whatever the inner
        // ones say.
        if (!On(popup.togglePlayCost)) return "free";
        std::string shown;
        // Each part ends in a space, which is why the expected texts do too, as in "life 2 gold
        // 200 ".
        if (On(popup.togglePlayCostLife)) shown += "life " + Shown(popup.textPlayCostLife) + " ";
        if (On(popup.togglePlayCostHyperCell)) shown += "cell " + Shown(popup.textPlayCostHyperCell) + " ";
        if (On(popup.togglePlayCostGold)) shown += "gold " + Shown(popup.textPlayCostGold) + " ";
        return shown;
    }
    // Open returns any ready popup it finds, so one left over from the case before would be taken
    // for the new one.
    void CloseAll() {
        GlobalUIManager::Instance()->CloseAllPopups(true);
        Step(2);
    }

    // Filled by both recording services in the order of the calls. Tests that press several times
    // clear it between cases.
    std::vector<std::string> refusals;
};

// The setting picks the kind of cost and its base amount. The pass removes lives and cells, and
// each chosen booster adds its gold unless a ticket covers it.
TEST_F(GameReadyPopupTest, TheCostOfOnePlayFollowsTheSettingThePassAndTheChosenBoosters) {
    struct Case {
        const char* name;
        // A function and not a value, so the setting is built when its case runs, after the
        // platform and record are in place.
        std::function<GameSetting()> setting;
        std::string record;
        std::vector<MasterBoosterType> chosen;
        bool mobile;
        std::string shown;
    };
    const auto standard = [] { return StageSetting(2); };
    // Standard takes the GameLife of 1. Endless takes GameLifeEndlessMode, 2, and half of the
    // stage's 400 reward gold, 200. With a ticket for Resource, Resource and Drone together add
    // just the Drone's 500.
    const Case cases[] = {
        {"a tutorial stage", [] { return StageSetting(1); }, "", {}, true, "free"},
        {"Standard", standard, "", {}, true, "life 1 "},
        {"Challenge", [] { return StageSetting(2, MasterGameModeType::Challenge); }, "", {}, true, "life 1 "},
        {"Endless", [] { return StageSetting(2, MasterGameModeType::Endless); }, "", {}, true, "life 2 gold 200 "},
        {"Expedition",
         [] {
             // Costs the 3 cells of ExpeditionHyperCell plus the row's own GoldCost of 450. The
             // table holds one expedition, so a match on anything finds it.
             GameSetting s = GameSetting::Default();
             s.playContents = MasterPlayContentsType::Expedition;
             s.gameMode = MasterGameModeType::Expedition;
             s.masterExpedition = MasterData::FindExpedition([](const MasterExpedition&) { return true; });
             return s;
         },
         "", {}, true, "cell 3 gold 450 "},
        {"Operation",
         [] {
             // Needs no master row: the 4 cells come from OperationHyperCell, and no gold is
             // added.
             GameSetting s = GameSetting::Default();
             s.playContents = MasterPlayContentsType::Operation;
             s.gameMode = MasterGameModeType::DeepExpedition;
             return s;
         },
         "", {}, true, "cell 4 "},
        {"the premium pass", standard, R"(, "isPremiumPass": true)", {}, true, "free"},
        {"the premium pass with a booster without ticket", standard, R"(, "isPremiumPass": true)",
         {MasterBoosterType::Resource}, true, "gold 300 "},
        {"a booster with a ticket", standard, R"(, "boosterTicketInfos": [{"ty": 1, "n": 2}])",
         {MasterBoosterType::Resource}, true, "life 1 "},
        {"two boosters, one without ticket", standard, R"(, "boosterTicketInfos": [{"ty": 1, "n": 2}])",
         {MasterBoosterType::Resource, MasterBoosterType::Drone}, true, "life 1 gold 500 "},
        {"the desktop", standard, "", {}, false, "free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the popup opens, as the same Standard setting costs a life on the phone and
        // nothing on the desktop.
        GlobalPlatformManager::Instance().platform = c.mobile ? PlatformType::Android : PlatformType::Window;
        UseRecord(RecordJson(c.record));
        GameReadyPopup* popup = Open(c.setting());
        ASSERT_NE(popup, nullptr);
        // A press switches a booster over, so one press for each type leaves exactly the chosen
        // ones on.
        for (MasterBoosterType type : c.chosen) popup->OnSelectBooster(Booster(*popup, type));
        EXPECT_EQ(CostShown(*popup), c.shown);
        ASSERT_TRUE(popup->Setting().boosters.has_value());
        EXPECT_EQ(popup->Setting().boosters->size(), c.chosen.size());
        const UserData::PlayGameCost cost = Record().GetPlayGameCost(popup->Setting());
        // Ties the texts to the record's own calculation: the amounts add up to more than zero
        // just when the popup does not say free.
        EXPECT_EQ(cost.life + cost.hyperCell + cost.gold > 0, c.shown != "free");
        CloseAll();
    }
}

// The checks run in a fixed order: deck, modules, items, challenge modes, lives or cells, then
// gold. Several cases break a later rule as well, so the single refusal shows which check comes
// first.
TEST_F(GameReadyPopupTest, PlayRefusesWithTheFirstFailingCheckAndStaysOpen) {
    std::string manyModules = R"(, "moduleInfos": [)";
    std::string manyItems = R"(, "itemInfos": [)";
    // Enough entries for the inventory to count as full. Each gets its own guid, and a comma goes
    // before all but the first.
    for (int i = 0; i < 1000; ++i) {
        manyModules += std::string(i ? "," : "") + R"({"id": "mod_a", "guid": )" + std::to_string(i + 1) + "}";
        manyItems += std::string(i ? "," : "") + R"({"id": "it_a", "guid": )" + std::to_string(i + 1) + "}";
    }
    manyModules += "]";
    manyItems += "]";
    struct Case {
        const char* name;
        std::string record;
        MasterGameModeType mode;
        std::string refusal;
        // The lives the player holds at the press (the resource bar may have refilled them).
        int lifeAtPress = 5;
    };
    // The first record is written out in full because RecordJson brings a deck. In the Endless
    // cases a play takes 2 lives and 200 gold: 1 life with no gold stops at the lives, and 5 lives
    // with 100 gold stop at the gold.
    const Case cases[] = {
        {"an empty deck before full inventories", R"({"buildingDecks": [{"name": ""}])" + manyModules + "}",
         MasterGameModeType::Standard, "building_deck_empty"},
        {"too many modules before too many items", RecordJson(manyModules + manyItems), MasterGameModeType::Standard,
         "module_inventory_is_full_p1"},
        {"too many items", RecordJson(manyItems), MasterGameModeType::Standard, "item_inventory_is_full_p1"},
        {"a challenge without challenge modes before the costs", RecordJson(), MasterGameModeType::Challenge,
         "need_challenge_mode_set", 0},
        {"no life before no gold", RecordJson(R"(, "gold": 0)"), MasterGameModeType::Endless, "shop Life", 1},
        {"not enough gold", RecordJson(R"(, "gold": 100)"), MasterGameModeType::Endless, "not_enough_gold"},
        {"no game mode", RecordJson(), MasterGameModeType::None, "error_alert_p1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refusals.clear();
        UseRecord(c.record);
        GameReadyPopup* popup = Open(StageSetting(2, c.mode));
        ASSERT_NE(popup, nullptr);
        int played = 0;
        const platform::Subscription held = popup->OnPlay().Subscribe([&](GameSetting) { ++played; });
        // Adds the difference to the current value, so the player ends on the wanted number: from
        // 5 lives to 1 it adds -4. Done after opening and right before the press, so that nothing
        // refills them in between.
        Record().ModifyLife(c.lifeAtPress - Record().Life());
        popup->OnClickPlay();
        Step(5);
        // Asserted before the list is read, and exactly one: a failed check ends the press, so
        // later ones stay silent.
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_EQ(refusals.front(), c.refusal);
        EXPECT_EQ(played, 0);
        EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), popup) << "the popup stays open";
        CloseAll();
    }

    refusals.clear();
    UseRecord(RecordJson());
    GameSetting expedition = GameSetting::Default();
    expedition.playContents = MasterPlayContentsType::Expedition;
    expedition.gameMode = MasterGameModeType::Expedition;
    expedition.masterExpedition = MasterData::FindExpedition([](const MasterExpedition&) { return true; });
    GameReadyPopup* popup = Open(expedition);
    ASSERT_NE(popup, nullptr);
    // One cell short of the 3 an expedition takes. The 10000 gold covers the 450, so the cells
    // alone can refuse.
    Record().ModifyHyperCell(2 - Record().HyperCell());
    popup->OnClickPlay();
    EXPECT_EQ(refusals, std::vector<std::string>{"shop HyperCell"});
}

// Each opening begins with an empty choice, even when the setting carries boosters from a play
// before. The play raised then holds what was chosen in this popup.
TEST_F(GameReadyPopupTest, BoostersStartClearedAndOnePressRaisesOnePlayWithTheChosenOnes) {
    UseRecord(RecordJson());
    GameSetting carried = StageSetting(2);
    carried.boosters = std::vector<MasterBooster>{MasterData::GetBooster(MasterBoosterType::Drone)};
    GameReadyPopup* popup = Open(carried);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Setting().boosters.has_value());
    // The list is present but empty, which is not the same as a setting without one.
    EXPECT_TRUE(popup->Setting().boosters->empty()) << "a carried booster is not chosen again";
    for (const auto& ref : popup->boosterComponents) {
        ASSERT_TRUE(ref);
        EXPECT_FALSE(ref->IsActivated());
    }
    EXPECT_FALSE(Booster(*popup, MasterBoosterType::Power)->GetGameObject().ActiveSelf())
        << "the power booster waits for the skills";

    std::vector<GameSetting> played;
    const platform::Subscription held = popup->OnPlay().Subscribe([&](GameSetting s) { played.push_back(s); });
    popup->OnSelectBooster(Booster(*popup, MasterBoosterType::Resource));
    popup->OnClickPlay();
    // Pressed again with no frame between, while the popup may still be closing; it must not raise
    // a second play.
    popup->OnClickPlay();
    Step(30);
    ASSERT_EQ(played.size(), 1u);
    ASSERT_TRUE(played.front().boosters.has_value());
    ASSERT_EQ(played.front().boosters->size(), 1u);
    EXPECT_EQ(played.front().boosters->front().Type(), MasterBoosterType::Resource);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), nullptr);
}

// Resource goes on, then Drone on and off again. One booster is left in the setting, yet the name,
// text and picture still describe the Drone, the one last pressed.
TEST_F(GameReadyPopupTest, TheBoosterTextsAndPictureDescribeTheLastPressEvenWhenItSwitchedTheBoosterOff) {
    UseRecord(RecordJson());
    GameReadyPopup* popup = Open(StageSetting(2));
    ASSERT_NE(popup, nullptr);
    // The widgets are asserted together here because they are followed without a check below.
    ASSERT_TRUE(popup->textBoosterName && popup->textBoosterDesc && popup->icon);
    BoosterComponent* drone = Booster(*popup, MasterBoosterType::Drone);
    popup->OnSelectBooster(Booster(*popup, MasterBoosterType::Resource));
    popup->OnSelectBooster(drone);
    popup->OnSelectBooster(drone);
    EXPECT_FALSE(drone->IsActivated());
    EXPECT_EQ(popup->Setting().boosters->size(), 1u);
    EXPECT_EQ(popup->textBoosterName->GetComponent<platform::Text>()->GetText(), "name_bs_drone");
    EXPECT_EQ(popup->textBoosterDesc->GetComponent<platform::Text>()->GetText(), "desc_bs_drone");
    EXPECT_TRUE(popup->textBoosterName->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->icon->GetGameObject().ActiveSelf());
    EXPECT_NE(popup->icon->GetSprite(), nullptr);

    // Closing is a cancel.
    int played = 0;
    // Subscribed before the back key, so a play raised on the way out would be counted.
    const platform::Subscription held = popup->OnPlay().Subscribe([&](GameSetting) { ++played; });
    ASSERT_TRUE(popup->BackKey());
    Step(30);
    EXPECT_EQ(played, 0);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GameReadyPopup>(), nullptr);
}

// An expedition sets the indicator to cells. With the pass gold is the only cost left, which says
// nothing about lives or cells, so the indicator must keep its last kind and not fall back to
// another.
TEST_F(GameReadyPopupTest, WithNoLifeOrCellToPayTheCurrencyPanelKeepsItsIndicator) {
    UseRecord(RecordJson());
    GameSetting expedition = GameSetting::Default();
    expedition.playContents = MasterPlayContentsType::Expedition;
    expedition.gameMode = MasterGameModeType::Expedition;
    expedition.masterExpedition = MasterData::FindExpedition([](const MasterExpedition&) { return true; });
    GameReadyPopup* popup = Open(expedition);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->currencyPanel);
    EXPECT_EQ(popup->currencyPanel->lifeType, CurrencyPanel::LifeType::HyperCell);
    // The pass is given while the popup is open, so Refresh is called to work the costs out again.
    Record().SetPremiumPass(true);
    popup->Refresh();
    EXPECT_EQ(CostShown(*popup), "gold 450 ");
    EXPECT_EQ(popup->currencyPanel->lifeType, CurrencyPanel::LifeType::HyperCell);
}

} // namespace
