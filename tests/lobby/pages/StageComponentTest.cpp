/*
 * Tests the stage button by itself, on a game object built in code instead of a layout. SetUp
 * creates the button with its images, labels and toggles, SetStage feeds it a planet, a stage, a
 * record and a mode, and the tests read back which parts are lit. The same button is set again and
 * again within a test, so marks from the previous stage have to be switched off as well as new
 * ones on. Reward scores are read from the stored record, so UseRecord has to come before the
 * button is set.
 */
#include "LobbyPagesFixture.h"

#include "lobby/pages/StageComponent.h"
#include "lobby/widgets/DifficultyGraphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;

// Each stage is here for a different rule: 2 is a tutorial, 3 has a property that names its icon,
// 7, 14 and 15 have types that endless mode refuses, and s01 is a sub planet. The icon ids are
// "stage_" and the type or property in lower case, so a new stage type needs its resource row too.
constexpr const char* kStages = R"(
    Planet: [{ Id: "n01", IsOpen: true, ContentsType: Main, TotalLandingMissionCount: 1 },
             { Id: "s01", IsOpen: true, ContentsType: Sub }],
    Stage: [{ PlanetId: "n01", StageNumber: 1, StageType: Protection, StarScore: 90 },
            { PlanetId: "n01", StageNumber: 2, StageType: Protection, IsTutorial: true },
            { PlanetId: "n01", StageNumber: 3, StageType: Landmark, StageProperty: "sp_tower" },
            { PlanetId: "n01", StageNumber: 7, StageType: Extermination },
            { PlanetId: "n01", StageNumber: 14, StageType: Spaceship },
            { PlanetId: "n01", StageNumber: 15, StageType: SpaceBoss },
            { PlanetId: "s01", StageNumber: 1, StageType: Protection }],
    Resource: [{ Id: "stage_tutorial", Path: "Sprite/Stage/stage_tutorial" },
               { Id: "stage_protection", Path: "Sprite/Stage/stage_protection" },
               { Id: "stage_extermination", Path: "Sprite/Stage/stage_extermination" },
               { Id: "stage_spaceship", Path: "Sprite/Stage/stage_spaceship" },
               { Id: "stage_spaceboss", Path: "Sprite/Stage/stage_spaceboss" },
               { Id: "stage_sp_tower", Path: "Sprite/Stage/stage_sp_tower" },
               { Id: "gamemode_endless_big", Path: "Sprite/Mode/gamemode_endless_big" }])";

class StageButtonTest : public LobbyPagesTest {
protected:
    // Loads the tables and an empty record before the button exists, then wires each part by hand.
    // A part added to the component needs a line here if Set touches it.
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kStages);
        UseRecord("{}");
        platform::GameObject* root = platform::GameObject::Create("Stage");
        button = root->AddComponent<StageComponent>();
        button->stageBackground = Part<platform::Image>(*root, "Background");
        button->stageBackgroundGold = Part<platform::Image>(*root, "BackgroundGold");
        button->stageIcon = Part<platform::Image>(*root, "Icon");
        button->stageName.emplace_back(Part<platform::Text>(*root, "Name"));
        // Walks over the addresses of the members so that each receives its own toggle. The
        // objects share one name, which does no harm as the tests reach them through the members
        // and not by name.
        for (auto* toggle : {&button->togglePlayable, &button->toggleSelect, &button->toggleTutorial,
                             &button->toggleTutorialCleared, &button->toggleEasyCleared, &button->toggleNormalCleared,
                             &button->toggleLandingMission, &button->toggleLandingMissionCleared,
                             &button->toggleHardMedal, &button->toggleMedal, &button->toggleStarMedal,
                             &button->toggleChallengeMedal}) {
            *toggle = Part<ToggleUIComponent>(*root, "Toggle");
        }
        // Four medals but three stars; the tests on medal counts and star totals depend on these
        // sizes.
        for (int i = 0; i < 4; ++i) button->medals.emplace_back(Part<ToggleUIComponent>(*root, "Medal"));
        for (int i = 0; i < 3; ++i) button->stars.emplace_back(Part<ToggleUIComponent>(*root, "Star"));
        button->difficultyComponents.emplace_back(Part<DifficultyComponent>(*root, "Difficulty"));
    }
    // Makes a child object under the parent and returns the new component on it.
    template <class T> static T* Part(platform::GameObject& parent, const char* name) {
        return platform::GameObject::Create(name, &parent.GetTransform())->AddComponent<T>();
    }
    // Sets the button at normal difficulty. `stageJson` is one stageInfos entry, and
    // `planetLandingMissions` replaces the planet's count of finished landing missions, so a test
    // can open the medals without writing a planet record.
    void SetStage(const char* planet, int number, MasterGameModeType mode, const std::string& stageJson = "{}",
                  int planetLandingMissions = 0, bool canPlay = true) {
        // The result is dereferenced unchecked, so planet and number have to be present in
        // kStages.
        const MasterStage stage = *MasterData::FindStage(std::string(planet), number, false);
        // The entry goes through the real record parser, so the tests use the same short keys as a
        // stored record.
        std::unique_ptr<UserData> parsed = UserData::FromJsonText(R"({"stageInfos": [)" + stageJson + "]}");
        UserData::StageInfo info = Record().GetStageInfo(planet, false, number);
        // The default "{}" names no planet, so the list for this planet is empty and the entry
        // from the current record stays in use.
        if (parsed && !parsed->GetStageInfos(planet).empty()) info = parsed->GetStageInfos(planet).front();
        UserData::PlanetInfo planetInfo = Record().GetPlanetInfo(planet);
        planetInfo.lm = planetLandingMissions;
        button->Set(MasterData::GetPlanet(std::string(planet)), MasterDifficultyType::Normal, mode, planetInfo, stage,
                    info, canPlay);
    }
    std::string Icon() const {
        const platform::SpritePtr& sprite = button->stageIcon->GetSprite();
        // An empty name stands for no sprite, which lets a missing icon fail as a plain text
        // comparison.
        return sprite ? sprite->Name() : "";
    }
    int StarsOn() const {
        int on = 0;
        // Each lit star adds 1; the order in which they light is not looked at.
        for (const auto& star : button->stars) on += star->IsOn();
        return on;
    }

    StageComponent* button = nullptr;
};

TEST_F(StageButtonTest, EndlessPlaysOnlyOnMainTimedStagesAndEachStageShowsItsIcon) {
    struct Case {
        const char* planet;
        int number;
        MasterGameModeType mode;
        bool playable;
        const char* icon;
    };
    // Where endless is refused, the button keeps the icon of its stage type. Where it is allowed,
    // stage 1 changes to the endless icon, but the landmark 3 and the tutorial 2 keep their own:
    // property and tutorial icons win over the mode.
    const Case cases[] = {
        {"n01", 1, MasterGameModeType::Endless, true, "Sprite/Mode/gamemode_endless_big"},
        {"n01", 7, MasterGameModeType::Endless, false, "Sprite/Stage/stage_extermination"},
        {"n01", 14, MasterGameModeType::Endless, false, "Sprite/Stage/stage_spaceship"},
        {"n01", 15, MasterGameModeType::Endless, false, "Sprite/Stage/stage_spaceboss"},
        {"s01", 1, MasterGameModeType::Endless, false, "Sprite/Stage/stage_protection"},
        {"n01", 3, MasterGameModeType::Endless, true, "Sprite/Stage/stage_sp_tower"},
        {"n01", 3, MasterGameModeType::Standard, true, "Sprite/Stage/stage_sp_tower"},
        {"n01", 7, MasterGameModeType::Standard, true, "Sprite/Stage/stage_extermination"},
        {"n01", 2, MasterGameModeType::Endless, true, "Sprite/Stage/stage_tutorial"},
    };
    for (const Case& c : cases) {
        // canPlay is left at true, so a false result in the table comes from the endless rule and
        // not from the argument.
        SetStage(c.planet, c.number, c.mode);
        EXPECT_EQ(button->CanPlay(), c.playable) << c.planet << " " << c.number;
        EXPECT_EQ(button->togglePlayable->IsOn(), c.playable) << c.planet << " " << c.number;
        EXPECT_EQ(Icon(), c.icon) << c.planet << " " << c.number;
        EXPECT_TRUE(button->stageIcon->Enabled());
    }
    // Here the argument is false, in standard mode, where the endless rule plays no part.
    SetStage("n01", 2, MasterGameModeType::Standard, "{}", 0, false);
    EXPECT_FALSE(button->CanPlay());  // a tutorial keeps the playability it was given
    EXPECT_TRUE(button->toggleTutorial->IsOn());
}

TEST_F(StageButtonTest, ClearMarksShowTheHighestOfEasyAndNormal) {
    SetStage("n01", 1, MasterGameModeType::Standard, R"({"id": "n01", "no": 1, "ec": true})");
    EXPECT_TRUE(button->toggleEasyCleared->IsOn());
    EXPECT_FALSE(button->toggleNormalCleared->IsOn());
    // The easy mark is still lit from the call before, and ec stays true. The normal clear has to
    // put it out, not merely add its own mark.
    SetStage("n01", 1, MasterGameModeType::Standard, R"({"id": "n01", "no": 1, "ec": true, "nc": true})");
    EXPECT_FALSE(button->toggleEasyCleared->IsOn());
    EXPECT_TRUE(button->toggleNormalCleared->IsOn());
    EXPECT_EQ(button->stageName[0]->GetText(), "1");
}

TEST_F(StageButtonTest, MedalsShowOnlyOnceThePlanetsLandingMissionsAreDone) {
    const std::string record = R"({"id": "n01", "no": 1, "nc": true, "hc": true, "cm": 2})";
    // The planet asks for one landing mission and none is done, so the mission mark is shown and
    // the medals stay dark although the record has both a hard clear and medals.
    SetStage("n01", 1, MasterGameModeType::Standard, record, 0);
    EXPECT_TRUE(button->toggleLandingMission->IsOn());
    EXPECT_FALSE(button->toggleHardMedal->IsOn());
    EXPECT_FALSE(button->toggleMedal->IsOn());
    // Same record with the one mission done: the mission mark goes and the medals appear.
    SetStage("n01", 1, MasterGameModeType::Standard, record, 1);
    EXPECT_FALSE(button->toggleLandingMission->IsOn());
    EXPECT_TRUE(button->toggleHardMedal->IsOn());
    EXPECT_TRUE(button->toggleMedal->IsOn());
    // cm is 2, so the toggles at 0 and 1 are lit and the one at 2 is not.
    EXPECT_TRUE(button->medals[1]->IsOn());
    EXPECT_FALSE(button->medals[2]->IsOn());
}

TEST_F(StageButtonTest, StarsAndTheCompletionMedalsCountEveryDifficulty) {
    struct Case {
        const char* rewards;
        const char* stage;
        int normalStars;
        bool starMedal;
        bool challengeMedal;
    };
    // With a StarScore of 90, a score of 90 gives three stars, 60 two and 30 one. StarsOn covers
    // just the normal difficulty, df 2, while the star medal needs the total over the three. The
    // challenge medal is lit with hc and cm 4, but not with hc and cm 3, nor with cm 4 and no hc.
    const Case cases[] = {
        // 3 + 3 + 2 stars do not light the star medal; nine do.
        {R"([{"id": "n01", "no": 1, "df": 1, "sc": 90}, {"id": "n01", "no": 1, "df": 2, "sc": 90},
             {"id": "n01", "no": 1, "df": 3, "sc": 60}])",
         R"({"id": "n01", "no": 1, "hc": true, "cm": 3})", 3, false, false},
        {R"([{"id": "n01", "no": 1, "df": 1, "sc": 90}, {"id": "n01", "no": 1, "df": 2, "sc": 90},
             {"id": "n01", "no": 1, "df": 3, "sc": 90}])",
         R"({"id": "n01", "no": 1, "hc": true, "cm": 4})", 3, true, true},
        // A received reward counts three stars whatever the score.
        {R"([{"id": "n01", "no": 1, "df": 2, "sc": 0, "rw": true}])", R"({"id": "n01", "no": 1, "cm": 4})", 3, false,
         false},
        {R"([{"id": "n01", "no": 1, "df": 2, "sc": 30}])", R"({"id": "n01", "no": 1})", 1, false, false},
    };
    for (const Case& c : cases) {
        // The scores travel in the record and not in SetStage's arguments, so the record is
        // replaced before the button is set.
        UseRecord(std::string(R"({"stageRewardInfos": )") + c.rewards + "}");
        // The last argument marks the planet's one landing mission as done; without it the medals
        // would stay hidden whatever the scores.
        SetStage("n01", 1, MasterGameModeType::Standard, c.stage, 1);
        EXPECT_EQ(StarsOn(), c.normalStars) << c.rewards;
        EXPECT_EQ(button->toggleStarMedal->IsOn(), c.starMedal) << c.rewards;
        EXPECT_EQ(button->toggleChallengeMedal->IsOn(), c.challengeMedal) << c.rewards;
        // The gold background takes both medals, and the plain one is its exact opposite, so one
        // of the two is enabled at any time.
        EXPECT_EQ(button->stageBackgroundGold->Enabled(), c.starMedal && c.challengeMedal);
        EXPECT_EQ(button->stageBackground->Enabled(), !(c.starMedal && c.challengeMedal));
    }
}

TEST_F(StageButtonTest, MoreMedalsThanTogglesLightThemAllAndAClearedTutorialShowsOnlyItsOwnMark) {
    // cm is 7 with four toggles, so the lighting has to stop at the end of the list.
    SetStage("n01", 1, MasterGameModeType::Standard, R"({"id": "n01", "no": 1, "nc": true, "cm": 7})", 1);
    for (const auto& medal : button->medals) EXPECT_TRUE(medal->IsOn());

    // Stage 2 is the tutorial. It is cleared on easy, yet the easy mark stays off and the tutorial
    // mark takes its place.
    SetStage("n01", 2, MasterGameModeType::Standard, R"({"id": "n01", "no": 2, "ec": true})", 0);
    EXPECT_TRUE(button->toggleTutorialCleared->IsOn());
    EXPECT_FALSE(button->toggleEasyCleared->IsOn());
    EXPECT_FALSE(button->toggleLandingMission->IsOn());  // a tutorial has no landing mission
}

// The difficulty in force picks the stars shown and the strip of every difficulty widget on the button.
TEST_F(StageButtonTest, TheDifficultyInForceChoosesItsStarsAndItsStrip) {
    // A second difficulty widget, under an object of its own outside the button. It shows that Set
    // reaches its widgets through the list and not by searching the button's children.
    auto* strip = Part<DifficultyGraphics>(*platform::GameObject::Create("Strip"), "Strip");
    strip->graphic = strip->GetGameObject().AddComponent<platform::Image>();
    strip->normalSprite = platform::MakeSprite("strip_normal");
    strip->hardSprite = platform::MakeSprite("strip_hard");
    strip->wildSprite = platform::MakeSprite("strip_wild");
    button->difficultyComponents.emplace_back(strip);
    // Scores of 30, 60 and 90 give one, two and three stars, so a wrong choice of difficulty shows
    // up in the count.
    UseRecord(R"({"stageRewardInfos": [{"id": "n01", "no": 1, "df": 1, "sc": 30}, {"id": "n01", "no": 1, "df": 2,
        "sc": 60}, {"id": "n01", "no": 1, "df": 3, "sc": 90}]})");
    struct Case {
        MasterDifficultyType difficulty;
        int stars;
        const char* strip;
    };
    // The strips sit one name further on than the difficulty: Easy takes the normal sprite, Normal
    // the hard one, Hard the wild one. None has no score to show and shares the strip of Easy.
    const Case cases[] = {
        {MasterDifficultyType::Easy, 1, "strip_normal"},
        {MasterDifficultyType::Normal, 2, "strip_hard"},
        {MasterDifficultyType::Hard, 3, "strip_wild"},
        {MasterDifficultyType::None, 0, "strip_normal"},
    };
    const MasterStage stage = *MasterData::FindStage(std::string("n01"), 1, false);
    for (const Case& c : cases) {
        // Called directly because SetStage fixes the difficulty at Normal.
        button->Set(MasterData::GetPlanet(std::string("n01")), c.difficulty, MasterGameModeType::Standard,
                    Record().GetPlanetInfo("n01"), stage, Record().GetStageInfo("n01", false, 1), true);
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        EXPECT_EQ(button->Difficulty(), c.difficulty);
        EXPECT_EQ(StarsOn(), c.stars);
        EXPECT_EQ(button->difficultyComponents[0]->Difficulty(), c.difficulty);
        // The graphic is held through a more general type, and the sprite can be read from the
        // image alone.
        const platform::Image* shown = dynamic_cast<const platform::Image*>(strip->graphic.Get());
        ASSERT_NE(shown->GetSprite(), nullptr);
        EXPECT_EQ(shown->GetSprite()->Name(), c.strip);
    }
}

// A button left without its master stage is empty and unplayable but keeps the record's number.
TEST_F(StageButtonTest, AButtonWithoutAStageIsEmptyAndUnplayable) {
    UseRecord(R"({"stageRewardInfos": [{"id": "n01", "no": 1, "df": 2, "sc": 90}]})");
    SetStage("n01", 1, MasterGameModeType::Standard, R"({"id": "n01", "no": 1, "nc": true})", 1);
    // Proves that the stars were lit, so the zero further down means they were cleared and not
    // that they never came on.
    ASSERT_EQ(StarsOn(), 3);
    UserData::StageInfo info;
    info.no = 5;
    // An empty MasterStage with canPlay true: the missing stage overrules the argument. The number
    // 5 comes from the stage info, the one place that still has it.
    button->Set(MasterData::GetPlanet(std::string("n01")), MasterDifficultyType::Normal, MasterGameModeType::Standard,
                Record().GetPlanetInfo("n01"), MasterStage(), info, true);
    EXPECT_FALSE(button->togglePlayable->IsOn());
    EXPECT_FALSE(button->toggleNormalCleared->IsOn());
    EXPECT_EQ(StarsOn(), 0);
    EXPECT_FALSE(button->stageIcon->Enabled());
    // Without a stage the button falls back to the plain background, even though its icon is off.
    EXPECT_TRUE(button->stageBackground->Enabled());
    EXPECT_FALSE(button->stageBackgroundGold->Enabled());
    EXPECT_EQ(button->stageName[0]->GetText(), "5");
}

TEST_F(StageButtonTest, ATapRaisesTheClickWithTheButton) {
    StageComponent* clicked = nullptr;
    platform::Subscription subscription = button->SubscribeClick([&clicked](StageComponent* b) { clicked = b; });
    // No step follows, so the subscriber has to be called during the click. It receives the button
    // itself, which lets one handler serve many buttons.
    button->OnClickButton();
    EXPECT_EQ(clicked, button);
    // Selection is set from outside; the click above does not need it.
    button->SetIsSelected(true);
    EXPECT_TRUE(button->toggleSelect->IsOn());
}

} // namespace
