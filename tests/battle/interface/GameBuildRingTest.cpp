#include "PageFixture.h"

#include <cmath>
#include <optional>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GameBuildPanel.h"
#include "battle/interface/GameControlPanel.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/ui/GraphicRaycast.h"
#include "platform/ui/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventHandlers.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// A named slot: a literal 0 would also read as an id.
constexpr int kFirstSlot = 0;

using Command = GamePage::CommandType;

bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle && toggle->IsOn(); }

bool Pressable(GameBuildComponent& button) {
    const platform::Selectable* control = button.Selectable();
    return control != nullptr && control->Interactable();
}

std::string PriceText(const GameBuildComponent& button) { return button.textPrice->GetText(); }
std::string CountText(const GameBuildComponent& button) { return button.textCount->GetText(); }

// Keeps what the ring asked to show and the close of the popup.
class RecordingInfoPopups final : public IGameInfoPopups {
public:
    struct Shown {
        std::string id;
        int level = 0;
        std::function<void()> onClosed;
    };
    static inline std::vector<Shown> shown;
    void OpenBuildingInformation(const IGameStatusProvider* , const UserDataRecords::BuildingInfo& building, int level,
                                 std::function<void()> onClosed) override {
        shown.push_back({building.id, level, std::move(onClosed)});
    }
    void OpenItemInformation(const IGameStatusProvider* , const UserDataRecords::ItemInfo&, std::function<void()>) override {}
    void OpenSkillInformation(const IGameStatusProvider* , const UserDataRecords::SkillInfo&, std::function<void()>) override {}
    void OpenFusionRecipe(const IGameStatusProvider* , const std::string&, std::function<void()>) override {}
    void OpenMonsterCave(const std::string&, const std::vector<MonsterElement>&, std::function<void()>) override {}
};

class GameBuildRingTest : public PageBattleTest {
protected:
    GameBuildPanel* Panel() const { return dynamic_cast<GameBuildPanel*>(manager->UIManager()->buildPanel.Get()); }
    GamePlayer* Player() const { return page->Player(); }
    GameBuildComponent& Button(int index) const { return *Panel()->buildButtons.at(index).Get(); }
    // A screen point (in 4-pixel steps) where the object is the top-most graphic; none when it is nowhere.
    static std::optional<platform::Vector2> ScreenPointOn(const platform::GameObject& object) {
        std::vector<platform::Graphic*> hits;
        for (int y = 0; y < 720; y += 4) {
            for (int x = 0; x < 1280; x += 4) {
                const platform::Vector2 point{float(x), float(y)};
                platform::GraphicRaycast::RaycastAll(point, hits);
                if (!hits.empty() && &hits.front()->GetGameObject() == &object) return point;
            }
        }
        return std::nullopt;
    }
    // An empty buildable tile a few cells from the landing tile.
    OrvAsset::Point FreeTile() const {
        const OrvAsset::Point land = LandingTile();
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = 3; dx <= 8; ++dx) {
                const OrvAsset::Point point{land.x + dx, land.y + dy};
                if (manager->CanBuildAt(point) && !manager->IsBuildBlocked(point) &&
                    manager->FindBuilding(point, false) == nullptr) {
                    return point;
                }
            }
        }
        return OrvAsset::Point::max;
    }
    // A building of deck slot 0 standing complete at a free tile.
    GameBuilding* StandingBuilding() {
        const OrvAsset::Point point = FreeTile();
        if (point == OrvAsset::Point::max) return nullptr;
        Player()->Resource = 100000.0f;
        int price = 0;
        GameBuilding* building = Player()->Build(0, point, price);
        if (building == nullptr) return nullptr;
        building->IsBluePrint = false;
        building->IsBuilding = false;
        return building;
    }
};

} // namespace

// The looks of a button filled from a record: an empty slot, a build, a higher level as it stands (its
// maximum) and an upgrade; only a building or an upgrade can be pressed, and an empty slot shows no preview.
TEST_F(GameBuildRingTest, ARecordsLooks) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap());
    GamePlayer* player = Player();
    const GamePlayerBuildingInfo first = player->GetBuildingInfo(kFirstSlot, 1);
    const GamePlayerBuildingInfo second = player->GetBuildingInfo(kFirstSlot, 2);
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_FALSE(second.IsEmpty());
    struct Case {
        const char* name;
        GamePlayerBuildingInfo info, prev;
        bool empty, price, build, upgrade, max, pressable;
    };
    const Case cases[] = {
        {"empty slot", {}, {}, true, false, false, false, false, false},
        {"build", first, {}, false, true, false, false, false, true},
        {"level 2 as it stands", second, {}, false, false, false, false, true, true},
        {"upgrade", second, first, false, true, true, true, false, true},
    };
    GameBuildComponent& button = Button(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.Set(page, c.info, c.prev, 11);
        EXPECT_EQ(On(button.toggleEmpty), c.empty);
        EXPECT_EQ(On(button.togglePrice), c.price);
        EXPECT_EQ(On(button.toggleBuild), c.build);
        EXPECT_EQ(On(button.toggleUpgrade), c.upgrade);
        EXPECT_EQ(On(button.toggleMax), c.max);
        EXPECT_EQ(Pressable(button), c.pressable);
        EXPECT_EQ(button.Enabled(), c.pressable);
    }
    EXPECT_EQ(PriceText(button), std::to_string(player->GetUpgradePrice(second, first)));

    // Under construction the upgrade waits; the fill follows the ratio.
    button.SetBuildInfo(0.4f);
    EXPECT_TRUE(On(button.toggleBuild));
    EXPECT_FALSE(On(button.toggleUpgrade));
    EXPECT_FLOAT_EQ(button.imageBuildRatio->FillAmount(), 0.4f);
    button.SetBuildInfo(1.0f);
    EXPECT_FALSE(On(button.toggleBuild));
    EXPECT_TRUE(On(button.toggleUpgrade));

    button.Set(page, {}, {}, 11);
    platform::PointerEventData press;
    button.OnPointerDown(press);
    EXPECT_FALSE(button.IsIndicating());
    EXPECT_EQ(page->buildingPreview.Get(), nullptr);
}

// A button filled from a selected building with no further level: without a recipe its maximum; with a
// recipe not makeable now the fusion look without a price; with one makeable the fusion price, pressable.
// A building that is gone gives the empty look.
TEST_F(GameBuildRingTest, ASelectedBuildingsLooks) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap());
    GamePlayer* player = Player();
    GameBuilding* building = StandingBuilding();
    ASSERT_NE(building, nullptr);
    GameBuilding* partner = StandingBuilding();
    ASSERT_NE(partner, nullptr);
    partner->Level = 3;
    partner->idTag = "partner_tag";

    std::vector<GamePlayerBuildingInfo> records;
    for (int level = 1; level <= 3; ++level) records.push_back(player->GetBuildingInfo(kFirstSlot, level));
    ASSERT_FALSE(records[2].IsEmpty());
    struct Case {
        const char* name;
        std::vector<std::string> fusionList;
        bool max, exist, able, price, pressable;
    };
    const Case cases[] = {
        {"no recipe", {}, true, false, false, false, false},
        {"recipe not makeable", {"nobody_here"}, false, true, false, false, false},
        {"recipe makeable", {"partner_tag"}, false, true, true, true, true},
    };
    GameBuildComponent& button = Button(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records[2].fusionList = c.fusionList;
        player->SetBuildingInfo(records, 0);
        button.Set(page, building);
        EXPECT_EQ(On(button.toggleMax), c.max);
        EXPECT_EQ(button.IsFusionExist(), c.exist);
        EXPECT_EQ(button.IsFusionAble(), c.able);
        EXPECT_EQ(On(button.togglePrice), c.price);
        EXPECT_EQ(Pressable(button), c.pressable);
        EXPECT_FALSE(button.Enabled());
        EXPECT_FALSE(On(button.toggleEmpty));
    }
    EXPECT_EQ(PriceText(button), std::to_string(player->GetFusionPrice()));

    button.Set(page, nullptr);
    EXPECT_TRUE(On(button.toggleEmpty));
    EXPECT_FALSE(On(button.toggleMax));
    EXPECT_FALSE(Pressable(button));
}

// Refresh writes a number only when it changes: -1 leaves the price, a count of 0 hides the badge but keeps
// its last text; activation re-tints. A second price alert restarts from the alert colour.
TEST_F(GameBuildRingTest, RefreshAndAlerts) {
    ASSERT_TRUE(StartBattle()) << Printed();
    GamePlayer* player = Player();
    GameBuildComponent& button = Button(0);
    button.Set(page, player->GetBuildingInfo(kFirstSlot, 1), {}, 0);
    const std::string setPrice = PriceText(button);

    button.Refresh(true, -1, 2);
    EXPECT_EQ(PriceText(button), setPrice);
    EXPECT_TRUE(On(button.toggleCount));
    EXPECT_EQ(CountText(button), "x2");
    button.Refresh(true, 75, 0);
    EXPECT_EQ(PriceText(button), "75");
    EXPECT_FALSE(On(button.toggleCount));
    EXPECT_EQ(CountText(button), "x2");
    // A steady frame writes nothing: a text changed behind the button's back stays as it is.
    button.textPrice->SetText("kept");
    button.Refresh(true, 75, 0);
    EXPECT_EQ(PriceText(button), "kept");

    // A refill is what the next frame compares with: the price from before it is written again.
    button.Set(page, player->GetBuildingInfo(kFirstSlot, 1), {}, 0);
    ASSERT_NE(PriceText(button), "75");
    button.Refresh(true, 75, 0);
    EXPECT_EQ(PriceText(button), "75");

    button.Refresh(false, 75, 0);
    EXPECT_EQ(button.image->GetColor(), button.dimmedColor);
    button.Refresh(true, 75, 0);
    EXPECT_EQ(button.image->GetColor(), platform::Color::White());

    const platform::Color normal = button.textPrice->GetColor();
    button.PlayPriceAlert();
    Frames(20);
    const float midway = button.textPrice->GetColor().g;
    EXPECT_GT(midway, 0.2f);
    button.PlayPriceAlert();
    Frame();
    EXPECT_LT(button.textPrice->GetColor().g, midway);
    Frames(60);
    EXPECT_EQ(button.textPrice->GetColor(), normal);
}

// A player's tap on an empty tile opens the ring there; a tap on its first button builds on that tile and
// the ring closes.
TEST_F(GameBuildRingTest, ATapOnAnEmptyTileOpensTheRingAndItsButtonBuilds) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap());
    page->SetCommand(Command::BuildOrSignal);
    Frames(5);
    GameBuildPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const OrvAsset::Point tile = FreeTile();
    ASSERT_NE(tile, OrvAsset::Point::max);
    Player()->Resource = 10000.0f;

    Tap(tile);
    Frames(30);
    ASSERT_TRUE(page->IsSelected);
    EXPECT_EQ(panel->selectedPoint, tile);
    ASSERT_TRUE(panel->controlPanel->IsShown());
    EXPECT_FALSE(panel->IsTransitioning());

    // Where the player sees the first button: the top-most graphic there is its own.
    const std::optional<platform::Vector2> at = ScreenPointOn(Button(0).GetGameObject());
    ASSERT_TRUE(at.has_value());
    EXPECT_LT(std::abs(at->y - ScreenOf(tile).y) + std::abs(at->x - ScreenOf(tile).x), 260.0f);
    platform::Input::SetMousePosition(*at);
    platform::Input::SetMouseButton(0, true);
    Frame();
    platform::Input::SetMouseButton(0, false);
    Frame();
    Frames(30);
    GameBuilding* built = manager->FindBuilding(tile, false);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Id, Player()->GetBuildingInfo(kFirstSlot, 1).id);
    EXPECT_FALSE(page->IsSelected);
    EXPECT_FALSE(panel->controlPanel->IsShown());
}

// With too little resource the button is dimmed and a tap flashes its price; on a blocked tile nothing
// happens at all. The same point again keeps the ring still; another point opens it again.
TEST_F(GameBuildRingTest, RefusalsAndTheSamePoint) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap());
    page->SetCommand(Command::BuildOrSignal);
    Frames(5);
    GameBuildPanel* panel = Panel();
    const OrvAsset::Point tile = FreeTile();
    ASSERT_NE(tile, OrvAsset::Point::max);
    Tap(tile);
    Frames(30);
    ASSERT_TRUE(panel->controlPanel->IsShown());
    GameBuildComponent& button = Button(0);
    const platform::Color normal = button.textPrice->GetColor();

    Player()->Resource = 0.0f;
    Frame();
    EXPECT_FALSE(button.IsActivated());
    panel->OnClickBuild(&button);
    Frame();
    EXPECT_NE(button.textPrice->GetColor(), normal);
    EXPECT_EQ(manager->FindBuilding(tile, false), nullptr);
    EXPECT_TRUE(page->IsSelected);
    Frames(60);

    Player()->Resource = 10000.0f;
    manager->SetBuildBlocked(tile);
    Frame();
    panel->OnClickBuild(&button);
    Frame();
    EXPECT_EQ(button.textPrice->GetColor(), normal);
    EXPECT_EQ(manager->FindBuilding(tile, false), nullptr);
    EXPECT_GE(Player()->Resource, 10000.0f);
    EXPECT_TRUE(page->IsSelected);
    manager->ClearBuildBlocked(tile);

    struct Case {
        const char* name;
        OrvAsset::Point point;
        bool animates;
    };
    const Case cases[] = {{"same point", tile, false}, {"another point", {tile.x, tile.y + 1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->SelectedPoint = c.point;
        Frame();
        EXPECT_EQ(panel->IsTransitioning(), c.animates);
        EXPECT_EQ(panel->selectedPoint, c.point);
        Frames(30);
    }
}

// The information gesture pauses the battle and opens the card of the button's building at its level; while
// paused, or on an empty slot, it does nothing; closing the card resumes the battle.
TEST_F(GameBuildRingTest, TheInformationGestureOpensTheCardPaused) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap());
    RecordingInfoPopups::shown.clear();
    GameInfoPopups::Set(std::make_unique<RecordingInfoPopups>());
    GameBuildPanel* panel = Panel();

    panel->OnClickInfo(&Button(11));
    EXPECT_TRUE(RecordingInfoPopups::shown.empty());
    Button(0).OnRightClickButton();
    ASSERT_EQ(RecordingInfoPopups::shown.size(), 1u);
    EXPECT_EQ(RecordingInfoPopups::shown[0].id, Player()->GetBuildingInfo(kFirstSlot, 1).id);
    EXPECT_EQ(RecordingInfoPopups::shown[0].level, 1);
    EXPECT_TRUE(manager->IsPaused);
    panel->OnClickInfo(&Button(0));
    EXPECT_EQ(RecordingInfoPopups::shown.size(), 1u);
    RecordingInfoPopups::shown[0].onClosed();
    EXPECT_FALSE(manager->IsPaused);
    GameInfoPopups::Reset();
}
