/*
 * Builds the clear-reward track and the stage reward panel out of bare game objects and checks
 * what they draw for a given player. A test binds a panel's parts, loads player progress as JSON,
 * calls Set, then reads the widgets back; the track is folded into one string so that a whole
 * picture is compared at once. Clicks are checked through the player's balance and through the
 * lines that the fixture's ui and services objects collect in order.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "lobby/widgets/ClearRewardPanel.h"
#include "lobby/widgets/StageRewardPanel.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ShellClasses.h"
#include "shell/widgets/ElementComponent.h"

namespace widgettest {
namespace {

class RewardPanelsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ShellClasses::Register();
    }
    // The "check" entry refers to the child by its name, so that string and the child's "Check"
    // must stay equal.
    ElementPanel* MakeElementPanel(platform::GameObject& parent) {
        auto* panel = Part<ElementPanel>(parent, "Elements");
        panel->elementTemplate = platform::ObjectLayout::Json::parse(R"({"name": "Element", "components": [
            {"class": "RectTransform"}, {"class": "ElementComponent", "check": "Check"}],
            "children": [{"name": "Check", "components": [{"class": "RectTransform"}]}]})");
        return panel;
    }
    // The three places are appended from left to right, so index 1 is the middle one. Each gets a
    // root for each of its three states, which Track prints as 0 for not yet receivable, 1 for
    // receivable and 2 for received.
    ClearRewardPanel* MakeTrack() {
        platform::GameObject* object = Object("Track");
        auto* panel = object->AddComponent<ClearRewardPanel>();
        for (int i = 0; i < 3; ++i) {
            auto* component = Part<ClearRewardComponent>(*object, "Component");
            component->rootNotReceived = Object("NotReceived", &component->GetGameObject());
            component->rootReceivable = Object("Receivable", &component->GetGameObject());
            component->rootReceived = Object("Received", &component->GetGameObject());
            component->textNumber = Part<platform::Text>(component->GetGameObject(), "Number");
            component->elementPanel = MakeElementPanel(component->GetGameObject());
            panel->components.emplace_back(component);
        }
        panel->lines = {Object("Line1", object), Object("Line2", object)};
        return panel;
    }
    // "<number> <state>" per shown component, "-" for a hidden one, then the two lines.
    static std::string Track(const ClearRewardPanel& panel) {
        // "- 1:1 2:0 . |" reads: left place hidden, number 1 receivable in the middle, number 2
        // not receivable on the right, first line off, second line on.
        std::string shown;
        for (const auto& component : panel.components) {
            if (!shown.empty()) shown += " ";
            if (!component->GetGameObject().ActiveSelf()) {
                shown += "-";
                continue;
            }
            shown += component->textNumber->GetText() + ":" + std::to_string(static_cast<int>(component->State()));
        }
        for (const auto& line : panel.lines) shown += line->ActiveSelf() ? " |" : " .";
        return shown;
    }
    // Planets n01 to n05 of the track, the first `received` taken, the first `cleared` cleared.
    void Progress(int received, int cleared) {
        std::string planets;
        for (int i = 1; i <= 5; ++i) {
            if (!planets.empty()) planets += ",";
            planets += R"({"id": "n0)" + std::to_string(i) + R"(", "nc": )" + (i <= cleared ? "2" : "0") +
                       R"(, "cr": )" + (i <= received ? "true" : "false") + "}";
        }
        SetPlayer(R"({"planetInfos": [)" + planets + "]}");
    }
};

TEST_F(RewardPanelsTest, TheTrackCentresOnTheNextRewardToTake) {
    ClearRewardPanel* panel = MakeTrack();
    // The middle place holds the first reward not yet taken. With 2 received and 3 cleared that is
    // number 3, receivable, between 2 and 4. At the start nothing precedes number 1, so the left
    // place and its line are off; with all five taken number 5 stays in the middle and the right
    // side is off.
    struct Case {
        int received, cleared;
        const char* track;
    } cases[] = {
        {0, 0, "- 1:0 2:0 . |"},
        {0, 1, "- 1:1 2:0 . |"},
        {2, 3, "2:2 3:1 4:0 | |"},
        {2, 2, "2:2 3:0 4:0 | |"},
        {5, 5, "4:2 5:2 - | ."},
    };
    for (const Case& c : cases) {
        // One panel serves all the cases, so Set must also bring back places and lines that an
        // earlier case had hidden.
        Progress(c.received, c.cleared);
        panel->Set(MasterPlayContentsType::Main);
        EXPECT_EQ(Track(*panel), c.track) << c.received << " received, " << c.cleared << " cleared";
    }
    EXPECT_EQ(panel->ClearInfos().size(), 5u) << "the closed planet has no place on the track";
}

TEST_F(RewardPanelsTest, AnEmptyTrackHidesEverythingAndOtherContentsKeepTheLastDrawing) {
    ClearRewardPanel* panel = MakeTrack();
    // The only planet in this master data is not open, which leaves the track without a single
    // entry.
    LoadMaster(R"({ContentsSetting: {}, MobileSetting: {}, Planet: [{ Id: "x", ContentsType: Main, IsOpen: false }],
                   PriceSetting: {}, BuildingCard: {}, Renovation: {}, GamePlaySetting: {}, GameStatSetting: {},
                   GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
                   StrongholdDefenseModeSetting: {}})");
    panel->Set(MasterPlayContentsType::Main);
    EXPECT_EQ(Track(*panel), "- - - . .");
    LoadMaster(kWidgetMaster);
    panel->Set(MasterPlayContentsType::Main);
    // Another contents type empties the reward list but leaves the widgets as the Main call drew
    // them.
    panel->Set(MasterPlayContentsType::Expedition);
    EXPECT_EQ(Track(*panel), "- 1:0 2:0 . |");
    EXPECT_TRUE(panel->ClearInfos().empty());
}

TEST_F(RewardPanelsTest, ReceivingCreditsOnceAndASecondTryShowsTheCode) {
    ClearRewardPanel* panel = MakeTrack();
    Progress(0, 1);
    panel->Set(MasterPlayContentsType::Main);
    // The balance is compared with this starting value, so the test does not depend on what the
    // fixture's player owns.
    const int dStone = Player().DStone();
    panel->components[1]->OnClickReceive();
    EXPECT_EQ(Player().DStone(), dStone + 100);
    EXPECT_EQ(Track(*panel), "1:2 2:0 3:0 | |");
    // Taking reward 1 moved the track on by one, so the same reward now sits in the left place.
    // This second click must pay nothing and add only the error sound and message.
    panel->components[0]->OnClickReceive();
    EXPECT_EQ(Player().DStone(), dStone + 100);
    EXPECT_EQ(ui->lines, (std::vector<std::string>{"reward ads_reward_received 5:100", "sound ui/sfx_error",
                                                   "message alert|error_alert_p1"}));
}

TEST_F(RewardPanelsTest, InformationShowsThePlanetsRewardsAndClosesOnAnElementOrTheBackKey) {
    ClearRewardPanel* panel = MakeTrack();
    Progress(0, 0);
    panel->Set(MasterPlayContentsType::Main);
    ClearRewardComponent* middle = panel->components[1].Get();
    middle->OnClickInfo();
    EXPECT_EQ(middle->elementPanel->Count(), 1);
    panel->components[2]->OnClickInfo();
    EXPECT_EQ(panel->components[2]->elementPanel->Count(), 1) << "n02's gold";
    EXPECT_TRUE(middle->OnBackKey());
    // CleanUp sets the contents type to None, after which a click on a place that is still bound
    // must report nothing.
    panel->CleanUp();
    EXPECT_EQ(panel->ContentsType(), MasterPlayContentsType::None);
    middle->OnClickReceive();
    EXPECT_TRUE(ui->lines.empty()) << "no track after the lobby was entered again";
}

TEST_F(RewardPanelsTest, StageRewardsShowScoreStarsAndChecks) {
    platform::GameObject* object = Object("StageReward");
    auto* panel = object->AddComponent<StageRewardPanel>();
    // Set receives only the stage, so the difficulty has to be in place before it is called.
    panel->difficulty = MasterDifficultyType::Normal;
    panel->textScore = Part<platform::Text>(*object, "Score");
    for (int i = 0; i < 3; ++i) {
        panel->stars.emplace_back(Toggle(*object, "Star"));
        auto* row = Part<StageRewardComponent>(*object, "Row");
        row->rewardPanel = MakeElementPanel(row->GetGameObject());
        row->toggleRewarded = Toggle(row->GetGameObject(), "Rewarded");
        panel->rewardComponents.emplace_back(row);
    }
    // The stage is copied out of the master data. The result of FindStage is dereferenced
    // unchecked, so the fixture's master data must contain this stage.
    const MasterStage stage = *MasterData::FindStage(std::string("n01"), 1, false);
    panel->Set(stage);
    EXPECT_EQ(TextOf(panel->textScore.Get()), "-");

    // The record matches the stage by id and number. Its score of 200 is enough for two stars but
    // not for the third.
    SetPlayer(R"({"stageRewardInfos": [{"id": "n01", "no": 1, "df": 2, "sc": 200}]})");
    panel->Set(stage);
    EXPECT_EQ(TextOf(panel->textScore.Get()), "200");
    // One set of flags covers the star, the row's rewarded toggle and the check mark on every
    // element in the row, because all three follow from the same score.
    const bool lit[] = {true, true, false};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(On(panel->stars[i].Get()), lit[i]) << i;
        EXPECT_EQ(On(panel->rewardComponents[i]->toggleRewarded.Get()), lit[i]) << i;
        panel->rewardComponents[i]->rewardPanel->ForEach(
            [&](ElementComponent& element) { EXPECT_EQ(element.IsChecked(), lit[i]) << i; });
    }
    // Exp and gold for stars 1 and 2; star 3 takes parts instead of gold.
    EXPECT_EQ(panel->rewardComponents[0]->rewardPanel->Count(), 2);
    EXPECT_EQ(panel->rewardComponents[2]->rewardPanel->Count(), 2);

    panel->OnClickRanking();
    services.leaderboardAvailable = false;
    // With the leaderboard unavailable the second click adds no line, so the list below holds just
    // one.
    panel->OnClickRanking();
    EXPECT_EQ(services.lines, (std::vector<std::string>{"ranking 2 1 n01/1"}));
}

}  // namespace
}  // namespace widgettest
