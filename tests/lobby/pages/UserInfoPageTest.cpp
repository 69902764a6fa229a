#include "LobbyPagesFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/Tooltip.h"

namespace {

using lobbytest::LobbyPagesTest;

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
    EXPECT_EQ(page->textParts->GetText(), "999,999+");
    EXPECT_EQ(page->textCore->GetText(), "12,345");
    page->SetSubInformation(UserInfoPage::SubInformationType::Parts);
    EXPECT_TRUE(page->rootParts->ActiveSelf());
    EXPECT_FALSE(page->rootCore->ActiveSelf());
}

} // namespace
