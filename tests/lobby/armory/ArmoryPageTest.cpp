/*
 * Opens the armory page on a prepared player record, works it through its weapon panel and checks
 * what is listed, selected, offered and stored. SetUp loads master rows for three weapons with
 * their prices, limits and texts, and Record writes the player's JSON, with flags for the unlocked
 * contents. OpenArmory installs the record and then opens the page; clicks are made by calling the
 * handlers directly, and their effect is read from the page and from UserData. Popups, panels and
 * page changes take time, so a test steps frames before it looks at them or opens the next page.
 */
#include "lobby/pages/LobbyPagesFixture.h"

#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "lobby/icons/IconWeaponComponent.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/armory/ArmoryPage.h"
#include "lobby/pages/armory/ArmoryResultMessages.h"
#include "lobby/pages/armory/WeaponPanel.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/StatusEntityPanel.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "lobby/widgets/RenovationPanel.h"
#include "platform/device/Storage.h"
#include "playerdata/PlayerDataServices.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationServices.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/TempFolder.h"

namespace {

using lobbytest::LobbyPagesTest;
using Action = ArmoryResultMessages::Action;

// A free weapon, two gold-priced ones and texts for the messages the tests read.
constexpr const char* kMaster = R"(
    Weapon: [{ Id: "wp_free", Index: 1, Install: 1, PriceGold: 0, PriceParts: 0 },
             { Id: "wp_gold", Index: 2, Install: 1, PriceGold: 1, PriceParts: 20 },
             { Id: "wp_big", Index: 3, Install: 1, PriceGold: 5000, PriceParts: 1200 }],
    WeaponStatus: [{ Id: "wp_gold", AttType: Energy, Install: 1, Att: 9, Pen: 6, AttCount: 1, Delay: 80, Range: 650,
                     Skill: "{\"id\":\"sk_long\",\"desc\":\"sk_long\",\"n\":3}",
                     Skill2: "{\"id\":\"sk_short\",\"desc\":\"sk_short\",\"n\":2}" }],
    Planet: [{ Id: "n01", Number: 1, MainStageCount: 1, TotalStageCount: 1, ContentsType: Main, IsOpen: true }],
    Level: [{ Level: 1, NextExp: 1000 }],
    Text: [{ Id: "enhance", En: "Enhance" }, { Id: "not_enough_gold", En: "Short of gold" },
           { Id: "error_alert_p1", En: "Error {0}" }, { Id: "name_wp_gold", En: "Lancer" },
           { Id: "renovation_slot_unlock_p2", En: "Open slot {1} of {0}?" },
           { Id: "desc_sk_long", En: "Every {n} attacks the attack delay drops by 5, up to 30; the speed-up ends after 2 s without attacking.",
             ZhCN: "每攻击{n}次，攻击间隔降低5，最多降低30；停止攻击2秒后加速效果结束，并且重新开始计算攻击次数。" },
           { Id: "desc_sk_short", En: "Strikes up to {n} enemies.", ZhCN: "打击最多{n}个敌人。" }])";

// Single bits, 8, 15 and 17, so that a record can join several unlocked contents with |; 0 locks
// all three.
constexpr int kArmory = 256;
constexpr int kExpansion = 32768;
constexpr int kRenovation = 131072;

class ArmoryPageTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        platform::Storage::SetPersistentDataPath(folder.Path());
        // kMaster has no outer braces, so its rows can be joined here with the settings tables
        // into one object. The tests rely on two of these values: the max enhance of 3 and the
        // slot prices 300 and 900.
        MasterFixture::Load("{" + std::string(kMaster) + R"(,
            UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 },
            ContentsSetting: { WeaponMaxEnhance: 3 }, PriceSetting: {}, BuildingCard: {},
            Renovation: { WeaponSlotPrice: [300, 900] }, GameStatSetting: {}, GamePlaySetting: {},
            GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
            StrongholdDefenseModeSetting: {} })");
        Localization::SetLanguage(LanguageType::English);
    }
    void TearDown() override {
        // The language is static and would otherwise carry over into the next test.
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }

    // A record with the three weapons known, some owned, and the contents flags.
    static std::string Record(int contents, const std::string& weapons, const std::string& extra = "") {
        // extra goes in after the weapon list and must start with its own comma. A key it repeats,
        // such as gold in the slot test, replaces the value given earlier.
        return R"({"level": 1, "gold": 100, "parts": 100, "unlockedContents": )" + std::to_string(contents) +
               R"(, "weaponInfos": [)" + weapons + "]" + extra + "}";
    }
    static constexpr const char* kNoneOwned = R"({"id": "wp_free"}, {"id": "wp_gold"}, {"id": "wp_big"})";

    ArmoryPage* OpenArmory(const std::string& record) {
        // The record has to be in place first, because the page picks its selection from it while
        // opening. The result can be null, which the callers assert against.
        UseRecord(record);
        return Open<ArmoryPage>();
    }
    static WeaponPanel& Panel(ArmoryPage& page) { return *page.weaponPanel; }
    static std::vector<std::string> Listed(ArmoryPage& page) {
        std::vector<std::string> ids;
        // The panel keeps icons that are switched off, so only active ones count as listed. The
        // ids come in the order of Components(), which need not be the order on screen.
        for (IconWeaponComponent* icon : Panel(page).Components()) {
            if (icon->GetGameObject().ActiveSelf()) ids.push_back(icon->DataId());
        }
        return ids;
    }
    // Returns null when no active icon has the id. The tests use the result at once, so they ask
    // only for weapons the list must hold.
    static IconWeaponComponent* Icon(ArmoryPage& page, const std::string& id) {
        for (IconWeaponComponent* icon : Panel(page).Components()) {
            if (icon->GetGameObject().ActiveSelf() && icon->DataId() == id) return icon;
        }
        return nullptr;
    }
    static std::string Selected(ArmoryPage& page) {
        const IconWeaponComponent* icon = Panel(page).SelectedComponent();
        return icon != nullptr ? icon->DataId() : "none";
    }
    template <class T> T* Popup() {
        // Steps frame by frame, 120 at most, until a popup of this type is open and its transition
        // has ended; after that it gives up with null rather than hang.
        for (int i = 0; i < 120; ++i) {
            T* popup = GlobalUIManager::Instance()->GetOpenedPopup<T>();
            if (popup != nullptr && !popup->IsTransitioning()) return popup;
            Step();
        }
        return nullptr;
    }
    // Title and message of the open message popup, closed after reading.
    std::string Message() {
        CommonPopup* popup = Popup<CommonPopup>();
        if (popup == nullptr) return "none";
        const std::string text = popup->textTitle->GetText() + ": " + popup->textMessage->GetText();
        // Confirming closes the popup, and the 30 frames let it go before the next one is awaited;
        // otherwise Popup could find this one again.
        popup->OnClickConfirm();
        Step(30);
        return text;
    }
    // Calls the page's OnBackKey, which is not open to the test. Naming it through the derived
    // Probe satisfies protected access, and the member pointer it yields belongs to the class that
    // declares the method, so it applies to a plain ArmoryPage with no cast.
    static bool Back(ArmoryPage& page) {
        struct Probe : ArmoryPage {
            static bool Run(ArmoryPage& p) { return (p.*(&Probe::OnBackKey))(); }
        };
        return Probe::Run(page);
    }

    TempFolder folder;
};

// A weapon's skill lines wrap inside the side panel and end above the equip and buy buttons, in English
// and in Chinese.
TEST_F(ArmoryPageTest, SkillLinesWrapAboveTheActionButtons) {
    // The skill lines read their texts through the player data's text service.
    LocalizationServices::Install();
    const auto box = [](platform::GameObject& object) {
        // Corners 0 and 2 lie opposite each other, so their difference is the size. World
        // coordinates let rects under different parents be compared.
        const auto corners = platform::RectTransform::Of(object).GetWorldCorners();
        return platform::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    };
    for (const LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
        Localization::SetLanguage(language);
        for (const char* owned : {"false", "true"}) {
            const std::string weapons = std::string(R"({"id": "wp_free"}, {"id": "wp_gold", "hv": )") + owned + R"(}, {"id": "wp_big"})";
            // Naming wp_gold as the equipped weapon makes the page select it on opening; its two
            // skills are the ones with texts in both languages.
            ArmoryPage* page = OpenArmory(Record(kArmory | kExpansion, weapons, R"(, "weaponId": "wp_gold")"));
            ASSERT_NE(page, nullptr);
            Step(2);
            const std::string where = std::string(language == LanguageType::English ? "English" : "Chinese") + ", owned " + owned;
            WeaponPanel& panel = Panel(*page);
            ASSERT_EQ(Selected(*page), "wp_gold") << where;
            const platform::Rect buy = box(*panel.buttonBuy);
            const platform::Rect equip = box(panel.toggleOrganize->GetGameObject());
            const platform::Rect side = box(panel.GetTransform().Find("Side")->GetGameObject());
            const FlexibleList<StatusComponent>* skills = panel.informationPanel->statusPanel->Skills();
            ASSERT_NE(skills, nullptr) << where;
            int lines = 0;
            float tallest = 0.0f;
            float lowest = 1e9f;
            for (const auto& line : skills->List()) {
                if (!line || !line->GetGameObject().ActiveSelf()) continue;
                ++lines;
                platform::Text& text = *line->textSkill->Text();
                const platform::Rect drawn = box(text.GetGameObject());
                EXPECT_FALSE(text.GetText().empty()) << where;
                // PreferredHeight gives the height of the text once wrapped to the line's width;
                // 0.5 allows for rounding.
                EXPECT_LE(text.PreferredHeight(platform::RectTransform::Of(text.GetGameObject()).GetRect().width),
                          platform::RectTransform::Of(text.GetGameObject()).GetRect().height + 0.5f)
                    << where << ": the wrapped text is taller than its line";
                // y grows upwards: the bottom of the text must be above the higher of the two
                // buttons' tops, whichever of them is showing.
                EXPECT_GT(drawn.YMin(), std::max(buy.YMax(), equip.YMax())) << where << ": " << text.GetText();
                EXPECT_LE(drawn.XMax(), side.XMax()) << where;
                tallest = std::max(tallest, drawn.height);
                lowest = std::min(lowest, drawn.height);
            }
            EXPECT_EQ(lines, 2) << where;
            // Lines break at spaces: the English sentence takes several lines, the Chinese one stays on one.
            if (language == LanguageType::English) {
                // The short skill gives the lowest line. More than 1.5 times its height means the
                // long sentence took at least another row.
                EXPECT_GT(tallest, 1.5f * lowest) << where << ": the long line did not wrap";
            }
            GlobalUIManager::Instance()->ClosePage(page);
            Step(30);
        }
    }
    // Takes away the text service installed at the top, which is static and would otherwise stay
    // set for later tests.
    PlayerDataServices::SetText(nullptr);
}

TEST_F(ArmoryPageTest, PricedWeaponsAreListedOnlyWithTheExpansion) {
    ArmoryPage* page = OpenArmory(Record(kArmory, kNoneOwned));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Listed(*page), std::vector<std::string>{"wp_free"});
    EXPECT_FALSE(page->toggleExpandedContents->IsOn());
    // Setting the flag changes only the stored data; the list and the toggle follow when Refresh
    // reads it again.
    UserData::Data()->SetUnlockContents(UserData::ContentsType::ArmoryExpansion);
    page->Refresh(false);
    EXPECT_EQ(Listed(*page).size(), 3u);
    EXPECT_TRUE(page->toggleExpandedContents->IsOn());
}

TEST_F(ArmoryPageTest, OpeningSelectsTheEquippedWeaponOrTheFirstOne) {
    struct Case {
        const char* equipped;
        const char* expected;
    };
    // An empty id falls back to the first icon, but an id that no weapon has, wp_gone, selects
    // nothing; the two must not be treated alike.
    const Case cases[] = {{"", "first"}, {"wp_big", "wp_big"}, {"wp_gone", "none"}};
    for (const Case& c : cases) {
        const std::string weapons = R"({"id": "wp_free", "hv": true}, {"id": "wp_gold"}, {"id": "wp_big", "hv": true})";
        ArmoryPage* page = OpenArmory(Record(kArmory | kExpansion, weapons, R"(, "weaponId": ")" + std::string(c.equipped) + "\""));
        ASSERT_NE(page, nullptr);
        const std::string first = page->weaponPanel->Components().empty() ? "" : [&] {
            // The first icon in the list's order.
            for (int i = 0; i < 3; ++i) {
                for (IconWeaponComponent* icon : Panel(*page).Components()) {
                    if (icon->GetTransform().SiblingIndex() == i && icon->GetGameObject().ActiveSelf()) return icon->DataId();
                }
            }
            return std::string();
        }();
        EXPECT_EQ(Selected(*page), std::string(c.expected) == "first" ? first : std::string(c.expected)) << c.equipped;
        GlobalUIManager::Instance()->ClosePage(page);
        Step(30);
    }
}

TEST_F(ArmoryPageTest, WithTheArmoryLockedNothingIsSelectedAndNoActionShows) {
    ArmoryPage* page = OpenArmory(Record(0, kNoneOwned));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Selected(*page), "none");
    // No selection means no action: both buttons stay off, so neither is offered without a weapon
    // to act on.
    EXPECT_FALSE(Panel(*page).buttonBuy->ActiveSelf());
    EXPECT_FALSE(Panel(*page).buttonEnhance->ActiveSelf());
    EXPECT_TRUE(page->weaponLock->Toggle()->IsOn());
}

TEST_F(ArmoryPageTest, SelectingClearsTheNewBadgeOnce) {
    ArmoryPage* page = OpenArmory(Record(kArmory, R"({"id": "wp_free", "nt": false})"));
    ASSERT_NE(page, nullptr);
    // Opening has already selected wp_free, the only weapon, so its notice is cleared before these
    // checks; clearing it again is refused as AlreadyHaveOrSet.
    EXPECT_TRUE(UserData::Data()->GetWeaponInfo("wp_free").nt);
    EXPECT_FALSE(Icon(*page, "wp_free")->iconNew->ActiveSelf());
    EXPECT_EQ(UserData::Data()->ClearWeaponNotice("wp_free"), ResultCode::AlreadyHaveOrSet);
}

TEST_F(ArmoryPageTest, ARightClickSelectsAndEquipsAnOwnedWeapon) {
    ArmoryPage* page = OpenArmory(Record(kArmory | kExpansion, R"({"id": "wp_free"}, {"id": "wp_gold", "hv": true}, {"id": "wp_big"})"));
    ASSERT_NE(page, nullptr);
    Icon(*page, "wp_big")->OnClickButton(true);
    EXPECT_EQ(Selected(*page), "wp_big");
    EXPECT_EQ(UserData::Data()->WeaponId(), "");  // not owned: only selected
    Icon(*page, "wp_gold")->OnClickOrganize();
    EXPECT_EQ(Selected(*page), "wp_gold");
    EXPECT_EQ(UserData::Data()->WeaponId(), "wp_gold");
    EXPECT_EQ(Panel(*page).organizedWeapon->DataId(), "wp_gold");
    Panel(*page).OnClickUnorganized();
    EXPECT_EQ(UserData::Data()->WeaponId(), "");
}

TEST_F(ArmoryPageTest, RenovationIsOfferedForOwnedPricedWeaponsAtTheMaxEnhance) {
    struct Case {
        const char* weapon;
        int eh;
        int contents;
        bool offered;
    };
    // Row two meets all three conditions: a price, the max enhance of 3 and the renovation
    // content. Each other row fails exactly one, and enhancing stays on show in all four.
    const Case cases[] = {
        {"wp_free", 3, kArmory | kExpansion | kRenovation, false},  // free weapons never
        {"wp_gold", 3, kArmory | kExpansion | kRenovation, true},
        {"wp_gold", 2, kArmory | kExpansion | kRenovation, false},
        {"wp_gold", 3, kArmory | kExpansion, false},
    };
    for (const Case& c : cases) {
        const std::string weapons = R"({"id": ")" + std::string(c.weapon) + R"(", "hv": true, "eh": )" + std::to_string(c.eh) + "}";
        ArmoryPage* page = OpenArmory(Record(c.contents, weapons, R"(, "weaponId": ")" + std::string(c.weapon) + "\""));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Selected(*page), c.weapon);
        EXPECT_EQ(Panel(*page).toggleRenovate->IsOn(), c.offered) << c.weapon << " " << c.eh << " " << c.contents;
        EXPECT_TRUE(Panel(*page).buttonEnhance->ActiveSelf());
        EXPECT_FALSE(Panel(*page).buttonBuy->ActiveSelf());
        GlobalUIManager::Instance()->ClosePage(page);
        Step(30);
    }
}

TEST_F(ArmoryPageTest, ALockedSlotOffersTheNextSlotInOrder) {
    const std::string weapons = R"({"id": "wp_gold", "hv": true, "eh": 3, "rs": 0})";
    ArmoryPage* page = OpenArmory(Record(kArmory | kExpansion | kRenovation, weapons, R"(, "gold": 1000, "weaponId": "wp_gold")"));
    ASSERT_NE(page, nullptr);
    WeaponPanel& panel = Panel(*page);
    panel.OnClickRenovate();
    Step(30);
    ASSERT_EQ(panel.renovationPanel->DataId, "wp_gold");
    RenovationSlotComponent third;
    third.SlotIndex = 2;
    panel.OnClickRenovationSlot(&third);
    Common2Popup* question = Popup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    // The third slot was clicked, but slots open in order, so the question names slot 2 at the
    // first price, 300. Confirming leaves 1000 - 300 = 700 gold.
    EXPECT_EQ(question->textMessage->GetText(), "Open slot 2 of Lancer?\n300");
    question->OnClickConfirm();
    Step(30);
    EXPECT_EQ(UserData::Data()->GetWeaponInfo("wp_gold").rs, 1);
    EXPECT_EQ(UserData::Data()->Gold(), 700);
}

TEST_F(ArmoryPageTest, ShortGoldForAPurchaseShowsTheEnhanceTitle) {
    ArmoryPage* page = OpenArmory(Record(kArmory | kExpansion, kNoneOwned));
    ASSERT_NE(page, nullptr);
    Icon(*page, "wp_big")->OnClickButton(false);
    EXPECT_EQ(Panel(*page).textPriceGold->GetText(), "5,000");
    EXPECT_EQ(Panel(*page).textPriceParts->GetText(), "1,200");
    EXPECT_TRUE(Panel(*page).togglePriceGold->IsOn());
    // The record has 100 gold and 100 parts against 5000 and 1200, so both are short, and gold is
    // the one reported.
    Panel(*page).OnClickBuy();
    EXPECT_EQ(Message(), "Enhance: Short of gold");
    Icon(*page, "wp_gold")->OnClickButton(false);
    // 1 gold and 20 parts are within the record's 100 of each, so this purchase goes through, and
    // the panel swaps its buttons without being opened again.
    Panel(*page).OnClickBuy();
    EXPECT_TRUE(UserData::Data()->GetWeaponInfo("wp_gold").hv);
    EXPECT_TRUE(Panel(*page).buttonEnhance->ActiveSelf());
    EXPECT_FALSE(Panel(*page).buttonBuy->ActiveSelf());
}

TEST_F(ArmoryPageTest, RefusalsReadTheirRowOrShowNothing) {
    struct Case {
        Action action;
        ResultCode code;
        const char* title;
        const char* message;
    };
    // Buy shares the enhance title, which is why the purchase test above expects "Enhance".
    const Case cases[] = {
        {Action::Buy, ResultCode::NotEnoughParts, "enhance", "not_enough_parts"},
        {Action::Buy, ResultCode::AlreadyHaveOrSet, "enhance", "error_alert_p1"},
        {Action::Enhance, ResultCode::ReachTheLimitation, "enhance", "already_max_enhance"},
        {Action::Enhance, ResultCode::NotEnoughDStone, "enhance", "not_enough_d_stone"},
        {Action::RenovationSlot, ResultCode::DataError, "renovation", "error_alert_p1"},
        {Action::Renovate, ResultCode::NotEnoughCore, "renovation", "not_enough_core"},
        {Action::Renovate, ResultCode::NeedUnlock, "renovation", "error_alert_p1"},
        {Action::RenovationReset, ResultCode::NotEnoughGold, "renovation", "not_enough_gold"},
    };
    for (const Case& c : cases) {
        const auto found = ArmoryResultMessages::Find(c.action, c.code);
        ASSERT_TRUE(found) << static_cast<int>(c.code);
        EXPECT_STREQ(found->titleKey, c.title);
        EXPECT_STREQ(found->messageKey, c.message);
    }
    // The message depends on the pair, not on the code alone: NotEnoughGold has a row for
    // RenovationReset but none for Enhance, where Find gives an empty result.
    EXPECT_FALSE(ArmoryResultMessages::Find(Action::Enhance, ResultCode::NotEnoughGold));
    EXPECT_FALSE(ArmoryResultMessages::Find(Action::RenovationSlot, ResultCode::NeedUnlock));
}

TEST_F(ArmoryPageTest, TheBackKeyClosesTheLadderFirstThenLeaves) {
    UseRecord(Record(kArmory, R"({"id": "wp_free", "hv": true})", R"(, "weaponId": "wp_free")"));
    // A page is opened below the armory first, so that the second back key has somewhere to return
    // to.
    ASSERT_NE(Open<LobbyPage>(), nullptr);
    ArmoryPage* page = Open<ArmoryPage>();
    ASSERT_NE(page, nullptr);
    WeaponPanel& panel = Panel(*page);
    panel.OnClickEnhance();
    Step(40);
    ASSERT_TRUE(panel.enhancePanel->IsShown());
    EXPECT_FALSE(panel.scrollPanel->IsShown());
    // The first back key is used up by the enhance panel: it closes, the weapon list returns and
    // the page stays open.
    EXPECT_TRUE(Back(*page));
    Step(40);
    EXPECT_FALSE(panel.enhancePanel->IsShown());
    EXPECT_TRUE(panel.scrollPanel->IsShown());
    EXPECT_NE(GlobalUIManager::Instance()->GetOpenedPage<ArmoryPage>(), nullptr);
    EXPECT_TRUE(Back(*page));
    Step(60);
    EXPECT_NE(GlobalUIManager::Instance()->GetOpenedPage<CommandPage>(), nullptr);
}

TEST_F(ArmoryPageTest, ChangingTheSortReselectsTheEquippedWeapon) {
    const std::string weapons = R"({"id": "wp_free", "hv": true}, {"id": "wp_gold", "hv": true}, {"id": "wp_big", "hv": true})";
    ArmoryPage* page = OpenArmory(Record(kArmory | kExpansion, weapons, R"(, "weaponId": "wp_gold")"));
    ASSERT_NE(page, nullptr);
    Icon(*page, "wp_big")->OnClickButton(false);
    ASSERT_EQ(Selected(*page), "wp_big");
    const EntitySortingType before = UserData::Data()->WeaponSorting();
    // Changing the sort takes the selection from the equipped weapon again, so the click on
    // wp_big, which selected it without equipping it, is lost.
    Panel(*page).OnClickWeaponSort();
    EXPECT_NE(UserData::Data()->WeaponSorting(), before);
    EXPECT_EQ(Selected(*page), "wp_gold");
}

TEST_F(ArmoryPageTest, TheWarDroneTabHidesTheWeaponTabAndEntersTheLobbyClean) {
    ArmoryPage* page = OpenArmory(Record(kArmory, R"({"id": "wp_free", "hv": true})"));
    ASSERT_NE(page, nullptr);
    page->OnClickWarDroneTab();
    EXPECT_EQ(page->Tab(), ArmoryPage::TabType::WarDrone);
    EXPECT_FALSE(page->weaponPanel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(page->toggleWarDrone->IsOn());
    // Entering the lobby while the weapon tab is hidden must leave that tab empty: no active icon
    // and no selection carried over from before.
    GlobalUIManager::Instance()->InvokeOnLobbyEntered();
    EXPECT_TRUE(Listed(*page).empty());
    EXPECT_EQ(Selected(*page), "none");
}

} // namespace
