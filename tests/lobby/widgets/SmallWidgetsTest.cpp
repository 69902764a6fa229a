/*
 * Checks the lobby's small widgets one at a time: life indicator, package icons, contents lock,
 * difficulty graphics, guide, notice button and detailed status button. Widgets that draw on
 * activation are built on an inactive object, bound, and then switched on; others are driven
 * directly through Set, Refresh or a click handler. Results are read from toggles, texts and
 * images, from the stored user config, or from the lines that the services object records for
 * requests to open a shop, guide, package or link.
 */
#include <gtest/gtest.h>

#include <map>

#include "WidgetFixture.h"
#include "lobby/widgets/DifficultyGraphics.h"
#include "lobby/widgets/GuidePanel.h"
#include "lobby/widgets/LifeIndicator.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "lobby/widgets/NoticeButton.h"
#include "lobby/widgets/PackageIcon.h"
#include "platform/device/RemoteConfig.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalConfig.h"
#include "shell/text/Localization.h"

namespace widgettest {
namespace {

class SmallWidgetsTest : public WidgetTest {
protected:
    // A life indicator with five pips, inactive until the test wakes it.
    LifeIndicator* MakeIndicator(MasterElementType type = MasterElementType::Life) {
        platform::GameObject* object = Object("Life");
        // Activation draws the indicator at once, so the object stays off while the toggles and
        // texts are bound. Otherwise the first drawing would run without them.
        object->SetActive(false);
        auto* indicator = object->AddComponent<LifeIndicator>();
        indicator->elementType = type;
        indicator->togglePremium = Toggle(*object, "Premium");
        for (int i = 0; i < 5; ++i) indicator->toggles.emplace_back(Toggle(*object, "Pip"));
        indicator->toggleFull = Toggle(*object, "Full");
        indicator->textOverCount = Part<platform::Text>(*object, "Over");
        indicator->textRecoverTime = Part<platform::Text>(*object, "Timer");
        return indicator;
    }
    static int Lit(const LifeIndicator& indicator) {
        int lit = 0;
        for (const auto& pip : indicator.toggles) lit += On(pip.Get()) ? 1 : 0;
        return lit;
    }
};

TEST_F(SmallWidgetsTest, LivesShowPipsFullMarkOverflowAndTimer) {
    const std::int64_t now = clock->serverTime;
    // Five is the cap. Seven lives light all five pips and show "+2" without the full mark, which
    // belongs to exactly five. At 1200 the surplus of 1195 is shown as "+999". The timer has text
    // only below the cap.
    struct Case {
        int life;
        std::int64_t secondsToNext;
        int lit;
        bool full;
        const char* over;
        const char* timer;
    } cases[] = {
        {7, 3600, 5, false, "+2", ""},
        {1200, 3600, 5, false, "+999", ""},
        {5, 3600, 5, true, "", ""},
        {3, 125, 3, false, "", "2<size=18>:05</size>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        // A life takes 3600 seconds, so the check time is placed that far back and moved forward
        // by the wait that should remain. For 125 the check time is 3475 seconds ago, which leaves
        // 2 minutes 5 seconds. For 3600 it equals the present moment.
        SetPlayer(R"({"life": )" + std::to_string(c.life) + R"(, "lifeCheckTime": )" +
                  std::to_string(now - 3600 + c.secondsToNext) + "}");
        LifeIndicator* indicator = MakeIndicator();
        indicator->GetGameObject().SetActive(true);
        EXPECT_EQ(Lit(*indicator), c.lit);
        EXPECT_EQ(On(indicator->toggleFull.Get()), c.full);
        EXPECT_EQ(TextOf(indicator->textOverCount.Get()), c.over);
        EXPECT_EQ(TextOf(indicator->textRecoverTime.Get()), c.timer);
        // No case has a full recovery period behind it, so drawing must not have changed the
        // number of lives.
        EXPECT_EQ(Player().Life(), c.life);
    }
}

TEST_F(SmallWidgetsTest, HyperCellsCountAgainstTheirMasterCapAndPremiumKeepsTheLastDrawing) {
    // Twelve cells show "+2", so the cap for this element is ten even though the indicator has
    // five pips.
    SetPlayer(R"({"hyperCell": 12, "hyperCellCheckTime": 1700000000})");
    LifeIndicator* indicator = MakeIndicator(MasterElementType::HyperCell);
    indicator->GetGameObject().SetActive(true);
    EXPECT_EQ(TextOf(indicator->textOverCount.Get()), "+2");

    Player().SetPremiumPass(true);
    // Two cells remain, which would normally change both pips and surplus. With the premium pass
    // Refresh turns on the premium toggle and blanks the timer, but the pips and "+2" stay as they
    // were.
    Player().ModifyHyperCell(-10);
    indicator->Refresh();
    EXPECT_TRUE(On(indicator->togglePremium.Get()));
    EXPECT_EQ(Lit(*indicator), 5);
    EXPECT_EQ(TextOf(indicator->textOverCount.Get()), "+2");
    EXPECT_EQ(TextOf(indicator->textRecoverTime.Get()), "");
}

TEST_F(SmallWidgetsTest, TheShopButtonOpensTheIndicatorsTabUnlessTheShopPageIsOpen) {
    // These indicators are never activated: the click needs nothing but the element type. The
    // third click comes while the shop page is open and adds no line.
    MakeIndicator(MasterElementType::HyperCell)->OnClickShop();
    MakeIndicator(MasterElementType::Life)->OnClickShop();
    services.shopPageOpen = true;
    MakeIndicator(MasterElementType::Life)->OnClickShop();
    EXPECT_EQ(services.lines, (std::vector<std::string>{"shop 3", "shop 2"}));
}

TEST_F(SmallWidgetsTest, ABoughtPackageHidesAfterThePurchaseAndTheFirstMembershipNeverDoes) {
    platform::GameObject* group = Object("Group");
    group->AddComponent<PackageIconGroup>();
    // The id serves both as the object's name and as the product id that is looked up in the
    // player's check list.
    auto make = [&](const char* id, bool membership) {
        auto* icon = Part<PackageIcon>(*group, id);
        icon->productId = id;
        icon->isMembership = membership;
        icon->toggle = Toggle(icon->GetGameObject(), "Toggle");
        icon->toggleMembershipHave = Toggle(icon->GetGameObject(), "Have");
        return icon;
    };
    PackageIcon* package = make("pkg_starter", false);
    PackageIcon* always = make(PackageIcon::ALWAYS_SHOWN, true);
    // The icons were added to an active group and bound afterwards, so a frame is run before their
    // visibility is read.
    Step();
    EXPECT_TRUE(Shown(package));
    EXPECT_TRUE(Shown(always));

    // Both ids are on the check list, yet only the ordinary package may hide. The icons look at
    // the list again when the purchase event fires.
    SetPlayer(R"({"checkList": ["pkg_starter", "pkg_membership_a"]})");
    LobbyWidgetServices::OnShopPurchased().Invoke();
    EXPECT_FALSE(Shown(package));
    EXPECT_TRUE(Shown(always));
    // Being on the check list does not switch on the membership's "have" mark.
    EXPECT_FALSE(On(always->toggleMembershipHave.Get()));

    // A hidden icon listens to nothing; only its group brings it back.
    SetPlayer();
    group->GetComponent<PackageIconGroup>()->Refresh();
    EXPECT_TRUE(Shown(package));
    package->OnClickButton();
    always->OnClickButton();
    // The membership flag decides which of the two windows a click asks for.
    EXPECT_EQ(services.lines, (std::vector<std::string>{"package pkg_starter", "membership pkg_membership_a"}));
}

TEST_F(SmallWidgetsTest, TheLockFollowsTheContentsAndNamesItsChapter) {
    auto* panel = Part<LockedContentsPanel>(*Object("Lock"), "Panel");
    panel->toggle = Toggle(panel->GetGameObject(), "Toggle");
    panel->text = Part<LocalizationText>(panel->GetGameObject(), "Text");
    panel->Set(UserDataRecords::ContentsType::Renovation);
    // The toggle is on while the contents are locked.
    EXPECT_TRUE(On(panel->Toggle()));
    // 131072 is 2 to the power of 17, a single bit of the mask; with it set Renovation counts as
    // unlocked.
    SetPlayer(R"({"unlockedContents": 131072})");
    panel->Set(UserDataRecords::ContentsType::Renovation);
    EXPECT_FALSE(On(panel->Toggle()));
}

TEST_F(SmallWidgetsTest, DifficultiesShowTheirSpritesOnImagesAndRawImages) {
    platform::GameObject* object = Object("Difficulty");
    auto* graphics = object->AddComponent<DifficultyGraphics>();
    auto* image = Part<platform::Image>(*object, "Image");
    graphics->graphic = image;
    graphics->normalSprite = platform::MakeSprite("normal", 4, 4);
    graphics->hardSprite = platform::MakeSprite("hard", 4, 4);
    graphics->wildSprite = platform::MakeSprite("wild", 4, 4);
    // The sprites sit one step above the difficulty: Normal shows the hard sprite and Hard the
    // wild one, while None and Easy share the normal sprite. Pairing them by name would break
    // these expectations.
    const std::pair<MasterDifficultyType, platform::SpritePtr> cases[] = {
        {MasterDifficultyType::Normal, graphics->hardSprite},
        {MasterDifficultyType::Hard, graphics->wildSprite},
        {MasterDifficultyType::None, graphics->normalSprite},
        {MasterDifficultyType::Easy, graphics->normalSprite},
    };
    for (const auto& [difficulty, sprite] : cases) {
        // The call goes through the base class, so it also proves that Set is reached by virtual
        // dispatch.
        DifficultyComponent& component = *graphics;
        component.Set(difficulty);
        EXPECT_EQ(image->GetSprite(), sprite);
    }
    auto* raw = Part<platform::RawImage>(*object, "Raw");
    // The same field accepts either kind of graphic. A raw image has no sprite, so it is given the
    // sprite's texture.
    graphics->graphic = raw;
    graphics->Set(MasterDifficultyType::Hard);
    EXPECT_EQ(raw->GetTexture(), graphics->wildSprite->GetTexture());
    // A missing sprite must clear the texture, not leave the previous one showing.
    graphics->wildSprite = nullptr;
    graphics->Set(MasterDifficultyType::Hard);
    EXPECT_EQ(raw->GetTexture(), nullptr);
}

TEST_F(SmallWidgetsTest, GuideTabsAndButtons) {
    auto* panel = Part<GuidePanel>(*Object("Guide"), "Panel");
    panel->tabInfos = {{"building", Toggle(panel->GetGameObject(), "A")}, {"skill", Toggle(panel->GetGameObject(), "B")}};
    panel->OnClickTab("skill");
    EXPECT_FALSE(On(panel->tabInfos[0].toggle.Get()));
    EXPECT_TRUE(On(panel->tabInfos[1].toggle.Get()));
    // An id that matches no tab turns every toggle off; the last valid tab does not stay selected.
    panel->OnClickTab("unknown");
    EXPECT_FALSE(On(panel->tabInfos[1].toggle.Get()));

    auto* button = Part<GuideButton>(*Object("GuideButton"), "Button");
    button->OnClickGuide("building:tower");
    button->OnClickGuideNoCategory("hidden_stage");
    // The flag at the end tells the two handlers apart: true for a guide id with a category, false
    // for one without.
    EXPECT_EQ(services.lines, (std::vector<std::string>{"guide building:tower true", "guide hidden_stage false"}));
}

// Answers a fetch before Fetch returns, so a test can look at the badge straight after activation.
// The counter shows how often the widget really asked.
class VersionSource final : public platform::RemoteConfigSource {
public:
    std::map<std::string, std::int64_t> values;
    int fetches = 0;
    void Fetch(std::function<void(const std::map<std::string, std::int64_t>&)> onCompleted) override {
        ++fetches;
        onCompleted(values);
    }
};

TEST_F(SmallWidgetsTest, TheNoticeBadgeFollowsTheRemoteVersionAndTheButtonStoresIt) {
    auto source = std::make_shared<VersionSource>();
    platform::RemoteConfig::SetSource(source);
    struct Case {
        std::int64_t remote;
        int seen;
        bool badge;
    } cases[] = {{3, 2, true}, {3, 3, false}, {0, 0, false}};
    for (const Case& c : cases) {
        source->values.clear();
        // A remote value of 0 stands for a source without the key, which the button must report as
        // version 0 with no badge.
        if (c.remote != 0) source->values[NoticeButton::VERSION_KEY] = c.remote;
        // Loading before saving keeps the other preferences as they are and changes just the
        // version last seen.
        UserConfig::Data config = UserConfig::Load();
        config.gameVersion = c.seen;
        UserConfig::Save(config);
        platform::GameObject* object = Object("Notice");
        object->SetActive(false);
        auto* notice = object->AddComponent<NoticeButton>();
        notice->toggleNew = Toggle(*object, "New");
        object->SetActive(true);
        notice->Refresh();
        EXPECT_EQ(On(notice->toggleNew.Get()), c.badge) << c.remote << " " << c.seen;
        EXPECT_EQ(notice->latestVersion, c.remote);
    }
    // Each case activates a button and also calls Refresh, yet there is one fetch per case.
    // Activation asks the source, as the last part of this test relies on, and Refresh redraws
    // from the version already held.
    EXPECT_EQ(source->fetches, 3);

    source->values[NoticeButton::VERSION_KEY] = 7;
    platform::GameObject* object = Object("Notice");
    object->SetActive(false);
    auto* notice = object->AddComponent<NoticeButton>();
    notice->toggleNew = Toggle(*object, "New");
    object->SetActive(true);
    // Without a lit badge here, the check after the click would pass without proving anything.
    ASSERT_TRUE(On(notice->toggleNew.Get()));
    notice->OnClickButton();
    EXPECT_FALSE(On(notice->toggleNew.Get()));
    EXPECT_EQ(UserConfig::Load().gameVersion, 7);
}

TEST_F(SmallWidgetsTest, TheNoticeOpensOnlyAWebAddressWithTheLanguageSuffix) {
    auto* notice = Object("Notice")->AddComponent<NoticeButton>();
    Localization::SetLanguage(LanguageType::Korean);
    notice->OnClickButton();  // no address set: not a web page
    EXPECT_TRUE(services.lines.empty());

    GlobalConfig::ResetForTests();
    ASSERT_NE(GlobalConfig::Instance(), nullptr);
    // Instance returns a pointer to const, so the test casts it away to set the address. That is
    // defined behaviour only while the instance itself is not a const object.
    const_cast<GlobalConfig*>(GlobalConfig::Instance())->noticeUrl = "https://notice.example/";
    notice->OnClickButton();
    // Japanese has no suffix of its own in this expectation and gets "en", while Korean gets "kr".
    Localization::SetLanguage(LanguageType::Japanese);
    notice->OnClickButton();
    // An address that is not a web one adds no line, so three clicks leave two links.
    const_cast<GlobalConfig*>(GlobalConfig::Instance())->noticeUrl = "file:///etc/passwd#";
    notice->OnClickButton();
    EXPECT_EQ(services.lines,
              (std::vector<std::string>{"link https://notice.example/kr", "link https://notice.example/en"}));
}

TEST_F(SmallWidgetsTest, TheDetailedStatusButtonFlipsThePreferenceAndTellsItsListeners) {
    int told = 0;
    // The lambda holds a reference to the counter. The counter is declared first and therefore
    // outlives the subscription.
    platform::Subscription listening = UserConfig::OnDetailedStatusUIChanged().Subscribe([&] { ++told; });
    DetailedStatusButton& button = *Object("Detailed")->AddComponent<DetailedStatusButton>();
    button.OnClickDetailedStatus();
    // The value is read back from the stored config, so the click must save it and not merely
    // change a copy in memory.
    EXPECT_TRUE(UserConfig::Load().detailedStatusUI);
    button.OnClickDetailedStatus();
    EXPECT_FALSE(UserConfig::Load().detailedStatusUI);
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace widgettest
