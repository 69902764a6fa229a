/*
 * Opens the lobby's notice popups for level-ups, trophies and unlocks, and compares what they
 * display with a small master table and player record. Each test sets the record first, then opens
 * a popup through OpenShown, which fills it and steps the scene until the opening transition ends.
 * Texts, toggles, panels and gauge marks are read only after that. A popup is closed and stepped
 * out before the next one opens, because the tests share one UI manager within their run.
 */
#include "LobbyPagesFixture.h"

#include <string>
#include <vector>

#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "lobby/widgets/MedalIndicator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;
using Contents = UserData::ContentsType;

// Levels give tech points up to 39. Level 40 unlocks two buildings (and a withdrawn one), level 39 a
// building and a skill. Planet n01 has trophies at 10, 20, 30 and 40 medals; n02 has no diamond trophy.
constexpr const char* kNoticeMaster = R"(
    Building: [{ Id: "bd_wall", UnlockLevel: 40 }, { Id: "bd_gone", UnlockLevel: 40, IsDeleted: true },
               { Id: "bd_tower", UnlockLevel: 40 }, { Id: "bd_gun", UnlockLevel: 39 }],
    Skill: [{ Id: "sk_storm", UnlockLevel: 39 }],
    Planet: [{ Id: "n01", SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 },
             { Id: "n02", SilverTrophy: 0, GoldTrophy: 0, PlatinumTrophy: 0, DiamondTrophy: 0 }],
    Text: [{ Id: "contents_fusiontower", En: "Fusion towers unlocked!" }, { Id: "name_planet_n01", En: "Verdant" },
           { Id: "open_wild_and_challenge_alert_p1", En: "Wild on {0}" }],
    UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 },
    ContentsSetting: { TechPointPerLevel: 2, TechPointMaxLevel: 39, TechPointPerTrophy: 5 },
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {})";

// Adds sprites, master rows and English texts to the lobby fixture. These are global state, so
// TearDown resets them before handing over to the base class.
class NoticePopupsTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        // Any path yields a 4 by 4 sprite, so image checks can tell sprites apart without real
        // art.
        GlobalResourceManager::SetSpriteSource([](const std::string& path) { return platform::MakeSprite(path, 4, 4); });
        MasterFixture::Load(std::string("{") + kNoticeMaster + "}");
        Localization::SetLanguage(LanguageType::English);
    }
    void TearDown() override {
        Localization::ResetForTests();
        GlobalResourceManager::ResetForTests();
        LobbyPagesTest::TearDown();
    }
    // Opens a popup of type T and runs fill on it as soon as it is delivered. The result is null
    // if no popup arrives, so callers assert on it before use.
    template <class T> T* OpenShown(std::function<void(T&)> fill) {
        T* opened = nullptr;
        GlobalUIManager::Instance()->OpenPopup<T>([&opened, fill](T* popup) {
            opened = popup;
            if (popup != nullptr) fill(*popup);
        });
        // Delivery may come after OpenPopup returns, so the loop waits for both the pointer and
        // the end of the transition. The limit of 120 steps keeps a popup that never arrives from
        // hanging the test.
        for (int i = 0; i < 120 && (opened == nullptr || opened->IsTransitioning()); ++i) Step();
        return opened;
    }
    // A null part counts as off. Only the object's own flag is read, so a hidden parent does not
    // matter.
    static bool Active(const platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    // Joins the ids with single spaces in the panel's order, so a check covers both content and
    // order, as in "bd_wall bd_tower". An element without an id adds no name.
    static std::string Ids(const ElementPanel& panel) {
        std::string ids;
        panel.ForEach([&ids](ElementComponent& element) {
            ids += (ids.empty() ? "" : " ") + element.Info().id.value_or("");
        });
        return ids;
    }
    // The left anchor is the mark's place along the gauge as a fraction: 0 is the start and 1 the
    // end.
    static float MarkAt(const platform::Ref<MedalIndicator>& mark) { return mark->GetRectTransform()->AnchorMin().x; }
};

TEST_F(NoticePopupsTest, LevelUpShowsTheFrameTechPointsAndWhatTheLevelUnlocks) {
    struct Case {
        const char* name;
        int level;
        int unlocked;
        bool goldFrame;
        bool techPoint;
        const char* buildings;  // "" when the panel is off
        const char* skills;
    };
    // Unlocked contents are a bit mask, so the two features are combined with a bitwise or. The
    // last case passes 0 to lock both.
    const int labAndSkill = static_cast<int>(Contents::Lab) | static_cast<int>(Contents::Skill);
    // Level 39 is the last that still gives tech points, and 40 is the first past it. The third
    // case repeats level 39 with the lab and skills locked: the tech point and skill panel go
    // away, but the new building stays. At level 40 the withdrawn bd_gone must not be listed.
    for (const Case& c : {Case{"level 39", 39, labAndSkill, false, true, "bd_gun", "sk_storm"},
                          Case{"level 40, past the tech-point levels", 40, labAndSkill, true, false, "bd_wall bd_tower", ""},
                          Case{"lab and skills locked", 39, 0, false, false, "bd_gun", ""}}) {
        UseRecord(R"({"level": )" + std::to_string(c.level) + R"(, "unlockedContents": )" + std::to_string(c.unlocked) + "}");
        // Set receives the same arguments in each case, so the level shown has to follow the
        // record.
        LevelUpPopup* popup = OpenShown<LevelUpPopup>([](LevelUpPopup& p) { p.Set(1, 0); });
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(popup->levelText->Text()->GetText(), std::to_string(c.level)) << c.name;
        EXPECT_EQ(popup->imageLevelFrame->GetSprite(),
                  c.goldFrame ? popup->spriteLevelFrameGold : popup->spriteLevelFrameDefault) << c.name;
        EXPECT_NE(popup->spriteLevelFrameGold, popup->spriteLevelFrameDefault);
        EXPECT_FALSE(Active(popup->toggleLife.Get())) << c.name;
        EXPECT_EQ(popup->toggleTechPoint->IsOn(), c.techPoint) << c.name;
        // The label carries the amount per level even where its toggle is off, so this holds in
        // all three cases.
        EXPECT_EQ(popup->techPointText->GetText(), "+2") << c.name;
        EXPECT_EQ(Active(popup->newBuildingsPanel.Get()), *c.buildings != '\0') << c.name;
        if (*c.buildings != '\0') {
            EXPECT_EQ(Ids(*popup->newBuildingsPanel), c.buildings) << c.name;
        }
        EXPECT_EQ(Active(popup->newSkillsPanel.Get()), *c.skills != '\0') << c.name;
        if (*c.skills != '\0') {
            EXPECT_EQ(Ids(*popup->newSkillsPanel), c.skills) << c.name;
        }
        EXPECT_TRUE(popup->infos.empty()) << c.name;
        // The next case opens the same popup type, so this one gets 60 steps to go away first.
        GlobalUIManager::Instance()->ClosePopup(popup);
        Step(60);
    }
}

TEST_F(NoticePopupsTest, TheTrophyGaugeCountsMedalsTowardsTheDiamondTrophy) {
    struct Case {
        const char* planet;
        int medals;
        const char* text;
        float fill;
        float silver, gold, platinum, diamond;
    };
    // The gauge is medals divided by the diamond threshold: 25 / 40 = 0.625. Silver at 10 of 40
    // sits at 0.25, gold at 0.5 and platinum at 0.75. With 45 medals the count is held at 40, so
    // neither the text nor the fill passes the end. With a threshold of 0 the gauge is full.
    for (const Case& c : {Case{"n01", 25, "25/40", 0.625f, 0.25f, 0.5f, 0.75f, 1.0f},
                          Case{"n01", 45, "40/40", 1.0f, 0.25f, 0.5f, 0.75f, 1.0f},
                          // No diamond threshold: nothing to divide by, the marks stay at the start.
                          Case{"n02", 3, "0/0", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}}) {
        UseRecord("{}");
        TrophyPopup* popup = OpenShown<TrophyPopup>([&c](TrophyPopup& p) { p.Set(c.planet, c.medals, TrophyType::Gold); });
        ASSERT_NE(popup, nullptr) << c.planet;
        EXPECT_EQ(popup->progress->text->GetText(), c.text) << c.planet << " " << c.medals;
        EXPECT_FLOAT_EQ(popup->progress->gauge->FillAmount(), c.fill) << c.planet << " " << c.medals;
        EXPECT_FLOAT_EQ(MarkAt(popup->silverMedal), c.silver) << c.planet;
        EXPECT_FLOAT_EQ(MarkAt(popup->goldMedal), c.gold) << c.planet;
        EXPECT_FLOAT_EQ(MarkAt(popup->platinumMedal), c.platinum) << c.planet;
        EXPECT_FLOAT_EQ(MarkAt(popup->diamondMedal), c.diamond) << c.planet;
        EXPECT_EQ(popup->textTechPoint->GetText(), "+5");
        // The popup was opened for a gold trophy, so the effects of the other trophy types must
        // stay off.
        for (const TrophyPopup::TrophyInfo& info : popup->trophyInfos)
            for (const auto& fx : info.fx) EXPECT_EQ(fx->ActiveSelf(), info.type == TrophyType::Gold);
        GlobalUIManager::Instance()->ClosePopup(popup);
        Step(60);
    }
}

TEST_F(NoticePopupsTest, ATrophyForAPlanetWithoutARowShowsOnlyThePlanet) {
    UseRecord("{}");
    // No Planet row has the id n99, so there are no thresholds to show and the medal, tech-point
    // and progress texts stay empty.
    TrophyPopup* popup = OpenShown<TrophyPopup>([](TrophyPopup& p) { p.Set("n99", 12, TrophyType::Silver); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->silverMedal->textCount->GetText(), "") << "the template's";
    EXPECT_EQ(popup->textTechPoint->GetText(), "");
    EXPECT_EQ(popup->progress->text->GetText(), "");
}

TEST_F(NoticePopupsTest, TheUnlockAndPlanetContentsNoticesNameWhatOpened) {
    UseRecord("{}");
    UnlockPopup* unlock = OpenShown<UnlockPopup>([](UnlockPopup& p) { p.Set(Contents::FusionTower); });
    ASSERT_NE(unlock, nullptr);
    // The key is the prefix "contents_" plus the lower-case name of the feature, and it must match
    // an Id among the Text rows.
    EXPECT_EQ(UnlockPopup::ContentsTextKey(Contents::FusionTower), "contents_fusiontower");
    EXPECT_EQ(unlock->textContents->GetText(), "Fusion towers unlocked!");
    GlobalUIManager::Instance()->ClosePopup(unlock);
    Step(60);
    PlanetContentsPopup* contents = OpenShown<PlanetContentsPopup>(
        [](PlanetContentsPopup& p) { p.Set("n01", PlanetContentsPopup::ContentsType::WildAndChallenge); });
    ASSERT_NE(contents, nullptr);
    // The {0} in the alert text is replaced by the planet's own localized name, looked up as
    // name_planet_n01.
    EXPECT_EQ(contents->textWildAndChallenge->Text()->GetText(), "Wild on Verdant");
    EXPECT_TRUE(contents->toggleWildAndChallenge->IsOn());
    ASSERT_EQ(contents->imagePlanets.size(), 1u);
    // True means the popup has dealt with the back key itself.
    EXPECT_TRUE(contents->BackKey());
}

} // namespace
