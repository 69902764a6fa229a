/*
 * Turns bundled layout paths into live GameStage objects and checks them against the master data,
 * the registered templates and the wave timeline. The main path runs from a layout path through
 * Instantiate to Problems, which returns its findings as text that the test reports as separate
 * failures. Further tests go the other way, from master rows or fixed ids to the layout or
 * template that has to exist for them. The layout cache, template registries and master data are
 * static state shared by the tests, so the fixture loads or clears them around each one. Templates
 * and component classes must be registered before a layout that names them is built or checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/magics/MagicContent.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameMonsterPortal.h"
#include "battle/stage/StageContent.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GamePathLine.h"
#include "battle/stage/GamePirateShip.h"
#include "battle/stage/GamePlayerShip.h"
#include "battle/stage/StageMissionMagics.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/MonsterGenTrack.h"
#include "battle/stage/StageContentFixture.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/StageTiles.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Templates.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/physics/LayerMask.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/tilemap/Tilemap.h"

// The bundled stage content: every layout loads, and names only what the master data holds.
namespace {

// Fixture for the tests below. Its helpers are static and keep no state of their own, so what they
// see depends on the master data and templates registered when they are called.
class StageContentTest : public stagetest::StageTest {
protected:
    // The base set-up comes first because it starts the engine and names the physics layers that
    // layouts refer to. Clearing the layout cache makes the test parse its layouts afresh instead
    // of taking over what an earlier test loaded.
    void SetUp() override {
        StageTest::SetUp();
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        GameStageLayouts::ClearCache();
    }
    // Undoes the set-up with the base class last, so the caches, templates and master data are
    // dropped while the engine is still up. Templates are cleared here although SetUp adds none,
    // because the tests themselves register them.
    void TearDown() override {
        GameStageLayouts::ClearCache();
        GameTemplates::Clear();
        platform::Templates::Clear();
        MasterData::ResetForTests();
        StageTest::TearDown();
    }

    static std::vector<std::string> BundledLayoutPaths() { return stagetest::BundledLayoutPaths(); }

    // Loads, builds and refreshes one layout. Null means that the layout did not load. A layout
    // that does load is relied on to put a GameStage on its root, as the result is used at once.
    static GameStage* Instantiate(const std::string& path) {
        const auto layout = GameStageLayouts::Load(path);
        if (layout == nullptr) return nullptr;
        // The root is named after the last path segment. Without a slash rfind gives npos, and
        // npos + 1 wraps to 0, so the whole path becomes the name.
        auto* root = platform::GameObject::Create(path.substr(path.rfind('/') + 1));
        GameStageLayouts::Build(*layout, *root);
        auto* stage = root->GetComponent<GameStage>();
        stage->RefreshTilemaps();
        return stage;
    }

    // The row has to agree on planet, number and the special flag, since a number alone is shared
    // between planets and between normal and special stages. Problems recognises a miss by the
    // row's null ByteBuffer.
    static MasterStage FindStage(const GameStage& stage) {
        return MasterData::FindStage([&stage](const MasterStage& row) {
            return row.ContentsType() == MasterPlayContentsType::Main && row.PlanetId() == stage.planetId &&
                   row.StageNumber() == stage.stageNumber && row.IsSpecial() == stage.isSpecial;
        });
    }

    // Whether the magic template builds a cave.
    static bool IsCaveTemplate(const std::string& id) {
        // A template is only a maker, so its components can't be read from it. The check builds a
        // throwaway instance and looks for the cave component there. An unknown id counts as no
        // cave.
        const auto maker = GameTemplates::Find(GameTemplates::Kind::Magic, id);
        if (!maker) return false;
        platform::GameObject* object = maker.Instantiate(nullptr);
        const bool cave = object != nullptr && object->GetComponent<MonsterCaveMagic>() != nullptr;
        // The probe is destroyed at once, so it does not stay in the scene beside the stage being
        // checked.
        if (object != nullptr) platform::Object::DestroyImmediate(object);
        return cave;
    }

    // Whether a portal's monsters can walk over ground to the point.
    static bool Reachable(const GameStage& stage, OrvAsset::Point target) {
        // Breadth-first flood fill that starts from all the portals together. The vector serves as
        // the queue: next moves forward and nothing is popped. Without a portal the queue stays
        // empty and the answer is false.
        std::vector<OrvAsset::Point> queue;
        GameStage::PointSet seen;
        for (const auto& location : stage.locationInfos) {
            // The set insert also filters duplicates, so two portals on one point queue it once.
            // Whether a portal itself stands on ground is not tested here; Problems reports that
            // separately.
            if (location->type == GameStage::LocationType::MonsterOut && seen.insert(location->point).second) {
                queue.push_back(location->point);
            }
        }
        // The size is read again on each pass because the body appends to the queue. The search
        // ends because seen lets a cell in only once.
        for (size_t next = 0; next < queue.size(); ++next) {
            // A copy, not a reference: the push_back below may reallocate the vector and would
            // leave a reference dangling.
            const OrvAsset::Point point = queue[next];
            if (point == target) return true;
            // Only the four side neighbours count as steps, so two ground cells that touch at a
            // corner are not connected by that alone.
            for (const OrvAsset::Point step : {point.Up(), point.Down(), point.Left(), point.Right()}) {
                if (stage.IsGroundTile(step) && seen.insert(step).second) queue.push_back(step);
            }
        }
        return false;
    }

    // What one layout gets wrong, one line each.
    static std::vector<std::string> Problems(GameStage& stage, bool empty) {
        // Findings are collected instead of asserted, so that one run lists as many as possible
        // for a layout. The early returns stand where the later checks would have nothing to read.
        std::vector<std::string> problems;
        const auto problem = [&problems](const std::string& text) { problems.push_back(text); };
        const platform::Rect bounds = stage.Bounds();
        // The centre is the lower corner plus half the size: x = -22.5 with width 45 gives -22.5 +
        // 22.5 = 0. The exact comparison works because halves like these have no rounding error in
        // a float.
        if (bounds.x + bounds.width * 0.5f != 0.0f || bounds.y + bounds.height * 0.5f != 0.0f) {
            if (!empty) problem("the bounds are not centred on the origin, where the path graphs are");
        }
        // Master data lookups return a row object even on a miss; a null ByteBuffer is what marks
        // the missing row. The same test is used for stages, monsters and stage properties below.
        if (MasterData::GetPlanet(stage.planetId).ByteBuffer() == nullptr) problem("no planet " + stage.planetId);
        // An empty layout needs a valid planet and no locations. It has no master stage or waves
        // to compare with, so the check ends here.
        if (empty) {
            if (!stage.locationInfos.empty()) problem("an empty layout has locations");
            return problems;
        }
        const MasterStage master = FindStage(stage);
        // The checks after this read fields of the row, which would mean nothing for a row that
        // was not found.
        if (master.ByteBuffer() == nullptr) {
            problem("no master stage");
            return problems;
        }
        if (master.StageType() != stage.type) problem("its type differs from the master stage's");
        if (master.PlanetNumber() != stage.planetNumber) problem("its planet number differs from the master's");

        // Indexing the map with a type that never occurred yields 0, so the checks below can ask
        // for any type without looking it up first.
        std::map<GameStage::LocationType, int> counts;
        std::set<std::string> portalTags;
        // The tags waves may name besides the portals': the caves', each of which should take some.
        std::set<std::string> caveTags;
        for (const auto& location : stage.locationInfos) {
            ++counts[location->type];
            const bool needsGround = location->type == GameStage::LocationType::MonsterOut ||
                                     location->type == GameStage::LocationType::Landing;
            if (needsGround && !stage.IsGroundTile(location->point)) {
                problem("location at " + location->point.ToString() + " is not on ground");
            }
            // Units are held inside the play area: the bounds less the outer band.
            const platform::Vector2 at = stage.GetPosition(*location);
            // The position is the middle of the location, so half its size reaches out to each
            // side. A location of size 2 has a margin of 1: with bounds starting at x = -22.5, its
            // middle must be at least STAGE_OUTER_WIDTH_X + 1 to the right of that. Touching the
            // limit exactly is allowed.
            const float margin = static_cast<float>(GameStage::GetLocationSize(location->type)) * 0.5f;
            if (at.x - margin < bounds.x + GameManager::STAGE_OUTER_WIDTH_X ||
                at.x + margin > bounds.x + bounds.width - GameManager::STAGE_OUTER_WIDTH_X ||
                at.y - margin < bounds.y + GameManager::STAGE_OUTER_WIDTH_Y ||
                at.y + margin > bounds.y + bounds.height - GameManager::STAGE_OUTER_WIDTH_Y) {
                problem("location at " + location->point.ToString() + " is outside the play area");
            }
            // The insert runs only for portals, thanks to the short-circuit, and so fills
            // portalTags as a side effect. Its second member is false when the tag was already
            // there. Waves address portals by tag, so a shared tag would be ambiguous.
            if (location->type == GameStage::LocationType::MonsterOut && !portalTags.insert(location->tag).second) {
                problem("two portals tagged '" + location->tag + "'");
            }
            if (location->type == GameStage::LocationType::MonsterCave) caveTags.insert(location->tag);
        }
        for (const auto& location : stage.locationInfos) {
            // Spaceship stages are left out because they may have no portals, and a search that
            // starts from none would call each landing point unreachable.
            if (location->type == GameStage::LocationType::Landing && stage.type != MasterStageType::Spaceship &&
                !Reachable(stage, location->point)) {
                problem("no portal's monsters can walk to the landing point " + location->point.ToString());
            }
        }
        // A Spaceship stage's monsters come aboard the pirate ships, through the exits "up" and "down".
        const bool spaceship = stage.type == MasterStageType::Spaceship;
        if (spaceship) {
            // Replaces the tags gathered from the locations, so the wave check below accepts just
            // these two exits or a cave.
            portalTags = {"up", "down"};
            if (counts[GameStage::LocationType::MonsterOut] > 0) problem("a Spaceship stage has portals");
            const GamePlayerShip* ship = stage.GetGameObject().GetComponentInChildren<GamePlayerShip>(true);
            if (ship == nullptr || ship->GetTower(true) == nullptr || ship->GetTower(false) == nullptr) {
                problem("a Spaceship stage needs its station ship with both towers");
            }
        } else if (counts[GameStage::LocationType::MonsterOut] < 1) {
            problem("no MonsterOut location");
        }
        if (counts[GameStage::LocationType::Landing] < 1) problem("no Landing location");
        const bool boss = MasterData::IsBossStage(stage.type);
        if (boss && counts[GameStage::LocationType::MonsterBoss] != 1) problem("a boss stage needs one MonsterBoss location");
        // A boss stage must have a boss id that resolves. Other stages may name one, and then it
        // is held to the same rule: the monster exists and is of the Boss type.
        if (boss || !stage.bossMonsterId.empty()) {
            const MasterMonster monster = MasterData::GetMonster(stage.bossMonsterId);
            if (monster.ByteBuffer() == nullptr || monster.Type() != MasterUnitType::Boss) {
                problem("no boss monster " + stage.bossMonsterId);
            }
        }
        for (const std::string& id : stage.finalMonsters) {
            if (MasterData::GetMonster(id).ByteBuffer() == nullptr) problem("no final monster " + id);
        }
        if (!stage.property.empty() && MasterData::GetStageProperty(stage.property).ByteBuffer() == nullptr) {
            problem("no stage property " + stage.property);
        }

        // Magics the layout names: its tag objects and its field magic.
        const auto isMagic = [](const std::string& id) {
            // Both conditions count: the prefix and a registered template. The bundled magic
            // templates therefore have to be registered before Problems runs, or valid ids would
            // be reported too.
            return id.starts_with("mg_") && static_cast<bool>(GameTemplates::Find(GameTemplates::Kind::Magic, id));
        };
        // Number of placed objects per magic id, filled from the tag objects here and from the
        // wall tiles below. The mission check reads the sum of both.
        std::map<std::string, int> magics;
        for (const auto& location : stage.locationInfos) {
            const bool tagObject = location->type == GameStage::LocationType::TagObject1x1 ||
                                   location->type == GameStage::LocationType::TagObject2x2 ||
                                   location->type == GameStage::LocationType::TagObject3x3;
            if (!tagObject) continue;
            if (!isMagic(location->tag)) problem("the tag object at " + location->point.ToString() + " names no magic template");
            if (!stage.IsGroundTile(location->point)) problem("the tag object at " + location->point.ToString() + " is not on ground");
            ++magics[location->tag];
            // A cave placed as a tag object is known to waves by its magic id, since that is its
            // tag. It joins the tags of the MonsterCave locations, so the cave checks below treat
            // both kinds alike.
            if (IsCaveTemplate(location->tag)) caveTags.insert(location->tag);
        }
        if (!stage.fieldMagicId.empty() && !isMagic(stage.fieldMagicId)) problem("no field magic " + stage.fieldMagicId);

        // Wall objects: neutral walls of the planet, its landmark and magics with a template.
        std::set<OrvAsset::Point, GridPointOrder> walls;
        const platform::Tilemap* wall = stage.WallTilemap();
        // A stage without a wall tilemap walks an empty list, so it needs no branch of its own.
        for (const platform::Vector3Int& cell : wall != nullptr ? wall->UsedCells() : std::vector<platform::Vector3Int>{}) {
            const ObjectTile* tile = wall->GetTile<ObjectTile>(cell);
            // Plain wall tiles carry no item id and are skipped; only object tiles name something
            // that must exist.
            if (tile == nullptr) continue;
            const std::string& id = tile->m_Item.id;
            if (id == "ne_normalwall") {
                const auto& neutral = MasterData::NeutralBuildingList();
                bool found = false;
                for (const MasterNeutralBuilding& row : neutral ? *neutral : std::vector<MasterNeutralBuilding>{}) {
                    const std::string planet = row.PlanetId().value_or("");
                    // A row whose planet is empty serves all planets; otherwise the planet must be
                    // the stage's own. One matching row is enough.
                    found = found || (row.Type() == MasterNeutralBuildingType::NormalWall && (planet.empty() || planet == stage.planetId));
                }
                if (!found) problem("no NormalWall neutral building for " + stage.planetId);
                // The cell is converted to a stage point because the tile extras checked below are
                // stored by point, not by cell.
                walls.insert(GameStage::LocalPositionToPoint(cell.x, cell.y));
            } else if (id.starts_with("mg")) {
                if (!isMagic(id)) problem("the wall object " + id + " names no magic template");
                ++magics[id];
            } else if (id != master.Landmark().value_or("") || id.empty()) {
                // A tile with an empty id ends up here whatever the stage's landmark is.
                problem("the wall object " + id + " is neither a neutral wall, a magic nor the stage's landmark");
            }
        }
        // A mission stage places what its mission counts, else it would be won at the start.
        const std::map<MasterStageType, std::string> missionObjects = {
            {MasterStageType::Search, "mg_search_debris"},     {MasterStageType::Destruction, "mg_sealed_crystal"},
            {MasterStageType::Altar, "mg_altar_of_victim"},    {MasterStageType::Purify, "mg_polluted_slime"},
            {MasterStageType::Construction, "mg_magic_statue"}, {MasterStageType::Repair, "mg_defense_turret"}};
        // One object is enough, whether it was placed as a tag object or as a wall tile. Stage
        // types that are not in the map pass, and Extermination and Restoration have rules of
        // their own below.
        if (const auto mission = missionObjects.find(stage.type); mission != missionObjects.end() && magics[mission->second] < 1) {
            problem("the mission stage places no " + mission->second);
        }
        if (stage.type == MasterStageType::Extermination && caveTags.empty()) problem("the extermination stage places no cave");
        if (stage.type == MasterStageType::Restoration && (counts[GameStage::LocationType::MagicCrystal] < 1 ||
                                                           counts[GameStage::LocationType::MagicCrystalMain] < 1)) {
            problem("the restoration stage needs magic crystals and a main crystal");
        }
        // Extra data is only accepted on points where the wall loop found a neutral wall, so
        // moving such a wall in a layout means moving its extra as well.
        for (const GameStage::TileExtraData& extra : stage.tileExtraDataList) {
            if (!walls.contains(extra.point)) problem("the wall extra at " + extra.point.ToString() + " is on no neutral wall");
        }

        // Waves: monsters of the planet that waves may draw, from the stage's portals.
        const auto* player = stage.GetGameObject().GetComponent<platform::TimelinePlayer>();
        if (player == nullptr || player->Asset() == nullptr) {
            problem("no wave timeline");
            return problems;
        }
        // Counts the wave clips straight from the timeline, as a reference for the parsed
        // sequence. The comparison adds 1 for a clip of the wave kind and 0 for another.
        size_t clips = 0;
        for (const platform::TimelineTrack* track : player->Asset()->GetOutputTracks()) {
            for (const platform::TimelineClip& clip : track->clips) clips += clip.kind == MonsterGenBehaviour::CLIP_KIND;
        }
        GameMonsterSequence* waves = stage.GetMonsterSequence(MasterDifficultyType::Normal);
        std::set<std::string> tagsTaken;
        // The sequence holds the clips that could be read. If the timeline has 12 wave clips and
        // the sequence 11, one was lost on the way, which checking only the parsed ones would not
        // show.
        if (waves->Clips().size() != clips) problem("a wave clip does not read");
        if (waves->Clips().empty()) problem("no waves");
        for (const GameMonsterGenerationClip& wave : waves->Clips()) {
            const MasterMonster monster = MasterData::GetMonster(wave.id);
            // Pirates bring monsters of any planet; the hidden station's planet has none of its own.
            const bool ofPlanet = spaceship || monster.PlanetId() == stage.planetId;
            if (monster.ByteBuffer() == nullptr || !monster.Generation() || !ofPlanet) {
                problem("the wave at " + std::to_string(wave.time) + " s sends " + wave.id + ", not a wave monster of the planet");
            }
            // An empty location is accepted, as it names no particular portal. Any other name must
            // be a portal's or a cave's tag.
            if (!wave.location.empty() && !portalTags.contains(wave.location) && !caveTags.contains(wave.location)) {
                problem("the wave at " + std::to_string(wave.time) + " s comes from no portal or cave '" + wave.location + "'");
            }
            tagsTaken.insert(wave.location);
            // The range includes 0 and excludes the limit: with a timeLimit of 120, a wave at
            // 119.5 passes and one at 120 is reported.
            if (wave.time < 0 || wave.time >= stage.timeLimit) problem("the wave at " + std::to_string(wave.time) + " s is outside the stage time");
        }
        // The reverse of the location check above: there each wave needs a known source, here each
        // cave needs a wave that names it.
        for (const std::string& cave : caveTags) {
            if (!tagsTaken.contains(cave)) problem("no wave fills the cave '" + cave + "'");
        }
        return problems;
    }
};

} // namespace

TEST_F(StageContentTest, EveryBundledLayoutLoadsAndNamesOnlyWhatExists) {
    std::string error;
    // Has to come before any layout is checked, because isMagic and IsCaveTemplate look the
    // templates up. The assertion stops the test here, as a failed registration would bury its
    // cause under findings about missing magics.
    ASSERT_TRUE(MagicContent::RegisterBundledTemplates(&error)) << error;
    // The layouts' own scene objects (the Spaceship station's ship).
    StageContent::RegisterComponents();
    const std::vector<std::string> paths = BundledLayoutPaths();
    // With no paths the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The pirate ships' layouts are parts of Spaceship stages, checked on their own.
        if (path.find("_pirate_") != std::string::npos) continue;
        GameStage* stage = Instantiate(path);
        ASSERT_NE(stage, nullptr);
        // The path of an empty layout stops after "_stage_", where others go on with a stage
        // number.
        const bool empty = path.ends_with("_stage_");
        // ADD_FAILURE does not end the test, so the remaining problems and layouts are still
        // reported, each with the path from the trace.
        for (const std::string& problem : Problems(*stage, empty)) ADD_FAILURE() << problem;
    }
}

// Covers what the test above can't: that one starts from the layouts present, so a layout that is
// absent goes unnoticed. This one derives the expected paths from the master rows.
TEST_F(StageContentTest, EveryProtectionAndBossStageOfTheFirstTwoPlanetsHasALayout) {
    std::vector<std::string> expected;
    for (const MasterStage& row : *MasterData::StageList()) {
        const std::string planet = row.PlanetId().value_or("");
        // Tutorial stages count whatever their stage type is.
        const bool kind = row.StageType() == MasterStageType::Protection || row.StageType() == MasterStageType::Boss || row.IsTutorial();
        if (row.ContentsType() != MasterPlayContentsType::Main || (planet != "n01" && planet != "n02") || !kind) continue;
        expected.push_back(BattleServices::StagePrefabPath(planet, row.StageNumber(), row.IsSpecial()));
    }
    // Keeps the loop from passing on an empty or nearly empty list if the filter or the master
    // data changes.
    EXPECT_GE(expected.size(), 6u);
    for (const std::string& path : expected) {
        SCOPED_TRACE(path);
        EXPECT_NE(GameStageLayouts::Load(path), nullptr);
    }
    // Unlike the numbered stages, the empty layout is required for each planet in the master data,
    // not just the first two.
    for (const MasterPlanet& planet : *MasterData::PlanetList()) {
        EXPECT_NE(GameStageLayouts::Load(GameStageLayouts::EmptyStagePrefabPath(planet.Id().value_or(""))), nullptr);
    }
}

TEST_F(StageContentTest, TheLayoutsBecomeTemplatesAtTheStagePaths) {
    GameStageLayouts::RegisterTemplates();
    const std::string path = BattleServices::StagePrefabPath("n01", 5, false);
    ASSERT_TRUE(platform::Templates::Exists(path));
    EXPECT_TRUE(platform::Templates::Exists(GameStageLayouts::EmptyStagePrefabPath("n03")));
    EXPECT_TRUE(platform::Templates::Exists(BattleServices::StagePrefabPath("n03", 1, false)));
    // Shows that a path without a layout gets no template. This line has to change when a layout
    // for that stage is added.
    EXPECT_FALSE(platform::Templates::Exists(BattleServices::StagePrefabPath("n03", 2, false))) << "no layout yet";
    // The maximum is exclusive, so the last ship checked is number MAX - 1.
    for (int number = 1; number < GameStage::SPACESHIP_STAGE_PIRATE_PREFAB_NUMBER_MAX; ++number) {
        EXPECT_TRUE(platform::Templates::Exists(GameStageLayouts::PirateShipPrefabPath("n10", number))) << number;
    }
    // Goes through the registered template instead of the fixture's Instantiate. RefreshTilemaps
    // is not called here, so the bounds below must be right as the template leaves them.
    platform::GameObject* object = platform::Templates::Instantiate(path);
    ASSERT_NE(object, nullptr);
    GameStage* stage = object->GetComponent<GameStage>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->type, MasterStageType::Boss);
    EXPECT_EQ(stage->bossMonsterId, "mo_guardian_shell");
    EXPECT_EQ(stage->finalMonsters, (std::vector<std::string>{"mo_brute", "mo_spitter"}));
    // Half of 45 is 22.5 and half of 27 is 13.5, so this rectangle is centred on the origin, as
    // Problems demands of stages that are not empty.
    EXPECT_EQ(stage->Bounds(), (platform::Rect{-22.5f, -13.5f, 45.0f, 27.0f}));
}

namespace {

TEST_F(StageContentTest, TheBundledPortalAndEffectorTemplatesBuildWhatTheyName) {
    std::string error;
    ASSERT_TRUE(StageContent::RegisterBundledTemplates(&error)) << error;
    const auto portalMaker = GameTemplates::Find(GameTemplates::Kind::Magic, GameMonsterPortal::MAGIC_ID);
    const auto lineMaker = GameTemplates::Find(GameTemplates::Kind::GameSystem, GameMonsterPortal::PATH_LINE_TEMPLATE);
    // Both makers are called below, so a missing one ends the test here.
    ASSERT_TRUE(portalMaker && lineMaker);
    platform::GameObject* object = portalMaker.Instantiate(nullptr);
    ASSERT_NE(object, nullptr);
    auto* portal = object->GetComponent<GameMonsterPortal>();
    ASSERT_NE(portal, nullptr);
    EXPECT_TRUE(portal->IsPermanent());
    EXPECT_EQ(portal->closingCurve.duration, 0.6f);
    for (const char* part : {"Portal", "FxLight", "FxClose", "ClosingPivot"}) {
        EXPECT_NE(object->GetTransform().Find(part), nullptr) << part;
    }
    platform::GameObject* line = lineMaker.Instantiate(nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->GetComponent<GamePathLine>(), nullptr);
    const auto routeMaker = GameTemplates::Find(GameTemplates::Kind::GameSystem, GameEffector::PATH_LINE_TEMPLATE);
    ASSERT_TRUE(routeMaker);
    const GamePathLine* route = routeMaker.Instantiate(nullptr)->GetComponent<GamePathLine>();
    ASSERT_NE(route, nullptr);
    EXPECT_FALSE(route->isPermanent) << "a monster's route fades on its own";
    for (std::string_view id : {GameEffector::RESOURCE_MARK_1, GameEffector::RESOURCE_MARK_2, GameEffector::RESOURCE_MARK_5,
                                GameEffector::RESOURCE_MARK_10, GameEffector::GOLD_MARK_SMALL, GameEffector::GOLD_MARK_LARGE,
                                std::string_view("ingame_destroy_building"), std::string_view("ingame_fusion"),
                                std::string_view("ingame_fusion_clear")}) {
        SCOPED_TRACE(id);
        const auto maker = GameTemplates::Find(GameTemplates::Kind::GameSystem, id);
        ASSERT_TRUE(maker);
        platform::GameObject* particle = maker.Instantiate(nullptr);
        ASSERT_NE(particle, nullptr);
        const auto* poolable = particle->GetComponent<OrvAsset::PoolableParticle>();
        ASSERT_NE(poolable, nullptr);
        EXPECT_NE(poolable->GetParticleSystem(), nullptr);
    }
    // The scene's effector is the stage's, not the null one.
    platform::GameObject& scene = *platform::GameObject::Create("Effector");
    GameScene::FillObject(nlohmann::ordered_json::parse(R"({"name": "Effector", "components": [{"class": "GameEffector"}]})"), scene);
    EXPECT_NE(scene.GetComponent<GameEffector>(), nullptr);
    // So is its path finding, with the graphs its parameters list.
    stagetest::NameLayers();
    // The obstacles are given as layer names, so NameLayers has to run before the object is
    // filled. "Nowhere" is not among the names it sets, which makes it the case of an unknown
    // layer.
    platform::GameObject& finding = *platform::GameObject::Create("GamePathFinding");
    GameScene::FillObject(nlohmann::ordered_json::parse(R"({"name": "GamePathFinding", "components": [{"class": "GamePathFinding",
        "graphs": [{"name": "Real", "nodeSize": 0.5, "center": [1, 2], "diameter": 0.25, "obstacles": ["Ground", "Nowhere"]},
                   {"name": "Ideal"}]}]})"), finding);
    EXPECT_NE(finding.GetComponent<GamePathFinding>(), nullptr);
    const auto* finder = finding.GetComponent<platform::PathFinder>();
    ASSERT_NE(finder, nullptr);
    // Asserted because the lines below index both graphs. Their order must follow the parameters:
    // "Real" first, then "Ideal", which gives nothing but its name.
    ASSERT_EQ(finder->Graphs().size(), 2u);
    const platform::GridGraph& real = *finder->Graphs()[0];
    EXPECT_EQ(real.Name(), "Real");
    EXPECT_EQ(real.NodeSize(), 0.5f);
    EXPECT_EQ(real.Center().x, 1.0f);
    EXPECT_EQ(real.Center().y, 2.0f);
    EXPECT_EQ(real.Collision().diameter, 0.25f);
    EXPECT_EQ(real.Collision().mask, platform::LayerMask::GetMask("Ground")) << "a layer without a name blocks nothing";
    EXPECT_EQ(finder->Graphs()[1]->Name(), "Ideal");
    GameTemplates::Clear();
    GameScene::ResetComponentsForTests();
}

} // namespace

namespace {

// Each ship layout has exactly one exit: a not-buildable ground cell tagged "out" that no hull covers,
// and deck cells to dock with on its lowest and its highest row.
TEST_F(StageContentTest, EveryPirateShipLayoutHasOneExitAndDocksOnBothSides) {
    // The ship layouts name scene components such as the pirate ship's, so the classes must be
    // registered before Instantiate builds them.
    StageContent::RegisterComponents();
    std::set<std::string> shapes;
    for (int number = 1; number < GameStage::SPACESHIP_STAGE_PIRATE_PREFAB_NUMBER_MAX; ++number) {
        const std::string path = GameStageLayouts::PirateShipPrefabPath("n10", number);
        SCOPED_TRACE(path);
        GameStage* ship = Instantiate(path);
        ASSERT_NE(ship, nullptr);
        EXPECT_NE(ship->GetGameObject().GetComponent<GamePirateShip>(), nullptr);
        const platform::Tilemap* ground = ship->GroundTilemap();
        const platform::Tilemap* wall = ship->WallTilemap();
        // The ground is required, while a missing wall tilemap just means that no cell is covered.
        ASSERT_NE(ground, nullptr);
        int exits = 0;
        // A text signature of the deck, used to tell layouts apart. An open cell at (2, -1) adds
        // "2,-1;" and a covered one "2,-1w;", so decks with the same cells but different hulls
        // count as different.
        std::string shape;
        for (const platform::Vector3Int& cell : ground->UsedCells()) {
            const StairsTile* tile = ground->GetTile<StairsTile>(cell);
            if (tile == nullptr) continue;
            // A cell counts as under the hull when the wall tilemap has a full-cell collider
            // there; a wall tile without one leaves it open.
            const bool covered = wall != nullptr && wall->GetColliderType(cell) == platform::TileColliderType::Grid;
            shape += std::to_string(cell.x) + "," + std::to_string(cell.y) + (covered ? "w;" : ";");
            if (tile->m_Tag != "out") continue;
            ++exits;
            EXPECT_TRUE(tile->m_NotBuildable);
            EXPECT_FALSE(covered) << "the exit is under the hull";
        }
        EXPECT_EQ(exits, 1);
        shapes.insert(shape);
        // The start values lie far outside any real row, so the first point replaces both. If
        // there are no ground points, lowest stays above highest and the comparison below fails.
        int lowest = 1 << 30, highest = -(1 << 30);
        for (const OrvAsset::Point& point : ship->GroundPoints()) {
            lowest = std::min(lowest, point.y);
            highest = std::max(highest, point.y);
        }
        EXPECT_LT(lowest, highest) << "a deck of more than one row";
        // A difference of 4 means at most five rows, for example y = 0 to y = 4.
        EXPECT_LE(highest - lowest, 4) << "a deck that fits above or below the station";
        // Removes the ship before the next one is built, so that the ships do not pile up in the
        // scene.
        platform::Object::DestroyImmediate(&ship->GetGameObject());
    }
    // Counts distinct signatures, so copies of the same deck under different numbers add nothing.
    EXPECT_GE(shapes.size(), 5u) << "the decks vary";
}

} // namespace
