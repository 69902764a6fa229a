/*
 * Checks the battle page's resource panel in two ways: alone, built from its authored node, and
 * inside a battle. Alone, a Setting goes through Apply, which fixes what holds for the whole
 * battle, such as star targets, skin, difficulty and the power toggle, and a Reading goes through
 * Refresh, which shows the values of one frame. Apply has to come first for the stars to follow
 * the resource, as it sets the targets that Refresh compares with. The last tests cover the skin
 * assets that Apply takes the background and the health icon from, whose cache is shared and
 * therefore cleared around the tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AuthoredNode.h"
#include "battle/interface/GameResourcePanel.h"
#include "battle/manager/GameManager.h"
#include "foundation/ImageNumberText.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Text.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/ShellClasses.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/EngineTest.h"
#include "PageFixture.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "platform/math/Rounding.h"

namespace {

using Json = nlohmann::ordered_json;
using Setting = GameResourcePanel::Setting;
using Reading = GameResourcePanel::Reading;

// The panel as the battle page authors it, built on its own.
class ResourcePanelTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }

    void SetUp() override {
        EngineTest::SetUp();
        ShellClasses::Register();
        // Registered before the node is built, because the layout makes its components by class
        // name.
        platform::ObjectLayout::RegisterClassAfterChildren("GameResourcePanel", &GameResourcePanel::Read);
        // Skins put in by one test stay in the shared cache, so it is emptied both before and
        // after each test.
        PlayerSkinDataAsset::ClearCache();
        panel = BuildAuthoredNode<GameResourcePanel>("ui/Page/GamePage.json", "ResourcePanel");
        ASSERT_NE(panel, nullptr) << "the battle page's resource panel";
        Step();
    }
    void TearDown() override {
        PlayerSkinDataAsset::ClearCache();
        EngineTest::TearDown();
    }

    // A standard stage with the default skin; the other fields of Setting keep their defaults.
    static Setting Standard(int stars, int starScore = 100) {
        Setting setting;
        setting.skinId = "ps_default";
        setting.earnedStars = stars;
        setting.starScore = starScore;
        return setting;
    }

    static std::shared_ptr<PlayerSkinDataAsset> Skin(bool sliced, int height) {
        auto asset = std::make_shared<PlayerSkinDataAsset>();
        // The sprite is 300 by 100, while the tests pass a height of 132, so a wrong source for
        // the size shows at once.
        asset->uiResourceSprite = platform::MakeSprite("skin_panel", 300, 100);
        asset->uiResourceSpriteSliced = sliced;
        asset->uiResourceSpriteHeight = height;
        return asset;
    }

    std::array<bool, 3> Toggles(const std::vector<platform::Ref<ToggleUIComponent>>& toggles) const {
        std::array<bool, 3> on{};
        // A missing toggle reads as off, so a test that expects an on toggle also proves that it
        // is bound.
        for (size_t i = 0; i < on.size() && i < toggles.size(); ++i) on[i] = toggles[i] && toggles[i]->IsOn();
        return on;
    }
    std::string Target(size_t star) const {
        // An index beyond the bound star texts throws here instead of reading out of range.
        const auto& texts = panel->textStarResources.at(star).texts;
        return !texts.empty() && texts[0] ? texts[0]->GetText() : "(none)";
    }

    GameResourcePanel* panel = nullptr;
};

TEST_F(ResourcePanelTest, TheLayoutBindsEveryPart) {
    EXPECT_TRUE(panel->mainPanel && panel->imageBackground && panel->imageBackgroundSliced && panel->togglePower &&
                panel->textResource && panel->textPower && panel->gaugePower && panel->shieldGauge && panel->hpGauge &&
                panel->iconPivot && panel->toggleStarPanel);
    EXPECT_EQ(panel->toggleStarRewards.size(), 3u);
    EXPECT_EQ(panel->toggleStars.size(), 3u);
    EXPECT_EQ(panel->textStarResources.size(), 3u);
    ASSERT_EQ(panel->difficultyComponents.size(), 1u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel->toggleStarRewards[i] && panel->toggleStars[i]) << i;
        EXPECT_EQ(panel->textStarResources[i].texts.size(), 1u) << i;
    }
}

TEST_F(ResourcePanelTest, StarTargetsShowOnlyWhileAStarIsLeftToEarn) {
    struct Case {
        std::optional<int> stars;
        int starScore;
        bool panelOn;
        std::array<int, 3> targets;
        std::array<bool, 3> rewards;
    };
    // The first two targets are one and two whole thirds, and the last is the full score. For 101
    // the third is 33, so the second target is 2 * 33 = 66 and not 67, and the last stays 101. A
    // reward toggle is on for each star still to be earned.
    const Case cases[] = {
        {0, 100, true, {33, 66, 100}, {true, true, true}},
        {0, 101, true, {33, 66, 101}, {true, true, true}},
        {1, 100, true, {33, 66, 100}, {false, true, true}},
        {2, 100, true, {33, 66, 100}, {false, false, true}},
        {3, 100, false, {33, 66, 100}, {false, false, false}},
        // Not a standard stage (other modes, the tutorial, no master stage): no targets at all.
        {std::nullopt, 100, false, {0, 0, 0}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stars " << c.stars.value_or(-1) << ", score " << c.starScore);
        Setting setting = Standard(c.stars.value_or(0), c.starScore);
        setting.earnedStars = c.stars;
        // Cleared by hand, so that targets or rewards left by the case before cannot pass for the
        // result of this one.
        panel->starResources = {};
        for (const auto& toggle : panel->toggleStarRewards) toggle->SetIsOn(false);
        panel->Apply(setting);
        EXPECT_EQ(panel->toggleStarPanel->IsOn(), c.panelOn);
        EXPECT_EQ(panel->starResources, c.targets);
        EXPECT_EQ(Toggles(panel->toggleStarRewards), c.rewards);
        // Without star targets the texts are of no interest, since their panel is off.
        if (c.stars) {
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Target(i), std::to_string(c.targets[i])) << i;
        }
    }
}

TEST_F(ResourcePanelTest, OnlyUnearnedStarsFollowTheResource) {
    panel->Apply(Standard(2));
    Reading reading;
    reading.resource = 100.0f;
    panel->Refresh(reading);
    // The target itself is enough: 100 lights the third star. The two earned stars stay off
    // although the resource is far above their targets.
    EXPECT_EQ(Toggles(panel->toggleStars), (std::array<bool, 3>{false, false, true}));
    // The comparison uses the exact resource, so 99.9 does not reach 100.
    reading.resource = 99.9f;
    panel->Refresh(reading);
    EXPECT_EQ(Toggles(panel->toggleStars), (std::array<bool, 3>{false, false, false}));

    panel->Apply(Standard(0));
    // With no star earned all three follow, and 66 meets the second target exactly.
    reading.resource = 66.0f;
    panel->Refresh(reading);
    EXPECT_EQ(Toggles(panel->toggleStars), (std::array<bool, 3>{true, true, false}));

    // Three stars: the panel is off and nothing follows.
    for (const auto& toggle : panel->toggleStars) toggle->SetIsOn(false);
    panel->Apply(Standard(3));
    reading.resource = 1000.0f;
    panel->Refresh(reading);
    EXPECT_EQ(Toggles(panel->toggleStars), (std::array<bool, 3>{false, false, false}));
}

TEST_F(ResourcePanelTest, OnlyANonTutorialStandardMasterStageHasStarTargets) {
    GameManager* manager = platform::GameObject::Create("Manager")->AddComponent<GameManager>();
    const auto& stages = *MasterData::StageList();
    // Some bundled stages are tutorials, which would have no star targets whatever the mode, so
    // the table needs a stage that is not one.
    const auto standard = std::find_if(stages.begin(), stages.end(), [](const MasterStage& s) { return !s.IsTutorial(); });
    ASSERT_NE(standard, stages.end());
    struct Case {
        MasterGameModeType mode;
        bool tutorial;
        bool masterStage;
        bool targets;
    };
    // The first case is the only one with targets; the two after it each change one condition, and
    // the rest change the mode.
    const Case cases[] = {
        {MasterGameModeType::Standard, false, true, true},
        {MasterGameModeType::Standard, true, true, false},
        {MasterGameModeType::Standard, false, false, false},
        {MasterGameModeType::Challenge, false, true, false},
        {MasterGameModeType::Endless, false, true, false},
        {MasterGameModeType::Expedition, false, true, false},
        {MasterGameModeType::DeepExpedition, false, true, false},
        {MasterGameModeType::StrongholdDefense, false, true, false},
        {MasterGameModeType::TrojanHorse, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << (c.tutorial ? ", tutorial" : "")
                                        << (c.masterStage ? "" : ", no master stage"));
        manager->GameMode = c.mode;
        manager->IsTutorialStage = c.tutorial;
        // A default-made MasterStage counts as having no master stage.
        manager->MasterStage = c.masterStage ? *standard : MasterStage();
        manager->Difficulty = MasterDifficultyType::Normal;
        const Setting setting = GameResourcePanel::SettingOf(*manager, nullptr);
        EXPECT_EQ(setting.earnedStars.has_value(), c.targets);
        EXPECT_EQ(setting.difficulty, MasterDifficultyType::Normal);
        panel->Apply(setting);
        // An empty earnedStars switches the star panel off; zero stars would switch it on.
        EXPECT_EQ(panel->toggleStarPanel->IsOn(), c.targets);
    }
}

TEST_F(ResourcePanelTest, TheSkinChoosesASlicedOrAPlainBackground) {
    PlayerSkinDataAsset::SetForTests("ps_sliced", Skin(true, 132));
    PlayerSkinDataAsset::SetForTests("ps_plain", Skin(false, 132));
    platform::Image* plain = panel->imageBackground.Get();
    platform::Image* sliced = panel->imageBackgroundSliced.Get();
    // Taken before the skin is applied, because a sliced background keeps its authored width and
    // takes only its height from the asset.
    const float slicedWidth = sliced->GetRectTransform().GetRect().width;

    Setting setting = Standard(0);
    setting.skinId = "ps_sliced";
    panel->Apply(setting);
    EXPECT_TRUE(sliced->Enabled());
    EXPECT_FALSE(plain->Enabled());
    ASSERT_TRUE(sliced->GetSprite());
    EXPECT_EQ(sliced->GetSprite()->Name(), "skin_panel");
    // 132 comes from the asset's height field and not from the sprite, which is 100 high.
    EXPECT_FLOAT_EQ(sliced->GetRectTransform().GetRect().height, 132.0f);
    EXPECT_FLOAT_EQ(sliced->GetRectTransform().GetRect().width, slicedWidth);

    setting.skinId = "ps_plain";
    panel->Apply(setting);
    EXPECT_TRUE(plain->Enabled());
    EXPECT_FALSE(sliced->Enabled());
    ASSERT_TRUE(plain->GetSprite());
    EXPECT_EQ(plain->GetSprite()->Name(), "skin_panel");
    // A plain background takes the sprite's own size, 300 by 100, and the asset's height of 132 is
    // not used.
    EXPECT_FLOAT_EQ(plain->GetRectTransform().SizeDelta().x, 300.0f);
    EXPECT_FLOAT_EQ(plain->GetRectTransform().SizeDelta().y, 100.0f);
}

TEST_F(ResourcePanelTest, ASkinWithoutAnAssetKeepsTheAuthoredLookAndSaysSoOnce) {
    platform::Image* plain = panel->imageBackground.Get();
    // Kept from before the set-up, to show that a failed load leaves the very same sprite in
    // place.
    const platform::SpritePtr authored = plain->GetSprite();
    Setting setting = Standard(0);
    setting.skinId = "ps_missing";
    // Opened before the first Apply, so the count covers both set-ups.
    platform::LogCapture log;
    panel->Apply(setting);
    panel->Apply(setting);  // a set-up again asks the cache, not the disk
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "PlayerSkin/ps_missing/ps_missing"));
    EXPECT_TRUE(plain->Enabled());
    EXPECT_EQ(plain->GetSprite(), authored);
    EXPECT_FALSE(panel->imageBackgroundSliced->Enabled());
    EXPECT_EQ(panel->HpIcon(), nullptr);
    EXPECT_TRUE(panel->toggleStarPanel->IsOn());  // the rest of the set-up goes on
}

TEST_F(ResourcePanelTest, TheHealthIconComesFromTheSkinOrTheStagesLandmark) {
    auto skin = Skin(false, 0);
    skin->hpIconPrefab = Json::parse(R"({"name": "SkinIcon", "components": [{"class": "RectTransform"}]})");
    auto landmark = Skin(false, 0);
    landmark->hpIconPrefab = Json::parse(R"({"name": "LandmarkIcon", "components": [{"class": "RectTransform"}]})");
    PlayerSkinDataAsset::SetForTests("ps_mine", skin);
    PlayerSkinDataAsset::SetForTests("ps_tower", landmark);
    Setting setting = Standard(0);
    setting.skinId = "ps_mine";
    panel->Apply(setting);
    ASSERT_NE(panel->HpIcon(), nullptr);
    EXPECT_EQ(panel->HpIcon()->Name(), "SkinIcon");
    EXPECT_EQ(panel->HpIcon()->GetTransform().Parent(), &panel->iconPivot->GetTransform());

    // The landmark's asset is looked up under its name with ps_ in front, and its icon goes before
    // the skin's own.
    setting.landmark = "tower";
    panel->Apply(setting);
    // An object destroyed during the set-up can remain a child until the frame ends, so the
    // children are counted only after a step.
    Step();
    ASSERT_NE(panel->HpIcon(), nullptr);
    EXPECT_EQ(panel->HpIcon()->Name(), "LandmarkIcon");
    EXPECT_EQ(panel->iconPivot->GetTransform().ChildCount(), 1);  // the old icon went
}

TEST_F(ResourcePanelTest, AFrameShowsTruncatedNumbersAndSafeGauges) {
    struct Case {
        float resource, power, powerMax;
        int shieldMax;
        float shieldRatio, hpRatio;
        int shownResource, shownPower;
        float powerFill, shield, hp;
    };
    // The numbers drop their fraction, so 99.9 shows as 99. Power fills 30 / 60 = 0.5 of its
    // gauge, and a maximum of 0 or below gives 0 without dividing. A shield maximum of 0 shows an
    // empty gauge even when the ratio is 1.
    const Case cases[] = {
        {99.9f, 30.0f, 60.0f, 100, 0.25f, 0.5f, 99, 30, 0.5f, 0.25f, 0.5f},
        // A maximum of 0 or less has nothing to fill; a lander without a shield shows none.
        {10.0f, 5.0f, 0.0f, 0, 1.0f, 1.0f, 10, 5, 0.0f, 0.0f, 1.0f},
        {10.0f, 5.0f, -4.0f, 0, 1.0f, 0.0f, 10, 5, 0.0f, 0.0f, 0.0f},
        // A number beyond the int range saturates instead of wrapping.
        {3e9f, 0.0f, 10.0f, 10, 0.0f, 1.0f, 2147483647, 0, 0.0f, 0.0f, 1.0f},
    };
    // Three stars turn the star panel off, so only the numbers and gauges change here.
    panel->Apply(Standard(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "resource " << c.resource << ", power " << c.power << "/" << c.powerMax);
        panel->Refresh(Reading{c.resource, c.power, c.powerMax, c.shieldMax, c.shieldRatio, c.hpRatio});
        EXPECT_EQ(panel->textResource->Value(), c.shownResource);
        EXPECT_EQ(panel->textPower->Value(), c.shownPower);
        EXPECT_FLOAT_EQ(panel->gaugePower->FillAmount(), c.powerFill);
        EXPECT_FLOAT_EQ(panel->shieldGauge->Value(), c.shield);
        EXPECT_FLOAT_EQ(panel->hpGauge->Value(), c.hp);
    }
}

TEST_F(ResourcePanelTest, TheSetUpShowsPowerBySkillsAndTheBattlesDifficulty) {
    // Puts numbers other than 0 on the panel first; otherwise the zeros after the set-up would
    // prove nothing.
    panel->Refresh(Reading{50.0f, 20.0f, 40.0f, 0, 0.0f, 1.0f});
    Setting setting = Standard(0);
    setting.skillUnlocked = true;
    setting.difficulty = MasterDifficultyType::Hard;
    panel->Apply(setting);
    EXPECT_TRUE(panel->togglePower->IsOn());
    EXPECT_EQ(panel->textResource->Value(), 0);
    EXPECT_EQ(panel->textPower->Value(), 0);
    EXPECT_FLOAT_EQ(panel->gaugePower->FillAmount(), 0.0f);
    const DifficultyComponent* badge = panel->difficultyComponents[0].Get();
    EXPECT_EQ(badge->Difficulty(), MasterDifficultyType::Hard);
    ASSERT_TRUE(badge->image && badge->image->GetSprite());
    EXPECT_TRUE(badge->image->Enabled());
    EXPECT_EQ(badge->image->GetSprite()->Name(), "Sprite/Ingame/Resource/difficulty_hard");

    setting.skillUnlocked = false;
    setting.difficulty = MasterDifficultyType::None;  // the tutorial's: no badge
    panel->Apply(setting);
    EXPECT_FALSE(panel->togglePower->IsOn());
    // The badge hides by disabling its image.
    EXPECT_FALSE(badge->image->Enabled());
}

// The window's battle with the real panel in place of the recording one.
class ResourcePanelBattleTest : public PageBattleTest {
protected:
    // The page's layout makes whatever is registered under this name, so this alone puts the real
    // panel into the battle.
    void RegisterPanels() override {
        platform::ObjectLayout::RegisterClassAfterChildren("GameResourcePanel", &GameResourcePanel::Read);
    }
};

TEST_F(ResourcePanelBattleTest, AfterLandingThePanelShowsThePlayersResourceAndLander) {
    ASSERT_TRUE(StartBattle()) << Printed();
    auto* panel = dynamic_cast<GameResourcePanel*>(page->resourcePanel.Get());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    ASSERT_TRUE(LandByTap()) << Printed();
    // The panel comes up some time after the landing, so the loop waits for it but gives up after
    // 600 frames.
    for (int frame = 0; frame < 600 && !panel->IsShown(); ++frame) Frame();
    ASSERT_TRUE(panel->IsShown());
    GamePlayer* player = panel->Player();
    ASSERT_NE(player, nullptr);
    // The amount has a fraction, so the check below also covers the cutting to whole numbers. The
    // panel shows it only after the next frame.
    player->ModifyResource(37.6f);
    Frame();
    // Panel and player are compared after the same frame, so resource or power gained meanwhile
    // does not matter.
    EXPECT_EQ(panel->textResource->Value(), platform::TruncateToInt(player->Resource));
    EXPECT_EQ(panel->textPower->Value(), platform::TruncateToInt(player->Power));
    ASSERT_NE(player->CoreEntity(), nullptr);
    EXPECT_FLOAT_EQ(panel->hpGauge->Value(), player->CoreEntity()->HpRatio());
    ASSERT_NE(panel->HpIcon(), nullptr);  // the default skin's icon
    EXPECT_EQ(panel->HpIcon()->GetTransform().Parent(), &panel->iconPivot->GetTransform());
}

TEST(PlayerSkinDataAssetTest, EveryBundledSkinHasAnAsset) {
    // There is no fixture here, so the test loads and resets the master data and the skin cache
    // itself.
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    PlayerSkinDataAsset::ClearCache();
    std::vector<std::string> ids = {"ps_default"};
    for (const MasterPlayerSkin& skin : *MasterData::PlayerSkinList()) ids.push_back(skin.Id().value_or(""));
    // The default skin is added by hand, so more than one id means that the master data really
    // supplied some.
    EXPECT_GT(ids.size(), 1u);
    platform::LogCapture log;
    for (const std::string& id : ids) {
        const auto asset = PlayerSkinDataAsset::Load(id);
        ASSERT_NE(asset, nullptr) << id;
        EXPECT_TRUE(asset->uiResourceSprite) << id;
        EXPECT_TRUE(asset->hpIconPrefab.is_object()) << id;
        if (asset->uiResourceSpriteSliced) {
            // A sliced background takes its height from this field, so 0 would make it vanish.
            EXPECT_GT(asset->uiResourceSpriteHeight, 0) << id;
        }
    }
    // Loading can report an error and still return an asset, so the log is checked as well.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    PlayerSkinDataAsset::ClearCache();
    MasterData::ResetForTests();
}

TEST(PlayerSkinDataAssetTest, ABadAssetIsRefusedWithItsReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A wrong field refuses the whole asset, and the error names that field. A size needs two
    // numbers that are not negative, and a height must be a whole number of at least 0.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {"{", "not a JSON object"},
        {R"({"uiResourceSprite": 3})", "uiResourceSprite"},
        {R"({"uiResourceSpriteSize": [10]})", "uiResourceSpriteSize"},
        {R"({"uiResourceSpriteSize": [-1, 10]})", "uiResourceSpriteSize"},
        {R"({"uiResourceSpriteSliced": "yes"})", "uiResourceSpriteSliced"},
        {R"({"uiResourceSpriteHeight": 1.5})", "uiResourceSpriteHeight"},
        {R"({"uiResourceSpriteHeight": -2})", "uiResourceSpriteHeight"},
        {R"({"hpIconPrefab": "icon"})", "hpIconPrefab"},
    };
    for (const Case& c : cases) {
        PlayerSkinDataAsset asset;
        std::string error;
        EXPECT_FALSE(PlayerSkinDataAsset::Parse(c.text, asset, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    PlayerSkinDataAsset asset;
    std::string error;
    // The health icon is left out on purpose: a missing field is accepted and stays null, whereas
    // one of the wrong type is refused.
    ASSERT_TRUE(PlayerSkinDataAsset::Parse(
        R"({"uiResourceSprite": "bg", "uiResourceSpriteSize": [64, 32], "uiResourceSpriteSliced": true,
            "uiResourceSpriteHeight": 90})",
        asset, error))
        << error;
    ASSERT_TRUE(asset.uiResourceSprite);
    EXPECT_EQ(asset.uiResourceSprite->Name(), "bg");
    // The sprite's texture takes its width from the size field, 64 of 64 by 32.
    EXPECT_EQ(asset.uiResourceSprite->GetTexture()->Width(), 64);
    EXPECT_TRUE(asset.uiResourceSpriteSliced);
    EXPECT_EQ(asset.uiResourceSpriteHeight, 90);
    EXPECT_TRUE(asset.hpIconPrefab.is_null());
}

} // namespace
