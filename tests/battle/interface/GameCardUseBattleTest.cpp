/*
 * Drives the battle page with a card already chosen in its slot and checks what a touch on the
 * map, or a tap on the slot, does to it. The setup lands the player, saves one card, grants one
 * placement and confirms the card, which puts the page into its UseCard command. A test then
 * releases a touch on a cell and compares four things that must agree: the saved card, the
 * remaining count, the slot's choice and the page's command. A building that should drop, or
 * should not, is looked for some frames later.
 */
#include "PageFixture.h"

#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameCardPanel.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "platform/ui/events/EventHandlers.h"
#include "playerdata/UserData.h"

namespace {

using Point = OrvAsset::Point;
using CommandType = GamePage::CommandType;

// The landed window battle with the real card slot, a saved card of the basic cannon chosen in it.
class CardUseBattleTest : public PageBattleTest {
protected:
    void RegisterPanels() override { GameInterfaceClasses::Register(); }

    // The order matters: the battle must be running and landed before the page has a player and a
    // card slot, and the card must be saved before its guid can be confirmed. Sound tracing is
    // switched on at the start because Heard searches the printed output.
    void SetUp() override {
        PageBattleTest::SetUp();
        HeadlessOptions options;
        options.traceSound = true;
        ASSERT_TRUE(StartBattle(options) && LandByTap()) << Printed();
        Frames(60);
        cards = dynamic_cast<GameCardPanel*>(page->cardPanel.Get());
        ASSERT_NE(cards, nullptr);
        UserData::BuildingCardInfo made;
        ASSERT_EQ(UserData::Data()->AddBuildingCard("bd_basic_cannon", 1, &made), ResultCode::Success);
        guid = made.gd;
        page->Player()->BuildingCardRemainCount = 1;
        cards->OnConfirmBuildingCard("bd_basic_cannon", guid);
        ASSERT_EQ(page->Command(), CommandType::UseCard);
    }

    // Takes the first point of the stage's buildable set that the manager accepts at this moment,
    // or Point::max when there is none.
    Point BuildableCell() const {
        const auto* stage = dynamic_cast<const GameStage*>(manager->Stage.Get());
        for (const Point& point : stage->BuildablePointSet) {
            if (manager->CanBuildAt(point)) return point;
        }
        return Point::max;
    }
    // Sends Down and Up on the same cell, so the page sees a tap and not a drag across cells.
    void Release(Point point) {
        platform::PointerEventData data;
        const platform::Vector3 world{float(point.x), float(point.y), 0.0f};
        page->TouchGrid(&data, GamePage::TouchType::Down, point, world);
        page->TouchGrid(&data, GamePage::TouchType::Up, point, world);
    }
    // A guid without a saved card is recognised by the empty id of the record returned.
    bool CardSaved() const { return !UserData::Data()->GetBuildingCardInfo(guid).id.empty(); }
    bool Heard(const std::string& sound) const { return Printed().find("sound " + sound) != std::string::npos; }

    GameCardPanel* cards = nullptr;
    std::string guid;
};

TEST_F(CardUseBattleTest, ACardDropsItsBuildingOnABuildableCell) {
    const Point cell = BuildableCell();
    ASSERT_NE(cell, Point::max);
    Release(cell);
    EXPECT_FALSE(CardSaved());
    EXPECT_EQ(page->Player()->BuildingCardRemainCount, 0);
    EXPECT_FALSE(cards->IsBuildingCardValid());
    EXPECT_EQ(page->Command(), CommandType::BuildOrSignal);
    // The card is spent at the release itself, while the building gets 180 frames to arrive and
    // stand completed.
    Frames(180);
    const GameBuilding* dropped = manager->FindBuilding(cell, false);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->idTag, "bd_basic_cannon");
    EXPECT_TRUE(dropped->IsBuildCompleted());
}

TEST_F(CardUseBattleTest, AnUnbuildableCellKeepsTheCardChosen) {
    // The core entity stands on this point, so the cell is taken.
    const Point lander = page->Player()->CoreEntity()->gridPoint;
    Release(lander);
    EXPECT_TRUE(cards->IsBuildingCardValid());
    EXPECT_EQ(page->Command(), CommandType::UseCard);
    EXPECT_TRUE(CardSaved());
    EXPECT_TRUE(Heard("ui/sfx_game_invalid"));
}

// No use left, or a saved card that is gone: nothing drops, and the choice is cleared all the same.
TEST_F(CardUseBattleTest, WithoutAUseOrASavedCardNothingDrops) {
    struct Case {
        const char* what;
        int uses;
        bool removeFirst;
    };
    for (const Case& c : {Case{"no use left", 0, false}, Case{"the saved card gone", 1, true}}) {
        // The first pass clears the choice but leaves the card saved, so the second can confirm
        // the same guid again, with the count still at 0.
        if (!cards->IsBuildingCardValid()) cards->OnConfirmBuildingCard("bd_basic_cannon", guid);
        ASSERT_EQ(page->Command(), CommandType::UseCard) << c.what;
        page->Player()->BuildingCardRemainCount = c.uses;
        if (c.removeFirst) {
            ASSERT_EQ(UserData::Data()->RemoveBuildingCard(guid), ResultCode::Success);
        }
        const Point cell = BuildableCell();
        Release(cell);
        // Leaves time for a drop to show, so that finding no building means none came.
        Frames(120);
        EXPECT_EQ(manager->FindBuilding(cell, false), nullptr) << c.what;
        EXPECT_FALSE(cards->IsBuildingCardValid()) << c.what;
        EXPECT_EQ(page->Player()->BuildingCardRemainCount, c.uses) << c.what;
        EXPECT_EQ(CardSaved(), !c.removeFirst) << c.what;
    }
}

// A card whose building has no record or template is not spent: the drop could not follow.
TEST_F(CardUseBattleTest, ACardThatCannotDropStaysWithThePlayer) {
    // Only the slot's copy gets the unknown id; the saved card keeps its guid and its own id.
    cards->BuildingCardInfo.id = "bd_no_such_building";
    const Point cell = BuildableCell();
    Release(cell);
    EXPECT_TRUE(CardSaved());
    EXPECT_EQ(page->Player()->BuildingCardRemainCount, 1);
    EXPECT_TRUE(cards->IsBuildingCardValid());
    EXPECT_TRUE(Heard("ui/sfx_game_invalid"));
}

TEST_F(CardUseBattleTest, TheFilledSlotTogglesItsChoiceAlsoWhileSketching) {
    cards->OnClickBuildingCard();
    EXPECT_EQ(page->Command(), CommandType::BuildOrSignal) << "a second tap deselects";
    page->OnClickSketch();
    ASSERT_TRUE(manager->IsPaused);
    cards->OnClickBuildingCard();
    EXPECT_EQ(page->Command(), CommandType::UseCard) << "the slot reacts during a sketch";
    page->OnClickSketch();
    // With no placement left a tap does nothing.
    cards->OnClickBuildingCard();
    page->Player()->BuildingCardRemainCount = 0;
    // Compared with the command just before the tap, whichever one that is.
    const CommandType before = page->Command();
    cards->OnClickBuildingCard();
    EXPECT_EQ(page->Command(), before);
}

}  // namespace
