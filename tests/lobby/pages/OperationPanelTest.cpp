/*
 * Covers the daily rotation of three operations and the panel that presents them. The OperationDay
 * tests are pure arithmetic on a given time, last clear, run count and daily limit, and need no
 * scene. The panel tests build their objects by hand and hold the clock at 23:00 on day 0, when
 * the deep expedition is today's operation. They follow the panel from opening through the cards'
 * art and locks to the level buttons and the stronghold block.
 */
#include "LobbyPagesFixture.h"

#include <array>

#include "lobby/pages/expedition/OperationDay.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "lobby/pages/expedition/OperationStageComponent.h"
#include "battle/manager/GameManager.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Clock.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "playerdata/PartnerTime.h"
#include "shell/widgets/ContentsArt.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;
using Op = MasterOperationContentsType;

constexpr std::int64_t kDayMs = PartnerTime::DAY_MS;
constexpr std::int64_t kHourMs = 3'600'000;

// The file time the battle stores for a successful run on local day d (no zone offset here).
std::int64_t ClearDay(std::int64_t d) {
    return PartnerTime::FileTimeFromUtcMs(d * kDayMs);
}

// At takes the time in milliseconds, the file time of the last clear, the run count, the runs
// allowed per day and whether this is a selling build. Day 3 wraps round to the first operation,
// and the extra five hours show that the time of day does not shift the rotation.
TEST(OperationDayTest, TheOperationsRotateByLocalDayFromDeepExpeditionOnDayZero) {
    const std::array<Op, 4> expected{Op::DeepExpedition, Op::StrongholdDefense, Op::TrojanHorse, Op::DeepExpedition};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(OperationDay::At(d * kDayMs + 5 * kHourMs, 0, 0, 3, false).today, expected[d]) << d;
    }
}

TEST(OperationDayTest, ASellingBuildOpensOnlyTodaysOperationAndCountsDownToTheOthers) {
    // At 23:00 on day 0 the next operation opens in one hour and the one after it a full day
    // later. The time string therefore reads 25:00:00, as its hours do not roll over into days.
    const OperationDay day = OperationDay::At(23 * kHourMs, 0, 0, 3, true);
    EXPECT_FALSE(day.IsLocked(Op::DeepExpedition));
    EXPECT_TRUE(day.IsLocked(Op::StrongholdDefense));
    EXPECT_TRUE(day.IsLocked(Op::TrojanHorse));
    EXPECT_EQ(Common::GetHourTimeString(static_cast<int>(day.SecondsUntilOpen(Op::StrongholdDefense))), "1:00:00");
    EXPECT_EQ(Common::GetHourTimeString(static_cast<int>(day.SecondsUntilOpen(Op::TrojanHorse))), "25:00:00");
    // Half a second before midnight rounds up to a whole second.
    EXPECT_EQ(OperationDay::At(kDayMs - 500, 0, 0, 3, true).SecondsUntilOpen(Op::StrongholdDefense), 1);

    // Same moment with the last argument false: nothing is locked, whichever operation the day
    // belongs to.
    const OperationDay desktop = OperationDay::At(23 * kHourMs, 0, 0, 3, false);
    for (Op op : {Op::DeepExpedition, Op::StrongholdDefense, Op::TrojanHorse}) EXPECT_FALSE(desktop.IsLocked(op));
}

// One count serves all three operations, so each must report the same state. The limit is 3 runs a
// day.
TEST(OperationDayTest, TheDaysRunsAreSharedAndAnEarlierDaysCountIsZero) {
    struct Case {
        std::int64_t nowDay;
        std::int64_t clearDay;
        std::int32_t count;
        bool usedUp;
        std::int32_t remaining;
    };
    // Two runs today leave 3 - 2 = 1. Three runs from day 4 no longer count on day 5, which has
    // all 3 again. A count of 7 leaves 0 and not -4. In the last case clearDay 0 stands for no
    // clear yet and is passed as a plain 0 instead of a converted day.
    for (const Case c : {Case{4, 4, 3, true, 0}, Case{4, 4, 2, false, 1}, Case{5, 4, 3, false, 3},
                         Case{4, 4, 7, true, 0}, Case{4, 0, 0, false, 3}}) {
        const OperationDay day = OperationDay::At(c.nowDay * kDayMs + kHourMs, c.clearDay ? ClearDay(c.clearDay) : 0,
                                                  c.count, 3, false);
        for (Op op : {Op::DeepExpedition, Op::StrongholdDefense, Op::TrojanHorse})
            EXPECT_EQ(day.IsUsedUp(op), c.usedUp) << c.nowDay << " " << c.count;
        EXPECT_EQ(day.Remaining(), c.remaining) << c.nowDay << " " << c.count;
    }
}

// Gives the panel tests a record and a fixed time. The clock source is global, so TearDown must
// restore it or later tests would run at the frozen hour.
class OperationPanelTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(R"(Planet: [{ Id: "n01", TotalStageCount: 1 }], Level: [{ Level: 1, NextExp: 10 }])");
        // -1 has every bit set, so all contents count as unlocked.
        UseRecord(R"({"unlockedContents": -1})");
        clock = std::make_shared<platform::FakeClock>(23 * kHourMs);
        platform::Clock::SetSource(clock);
    }
    void TearDown() override {
        platform::Clock::ResetSource();
        LobbyPagesTest::TearDown();
    }

    // Builds a panel with three cards, one for each operation, and only the parts these tests
    // touch. The panel belongs to its game object, so callers get a reference and must not delete
    // it.
    OperationPanel& MakePanel() {
        platform::GameObject* root = platform::GameObject::Create("Operations");
        OperationPanel* panel = root->AddComponent<OperationPanel>();
        panel->dotParent = platform::GameObject::Create("Dots", &root->GetTransform());
        // The template is a factory that makes a new dot under the given parent, so surplus dots
        // would show up in the panel's count.
        panel->dotTemplate = OrvAsset::ObjectTemplate<ToggleUIComponent>([](platform::Transform* parent) {
            return platform::GameObject::Create("Dot", parent)->AddComponent<ToggleUIComponent>();
        });
        for (int i = 0; i < 3; ++i) {
            platform::GameObject* card = platform::GameObject::Create("Card", &root->GetTransform());
            OperationComponent* component = card->AddComponent<OperationComponent>();
            // Art is attached beneath this object, which the art test checks through the parent
            // transform.
            component->displayRoot = platform::GameObject::Create("Display", &card->GetTransform());
            component->toggleLocked = platform::GameObject::Create("Locked", &card->GetTransform())->AddComponent<ToggleUIComponent>();
            panel->components.emplace_back(component);
        }
        return *panel;
    }

    std::shared_ptr<platform::FakeClock> clock;
};

TEST_F(OperationPanelTest, TenOpeningsMakeThreeDotsAndLightTheShownOperation) {
    OperationPanel& panel = MakePanel();
    // Set counts operations from 1, while dots and the stored planetIndex count from 0: Set(2)
    // lights dot 1 and stores 1. Adding dots on each opening would leave 30 instead of 3.
    for (int opening = 0; opening < 10; ++opening) panel.Set(2);
    ASSERT_EQ(panel.Dots().size(), 3u);
    EXPECT_FALSE(panel.Dots()[0]->IsOn());
    EXPECT_TRUE(panel.Dots()[1]->IsOn());
    EXPECT_EQ(panel.ContentsType(), Op::StrongholdDefense);
    EXPECT_EQ(Record().GetPlayContentsInfo(MasterPlayContentsType::Operation).planetIndex, 1);
}

TEST_F(OperationPanelTest, EachOperationsArtIsMadeOnceAndAMissingOneIsLookedForOnce) {
    int made = 0;
    platform::Templates::Register("Operation/operation_deepexpedition", [&made](platform::GameObject& object) {
        ++made;
        object.AddComponent<ContentsArt>();
    });
    int missing = 0;
    // This template resolves but adds no ContentsArt, so the operation counts as having no art.
    // The counter shows how often it was tried.
    platform::Templates::Register("Operation/operation_trojanhorse", [&missing](platform::GameObject&) { ++missing; });
    OperationPanel& panel = MakePanel();
    panel.Set(1);
    OperationComponent& card = *panel.components[0];
    // Each operation comes up four times, yet both counters must end at 1: found art is kept for
    // reuse, and a failed lookup is remembered too.
    for (int round = 0; round < 4; ++round) {
        for (int index : {0, 1, 2}) card.Refresh(index);
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(missing, 1);
    card.Refresh(0);
    ASSERT_NE(card.Art(), nullptr);
    EXPECT_EQ(card.Art()->GetGameObject().GetTransform().Parent(), &card.displayRoot->GetTransform());
    // Moving to an operation without art must also drop the art shown before, so the card does not
    // keep the deep expedition's picture.
    card.Refresh(2);
    EXPECT_EQ(card.Art(), nullptr);
}

TEST_F(OperationPanelTest, ACardGivenAnOperationWhoseArtAnotherCardStillHoldsGetsArtOfItsOwn) {
    int made = 0;
    platform::Templates::Register("Operation/operation_trojanhorse", [&made](platform::GameObject& object) {
        ++made;
        object.AddComponent<ContentsArt>();
    });
    OperationPanel& panel = MakePanel();
    panel.Set(1);
    // A carousel past its first operation: the left card shows index -1, the last one's, and the right
    // card is handed index 2 before the left one moves on.
    OperationComponent& left = *panel.components[0];
    OperationComponent& right = *panel.components[2];
    // Index -1 wraps to the last of three operations, the same one as index 2. In C++ -1 % 3 is
    // -1, so a plain remainder would not give that index.
    left.Refresh(-1);
    right.Refresh(2);
    ASSERT_NE(left.Art(), nullptr);
    ASSERT_NE(right.Art(), nullptr);
    EXPECT_NE(left.Art(), right.Art());
    // The left card gives its instance back here. The right card then moves between -1 and 2,
    // which are the same operation, so no third instance may be made.
    left.Refresh(0);
    right.Refresh(-1);
    right.Refresh(2);
    EXPECT_EQ(made, 2) << "the instances are reused once given back";
}

TEST_F(OperationPanelTest, ASellingBuildLocksTheCardsOfOtherDays) {
    // A store value makes this a selling build, where only today's operation is open. On day 0
    // that is card 0.
    GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;
    OperationPanel& panel = MakePanel();
    panel.Set(1);
    for (int i = 0; i < 3; ++i) panel.components[static_cast<std::size_t>(i)]->Refresh(i);
    EXPECT_FALSE(panel.components[0]->toggleLocked->IsOn());
    EXPECT_TRUE(panel.components[1]->toggleLocked->IsOn());
    EXPECT_TRUE(panel.components[2]->toggleLocked->IsOn());
    // The store setting is global and has to be put back. The checks above are EXPECTs, which
    // carry on after a failure; a failed ASSERT would return before this line.
    GlobalPlatformManager::Instance().store = StoreType::None;
}

// The mark belongs to the level cleared last, not the highest: after a run at 5 and then one at 2,
// only level 2 has it. All five levels stay playable, as that depends on the planet being
// unlocked.
TEST_F(OperationPanelTest, TheBestMarkFollowsTheLastClearedLevel) {
    platform::GameObject* root = platform::GameObject::Create("Levels");
    UserDataRecords::PlanetInfo planet;
    planet.ul = true;
    UserDataRecords::OperationInfo operation;
    operation.ty = Op::DeepExpedition;
    operation.cl = 2;  // a run at 5, then one at 2
    std::vector<bool> best;
    for (int level = 1; level <= 5; ++level) {
        auto* button = platform::GameObject::Create("Level", &root->GetTransform())->AddComponent<OperationStageComponent>();
        button->Set(GameSetting::Operation{}, level, planet, operation);
        best.push_back(button->IsBest());
        EXPECT_TRUE(button->IsPlayable());
    }
    // The parentheses around the vector keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(best, (std::vector<bool>{false, true, false, false, false}));
    // With the planet locked, even level 1 cannot be played.
    planet.ul = false;
    auto* locked = platform::GameObject::Create("Level", &root->GetTransform())->AddComponent<OperationStageComponent>();
    locked->Set(GameSetting::Operation{}, 1, planet, operation);
    EXPECT_FALSE(locked->IsPlayable());
}

TEST_F(OperationPanelTest, TheStrongholdBlockShowsOnlyForStrongholdDefense) {
    platform::GameObject* root = platform::GameObject::Create("Stronghold");
    auto* block = root->AddComponent<StrongholdDefensePanel>();
    block->textResource = platform::GameObject::Create("Total", &root->GetTransform())->AddComponent<platform::Text>();
    // The two hidden cases come first, while the text is still untouched, so an empty string
    // proves that Initialize wrote nothing for them.
    for (Op op : {Op::DeepExpedition, Op::TrojanHorse}) {
        block->Initialize(op);
        EXPECT_FALSE(root->ActiveSelf());
        EXPECT_EQ(block->textResource->GetText(), "");
    }
    block->Initialize(Op::StrongholdDefense);
    EXPECT_TRUE(root->ActiveSelf());
    // The expected total is read from GameManager, so a change to the starting resources does not
    // break the test.
    EXPECT_EQ(block->textResource->GetText(), std::to_string(GameManager::GetStrongholdDefenseStartResource().Total()));
}

} // namespace
