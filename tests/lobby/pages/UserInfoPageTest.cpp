/*
 * Opens the page header on small made-up level tables and player records, and checks its counters,
 * level frame, experience display, currency cells and buttons. The fixture installs the tables
 * first, and Header then sets a record, opens the page and refreshes it; later changes of the
 * record need a Refresh of their own. The button test goes through simulated pointer input, so it
 * also covers when the header accepts input.
 */
#include "LobbyPagesFixture.h"

#include "lobby/pages/popups/MenuPopup.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/pages/ShopPopupEntry.h"
#include "platform/ui/Text.h"
#include "shell/widgets/Tooltip.h"

namespace {

using lobbytest::LobbyPagesTest;

// Level 2 and level 41 have no row on purpose. That makes level 1 and level 40 both ends of the
// table, although each has a NextExp, while level 39 has a successor.
constexpr const char* kLevels = R"(
    Planet: [{ Id: "n01", TotalStageCount: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }, { Level: 39, NextExp: 100 }, { Level: 40, NextExp: 100 }])";

class HeaderTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kLevels);
        UseRecord(R"({"level": 1})");
    }
    UserInfoPage* Header(const std::string& record) {
        // The record is in place before the page opens, so its first display already uses it. The
        // result may be null, which callers check first.
        UseRecord(record);
        UserInfoPage* page = Open<UserInfoPage>();
        if (page != nullptr) page->Refresh();
        return page;
    }
};

TEST(HeaderCounterTest, ValuesBelowTheirCapAreGroupedAndFromTheCapFixed) {
    struct Case {
        std::int64_t value;
        std::int64_t cap;
        const char* capText;
        const char* shown;
    };
    // The cap itself already counts as reached: 999 of 1,000 is written out, 1,000 becomes "999+".
    // Negative values and zero take the ordinary path.
    for (const Case c : {Case{99'999'999, 100'000'000, "99,999,999+", "99,999,999"},
                         Case{100'000'000, 100'000'000, "99,999,999+", "99,999,999+"},
                         Case{999, 1'000, "999+", "999"}, Case{1'000, 1'000, "999+", "999+"},
                         Case{-5, 1'000, "999+", "-5"}, Case{0, 100'000, "99,999+", "0"}}) {
        EXPECT_EQ(UserInfoPage::CounterText(c.value, c.cap, c.capText), c.shown) << c.value;
    }
}

TEST_F(HeaderTest, TheLevelFrameTurnsGoldAtLevelForty) {
    UserInfoPage* page = Header(R"({"level": 39})");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->imageLevelFrame.Get(), nullptr);
    EXPECT_EQ(page->imageLevelFrame->GetSprite(), page->spriteLevelFrameDefault);
    EXPECT_EQ(page->textLevel->GetText(), "39");
    UseRecord(R"({"level": 40})");
    page->Refresh();
    EXPECT_EQ(page->imageLevelFrame->GetSprite(), page->spriteLevelFrameGold);
}

TEST_F(HeaderTest, ExperienceShowsItsWholePercentAndTheTooltipIsEmptyAtTheLastLevel) {
    UserInfoPage* page = Header(R"({"level": 1, "exp": 999})");
    ASSERT_NE(page, nullptr);
    // 999 of 1,000 is 99.9 percent; the fraction is cut off, not rounded up to 100.
    EXPECT_EQ(page->textExp->GetText(), "99%");
    EXPECT_EQ(page->expTooltip->AppliedText(), "");  // level 2 has no row: level 1 is the last reachable
    UseRecord(R"({"level": 39, "exp": 50})");
    page->Refresh();
    EXPECT_EQ(page->expTooltip->AppliedText(), "50/100");
    UseRecord(R"({"level": 40, "exp": 5})");
    page->Refresh();
    EXPECT_EQ(page->expTooltip->AppliedText(), "");
}

TEST_F(HeaderTest, OnTheDesktopLifeAndHyperCellsNeverShow) {
    UserInfoPage* page = Header(R"({"level": 1, "parts": 1000000, "core": 12345})");
    ASSERT_NE(page, nullptr);
    page->SetSubInformation(UserInfoPage::SubInformationType::All);
    EXPECT_FALSE(page->rootLife->ActiveSelf());
    EXPECT_FALSE(page->rootHyperCell->ActiveSelf());
    EXPECT_TRUE(page->rootParts->ActiveSelf());
    // 1,000,000 parts reach their cap and give the fixed text, while the 12,345 cores below stay
    // under theirs and are only grouped.
    EXPECT_EQ(page->textParts->GetText(), "999,999+");
    EXPECT_EQ(page->textCore->GetText(), "12,345");
    page->SetSubInformation(UserInfoPage::SubInformationType::Parts);
    EXPECT_TRUE(page->rootParts->ActiveSelf());
    EXPECT_FALSE(page->rootCore->ActiveSelf());
}

// The player's way to the menu, the guide and the currency shop: the bundled header's buttons, pressed
// with the pointer; the header takes no input while the popup it opened is open.
TEST_F(HeaderTest, TheHeadersButtonsOpenTheMenuAndTheCurrencyShop) {
    UserInfoPage* page = Header(R"({"level": 1})");
    ASSERT_NE(page, nullptr);
    // Looks the page up anew and presses the middle of the object at the given path. A failed
    // ASSERT in here leaves only the lambda; the test itself goes on to its own checks.
    const auto click = [this](const char* path) {
        platform::Transform* target = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>()->GetTransform().Find(path);
        ASSERT_NE(target, nullptr) << path;
        const auto corners = platform::RectTransform::Of(target->GetGameObject()).GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        const platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // Press and release each get their own input frame with a step after it, so that the UI
        // sees the button go down and then up.
        platform::Input::BeginFrame();
        platform::Input::SetMousePosition(centre);
        platform::Input::SetMouseButton(0, true);
        Step();
        platform::Input::BeginFrame();
        platform::Input::SetMouseButton(0, false);
        Step(2);
    };
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // The menu button shows only where a page switches it on (the command page does).
    page->SetOptionButton(true);
    Step(2);
    click("Strip/Option/On/Menu");
    MenuPopup* menu = ui->GetOpenedPopup<MenuPopup>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(page->IsInteractable());
    Step(60);  // its show ends first
    ui->ClosePopup(menu);
    Step(60);
    EXPECT_EQ(ui->GetOpenedPopup<MenuPopup>(), nullptr);
    EXPECT_TRUE(page->IsInteractable());

    std::vector<ShopPopupEntry::ShopType> asked;
    // Stands in for the shop: it notes the type asked for and reports through onStart, with null,
    // that no popup was opened.
    ShopPopupEntry::Install([&asked](ShopPopupEntry::ShopType type, ShopPopupEntry::PopupCallback onStart) {
        asked.push_back(type);
        if (onStart) onStart(nullptr);
    });
    click("Strip/Gold/Shop");
    // The handler holds asked by reference and is installed statically, so it is removed before
    // that vector goes out of scope.
    ShopPopupEntry::Install({});
    EXPECT_EQ(asked, std::vector<ShopPopupEntry::ShopType>{ShopPopupEntry::ShopType::Currency});
    EXPECT_TRUE(page->IsInteractable());  // no popup came, so input is back at once
}

} // namespace
