/*
 * Tests which stages the selection page lists, opens and selects, and what its header, details,
 * reward panels and badges show for the selection. The fixture loads a small master table, builds
 * the page from bare widgets and calls Load; a test then writes a user record, calls Set with a
 * planet and its contents type, and reads the widgets back. Set has to follow UseRecord, since it
 * is the call that brings the new record onto the page. One page serves several Set calls within a
 * test, so what stays behind from the previous planet is part of what is checked.
 */
#include "LobbyPagesFixture.h"

#include "lobby/pages/StageComponent.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;

// Records the stage leaderboards asked for, behind a service that is there or not.
class RankingRecorder final : public ILobbyWidgetServices {
public:
    // Starts as false so that a test can first see a click refused and then switch the service on.
    bool available = false;
    // One entry for each opened board, in the form "difficulty mode planet number", with the two
    // enums as integers. Stage 2 of n01 on Easy in Standard gives "1 1 n01 2".
    std::vector<std::string> opened;
    bool IsShopPageOpen() override { return false; }
    void OpenShopPopup(ShopType) override {}
    void OpenMembershipPopup(const std::string&) override {}
    void OpenPackagePopup(const std::string&) override {}
    void OpenGuidePopup(const std::string&, bool) override {}
    void OpenWebViewPopup(const std::string&) override {}
    void OpenLink(const std::string&) override {}
    bool CheckLeaderBoardServiceAvailable() override { return available; }
    void OpenStageRanking(MasterDifficultyType difficulty, MasterGameModeType mode, const MasterStage& stage) override {
        opened.push_back(std::to_string(static_cast<int>(difficulty)) + " " + std::to_string(static_cast<int>(mode)) +
                         " " + stage.PlanetId().value_or("") + " " + std::to_string(stage.StageNumber()));
    }
    void OpenRenovationInfo(MasterElementType, const std::string&) override {}
    // Reports that no ad was shown and runs neither callback.
    bool ShowAds(const std::string&, const std::string&, const std::string&, int, std::function<void()>,
                 std::function<void()>) override {
        return false;
    }
};

// n01 has three main stages and two special ones; n02 (after it) two main stages; s01 is a Sub planet.
constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", IsOpen: true, ContentsType: Main, Number: 1, Next: "n02", TotalStageCount: 5,
               MainStageCount: 3, SpecialStageCount: 2, TotalStarCount: 15, SilverTrophy: 10, GoldTrophy: 20,
               PlatinumTrophy: 30, DiamondTrophy: 40 },
             { Id: "n02", IsOpen: true, ContentsType: Main, Number: 2, TotalStageCount: 2, MainStageCount: 2,
               SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 },
             { Id: "s01", IsOpen: true, ContentsType: Sub, Number: 1, TotalStageCount: 1, MainStageCount: 1,
               SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 }],
    Stage: [{ PlanetId: "n01", ContentsType: Main, StageNumber: 1, StageType: Protection, StarScore: 100, Exp: 10,
              ExpFirst: 20, RewardGold: 100, FirstClearRewards: "[{\"type\":1,\"amount\":150}]",
              LandingMissionClearRewards: "[{\"type\":5,\"amount\":5}]" },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 2, StageType: Protection },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 3, StageType: Protection },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 1, IsSpecial: true, StageType: Protection },
            { PlanetId: "n01", ContentsType: Main, StageNumber: 2, IsSpecial: true, StageType: Protection },
            { PlanetId: "n02", ContentsType: Main, StageNumber: 1, StageType: Protection, IsTutorial: true,
              ExpFirst: 20, FirstClearRewards: "[{\"type\":1,\"amount\":150}]" },
            { PlanetId: "n02", ContentsType: Main, StageNumber: 2, StageType: Protection },
            { PlanetId: "s01", ContentsType: Sub, StageNumber: 1, StageType: Protection, RewardGold: 100,
              LandingMissionClearRewards: "[{\"type\":5,\"amount\":5}]" }],
    Resource: [{ Id: "stage_protection", Path: "Sprite/Stage/stage_protection" },
               { Id: "gamemode_standard_big", Path: "Mode/gamemode_standard_big" },
               { Id: "gamemode_standard_title", Path: "Mode/gamemode_standard_title" },
               { Id: "gamemode_challenge_big", Path: "Mode/gamemode_challenge_big" },
               { Id: "gamemode_challenge_title", Path: "Mode/gamemode_challenge_title" },
               { Id: "gamemode_endless_big", Path: "Mode/gamemode_endless_big" },
               { Id: "gamemode_endless_title", Path: "Mode/gamemode_endless_title" },
               { Id: "difficulty_easy_big", Path: "Mode/difficulty_easy_big" },
               { Id: "difficulty_easy_title", Path: "Mode/difficulty_easy_title" },
               { Id: "difficulty_normal_big", Path: "Mode/difficulty_normal_big" },
               { Id: "difficulty_normal_title", Path: "Mode/difficulty_normal_title" },
               { Id: "difficulty_hard_big", Path: "Mode/difficulty_hard_big" },
               { Id: "difficulty_hard_title", Path: "Mode/difficulty_hard_title" },
               { Id: "difficulty_tutorial_big", Path: "Mode/difficulty_tutorial_big" },
               { Id: "difficulty_tutorial_title", Path: "Mode/difficulty_tutorial_title" }],
    PlayerSkin: [{ Id: "ps_plain" }, { Id: "ps_n01", UnlockPlanet: "n01", Type: BuildingAtt, Value: 3 }])";

// Builds the page in code instead of from an authored layout. A widget that the page starts to use
// has to be wired in SetUp as well, or its reference stays unset in these tests.
class StageSelectionPageTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kPlanets);
        StandInStages();
        platform::GameObject* root = platform::GameObject::Create("StageSelectionPage");
        page = root->AddComponent<StageSelectionPage>();
        // From here to the call of Load the page's references are filled in. Load comes last so
        // that it finds them set.
        page->mainStageTemplate = Maker();
        page->specialStageTemplate = Maker();
        page->mainStageParent = platform::GameObject::Create("Main", &root->GetTransform());
        page->specialStageParent = platform::GameObject::Create("Special", &root->GetTransform());
        // The loop runs over the addresses of the page's members and gives each toggle an object
        // of its own, so switching one leaves the others as they are. The braced list needs one
        // common pointer type, so it can hold toggle references only.
        for (auto* toggle : {&page->toggleTrophy, &page->toggleStageHeader, &page->togglePrevPlanet,
                             &page->toggleNextPlanet, &page->togglePlay, &page->togglePlayCost,
                             &page->togglePlayCostLife, &page->togglePlayCostGold, &page->toggleHighScore,
                             &page->toggleStar, &page->toggleChallengeMode, &page->toggleStageTime,
                             &page->toggleStageInfo, &page->toggleTimeline, &page->toggleStartResource,
                             &page->toggleShieldMonster, &page->toggleLargeMonster}) {
            *toggle = Part<ToggleUIComponent>(*root);
        }
        page->highScore = Part<platform::Text>(*root);
        page->progressStar = Part<ProgressComponent>(*root);
        page->progressTrophy = Part<TrophyProgressComponent>(*root);
        page->textStar1 = Part<platform::Text>(*root);
        page->textStar2 = Part<platform::Text>(*root);
        page->textStar3 = Part<platform::Text>(*root);
        page->textPlayCostLife = Part<platform::Text>(*root);
        page->textStageTime = Part<platform::Text>(*root);
        // A panel creates its elements from a template. This smallest possible one, an object with
        // just an ElementComponent, is enough for the tests, which count elements and do not look
        // inside them.
        for (auto* panel : {&page->landingMissionRewardPanel, &page->firstClearRewardPanel, &page->normalRewardPanel,
                            &page->phaseRewardPanel}) {
            ElementPanel* made = Part<ElementPanel>(*root);
            made->elementTemplate = nlohmann::ordered_json::parse(
                R"({"name": "Element", "components": [{"class": "ElementComponent"}]})");
            *panel = made;
        }
        page->toggleHardClearBonus = Part<ToggleUIComponent>(*root);
        page->imageHardClearBonusSkinLander = Part<platform::Image>(*root);
        page->imageHardClearBonusSkinDrone = Part<platform::Image>(*root);
        page->textHardClearBonusSkinName = LocalizedPart(*root);
        page->textHardClearBonusSkinEffect = LocalizedPart(*root);
        page->tutorialRewardAlert = platform::GameObject::Create("TutorialAlert", &root->GetTransform());
        page->landingMissionRewardAlert = platform::GameObject::Create("LandingAlert", &root->GetTransform());
        page->Load();
    }
    // Wraps a factory instead of an authored object: whenever the list needs another button, the
    // lambda creates a bare StageComponent under the parent it is given.
    static OrvAsset::ObjectTemplate<StageComponent> Maker() {
        return OrvAsset::ObjectTemplate<StageComponent>([](platform::Transform* parent) {
            return platform::GameObject::Create("Stage", parent)->AddComponent<StageComponent>();
        });
    }
    // Puts the component on a new child object, not on the parent itself. Some tests read
    // ActiveSelf of a single panel or button, which would mean nothing if several widgets shared
    // one object.
    template <class T> static T* Part(platform::GameObject& parent) {
        return platform::GameObject::Create("Part", &parent.GetTransform())->AddComponent<T>();
    }
    // The plain Text is added before the LocalizationText and sits on the same object; the tests
    // read the resulting string from it through GetComponent.
    static LocalizationText* LocalizedPart(platform::GameObject& parent) {
        platform::GameObject* made = platform::GameObject::Create("Text", &parent.GetTransform());
        made->AddComponent<platform::Text>();
        return made->AddComponent<LocalizationText>();
    }
    // Does not check for an unset reference, so a toggle passed here must have been wired by SetUp
    // first.
    static bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle->IsOn(); }
    // The shown buttons of a list, as "number:playable".
    static std::vector<std::string> Shown(const FlexibleList<StageComponent>* list) {
        std::vector<std::string> shown;
        for (const auto& button : list->List()) {
            // The list keeps the buttons of an earlier planet for reuse and merely hides them, so
            // hidden ones are left out. After n01 with three main stages, n02 still has a third
            // button that must not be counted.
            if (!button->GetGameObject().ActiveSelf()) continue;
            // A plus marks a stage that can be played and a minus one that is shown but closed, so
            // "3-" is a visible, locked stage 3.
            shown.push_back(std::to_string(button->MasterStage().StageNumber()) + (button->CanPlay() ? "+" : "-"));
        }
        return shown;
    }
    // Gives the selection as text, such as "main 1" or "special 2". The kind is part of it because
    // main and special stages are numbered separately and both start at 1.
    std::string Selected() const {
        const StageComponent* button = page->SelectedStage();
        if (button == nullptr) return "none";
        return std::string(button->MasterStage().IsSpecial() ? "special " : "main ") +
               std::to_string(button->MasterStage().StageNumber());
    }

    // Set anew by SetUp for each test. The page lives on its root game object, so the fixture does
    // not delete it.
    StageSelectionPage* page = nullptr;
};

TEST_F(StageSelectionPageTest, SavedModeAndDifficultyFollowTheContentsAndTheTrophy) {
    struct Case {
        const char* planet;
        MasterPlayContentsType contents;
        int mode, difficulty, medals;
        MasterGameModeType wantMode;
        MasterDifficultyType wantDifficulty;
    };
    // A medal count of 10 reaches n01's Silver threshold, and 0 gives no trophy. Sub contents turn
    // a saved Endless into Standard. Endless and Challenge are played on Normal, whatever the
    // saved difficulty: saved mode 2 with difficulty 3 gives Challenge on Normal. Without a
    // trophy, Challenge falls back to Standard and Hard to Normal, while a saved Easy is kept.
    const Case cases[] = {
        {"s01", MasterPlayContentsType::Sub, 3, 1, 10, MasterGameModeType::Standard, MasterDifficultyType::Easy},
        {"n01", MasterPlayContentsType::Main, 3, 1, 10, MasterGameModeType::Endless, MasterDifficultyType::Normal},
        {"n01", MasterPlayContentsType::Main, 2, 3, 10, MasterGameModeType::Challenge, MasterDifficultyType::Normal},
        {"n01", MasterPlayContentsType::Main, 1, 3, 10, MasterGameModeType::Standard, MasterDifficultyType::Hard},
        {"n01", MasterPlayContentsType::Main, 1, 3, 0, MasterGameModeType::Standard, MasterDifficultyType::Normal},
        {"n01", MasterPlayContentsType::Main, 2, 3, 0, MasterGameModeType::Standard, MasterDifficultyType::Normal},
        {"n01", MasterPlayContentsType::Main, 1, 1, 0, MasterGameModeType::Standard, MasterDifficultyType::Easy},
    };
    for (const Case& c : cases) {
        UseRecord(R"({"gameMode": )" + std::to_string(c.mode) + R"(, "difficulty": )" +
                  std::to_string(c.difficulty) + R"(, "planetInfos": [{"id": ")" + c.planet +
                  R"(", "ul": true, "mc": )" + std::to_string(c.medals) + "}]}");
        page->Set(c.planet, c.contents);
        SCOPED_TRACE(std::string(c.planet) + " mode " + std::to_string(c.mode) + " difficulty " +
                     std::to_string(c.difficulty) + " medals " + std::to_string(c.medals));
        EXPECT_EQ(page->GameMode(), c.wantMode);
        EXPECT_EQ(page->Difficulty(), c.wantDifficulty);
        // This shortcut holds for the values used here, 0 and 10. A count between 0 and the Silver
        // threshold gives no trophy either, as the next test shows with 3 medals.
        EXPECT_EQ(On(page->toggleTrophy), c.medals > 0);
        EXPECT_EQ(On(page->toggleStageHeader), c.contents == MasterPlayContentsType::Main);
        EXPECT_TRUE(page->IsSet());
    }
}

TEST_F(StageSelectionPageTest, ThePlanetHeaderCountsItsStarsAndWithATrophyItsMedalsTowardsTheDiamond) {
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true, "es": 3, "ns": 4, "hs": 2, "mc": 25}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    // The stars of the three difficulties are added up, 3 + 4 + 2 = 9, and measured against the
    // planet's TotalStarCount of 15.
    EXPECT_EQ(page->progressStar->Value(), 9);
    EXPECT_EQ(page->progressStar->Max(), 15);
    EXPECT_TRUE(On(page->toggleTrophy));
    EXPECT_EQ(page->progressTrophy->Value(), 25);
    // With 25 medals the next trophy would be Platinum at 30, but the bar runs to Diamond at 40.
    EXPECT_EQ(page->progressTrophy->Max(), 40);
    // Without a trophy the trophy's row is off and keeps nothing new.
    UseRecord(R"({"planetInfos": [{"id": "n02", "ul": true, "mc": 3}]})");
    // Three medals are below n02's Silver threshold of 10. The trophy bar therefore keeps the 25
    // it had from n01, while the star bar is refreshed: n02 has no TotalStarCount, so its maximum
    // becomes 0.
    page->Set("n02", MasterPlayContentsType::Main);
    EXPECT_FALSE(On(page->toggleTrophy));
    EXPECT_EQ(page->progressTrophy->Value(), 25);
    EXPECT_EQ(page->progressStar->Max(), 0);
}

TEST_F(StageSelectionPageTest, EachStageOpensWithAnEasyOrNormalClearOfTheOneBeforeIt) {
    // Stage 1 is cleared on Normal, which opens stage 2. Stage 2 is cleared on Hard alone, which
    // does not open stage 3. Stage 3 has an Easy clear and opens special 1, although it is closed
    // itself; special 1 has no clear, so special 2 stays closed.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true}],
                  "stageInfos": [{"id": "n01", "no": 1, "nc": true}, {"id": "n01", "no": 2, "hc": true},
                                 {"id": "n01", "no": 3, "ec": true}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    EXPECT_EQ(Shown(page->MainStages()), (std::vector<std::string>{"1+", "2+", "3-"}));
    EXPECT_EQ(Shown(page->SpecialStages()), (std::vector<std::string>{"1+", "2-"}));

    // With ul false even the first stage is closed, although no stage comes before it, and the
    // play toggle goes off.
    UseRecord(R"({"planetInfos": [{"id": "n02", "ul": false}]})");
    page->Set("n02", MasterPlayContentsType::Main);
    EXPECT_EQ(Shown(page->MainStages()), (std::vector<std::string>{"1-", "2-"}));
    EXPECT_TRUE(Shown(page->SpecialStages()).empty());
    EXPECT_FALSE(On(page->togglePlay));
    EXPECT_TRUE(On(page->togglePrevPlanet));
    // n02 names no Next planet, so there is nowhere further to go.
    EXPECT_FALSE(On(page->toggleNextPlanet));
}

TEST_F(StageSelectionPageTest, TheSavedStageIsSelectedAgainAndEverySelectionIsSaved) {
    // A saved number of 0 stands for no choice yet and selects the first main stage.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true, "ss": 0}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    EXPECT_EQ(Selected(), "main 1");

    // The number alone would be ambiguous, since main 2 exists as well; sp tells that the special
    // one is meant.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true, "ss": 2, "sp": true}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    EXPECT_EQ(Selected(), "special 2");

    // The first argument says whether the stage is special. Main 3 replaces both saved fields: ss
    // becomes 3, and sp goes back to false so that the next Set does not look for special 3.
    page->SelectStage(false, 3);
    EXPECT_EQ(Selected(), "main 3");
    EXPECT_EQ(Record().GetPlanetInfo("n01").ss, 3);
    EXPECT_FALSE(Record().GetPlanetInfo("n01").sp);

    // A number no shown button has selects nothing.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true, "ss": 9}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    EXPECT_EQ(Selected(), "none");
}

TEST_F(StageSelectionPageTest, StageArrowsRunFromTheMainStagesIntoTheSpecialOnesAndStopAtTheEnds) {
    // The record holds no clears, so main 1 is the one open stage of n01. The arrows still move on
    // to the later ones: they walk over the shown buttons, playable or not.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true}, {"id": "n02", "ul": true}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    // Main 1 is the first stop, so going back stays there and does not wrap round to the special
    // stages.
    page->OnClickPrevStage();
    EXPECT_EQ(Selected(), "main 1");
    page->OnClickNextStage();
    page->OnClickNextStage();
    EXPECT_EQ(Selected(), "main 3");
    page->OnClickNextStage();
    EXPECT_EQ(Selected(), "special 1");
    page->OnClickPrevStage();
    EXPECT_EQ(Selected(), "main 3");
    // Special 2 is the last stop of n01, so the step forward after it changes nothing.
    page->SelectStage(true, 2);
    page->OnClickNextStage();
    EXPECT_EQ(Selected(), "special 2");

    // The next planet reuses the pools: the third main button and the special ones stay hidden and unchosen.
    EXPECT_TRUE(On(page->toggleNextPlanet));
    page->OnClickNextPlanet();
    EXPECT_EQ(page->PlanetId(), "n02");
    EXPECT_EQ(Shown(page->MainStages()).size(), 2U);
    // Main 2 is the last stop on n02. A step onto the hidden third button, or onto a special one
    // left from n01, would show up here as a different selection.
    page->SelectStage(false, 2);
    page->OnClickNextStage();
    EXPECT_EQ(Selected(), "main 2");
    // The button for main 3 still exists in the pool but is hidden, so asking for it by number
    // clears the selection.
    page->SelectStage(false, 3);
    EXPECT_EQ(Selected(), "none");

    page->Set("n02", MasterPlayContentsType::Main);
    page->OnClickPrevPlanet();
    EXPECT_EQ(page->PlanetId(), "n01");
}

TEST_F(StageSelectionPageTest, DetailsShowStarThresholdsHighScoreAndNoCostWhenFree) {
    // The stored score belongs to stage 2 in mode 1 on difficulty 1. It has to match the mode and
    // difficulty the page is in, and stage 1 must show a dash instead.
    UseRecord(R"({"gameMode": 1, "difficulty": 1, "planetInfos": [{"id": "n01", "ul": true}],
                  "highScoreInfosV2": [{"id": "n01", "no": 2, "gm": 1, "df": 1, "sc": 4321}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    EXPECT_TRUE(On(page->toggleStar));
    // The thresholds are thirds of the stage's StarScore with the fraction dropped: 100 / 3 gives
    // 33, 200 / 3 gives 66, and the third star needs the full 100.
    EXPECT_EQ(page->textStar1->GetText(), "33");
    EXPECT_EQ(page->textStar2->GetText(), "66");
    EXPECT_EQ(page->textStar3->GetText(), "100");
    EXPECT_EQ(page->highScore->GetText(), "-");
    // The settings give a battle no life cost, so the cost stays hidden.
    EXPECT_FALSE(On(page->togglePlayCost));
    EXPECT_TRUE(On(page->togglePlay));

    page->SelectStage(false, 2);
    // Stage 2 has no StarScore in the table, so its star row is hidden.
    EXPECT_FALSE(On(page->toggleStar));
    EXPECT_EQ(page->highScore->GetText(), "4321");

    // The setting handed to the battle combines the contents type, the mode and difficulty in
    // force and the selected stage. Outside Challenge it carries no challenge modes at all, which
    // differs from carrying an empty set.
    const GameSetting setting = page->GetGameSetting();
    EXPECT_EQ(setting.playContents, MasterPlayContentsType::Main);
    EXPECT_EQ(setting.gameMode, MasterGameModeType::Standard);
    EXPECT_EQ(setting.difficulty, MasterDifficultyType::Easy);
    EXPECT_EQ(setting.masterStage.StageNumber(), 2);
    EXPECT_FALSE(setting.challengeModes.has_value());
}

// What each reward panel shows, as "-" hidden or the count of its elements.
TEST_F(StageSelectionPageTest, RewardPanelsFollowTheStageItsClearsAndTheGameMode) {
    // The stageRecord field holds just the flags of a case; the loop adds the stage's planet and
    // number. The panel fields use the text form that the shown lambda returns.
    struct Case {
        const char* name;
        const char* planet;
        MasterPlayContentsType contents;
        int mode, difficulty;
        const char* stageRecord;
        const char* normal;
        const char* firstClear;
        const char* landing;
        bool landingAlert;
        const char* phase;
        bool tutorialAlert;
    };
    const auto main = MasterPlayContentsType::Main;
    // A fresh stage pays Exp 10 and 100 gold, hence "2", and on the first clear ExpFirst plus one
    // listed reward, again "2". The landing panel waits for a clear. A Hard clear brings it up
    // too, but leaves the first clear reward on offer. Endless replaces the other panels with the
    // phase panel. The Sub stage has gold but no Exp, hence "1", and shows no landing reward
    // although its row lists one.
    const Case cases[] = {
        {"fresh stage", "n01", main, 1, 1, "{}", "2", "2", "-", false, "-", false},
        {"cleared on Easy", "n01", main, 1, 1, R"({"ec": true})", "2", "-", "1", true, "-", false},
        {"cleared on Normal, played on Normal", "n01", main, 1, 2, R"({"nc": true})", "2", "-", "1", false, "-", false},
        {"landing mission done", "n01", main, 1, 1, R"({"ec": true, "lm": true})", "2", "-", "-", false, "-", false},
        {"cleared on Hard only", "n01", main, 1, 1, R"({"hc": true})", "2", "2", "1", true, "-", false},
        {"endless", "n01", main, 3, 1, R"({"ec": true})", "-", "-", "-", false, "2", false},
        {"sub planet", "s01", MasterPlayContentsType::Sub, 1, 1, R"({"ec": true})", "1", "-", "-", false, "-", false},
        {"tutorial to clear", "n02", main, 1, 1, "{}", "-", "2", "-", false, "-", false},
        {"tutorial cleared", "n02", main, 1, 1, R"({"ec": true})", "-", "0", "-", false, "-", true},
    };
    // A cleared tutorial stage shows its first clear panel with nothing in it, so "0" and "-" have
    // to stay apart: the first is a visible, empty panel and the second a hidden one.
    const auto shown = [](const platform::Ref<ElementPanel>& panel) {
        return panel->GetGameObject().ActiveSelf() ? std::to_string(panel->Count()) : std::string("-");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stage = c.stageRecord;
        // Writes the planet and number in right after the opening brace, so {"ec": true} becomes
        // {"id": "n01", "no": 1, "ec": true}. For "{}", which has size 2, the comma is left out,
        // because a trailing one would not be valid JSON.
        stage.insert(1, std::string(R"("id": ")") + c.planet + R"(", "no": 1)" + (stage.size() > 2 ? ", " : ""));
        UseRecord(R"({"gameMode": )" + std::to_string(c.mode) + R"(, "difficulty": )" + std::to_string(c.difficulty) +
                  R"(, "planetInfos": [{"id": ")" + c.planet + R"(", "ul": true, "ss": 1}], "stageInfos": [)" + stage +
                  "]}");
        page->Set(c.planet, c.contents);
        // The panels describe the selected stage, so with another selection the counts below would
        // be compared with the wrong row of the table.
        ASSERT_EQ(Selected(), "main 1");
        EXPECT_EQ(shown(page->normalRewardPanel), c.normal);
        EXPECT_EQ(shown(page->firstClearRewardPanel), c.firstClear);
        EXPECT_EQ(shown(page->landingMissionRewardPanel), c.landing);
        EXPECT_EQ(page->landingMissionRewardAlert->ActiveSelf(), c.landingAlert);
        EXPECT_EQ(shown(page->phaseRewardPanel), c.phase);
        EXPECT_EQ(page->tutorialRewardAlert->ActiveSelf(), c.tutorialAlert);
    }
}

// A planet's skin is offered until every stage of it is cleared on Normal; a planet without one offers none.
TEST_F(StageSelectionPageTest, TheClearBonusSkinShowsUntilEveryStageIsClearedOnNormal) {
    auto look = std::make_shared<PlayerSkinDataAsset>();
    look->uiLanderSprite = platform::MakeSprite("lander_ps_n01", 56, 56);
    look->uiDroneSprite = platform::MakeSprite("drone_ps_n01", 40, 40);
    // Registered before the first Set, so the page finds this look under the skin's id when it
    // fills the images.
    PlayerSkinDataAsset::SetForTests("ps_n01", look);
    Localization::SetDebugMode(true);
    struct Case {
        const char* planet;
        int normalClears;
        bool shown;
    };
    // n01 has a TotalStageCount of 5, so four Normal clears keep the bonus on show and the fifth
    // hides it. No row of PlayerSkin names n02 as its UnlockPlanet, so nothing is offered there
    // even with no clears.
    for (const Case& c : {Case{"n01", 0, true}, Case{"n01", 4, true}, Case{"n01", 5, false}, Case{"n02", 0, false}}) {
        UseRecord(std::string(R"({"planetInfos": [{"id": ")") + c.planet + R"(", "ul": true, "nc": )" +
                  std::to_string(c.normalClears) + "}]}");
        page->Set(c.planet, MasterPlayContentsType::Main);
        EXPECT_EQ(On(page->toggleHardClearBonus), c.shown) << c.planet << " " << c.normalClears;
    }
    // The loop ended on n02, which has no skin, so the page goes back to n01 before the images and
    // texts are checked.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    EXPECT_EQ(page->imageHardClearBonusSkinLander->GetSprite(), look->uiLanderSprite);
    EXPECT_EQ(page->imageHardClearBonusSkinDrone->GetSprite(), look->uiDroneSprite);
    EXPECT_EQ(page->textHardClearBonusSkinName->GetComponent<platform::Text>()->GetText(), "name_ps_n01");
    // The wording of the effect is left open; the text just has to be filled.
    EXPECT_NE(page->textHardClearBonusSkinEffect->GetComponent<platform::Text>()->GetText(), "");
    // The skin cache and the debug mode are static and would reach into later tests. The checks in
    // this test are all EXPECTs, so these lines run even when one of them fails; an ASSERT above
    // would return before the reset.
    PlayerSkinDataAsset::ClearCache();
    Localization::SetDebugMode(false);
}

TEST_F(StageSelectionPageTest, TheHighScoreOpensTheStagesBoardWhenTheServiceIsThereAndTheStarsItsRewards) {
    RankingRecorder services;
    LobbyWidgetServices::Install(&services);
    std::vector<std::string> rewards;
    // The opener is static and holds a reference to the local vector, and the installed services
    // are a local object too. Both have to be taken out again before the test returns, or they
    // would point to objects that are gone.
    StageSelectionPage::SetStageRewardOpener([&rewards](const MasterStage& stage) {
        rewards.push_back(stage.PlanetId().value_or("") + " " + std::to_string(stage.StageNumber()));
    });
    UseRecord(R"({"gameMode": 1, "difficulty": 1, "planetInfos": [{"id": "n01", "ul": true, "ss": 2}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    // With the service not available the click must leave the recorder empty. The same click after
    // the switch adds exactly one entry.
    page->OnClickHighScore();
    EXPECT_TRUE(services.opened.empty());
    services.available = true;
    page->OnClickHighScore();
    page->OnClickStarInfo();
    EXPECT_EQ(services.opened, (std::vector<std::string>{"1 1 n01 2"}));
    EXPECT_EQ(rewards, (std::vector<std::string>{"n01 2"}));

    // Without a selected stage neither opens anything.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true, "ss": 9}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    page->OnClickHighScore();
    page->OnClickStarInfo();
    EXPECT_EQ(services.opened.size(), 1U);
    EXPECT_EQ(rewards.size(), 1U);
    StageSelectionPage::SetStageRewardOpener({});
    LobbyWidgetServices::Install(nullptr);
}

TEST_F(StageSelectionPageTest, AnUnknownPlanetHidesEveryButtonAndLeavesTheRestAlone) {
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    ASSERT_TRUE(page->IsSet());
    // The buttons of n01 are hidden, yet the page still counts as set, because the earlier
    // successful Set is not undone.
    page->Set("x99", MasterPlayContentsType::Main);
    EXPECT_TRUE(Shown(page->MainStages()).empty());
    EXPECT_TRUE(Shown(page->SpecialStages()).empty());
    EXPECT_TRUE(page->IsSet());
}

// The badges show the mode and difficulty in force, a tutorial stage (Standard, no difficulty) with the
// tutorial shade; the difficulty chooser goes outside Standard, the mode chooser without a difficulty.
TEST_F(StageSelectionPageTest, TheModeAndDifficultyBadgesFollowTheSelectedStage) {
    platform::GameObject& root = page->GetGameObject();
    // The mode and difficulty infos are different types that share these four lists, hence the
    // generic parameter. SetUp leaves the lists unfilled, so this is the test that gives the page
    // badges to paint.
    const auto badge = [&root](auto& info) {
        info.imageTitle.emplace_back(Part<platform::Image>(root));
        info.imageIcon.emplace_back(Part<platform::Image>(root));
        info.imageBack.emplace_back(Part<platform::Image>(root));
        info.button.emplace_back(Part<platform::Button>(root));
    };
    badge(page->gameModeInfo);
    badge(page->difficultyInfo);
    // The tutorial shade exists on the difficulty badge alone.
    page->difficultyInfo.toggleTutorial.emplace_back(Part<ToggleUIComponent>(root));
    // No back is authored for Endless nor for Hard.
    page->gameModeInfo.sprites = {{MasterGameModeType::Standard, platform::MakeSprite("back_standard")},
                                  {MasterGameModeType::Challenge, platform::MakeSprite("back_challenge")}};
    // The None entry supplies the back for a tutorial stage, which has no difficulty.
    page->difficultyInfo.sprites = {{MasterDifficultyType::None, platform::MakeSprite("back_tutorial")},
                                    {MasterDifficultyType::Easy, platform::MakeSprite("back_easy")},
                                    {MasterDifficultyType::Normal, platform::MakeSprite("back_normal")}};
    struct Case {
        const char* planet;
        int mode, difficulty;
        const char* modeShown;
        const char* difficultyShown;
        const char* modeBack;
        const char* difficultyBack;
        bool difficultyButton, modeButton, interactable;
    };
    // The second row saves Hard but shows Normal, because Challenge is played on Normal; its
    // difficulty chooser is hidden as well. Endless and Hard expect an empty back name, since
    // their sprites are missing above. In the n02 row the difficulty button stays visible but
    // cannot be used, and the mode button disappears.
    const Case cases[] = {
        {"n01", 1, 1, "standard", "easy", "back_standard", "back_easy", true, true, true},
        {"n01", 2, 3, "challenge", "normal", "back_challenge", "back_normal", false, true, true},
        {"n01", 3, 1, "endless", "normal", "", "back_normal", false, true, true},
        {"n01", 1, 3, "standard", "hard", "back_standard", "", true, true, true},
        {"n02", 2, 3, "standard", "tutorial", "back_standard", "back_tutorial", true, false, false},
    };
    // A missing sprite is turned into an empty name, so it can be compared with the empty strings
    // in the table of cases.
    const auto name = [](const platform::Ref<platform::Image>& image) {
        const platform::SpritePtr& sprite = image->GetSprite();
        return sprite ? sprite->Name() : std::string();
    };
    for (const Case& c : cases) {
        // Ten medals reach the Silver threshold of both planets, so the saved Challenge and Hard
        // are not turned back for want of a trophy.
        UseRecord(R"({"gameMode": )" + std::to_string(c.mode) + R"(, "difficulty": )" +
                  std::to_string(c.difficulty) + R"(, "planetInfos": [{"id": ")" + c.planet +
                  R"(", "ul": true, "mc": 10}]})");
        page->Set(c.planet, MasterPlayContentsType::Main);
        SCOPED_TRACE(std::string(c.planet) + " mode " + std::to_string(c.mode) + " difficulty " +
                     std::to_string(c.difficulty));
        ASSERT_NE(page->SelectedStage(), nullptr);
        // The expected sprite names are the Path values of the Resource rows, such as
        // Mode/gamemode_standard_title.
        const std::string mode = std::string("Mode/gamemode_") + c.modeShown;
        const std::string level = std::string("Mode/difficulty_") + c.difficultyShown;
        EXPECT_EQ(name(page->gameModeInfo.imageTitle[0]), mode + "_title");
        EXPECT_EQ(name(page->gameModeInfo.imageIcon[0]), mode + "_big");
        EXPECT_EQ(name(page->gameModeInfo.imageBack[0]), c.modeBack);
        EXPECT_EQ(name(page->difficultyInfo.imageTitle[0]), level + "_title");
        EXPECT_EQ(name(page->difficultyInfo.imageIcon[0]), level + "_big");
        EXPECT_EQ(name(page->difficultyInfo.imageBack[0]), c.difficultyBack);
        // The tutorial shade is on exactly where the difficulty button cannot be used, so one
        // field of the case serves for both checks.
        EXPECT_EQ(page->difficultyInfo.toggleTutorial[0]->IsOn(), !c.interactable);
        const platform::Button* difficulty = page->difficultyInfo.button[0].Get();
        EXPECT_EQ(difficulty->GetGameObject().ActiveSelf(), c.difficultyButton);
        EXPECT_EQ(difficulty->Interactable(), c.interactable);
        EXPECT_EQ(page->gameModeInfo.button[0]->GetGameObject().ActiveSelf(), c.modeButton);
    }
    // The tutorial's badges leave the page's own mode and difficulty alone.
    EXPECT_EQ(page->GameMode(), MasterGameModeType::Challenge);
    EXPECT_EQ(page->Difficulty(), MasterDifficultyType::Normal);
}

} // namespace

// Each selection reads the stage's authored template for its time and wave summary; a stage whose template
// cannot be loaded is not selected and cannot be played.
TEST_F(StageSelectionPageTest, TheSelectedStagesTemplateGivesItsTimeAndAStageWithoutOneIsNotSelected) {
    platform::Templates::Clear();
    UiLayouts::Install();
    // The number is the stage time in seconds, which the page later shows as 5:00. The predicate
    // picks out main 3 as the stage without a template; it checks IsSpecial too, because special
    // stages have numbers of their own.
    StandInStages(300, [](const MasterStage& stage) { return !stage.IsSpecial() && stage.StageNumber() == 3; });
    // Stages 1 and 2 are cleared on Normal, so main 3 is open by the unlock rule. When it is
    // refused below, the missing template is the reason and not a lock.
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true, "nc": 2, "ss": 1}],
                 "stageInfos": [{"id": "n01", "no": 1, "nc": true}, {"id": "n01", "no": 2, "nc": true}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    ASSERT_EQ(Selected(), "main 1");
    ASSERT_NE(page->Stage(), nullptr);
    EXPECT_FALSE(page->Stage()->GetGameObject().ActiveInHierarchy());  // read, never run
    EXPECT_TRUE(On(page->toggleStageTime));
    EXPECT_EQ(page->textStageTime->GetText(), "5:00");
    EXPECT_TRUE(On(page->toggleStageInfo));
    EXPECT_TRUE(On(page->toggleTimeline));
    EXPECT_FALSE(On(page->toggleStartResource));
    EXPECT_FALSE(On(page->toggleShieldMonster));
    EXPECT_FALSE(On(page->toggleLargeMonster));

    // The failed selection also drops what main 1 had left behind: the stage object is released
    // from the page and the play toggle goes off.
    page->SelectStage(false, 3);
    EXPECT_EQ(Selected(), "none");
    EXPECT_EQ(page->Stage(), nullptr);
    EXPECT_FALSE(On(page->togglePlay));
}

// The reward lists a stage showed are kept for the planet, but a reloaded master table gives its own.
TEST_F(StageSelectionPageTest, AReloadedStageTableShowsItsOwnRewards) {
    UseRecord(R"({"planetInfos": [{"id": "n01", "ul": true}]})");
    page->Set("n01", MasterPlayContentsType::Main);
    ASSERT_EQ(Selected(), "main 1");
    EXPECT_EQ(page->normalRewardPanel->Count(), 2);  // experience and gold
    // Leaving the stage and coming back shows the list a second time, and the count must not grow
    // by the elements of the first.
    page->SelectStage(false, 2);
    page->SelectStage(false, 1);
    EXPECT_EQ(page->normalRewardPanel->Count(), 2);

    // The constant cannot be edited, so a copy loses the gold of main 1. The searched text
    // includes the field that follows, because the stage of s01 has RewardGold: 100 as well. If
    // the table's wording changes and the text is not found, replace throws instead of leaving the
    // table as it was.
    std::string planets = kPlanets;
    const std::string gold = "RewardGold: 100, FirstClearRewards";
    planets.replace(planets.find(gold), gold.size(), "FirstClearRewards");
    UseMaster(planets.c_str());
    StandInStages();
    // The user record is still the one from the start; the table alone has changed, so a
    // difference in the count comes from there.
    page->Set("n01", MasterPlayContentsType::Main);
    ASSERT_EQ(Selected(), "main 1");
    EXPECT_EQ(page->normalRewardPanel->Count(), 1);  // experience only
}
