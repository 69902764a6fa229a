/*
 * Draws small hand-built stages on the minimap and compares both the tile type of each cell and
 * the images made from them. Set first classifies the tilemaps, then writes the stage's locations
 * over that terrain, and finally sizes the map and takes one image per cell from a pool. The
 * fixture supplies the map, a stage with three tilemaps and helpers for tiles and locations; a
 * test fills these, calls Set and reads the result. The later tests call Set repeatedly on one
 * map, so leftovers from an earlier drawing would show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixture.h"
#include "battle/stage/GameStage.h"
#include "lobby/widgets/StageMinimap.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/RectTransform.h"

namespace widgettest {
namespace {

using Type = StageMinimap::TileType;
using Location = IGameStage::LocationType;
using Point = OrvAsset::Point;

class StageMinimapTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        platform::GameObject* object = Object("Minimap");
        object->AddComponent<platform::RectTransform>();
        map = object->AddComponent<StageMinimap>();
        // A gap is the size of one cell, and the border is added once to the total size. Different
        // border values for width and height would expose swapped axes.
        map->gap = {10.0f, 10.0f};
        map->border = {4.0f, 6.0f};
        // The map makes its cells through this function. The rect transform is needed because
        // position and size are read from it.
        map->image = OrvAsset::ObjectTemplate<platform::Image>([](platform::Transform* parent) {
            platform::GameObject* cell = platform::GameObject::Create("Cell", parent);
            cell->AddComponent<platform::RectTransform>();
            return cell->AddComponent<platform::Image>();
        });
        // Type 0 is skipped and gets no sprite. The others are named after their type, which makes
        // each sprite distinct.
        for (int i = 1; i < StageMinimap::TILE_TYPE_COUNT; ++i)
            map->sprites[static_cast<size_t>(i)] = platform::MakeSprite(StageMinimap::TileTypeName(Type(i)), 4, 4);

        // The stage is given no pointers to its tilemaps here, so the object names and their place
        // under "Field" are all that connects them to it.
        platform::GameObject* root = platform::GameObject::Create("Stage");
        stage = root->AddComponent<GameStage>();
        stage->planetId = "n01";
        stage->stageNumber = 1;
        platform::GameObject* field = platform::GameObject::Create("Field", &root->GetTransform());
        background = platform::GameObject::Create("Background", &field->GetTransform())->AddComponent<platform::Tilemap>();
        ground = platform::GameObject::Create("Ground", &field->GetTransform())->AddComponent<platform::Tilemap>();
        wall = platform::GameObject::Create("Wall", &field->GetTransform())->AddComponent<platform::Tilemap>();
    }

    static std::shared_ptr<platform::Tile> Plain(platform::TileColliderType collider = platform::TileColliderType::None) {
        auto tile = std::make_shared<platform::Tile>("plain");
        tile->colliderType = collider;
        return tile;
    }
    // For a device the size is the side of the square it covers, in cells.
    static std::shared_ptr<platform::ObjectTile> ObjectTileOf(platform::ObjectType type, int size = 1) {
        auto tile = std::make_shared<platform::ObjectTile>("object");
        tile->m_Item.objectType = type;
        tile->m_Item.size = size;
        return tile;
    }
    // Ground over rows 1 to 4 of columns 2 to 7 (so the lowest row has nothing below it).
    void FillGround() {
        for (int y = 1; y <= 4; ++y)
            for (int x = 2; x <= 7; ++x) ground->SetTile({x, y, 0}, Plain());
    }
    void AddLocation(Location type, Point point) {
        auto location = std::make_shared<IGameStage::LocationInfo>();
        location->type = type;
        location->point = point;
        stage->locationInfos.push_back(location);
    }
    Type At(int x, int y) const { return map->Tiles().Get({x, y}); }
    // Only shown images count, because the pool keeps hidden ones from larger maps.
    int Visible() const {
        int shown = 0;
        for (const auto& image : map->Images()->List()) shown += Shown(image.Get()) ? 1 : 0;
        return shown;
    }

    StageMinimap* map = nullptr;
    GameStage* stage = nullptr;
    platform::Tilemap *background = nullptr, *ground = nullptr, *wall = nullptr;
};

TEST_F(StageMinimapTest, TerrainPassesClassifyEveryCellAndTheMapIsSizedFromTheOrigin) {
    // This cell lies far from the rest and so decides the bounds of the whole map.
    background->SetTile({9, 9, 0}, Plain(platform::TileColliderType::Grid));
    FillGround();
    // A ground tile with a grid collider is water only if there is ground directly below. Cell (3,
    // 3) has (3, 2) beneath it, while (3, 1) has nothing and becomes space.
    ground->SetTile({3, 3, 0}, Plain(platform::TileColliderType::Grid));
    ground->SetTile({3, 1, 0}, Plain(platform::TileColliderType::Grid));
    auto pit = std::make_shared<platform::StairsTile>("stairs");
    // A stairs tile counts as a pit only with this flag; the one at (5, 3) lacks it and stays
    // ground.
    pit->m_NotBuildable = true;
    ground->SetTile({4, 3, 0}, pit);
    ground->SetTile({5, 3, 0}, std::make_shared<platform::StairsTile>("stairs"));
    // The wall tiles lie over cells that already have ground, so each expected type in row 4 also
    // shows that the wall pass comes after the ground pass.
    wall->SetTile({6, 4, 0}, Plain(platform::TileColliderType::Grid));
    wall->SetTile({7, 4, 0}, ObjectTileOf(platform::ObjectType::Wall));
    wall->SetTile({2, 4, 0}, ObjectTileOf(platform::ObjectType::DangerObject));
    wall->SetTile({3, 4, 0}, ObjectTileOf(platform::ObjectType::WarningObject));
    wall->SetTile({4, 4, 0}, ObjectTileOf(platform::ObjectType::MissionTarget));
    wall->SetTile({5, 4, 0}, ObjectTileOf(platform::ObjectType::None));

    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    EXPECT_EQ(At(9, 9), Type::Space);
    EXPECT_EQ(At(2, 2), Type::Ground);
    EXPECT_EQ(At(2, 1), Type::Space) << "no ground below the lowest row";
    EXPECT_EQ(At(3, 3), Type::Water);
    EXPECT_EQ(At(3, 1), Type::Space) << "a grid cell with nothing below";
    EXPECT_EQ(At(4, 3), Type::Pit);
    EXPECT_EQ(At(5, 3), Type::Ground);
    EXPECT_EQ(At(6, 4), Type::Wall);
    EXPECT_EQ(At(7, 4), Type::BreakableWall);
    EXPECT_EQ(At(2, 4), Type::DangerObject);
    EXPECT_EQ(At(3, 4), Type::WarningObject);
    EXPECT_EQ(At(4, 4), Type::MissionTarget);
    EXPECT_EQ(At(5, 4), Type::Ground) << "an object of no type writes nothing";
    // Contains is used here because None can also be a written value, so reading the type would
    // not prove that the cell is absent.
    EXPECT_FALSE(map->Tiles().Contains({0, 0}));

    // Bounds reach back to the origin: (9 + 1) x 10 + 4 by (9 + 1) x 10 + 6.
    EXPECT_EQ(map->GetRectTransform()->SizeDelta(), (platform::Vector2{104.0f, 106.0f}));
    ASSERT_EQ(Visible(), static_cast<int>(map->Tiles().Entries().size()));
    platform::Image* first = map->Images()->List()[0].Get();
    // The background tile is the first to be written, so its image comes first. The object's name
    // joins the point and the tile type, and a later test finds its image by that name.
    EXPECT_EQ(first->GetGameObject().Name(), "Point (9, 9)Space");
    EXPECT_EQ(first->GetComponent<platform::RectTransform>()->AnchoredPosition(), (platform::Vector2{100.0f, 100.0f}));
    EXPECT_EQ(first->GetSprite(), map->sprites[static_cast<size_t>(Type::Space)]);
}

TEST_F(StageMinimapTest, DevicesFillTheirSquare) {
    FillGround();
    // The tile's cell is the lower-left corner: size 3 at (4, 6) covers columns 4 to 6 and rows 6
    // to 8. It lies above the ground, so devices do not need terrain under them.
    wall->SetTile({4, 6, 0}, ObjectTileOf(platform::ObjectType::Device, 3));
    wall->SetTile({2, 1, 0}, ObjectTileOf(platform::ObjectType::Device, 1));
    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    for (int x = 4; x <= 6; ++x)
        for (int y = 6; y <= 8; ++y) EXPECT_EQ(At(x, y), Type::Device) << x << "," << y;
    EXPECT_EQ(At(2, 1), Type::Device);
    EXPECT_EQ(At(3, 1), Type::Space);
    EXPECT_EQ(At(2, 2), Type::Ground);
}

TEST_F(StageMinimapTest, LocationsOverwriteTerrainAndTheBossMarksOnlyItsCentre) {
    FillGround();
    // A location's block starts one cell left of and below its point. The 2x2 object at (1, 6)
    // therefore covers (0, 5) to (1, 6), and the organ at (6, 2) covers columns 5 to 7 and rows 1
    // to 3.
    AddLocation(Location::MonsterOut, {3, 3});
    AddLocation(Location::MonsterBoss, {3, 2});
    AddLocation(Location::Organ, {6, 2});
    AddLocation(Location::TagObject2x2, {1, 6});
    AddLocation(Location::MagicCrystal, {8, 5});
    AddLocation(Location::None, {10, 10});
    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    EXPECT_EQ(At(2, 2), Type::Monster);
    // The boss block starts at (2, 1), and its single mark lies two cells further along both axes.
    EXPECT_EQ(At(4, 3), Type::Boss);
    EXPECT_EQ(At(2, 1), Type::Space) << "the boss leaves the rest of its footprint";
    for (int x = 5; x <= 7; ++x)
        for (int y = 1; y <= 3; ++y) EXPECT_EQ(At(x, y), Type::DangerObject);
    EXPECT_EQ(At(0, 5), Type::WarningObject);
    EXPECT_EQ(At(1, 6), Type::WarningObject);
    EXPECT_EQ(At(7, 4), Type::MissionTarget);
    EXPECT_EQ(At(9, 9), Type::None);
    EXPECT_TRUE(map->Tiles().Contains({9, 9})) << "a location of no listed type still writes its cell";

    // The boss marker is three cells wide and drawn last.
    platform::Image* boss = nullptr;
    // Hidden pool images may still carry an old name, so only a shown one is accepted.
    for (const auto& image : map->Images()->List())
        if (Shown(image.Get()) && image->GetGameObject().Name() == "Point (4, 3)Boss") boss = image.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetComponent<platform::RectTransform>()->SizeDelta(), (platform::Vector2{30.0f, 30.0f}));
    EXPECT_EQ(boss->GetTransform().SiblingIndex(), static_cast<int>(map->GetTransform().ChildCount()) - 1);

    // Endless: no boss, and the cells under it keep their terrain.
    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Endless);
    EXPECT_EQ(At(4, 3), Type::Ground);
    for (const auto& image : map->Images()->List())
        if (Shown(image.Get())) {
            // The images are reused, so the one that was 30 by 30 for the boss must be back to a
            // single cell.
            EXPECT_EQ(image->GetComponent<platform::RectTransform>()->SizeDelta(), map->gap);
        }
}

TEST_F(StageMinimapTest, LandingsHideOnHardExceptOnTutorialsAndAClearedMissionShowsThePlainLanding) {
    FillGround();
    AddLocation(Location::Landing, {3, 3});
    AddLocation(Location::LandingMission, {5, 3});
    // On Hard the two landings disappear and the ground beneath shows, except on stage 3. Easy and
    // Normal show both. Once the player's record has the landing mission done, its cell is drawn
    // as an ordinary landing.
    struct Case {
        int stageNumber;
        MasterDifficultyType difficulty;
        const char* player;
        Type landing, mission;
    } cases[] = {
        {1, MasterDifficultyType::Hard, "{}", Type::Ground, Type::Ground},
        {9, MasterDifficultyType::Hard, "{}", Type::Ground, Type::Ground},
        {3, MasterDifficultyType::Hard, "{}", Type::Landing, Type::MissionLanding},
        {1, MasterDifficultyType::Easy, "{}", Type::Landing, Type::MissionLanding},
        {1, MasterDifficultyType::Normal, "{}", Type::Landing, Type::MissionLanding},
        {1, MasterDifficultyType::Normal,
         R"({"stageInfos": [{"id": "n01", "no": 1, "lm": true}]})", Type::Landing,
         Type::Landing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageNumber);
        // Set reads the player's record while it draws, so the player has to be replaced first.
        SetPlayer(c.player);
        stage->stageNumber = c.stageNumber;
        map->Set(stage, c.difficulty, MasterGameModeType::Standard);
        EXPECT_EQ(At(2, 2), c.landing);
        EXPECT_EQ(At(4, 2), c.mission);
    }
}

TEST_F(StageMinimapTest, NoStageShowsNothingAndALaterStageDrawsAgain) {
    FillGround();
    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    const int drawn = Visible();
    ASSERT_GT(drawn, 0);
    // Null is valid input and clears the tiles, the size and the visible images. The images
    // themselves stay in the pool, which is why the last check finds no more of them than before.
    map->Set(nullptr, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    EXPECT_EQ(Visible(), 0);
    EXPECT_TRUE(map->Tiles().Entries().empty());
    EXPECT_EQ(map->GetRectTransform()->SizeDelta(), (platform::Vector2{0.0f, 0.0f}));
    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    EXPECT_EQ(Visible(), drawn);
    EXPECT_EQ(map->Images()->List().size(), static_cast<size_t>(drawn)) << "the pool only grows to the largest map";
}

TEST_F(StageMinimapTest, UpdateBoundsMovesOnlyTheEdgeThePointPasses) {
    // The rect holds x, y, width and height and starts empty at the origin. Point (3, -2) moves
    // the right edge to 3 and the bottom to -2, and the top stays at 0, giving height 2. Point
    // (-1, 5) then moves the left edge and the top while the right edge stays at 3, giving width 4
    // and height 7.
    platform::Rect rect{};
    StageMinimap::UpdateBounds(rect, 3.0f, -2.0f);
    EXPECT_EQ(rect, (platform::Rect{0.0f, -2.0f, 3.0f, 2.0f}));
    StageMinimap::UpdateBounds(rect, -1.0f, 5.0f);
    EXPECT_EQ(rect, (platform::Rect{-1.0f, -2.0f, 4.0f, 7.0f}));
}

}  // namespace
}  // namespace widgettest
