/*
 * Plays the pre-landing item phase of a real battle page and checks what each placement leaves
 * behind, through landing and the drops. Start() gives the player a deck and spare items before
 * the battle opens. The helpers then choose slots and send touches to the page, which records each
 * accepted placement as a preview and takes one use from the slot. Landing turns the previews into
 * creations, which the later tests inspect for order, timing, numbers and spent items. The slots,
 * the page's preview list and the static picker opener are shared state, so steps within a test
 * depend on those before them.
 */
#include "PageFixture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GameItemPanel.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MineMagics.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/stage/GameEffector.h"
#include "battle/interface/GameResourcePanel.h"
#include "battle/interface/GameTargetIndicator.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/ui/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventHandlers.h"
#include "playerdata/UserData.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Point = OrvAsset::Point;
using CommandType = GamePage::CommandType;
using TouchType = GamePage::TouchType;

// Cell coordinates are used unchanged as world coordinates at depth zero, so cell (4, 6) becomes
// {4, 6, 0}. Touches and directly created magics both go through this mapping.
platform::Vector3 World(Point point) { return {float(point.x), float(point.y), 0.0f}; }

// The window's battle before landing, with the real item panel over a deck the test chooses (slot order;
// an empty id leaves the slot empty) and items in the inventory outside the deck.
class ItemBattleTest : public PageBattleTest {
protected:
    // Items() depends on this registration: its cast gives null unless the page's item panel
    // really is a GameItemPanel.
    void RegisterPanels() override { GameInterfaceClasses::Register(); }
    // The opener is static and outlives the test, while the lambda one test installs captures the
    // fixture and a local string. It is cleared before the base class takes the battle down, so no
    // later click can reach those captures.
    void TearDown() override {
        GameItemPanel::SetExtraPickerOpener(nullptr);
        PageBattleTest::TearDown();
    }

    // Only stores the player setup and then starts the battle; the setup itself runs when
    // StartBattle calls preparePlayer. A failed item makes that callback return false with the
    // reason in its error text. Tests assert on the result, because the other helpers need a
    // running page.
    bool Start(std::vector<std::string> deck = {"it_barricade", "it_orbital_strike", "it_mine"},
               std::vector<std::string> inventory = {"it_terraformer"}, HeadlessOptions options = {}) {
        // The deck and inventory are captured by value because the callback stays in the fixture
        // after this call's parameters are gone.
        preparePlayer = [this, deck, inventory](UserData& player, std::string& error) {
            player.SetUnlockContents(UserData::ContentsType::Item);
            for (size_t i = 0; i < deck.size(); ++i) {
                // Skipping keeps the position of the later items: {"it_barricade", "", "it_mine"}
                // fills slots 0 and 2 and leaves slot 1 empty.
                if (deck[i].empty()) continue;
                UserData::ItemInfo made;
                // An item must be owned before it can be slotted, as the slot is set with the guid
                // that AddItem returns in made.
                if (player.AddItem(deck[i], &made) != ResultCode::Success ||
                    player.SetItemSlot(player.ItemDeckIndex(), int(i), made.gd) != ResultCode::Success) {
                    error = "no deck item " + deck[i];
                    return false;
                }
            }
            for (const std::string& id : inventory) {
                UserData::ItemInfo made;
                if (player.AddItem(id, &made) != ResultCode::Success) {
                    error = "no item " + id;
                    return false;
                }
                // Spare items are later confirmed and looked up by guid, and this map is how a
                // test finds it. It is keyed by id, so listing the same id twice would keep only
                // the last guid.
                extraGuids[id] = made.gd;
            }
            return true;
        };
        // Heard() searches the printed output for sound lines, so tracing is switched on whatever
        // options the caller passed.
        options.traceSound = true;
        return StartBattle(std::move(options));
    }

    GameItemPanel* Items() const { return dynamic_cast<GameItemPanel*>(page->itemPanel.Get()); }
    // An index beyond the panel's components throws through at() instead of reading outside the
    // list. The extra slot is reached through ExtraComponent(), not through here.
    GameItemComponent* Slot(size_t index) const { return Items()->components.at(index).Get(); }
    GameStage* Stage() const { return dynamic_cast<GameStage*>(manager->Stage.Get()); }

    // A release at a world position (a press on the same cell first), as the touch panel hands it over.
    void ReleaseAt(platform::Vector3 world) {
        platform::PointerEventData data;
        // The cell is worked out for a size of 1, while the exact world position is passed beside
        // it. An item covering several cells needs that position to place its square around the
        // finger.
        const Point point = IGameStage::GetGridPoint(world.x, world.y, 1);
        page->TouchGrid(&data, TouchType::Down, point, world);
        page->TouchGrid(&data, TouchType::Up, point, world);
    }
    void Release(Point point) { ReleaseAt(World(point)); }
    // A slot that is already chosen is not clicked again, so several placements from one slot are
    // plain releases. Releasing twice on the same cell takes the placement back, so callers pass a
    // different cell each time they want another preview.
    void PlaceWith(GameItemComponent* slot, Point point) {
        if (page->SelectedItem.Get() != slot) Items()->OnClickItem(slot);
        Release(point);
    }

    // Landing tiles are left out because a wall item standing on one removes it as a landing
    // point, and the tests still have to land afterwards. Previews are not looked at, so cells
    // must be collected before placing if they are to be unused.
    bool IsFree(Point point) const {
        return manager->CanBuildAt(point) && !Stage()->IsLandingTile(point) && !Stage()->IsLandingMissionTile(point) &&
               manager->FindMagic(point, false) == nullptr;
    }
    // Free buildable cells, in the stage's order.
    std::vector<Point> FreeCells(size_t count) const {
        // Fewer cells than asked for may come back when the stage runs out, which is why callers
        // check the size before indexing.
        std::vector<Point> cells;
        for (const Point& point : Stage()->BuildablePointSet) {
            if (cells.size() < count && IsFree(point)) cells.push_back(point);
        }
        return cells;
    }
    // A free buildable anchor whose 3 x 3 square holds a neutral building (a wall to open).
    Point WallSquareAnchor() const {
        // The anchor is the square's lowest corner: anchor (4, 6) stands for x 4 to 6 and y 6 to
        // 8. Only the anchor itself has to be free. Point::max means no such square was found, and
        // callers check for it.
        for (const Point& anchor : Stage()->BuildablePointSet) {
            if (IsFree(anchor) && manager->IsWallExit(anchor, 3)) return anchor;
        }
        return Point::max;
    }
    const GamePage::ItemPreview* PreviewAt(Point point) { return page->FindItemPreview(point); }
    // Searches everything printed so far, so it tells that a sound was played at some time in the
    // test, not at which step.
    bool Heard(const std::string& sound) const { return Printed().find("sound " + sound) != std::string::npos; }

    // Filled while StartBattle runs the player setup, so it has no entries before Start().
    std::map<std::string, std::string> extraGuids;
};

TEST_F(ItemBattleTest, APlacementIsABlueprintPreviewThatASecondReleaseTakesBack) {
    ASSERT_TRUE(Start()) << Printed();
    const std::vector<Point> cells = FreeCells(1);
    ASSERT_EQ(cells.size(), 1u);
    GameItemComponent* wall = Slot(0);
    ASSERT_TRUE(wall->IsValid());
    EXPECT_EQ(wall->Count(), 3);

    PlaceWith(wall, cells[0]);
    EXPECT_EQ(page->Command(), CommandType::UseItem);
    const GamePage::ItemPreview* preview = PreviewAt(cells[0]);
    ASSERT_NE(preview, nullptr);
    // Holding its own reference lets the test look at the object after the preview is gone; the
    // reference reads null once the object is destroyed.
    const platform::Ref<platform::GameObject> look = preview->obj;
    ASSERT_NE(look.Get(), nullptr);
    const auto* blueprint = look->GetComponent<GameEntity>();
    ASSERT_NE(blueprint, nullptr);
    EXPECT_TRUE(blueprint->IsBluePrint);
    EXPECT_EQ(wall->Count(), 2);
    EXPECT_TRUE(Heard("ui/sfx_game_item_set"));

    // The second release on the same anchor removes the preview and returns its use, taking the
    // count from 2 back to 3. A frame passes before the look is checked for destruction.
    Release(cells[0]);
    Frame();
    EXPECT_EQ(PreviewAt(cells[0]), nullptr);
    EXPECT_EQ(look.Get(), nullptr) << "the look is destroyed with the preview";
    EXPECT_EQ(wall->Count(), 3);
    // Giving back never goes above the master count.
    Items()->RevertItem("it_barricade");
    EXPECT_EQ(wall->Count(), 3);

    // With no use left the slot alerts instead of placing.
    wall->Count(0);
    // The cell was emptied above, so the missing preview here comes from the count of zero and not
    // from a standing item.
    Release(cells[0]);
    EXPECT_EQ(PreviewAt(cells[0]), nullptr);
    EXPECT_TRUE(wall->IsPriceAlertRunning());
    EXPECT_TRUE(Heard("ui/sfx_need_resource"));
}

// Which placements the page takes, by the chosen item's kind and what is already at the anchor.
TEST_F(ItemBattleTest, PlacementsFollowTheKindAndWhatStandsAtTheAnchor) {
    ASSERT_TRUE(Start({"it_barricade", "it_orbital_strike", "it_mine"}, {"it_terraformer"})) << Printed();
    const std::vector<Point> cells = FreeCells(3);
    ASSERT_EQ(cells.size(), 3u);
    const Point square = WallSquareAnchor();
    ASSERT_NE(square, Point::max) << "the stage has a wall to open";
    Point wallCell = Point::max;
    // The loop has no break, so it ends with the last wall cell that still has a building on it.
    for (const Point& wall : Stage()->WallPointSet) {
        if (manager->FindBuilding(wall, false) != nullptr) wallCell = wall;
    }
    ASSERT_NE(wallCell, Point::max);
    Point ground = Point::max;
    for (const Point& point : Stage()->GroundPointSet) {
        if (!Stage()->IsCanBuildBridgeTile(point)) ground = point;
    }

    // The cases run in order on one page and build on each other. "A mine on the wall item" is
    // refused only because the first case put a wall on cells[0], and "a wall on the mine" needs
    // the mine placed on cells[1]. Reordering them changes what they test.
    struct Case {
        const char* what;
        size_t slot;  // 3: the extra slot
        Point anchor;
        bool placed;
    };
    std::vector<Case> cases = {
        {"a wall on free ground", 0, cells[0], true},
        {"a wall on a wall", 0, wallCell, false},
        {"a mine on free ground", 2, cells[1], true},
        {"a mine on the wall item", 2, cells[0], false},
        {"a wall on the mine", 0, cells[1], false},
        {"an opening over a wall", 1, square, true},
        {"an opening without a wall", 1, cells[2], false},
        {"a bridge on ground", 3, ground, false},
    };
    // The bridge-on-water case joins only when the stage has a water cell that takes a bridge; one
    // such cell is enough.
    for (const Point& water : Stage()->WaterPointSet) {
        if (Stage()->IsCanBuildBridgeTile(water)) {
            cases.push_back({"a bridge on water", 3, water, true});
            break;
        }
    }
    GameItemComponent* extra = Items()->ExtraComponent();
    ASSERT_NE(extra, nullptr);
    // Fills the extra slot directly, as the picker's answer would, so this test needs no opener.
    Items()->OnConfirmExtraItem("it_terraformer", extraGuids["it_terraformer"]);
    ASSERT_TRUE(extra->IsValid());
    for (const Case& c : cases) {
        GameItemComponent* slot = c.slot == 3 ? extra : Slot(c.slot);
        const size_t before = page->itemPreviewMap.size();
        const int count = slot->Count();
        const GamePage::ItemPreview* standing = PreviewAt(c.anchor);
        // The id is copied before the touch because the preview list may change during it, and the
        // pointer must not be read afterwards.
        const std::string standingId = standing != nullptr ? standing->info.id : std::string();
        if (c.slot == 1) {
            // The square is centred on the finger: the anchor lies one cell left and below.
            if (page->SelectedItem.Get() != slot) Items()->OnClickItem(slot);
            // For anchor (4, 6) the finger is at (5, 7), the middle of the square that covers x 4
            // to 6 and y 6 to 8.
            ReleaseAt({float(c.anchor.x) + 1.0f, float(c.anchor.y) + 1.0f, 0.0f});
        } else {
            PlaceWith(slot, c.anchor);
        }
        // Previews and uses move together: an accepted case adds one preview and takes one use,
        // and a refused case changes neither.
        EXPECT_EQ(page->itemPreviewMap.size(), before + (c.placed ? 1 : 0)) << c.what;
        EXPECT_EQ(slot->Count(), count - (c.placed ? 1 : 0)) << c.what;
        const GamePage::ItemPreview* now = PreviewAt(c.anchor);
        if (c.placed) {
            ASSERT_NE(now, nullptr) << c.what;
            EXPECT_EQ(now->info.id, slot->Info->id) << c.what;
        } else {
            // A refusal must also leave the item already at the anchor in place, not swap it for
            // the chosen one.
            EXPECT_EQ(now != nullptr ? now->info.id : std::string(), standingId) << c.what;
        }
    }
    const GamePage::ItemPreview* opening = PreviewAt(square);
    ASSERT_NE(opening, nullptr);
    // The square gives 3 x 3 = 9 target points, starting at the anchor and ending two cells
    // further on both axes.
    EXPECT_EQ(opening->targetPoints.size(), 9u);
    EXPECT_EQ(opening->targetPoints.front(), square);
    EXPECT_EQ(opening->targetPoints.back(), square + Point(2, 2));
}

// An opening square anchored on another item's cell passes the kind's rule, yet the anchor holds one
// preview: it is refused with the invalid marks, and the wall item and the counts stay as they were.
TEST_F(ItemBattleTest, APlacementOnAnotherItemsAnchorIsRefused) {
    ASSERT_TRUE(Start()) << Printed();
    const Point anchor = WallSquareAnchor();
    ASSERT_NE(anchor, Point::max);
    PlaceWith(Slot(0), anchor);
    ASSERT_NE(PreviewAt(anchor), nullptr);
    const platform::Ref<platform::GameObject> wallLook = PreviewAt(anchor)->obj;
    Items()->OnClickItem(Slot(1));
    // With the finger one cell up and right of it, the square's anchor falls exactly on the wall
    // item's cell, which is the clash being tested.
    ReleaseAt({float(anchor.x) + 1.0f, float(anchor.y) + 1.0f, 0.0f});
    Frame();
    ASSERT_EQ(page->itemPreviewMap.size(), 1u);
    EXPECT_EQ(page->itemPreviewMap.front().info.id, "it_barricade");
    EXPECT_NE(wallLook.Get(), nullptr);
    // The slot still has its full master count, so the refused release cost no use.
    EXPECT_EQ(Slot(1)->Count(), Slot(1)->Info->master.Count());
    EXPECT_TRUE(Heard("ui/sfx_game_invalid"));
}

TEST_F(ItemBattleTest, TargetPointsAndLandingPointsLeaveOutTakenCells) {
    ASSERT_TRUE(Start()) << Printed();
    const std::vector<Point> cells = FreeCells(2);
    ASSERT_EQ(cells.size(), 2u);
    PlaceWith(Slot(0), cells[0]);
    // The magic is created through the manager and not by an item, so cells[1] has no preview. The
    // two checks below therefore cover separate reasons for leaving a cell out.
    ASSERT_NE(manager->CreateMagic(GameEntity::TeamType::Player, World(cells[1]), "mg_mine"), nullptr);
    const std::vector<Point> targets = page->ItemTargetPoints(*Slot(0)->Info);
    EXPECT_FALSE(targets.empty());
    EXPECT_EQ(std::count(targets.begin(), targets.end(), cells[0]), 0) << "a cell with a preview";
    EXPECT_EQ(std::count(targets.begin(), targets.end(), cells[1]), 0) << "a cell with a magic";
    const std::vector<Point> openings = page->ItemTargetPoints(*Slot(1)->Info);
    // The opening item is offered the stage's wall cells, where the wall item is offered free
    // ground.
    EXPECT_EQ(openings.size(), Stage()->WallPointSet.size());

    // A wall item on a landing tile takes it; a wall-opening one does not.
    const Point tile = LandingTile();
    // The previews are built by hand and put straight into the page's list, so only IsLandingPoint
    // is under test and not the placement rules. Both use the same tile and differ only in the
    // item's info.
    GamePage::ItemPreview wall{tile, *Slot(0)->Info, {tile}, {}};
    GamePage::ItemPreview opening{tile, *Slot(1)->Info, {tile}, {}};
    page->itemPreviewMap = {wall};
    EXPECT_FALSE(page->IsLandingPoint(tile));
    page->itemPreviewMap = {opening};
    EXPECT_TRUE(page->IsLandingPoint(tile));
}

// The bundled battle scene makes every marker the page shows: the landing points before landing, the
// item cells, the two flashes and the skill rectangle with its cancel sign.
TEST_F(ItemBattleTest, TheBundledSceneMakesTheLandingItemAndSkillMarkers) {
    ASSERT_TRUE(Start()) << Printed();
    auto* effector = dynamic_cast<GameEffector*>(manager->Effector());
    ASSERT_NE(effector, nullptr);
    page->RefreshItemTargetPoints();
    EXPECT_GT(effector->ShownLandingPoints(), 0);
    // Nothing has been placed yet, so no landing point is taken and the shown markers match the
    // stage's full set.
    EXPECT_EQ(effector->ShownLandingPoints(), static_cast<int>(Stage()->LandingPointSet.size()));
    EXPECT_TRUE(effector->fxInvalidMarkPrefab && effector->fxNotBuildablePrefab);
    EXPECT_TRUE(effector->fxItemTargetPrefab && effector->fxItemValidPrefab && effector->fxItemInvalidPrefab);
    EXPECT_TRUE(effector->fxLandingPointPrefab && effector->fxLandingMissionPointPrefab);
    ASSERT_NE(effector->skillIndicator.Get(), nullptr);
    ASSERT_NE(effector->skillIndicatorInvalid.Get(), nullptr);
    ASSERT_NE(effector->cancelUX.Get(), nullptr);
    // With the last argument false the invalid rectangle appears in place of the normal one, and
    // the cancel sign comes with it.
    effector->ShowSkillIndicator({3.0f, 3.0f, 0.0f}, 3, 2, false);
    EXPECT_TRUE(effector->skillIndicatorInvalid->GetGameObject().ActiveSelf());
    EXPECT_FALSE(effector->skillIndicator->GetGameObject().ActiveSelf());
    EXPECT_TRUE(effector->cancelUX->GetGameObject().ActiveSelf());
    effector->HideSkillIndicator();
    EXPECT_FALSE(effector->cancelUX->GetGameObject().ActiveSelf());
}

// At landing every preview turns real and drops in turn, 0.25 s of battle time apart for four, in an
// order the seed repeats; the opening square kills the neutral buildings on its cells and nothing else.
TEST_F(ItemBattleTest, PreviewsDropAtLandingInASeededOrder) {
    HeadlessOptions options;
    options.seed = 7;
    std::vector<Point> firstOrder;
    for (int run = 0; run < 2; ++run) {
        // The second run needs a battle built from nothing, or the two orders would not come from
        // equal starts. The battle goes before its session, and the journal is emptied for the new
        // run.
        if (run == 1) {
            battle.reset();
            session.reset();
            journal.clear();
        }
        ASSERT_TRUE(Start({"it_barricade", "it_orbital_strike", "it_mine"}, {}, options)) << Printed();
        const Point square = WallSquareAnchor();
        ASSERT_NE(square, Point::max);
        std::vector<Point> cells;
        // Many cells are requested because those inside the opening square are skipped. With the
        // square at (4, 6), a cell at (6, 8) is passed over and one at (7, 8) is kept.
        for (const Point& point : FreeCells(40)) {
            const bool inSquare = point.x >= square.x && point.x < square.x + 3 && point.y >= square.y && point.y < square.y + 3;
            if (!inSquare && cells.size() < 2) cells.push_back(point);
        }
        ASSERT_EQ(cells.size(), 2u);
        // A wall of the player's inside the square, on a cell other than its anchor.
        Point inside = Point::max;
        // The break leaves only the inner loop; the outer condition then ends the search once a
        // cell has been found.
        for (int i = 0; i < 3 && inside == Point::max; ++i) {
            for (int j = 0; j < 3; ++j) {
                const Point cell = square + Point(i, j);
                // The square's own corner is excluded because the opening item takes that anchor,
                // and an anchor holds one preview.
                if (cell != square && IsFree(cell)) {
                    inside = cell;
                    break;
                }
            }
        }
        Items()->OnClickItem(Slot(1));
        ReleaseAt({float(square.x) + 1.0f, float(square.y) + 1.0f, 0.0f});
        PlaceWith(Slot(0), cells[0]);
        PlaceWith(Slot(2), cells[1]);
        if (inside != Point::max) PlaceWith(Slot(0), inside);
        // The wall inside the square is optional, as its other cells may all be occupied; without
        // it there are three previews.
        ASSERT_EQ(page->itemPreviewMap.size(), inside != Point::max ? 4u : 3u);
        // The buildings are collected before landing, since afterwards they could no longer be
        // found on their cells. References are kept because the objects may be destroyed
        // meanwhile.
        std::vector<platform::Ref<GameBuilding>> neutrals;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                GameBuilding* building = manager->FindBuilding(square + Point(i, j), false);
                if (building != nullptr && building->NeutralBuildingType() != MasterNeutralBuildingType::None) {
                    neutrals.emplace_back(building);
                }
            }
        }
        ASSERT_FALSE(neutrals.empty());

        Items()->OnClickLandingButton();
        ASSERT_EQ(page->Command(), CommandType::Land);
        ASSERT_TRUE(LandByTap()) << Printed();
        const std::vector<GamePage::ItemCreation>& made = page->ItemCreations();
        ASSERT_EQ(made.size(), page->itemPreviewMap.size());
        std::vector<Point> order;
        for (const GamePage::ItemCreation& creation : made) order.push_back(creation.preview.point);
        if (run == 0) {
            firstOrder = order;
        } else {
            EXPECT_EQ(order, firstOrder) << "the same seed drops in the same order";
        }
        // At 60 frames a second this is five seconds, ample for four drops a quarter second apart
        // to finish.
        for (int frame = 0; frame < 300; ++frame) Frame();
        for (const auto& neutral : neutrals) {
            const GameBuilding* building = neutral.Get();
            // A building counts as gone in three ways: its object is destroyed, it is no longer
            // valid, or it is marked dead.
            EXPECT_TRUE(building == nullptr || !building->IsValid || building->IsDead) << "a neutral building on the square";
        }
        for (const GamePage::ItemCreation& creation : made) {
            // A creation may have no entity by now, so only existing ones are checked. These
            // include the player's wall inside the square, which must survive the opening.
            if (creation.entity.Get() == nullptr) continue;
            EXPECT_TRUE(creation.entity->IsValid) << creation.preview.info.id;
            EXPECT_EQ(creation.entity->ActorType, GameActorType::Item);
            EXPECT_EQ(creation.entity->ActorId, creation.preview.info.id);
        }
    }
}

// Ground items become the player's magics configured from the item's numbers.
TEST_F(ItemBattleTest, GroundItemsBecomeMagicsWithTheirItemsNumbers) {
    ASSERT_TRUE(Start({"it_emp_charge", "it_stasis_field", "it_ion_charge"}, {"it_mine"})) << Printed();
    const std::vector<Point> cells = FreeCells(4);
    ASSERT_EQ(cells.size(), 4u);
    // Three of the items come from the deck and the mine from the extra slot, so all four can be
    // placed in one battle.
    Items()->OnConfirmExtraItem("it_mine", extraGuids["it_mine"]);
    PlaceWith(Slot(0), cells[0]);
    PlaceWith(Slot(1), cells[1]);
    PlaceWith(Slot(2), cells[2]);
    PlaceWith(Items()->ExtraComponent(), cells[3]);
    ASSERT_EQ(page->itemPreviewMap.size(), 4u);
    Items()->OnClickLandingButton();
    ASSERT_TRUE(LandByTap()) << Printed();
    std::map<std::string, const GameEntity*> made;
    for (const GamePage::ItemCreation& creation : page->ItemCreations()) {
        // Keyed by item id, which works because each item is placed once here. No frames run
        // between this and the checks, so plain pointers are enough.
        made[creation.preview.info.id] = creation.entity.Get();
    }
    // An id without a creation gives a null entry, the cast of null stays null, and the assertion
    // below stops the test before anything is read through it. The same holds for the three casts
    // that follow.
    const auto* stun = dynamic_cast<const StunMineMagic*>(made["it_emp_charge"]);
    ASSERT_NE(stun, nullptr);
    // The expected numbers are written out and not read from the item's info, so a change to these
    // items in the master data must be repeated here.
    EXPECT_EQ(stun->shieldDmg, 80);
    EXPECT_FLOAT_EQ(stun->stun, 3.0f);
    EXPECT_FLOAT_EQ(stun->reuseTime, 10.0f);
    EXPECT_EQ(stun->defDown, 5);
    EXPECT_FLOAT_EQ(stun->defDownTime, 5.0f);
    const auto* slow = dynamic_cast<const DebuffMoveMagic*>(made["it_stasis_field"]);
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->value, 40);
    EXPECT_FLOAT_EQ(slow->effectDuration, 3.0f);
    const auto* area = dynamic_cast<const AreaDamageMagic*>(made["it_ion_charge"]);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->dmg, 60);
    const auto* mine = dynamic_cast<const MineMagic*>(made["it_mine"]);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->att, 150);
    EXPECT_EQ(mine->pen, 999);
    EXPECT_FLOAT_EQ(mine->noRecover, 3.0f);
    for (const auto& [id, entity] : made) EXPECT_EQ(entity->ActorId, id);
}

// A preview whose building or magic cannot be made is logged and left out at landing; the others drop.
TEST_F(ItemBattleTest, ACreationWithoutItsTemplateIsLeftOut) {
    ASSERT_TRUE(Start({"it_barricade", "", "it_mine"})) << Printed();
    const std::vector<Point> cells = FreeCells(3);
    ASSERT_EQ(cells.size(), 3u);
    PlaceWith(Slot(0), cells[0]);
    // Copies a real item's info and changes only the id of what it creates. The slot's own info
    // stays intact, so the proper wall at cells[0] is unaffected.
    GamePlayerItemInfo noWall = *Slot(0)->Info;
    noWall.functionData.id = "bd_no_such_wall";
    GamePlayerItemInfo noMine = *Slot(2)->Info;
    noMine.functionData.id = "mg_no_such_mine";
    // The two altered previews go directly into the list, with no look object, since no slot holds
    // such an item.
    page->itemPreviewMap.push_back({cells[1], noWall, {cells[1]}, {}});
    page->itemPreviewMap.push_back({cells[2], noMine, {cells[2]}, {}});
    Items()->OnClickLandingButton();
    ASSERT_TRUE(LandByTap()) << Printed();
    ASSERT_EQ(page->ItemCreations().size(), 1u);
    // Checking the point as well as the count shows that the surviving creation is the proper wall
    // and not one of the altered ones.
    EXPECT_EQ(page->ItemCreations().front().preview.point, cells[0]);
}

TEST_F(ItemBattleTest, FourDropsFallAQuarterSecondApart) {
    ASSERT_TRUE(Start({"it_barricade", "", "it_mine"})) << Printed();
    const std::vector<Point> cells = FreeCells(4);
    ASSERT_EQ(cells.size(), 4u);
    PlaceWith(Slot(0), cells[0]);
    PlaceWith(Slot(0), cells[1]);
    PlaceWith(Slot(2), cells[2]);
    PlaceWith(Slot(2), cells[3]);
    ASSERT_EQ(page->itemPreviewMap.size(), 4u);
    Items()->OnClickLandingButton();
    // Landing is tapped out by hand here, so the loop below can stop at the first frame with
    // creations and the timing starts from there.
    Tap(LandingTile());
    Frames(30);
    Tap(LandingTile());
    for (int frame = 0; frame < 120 && page->ItemCreations().empty(); ++frame) Frame();
    const std::vector<GamePage::ItemCreation>& made = page->ItemCreations();
    ASSERT_EQ(made.size(), 4u);
    // An entity is switched on when its drop box picks it up.
    std::vector<float> shown(made.size(), -1.0f);
    // Time counts from the frame the creations were first seen. An entry in shown stays at -1
    // until its entity is active, and only the first such moment is kept.
    float time = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        for (size_t i = 0; i < made.size(); ++i) {
            const GameEntity* entity = made[i].entity.Get();
            if (shown[i] < 0.0f && entity != nullptr && entity->GetGameObject().ActiveSelf()) shown[i] = time;
        }
        Frame();
        time += 1.0f / 60.0f;
    }
    for (size_t i = 1; i < shown.size(); ++i) {
        ASSERT_GE(shown[i], 0.0f) << i;
        // A quarter second is 15 frames. Sampling once a frame can shift each reading, so one and
        // a half frames (0.025 s) are allowed. If the first entity had never appeared, its -1
        // would make the first gap more than a second and fail here.
        EXPECT_NEAR(shown[i] - shown[i - 1], 0.25f, 1.5f / 60.0f) << i;
    }
}

TEST_F(ItemBattleTest, SelectNextItemSkipsEmptySlotsAndTheGivenOne) {
    ASSERT_TRUE(Start({"it_barricade", "", "it_mine"})) << Printed();
    Items()->OnClickItem(Slot(0));
    ASSERT_EQ(page->SelectedItem.Get(), Slot(0));
    // Slot 1 is empty, so the choice moves from slot 0 to slot 2; from slot 2 it comes back round
    // to slot 0.
    Items()->SelectNextItem(Slot(0));
    EXPECT_EQ(page->SelectedItem.Get(), Slot(2));
    Items()->SelectNextItem(Slot(2));
    EXPECT_EQ(page->SelectedItem.Get(), Slot(0));
}

TEST_F(ItemBattleTest, SelectNextItemWithOneItemChoosesNothingNew) {
    ASSERT_TRUE(Start({"it_barricade", "", ""})) << Printed();
    Items()->OnClickItem(Slot(0));
    Items()->SelectNextItem(Slot(0));
    EXPECT_EQ(page->SelectedItem.Get(), Slot(0));
    // The neighbouring empty slot must not become selected just because there is no other item to
    // move to.
    EXPECT_FALSE(Slot(1)->IsSelected());
}

// The extra slot: the picker's choice fills it and is chosen at once; at landing an item placed at least
// once leaves the inventory, one never placed stays, and a restart before landing drops its placements.
TEST_F(ItemBattleTest, TheExtraSlotsItemIsSpentOnlyWhenPlaced) {
    ASSERT_TRUE(Start({"it_barricade", "", ""}, {"it_mine", "it_terraformer"})) << Printed();
    std::string asked;
    // This opener answers at once in place of showing a picker, so the extra slot is already
    // filled when OnClickItem returns.
    GameItemPanel::SetExtraPickerOpener([this, &asked](auto answer) {
        asked = "opened";
        answer("it_mine", extraGuids["it_mine"]);
    });
    GameItemComponent* extra = Items()->ExtraComponent();
    Items()->OnClickItem(extra);
    EXPECT_EQ(asked, "opened");
    ASSERT_TRUE(extra->IsValid());
    EXPECT_EQ(page->SelectedItem.Get(), extra);
    // The extra item has no place in the deck, which its slot index of -1 shows.
    EXPECT_EQ(extra->Info->slotIndex, -1);
    // A guid that does not name the item fills nothing.
    Items()->OnConfirmExtraItem("it_mine", "no-such-guid");
    EXPECT_EQ(extra->Info->guid, extraGuids["it_mine"]);

    const std::vector<Point> cells = FreeCells(2);
    ASSERT_EQ(cells.size(), 2u);
    PlaceWith(extra, cells[0]);
    PlaceWith(Slot(0), cells[1]);
    ASSERT_EQ(page->itemPreviewMap.size(), 2u);

    // A restart before landing keeps the deck item's placement and drops the extra one's.
    manager->Restart(GameManager::LastGameSetting);
    // Waits up to 600 frames, ten seconds, until the page is back at the landing command with the
    // manager active and not paused. Touches sent earlier could meet a battle that is still
    // restarting.
    for (int frame = 0; frame < 600 && !(page->Command() == CommandType::Land && manager->IsActivate && !manager->IsPaused);
         ++frame) {
        Frame();
    }
    Frames(30);
    ASSERT_EQ(page->itemPreviewMap.size(), 1u);
    EXPECT_EQ(page->itemPreviewMap.front().info.id, "it_barricade");
    // The kept placement also keeps its use spent, so the wall slot is one below its master count
    // after the restart.
    EXPECT_EQ(Slot(0)->Count(), Slot(0)->Info->master.Count() - 1);
    EXPECT_FALSE(Items()->ExtraComponent()->IsValid());

    // Placed this time: the extra item is spent at landing; the other inventory item stays.
    Items()->OnClickItem(Items()->ExtraComponent());
    PlaceWith(Items()->ExtraComponent(), cells[0]);
    Items()->OnClickLandingButton();
    ASSERT_TRUE(LandByTap()) << Printed();
    const UserData* data = UserData::Data();
    // Looking up a guid the player no longer owns gives an info with an empty id, which is how the
    // spent item shows.
    EXPECT_TRUE(data->GetItemInfo(extraGuids["it_mine"]).id.empty());
    EXPECT_EQ(data->GetItemInfo(extraGuids["it_terraformer"]).id, "it_terraformer");
}

TEST_F(ItemBattleTest, AnExtraItemNeverPlacedStaysWithThePlayer) {
    ASSERT_TRUE(Start({"it_barricade", "", ""}, {"it_mine"})) << Printed();
    // The item is chosen for the slot but no touch follows, so landing has no placement of it to
    // charge for.
    Items()->OnConfirmExtraItem("it_mine", extraGuids["it_mine"]);
    ASSERT_TRUE(Items()->ExtraComponent()->IsValid());
    Items()->OnClickLandingButton();
    ASSERT_TRUE(LandByTap()) << Printed();
    EXPECT_EQ(UserData::Data()->GetItemInfo(extraGuids["it_mine"]).id, "it_mine");
    EXPECT_FALSE(Items()->IsShown()) << "the panel hides when the landing starts";
}

// A landmark stage offers the landmark button with none of three set, and no landing by a point.
TEST_F(ItemBattleTest, ALandmarkStageStartsAtNoneOfThreeLandmarks) {
    HeadlessOptions options;
    options.planet = "n02";
    options.stage = 4;
    ASSERT_TRUE(Start({"it_barricade", "", ""}, {}, options)) << Printed();
    ASSERT_TRUE(MasterData::IsLandmarkStage(manager->StageType));
    GameItemPanel* items = Items();
    ASSERT_NE(items->landmarkButton.Get(), nullptr);
    EXPECT_TRUE(items->landmarkButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(items->textLandmark->GetText(), "0/3");
    // The landing button is off, so this stage does not begin with choosing a landing point. The
    // set-up toggle is off as well, unlike on the stage with a named landmark below.
    EXPECT_FALSE(items->landingButton->IsOn());
    EXPECT_FALSE(items->toggleSetUp->IsOn());
}

// No bundled stage names a landmark, so the bundled master data is taken with n02's landmark stage naming
// the bundled one; the lander then is the landmark's own skin wherever the battle shows it.
class NamedLandmarkBattleTest : public ItemBattleTest {
protected:
    // The base fixture is set up first, then the edited master data replaces what it loaded. This
    // has to happen before Start(), because the battle takes its stage from the master data.
    void SetUp() override {
        ItemBattleTest::SetUp();
        std::ifstream file(MASTER_CONTENT_JSON);
        std::stringstream text;
        text << file.rdbuf();
        // With exceptions turned off, unreadable text gives a discarded value instead of a throw,
        // and the is_object check reports it together with the path.
        auto master = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(master.is_object()) << MASTER_CONTENT_JSON;
        int named = 0;
        for (auto& stage : master["Stage"]) {
            if (stage.value("PlanetId", "") == "n02" && stage.value("StageNumber", 0) == 4 &&
                !stage.value("IsSpecial", false)) {
                stage["Landmark"] = "landmark_a";
                ++named;
            }
        }
        // Exactly one stage must match. Zero would leave the test without a named landmark, and
        // two would mean the filter no longer picks out a single stage.
        ASSERT_EQ(named, 1);
        MasterFixture::Load(master.dump());
        // Skins cached under the earlier master data would hide the edit, so they are dropped and
        // looked up afresh.
        PlayerSkinDataAsset::ClearCache();
    }
    // The battle ends while the edited data is still loaded. Then the cached skins are dropped and
    // the bundled data is put back, so tests that follow in the same process do not see the named
    // landmark.
    void TearDown() override {
        ItemBattleTest::TearDown();
        PlayerSkinDataAsset::ClearCache();
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    }
};

TEST_F(NamedLandmarkBattleTest, TheLanderIsTheNamedLandmarksSkin) {
    HeadlessOptions options;
    options.planet = "n02";
    options.stage = 4;
    ASSERT_TRUE(Start({"it_barricade", "", ""}, {}, options)) << Printed();
    // Confirms that the edited stage reached the battle; without it the skin checks below would
    // fail for an unclear reason.
    ASSERT_EQ(manager->MasterStage.Landmark().value_or(""), "landmark_a");
    GameItemPanel* items = Items();
    EXPECT_TRUE(items->toggleSetUp->IsOn());
    ASSERT_NE(items->imagePlayer.Get(), nullptr);
    ASSERT_NE(items->imagePlayer->GetSprite(), nullptr);
    // The skin id is the landmark's id with "ps_" in front, and the sprite name ends in it:
    // landmark_a gives lander_ps_landmark_a. The resource panel's icon and the target indicator
    // below must agree on the same id.
    EXPECT_EQ(items->imagePlayer->GetSprite()->Name(), "Sprite/Ingame/PhasePanels/lander_ps_landmark_a");
    EXPECT_EQ(items->textLandmark->GetText(), "0/3");

    auto* resources = dynamic_cast<GameResourcePanel*>(page->resourcePanel.Get());
    ASSERT_NE(resources, nullptr);
    ASSERT_NE(resources->HpIcon(), nullptr);
    const auto* icon = resources->HpIcon()->GetComponent<platform::Image>();
    ASSERT_TRUE(icon != nullptr && icon->GetSprite() != nullptr);
    EXPECT_EQ(icon->GetSprite()->Name(), "Sprite/Ingame/Resource/hp_icon_ps_landmark_a");
    EXPECT_EQ(GameTargetIndicator::PlayerIconSkinId(*manager), "ps_landmark_a");
}

}  // namespace
