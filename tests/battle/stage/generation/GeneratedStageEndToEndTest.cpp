/*
 * Builds stages from seeds through the whole generator and checks them as a battle would use them:
 * path graphs scanned, portals walked to landing points, and the play range computed. The
 * fixture's calls must run in order, because Generate yields a stage, Scan hands it to the manager
 * and rescans both graphs, and only then can ReachOn ask for paths. ReachOn also compares the
 * graph's answers with TileReach, a flood fill over the tiles that needs no path finder. Stages
 * are compared through SignatureOf, which serves both the rebuild of a seed and the copy of a
 * stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GenerationFixture.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/Tilemap.h"

using generationtest::Param;

namespace {

// Each seed is built twice for each of two planets, so 200 seeds mean 800 generated stages.
// Raising it lengthens the test in proportion.
constexpr int kSeeds = 200;

// What a generated stage is made of, to compare two builds of one seed.
struct StageSignature {
    // One text per used cell, made of the tilemap name, x,y,z and the tile name, with "-" where
    // there is no tile. The texts are kept in the order they are met, so the same cells in another
    // order make a different signature.
    std::vector<std::string> cells;
    std::vector<std::string> locations;
    // Comparing these relies on the clip type's own operator==, because the defaulted comparison
    // below goes member by member.
    std::vector<GameMonsterGenerationClip> clips;
    bool operator==(const StageSignature&) const = default;
};

// Takes its own copies of texts and clips, so a signature outlives its stage. The seed test relies
// on this, since it destroys the first stage before comparing. The true passed to
// GetComponentsInChildren asks for inactive objects too, which the copy test needs because it
// hides the original before signing it.
StageSignature SignatureOf(GameStage& stage) {
    StageSignature signature;
    for (const platform::Tilemap* tilemap :
         stage.GetGameObject().GetComponentsInChildren<platform::Tilemap>(true)) {
        for (const platform::Vector3Int& cell : tilemap->UsedCells()) {
            const auto* tile = tilemap->GetTile(cell);
            signature.cells.push_back(tilemap->GetGameObject().Name() + " " + std::to_string(cell.x) + "," +
                                      std::to_string(cell.y) + "," + std::to_string(cell.z) + " " +
                                      (tile != nullptr ? tile->Name() : std::string("-")));
        }
    }
    for (const auto& location : stage.locationInfos)
        signature.locations.push_back(std::to_string(static_cast<int>(location->type)) + " " +
                                      location->point.ToString() + " " + location->tag);
    // The sequence is used without a null check, so the stage must already have its current
    // monster sequence.
    signature.clips = stage.CurrentMonsterSequence()->Clips();
    return signature;
}

// A battle's two path graphs over whatever stage the manager holds, scanned as at landing.
class GeneratedStageEndToEndTest : public testsupport::ShellTest {
protected:
    // Master data is loaded once for the suite, before the first SetUp, and the tests share it.
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }

    void SetUp() override {
        ShellTest::SetUp();
        // Layers must be named before the GetMask calls below, which look them up by name.
        stagetest::NameLayers();
        parent = platform::GameObject::Create("parent");
        auto* managerObject = platform::GameObject::Create("GameManager");
        manager = managerObject->AddComponent<GameManager>();
        manager->SetEnabled(false);  // only its stage and stage type are read
        manager->StageType = MasterStageType::Protection;
        finder = platform::GameObject::Create("PathFinder")->AddComponent<platform::PathFinder>();
        // The graphs differ only in the Building layer, which blocks Real and not Ideal. On a
        // stage without buildings they must therefore agree, which the seed test checks.
        for (const char* name : {"Real", "Ideal"}) {
            platform::GridGraph* graph = finder->AddGridGraph(name);
            graph->SetDimensions(1, 1, 1.0f);
            // The string_view makes this a comparison of text. Comparing the two char pointers
            // directly would compare addresses.
            graph->Collision().mask = std::string_view(name) == "Real"
                                          ? platform::LayerMask::GetMask("Ground", "Wall", "Building")
                                          : platform::LayerMask::GetMask("Ground", "Wall");
            graph->Collision().diameter = 0.5f;
        }
        auto* object = platform::GameObject::Create("GamePathFinding");
        pathFinding = object->AddComponent<GamePathFinding>();
        // Ready runs as a routine over later frames, and Generate and Scan step those frames. It
        // is given the manager here, while the manager's stage is set later, in Scan.
        pathFinding->StartRoutine(pathFinding->Ready(*manager));
    }
    void TearDown() override {
        // The GameManager's static state is reset while the shell is still up, so that nothing of
        // this test's manager carries over to the next one.
        GameManager::ResetForTests();
        ShellTest::TearDown();
    }

    // The stage of one seed, or null; exactly one callback is expected.
    GameStage* Generate(const GameStageGenerationParam& param) {
        // Steps up to 40 frames and stops at the first callback. If none comes, the count check
        // fails but the function still returns null, so callers must check the pointer before
        // using it.
        int calls = 0;
        GameStage* made = nullptr;
        GameStageGenerator::Generate(param, parent->GetTransform(), [&](GameStage* stage) {
            ++calls;
            made = stage;
        });
        for (int frame = 0; frame < 40 && calls == 0; ++frame) Step();
        // Three further frames give a second callback the chance to arrive. Without them the check
        // below could only catch a missing call, not a repeated one.
        Step(3);
        EXPECT_EQ(calls, 1);
        return made;
    }

    // Puts the stage into the manager, centres the graphs on it and runs the scan for up to 120
    // frames. A false result means the scan did not report its end in that time, so the graphs
    // must not be queried.
    bool Scan(GameStage& stage) {
        manager->Stage = &stage;
        const platform::Rect bounds = stage.Bounds();
        // The centre is the middle of the bounds: x = -12 with a width of 24 gives -12 + 12 = 0.
        // Both graphs get the same centre, or their results could not be compared.
        for (const auto& graph : finder->Graphs())
            graph->SetCenter({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
        bool done = false;
        OrvAsset::SafeCoroutine scan = pathFinding->Scan([&done] { done = true; });
        for (int frame = 0; frame < 120 && !done; ++frame) Step();
        return done;
    }

    // Which landing points each portal's monsters can walk to on one graph, as the battle's path requests
    // answer it: a row per portal, a flag per landing point.
    struct Reach {
        // Indexed as reached[portal][landing]. Both indexes follow the order of locationInfos, so
        // the results of two graphs for one stage can be compared directly.
        std::vector<std::vector<bool>> reached;
        // Faults are gathered as text instead of failing at once. The test compares the list with
        // an empty one, so a failure prints all of them for the seed.
        std::vector<std::string> problems;
    };
    // Requests one path per pair of portal and landing point, lets the path finder work for three
    // frames, then reads the answers. Scan must have succeeded for this stage first, since
    // positions are looked up on the graph's nodes.
    Reach ReachOn(GameStage& stage, platform::GridGraph& graph) {
        Reach reach;
        std::vector<platform::Vector2> portals, landings;
        for (const auto& location : stage.locationInfos) {
            if (location->type == GameStage::LocationType::MonsterOut)
                portals.push_back(stage.GetPosition(*location));
            if (location->type == GameStage::LocationType::Landing)
                landings.push_back(stage.GetPosition(*location));
        }
        if (portals.empty()) reach.problems.push_back("no portal");
        if (landings.empty()) reach.problems.push_back("no landing point");
        const auto onNode = [&](const char* what, platform::Vector2 at) {
            int x = 0, y = 0;
            // NodeAt fills x and y, so it has to come first; when it finds no node, IsWalkable is
            // not asked.
            if (!graph.NodeAt(at, x, y) || !graph.IsWalkable(x, y))
                reach.problems.push_back(graph.Name() + ": the " + what + " at " + std::to_string(at.x) +
                                         ", " + std::to_string(at.y) + " stands on no walkable node");
        };
        for (const platform::Vector2 landing : landings) onNode("landing point", landing);
        // The shared pointers keep the requested paths within reach until the frames below have
        // passed. Rows are added in portal order, so paths[p] belongs to portals[p].
        std::vector<std::vector<std::shared_ptr<platform::Path>>> paths;
        for (const platform::Vector2 portal : portals) {
            onNode("portal", portal);
            auto& row = paths.emplace_back();
            for (const platform::Vector2 landing : landings) {
                platform::PathRequest request;
                request.start = portal;
                request.targets = {landing};
                // Restricts the request to the graph under test. Otherwise the other graph could
                // answer it and hide a difference between the two.
                request.graphMask = platform::GraphMask::FromGraphName(graph.Name());
                // Only the node a point stands on may stand for it.
                request.constraint.maxDistance = 0.75f;
                row.push_back(finder->StartPath(std::move(request)));
            }
        }
        for (int frame = 0; frame < 3; ++frame) Step();
        for (size_t p = 0; p < paths.size(); ++p) {
            auto& row = reach.reached.emplace_back();
            // A path that is null, unfinished or failed counts as not reached, so a request still
            // open after the three frames shows up as a problem.
            for (const auto& path : paths[p]) row.push_back(path && path->IsDone() && !path->Failed());
            // One reached landing point is enough, because others may lie behind pits. With no
            // landing points the row is empty, find returns its end, and this is reported too.
            if (std::find(row.begin(), row.end(), true) == row.end())
                reach.problems.push_back(graph.Name() + ": portal " + std::to_string(p) +
                                         " reaches no landing point");
            // The tile walk is an independent second opinion. Only one direction is a problem: a
            // landing point the tiles reach and the graph does not. A graph path without a tile
            // walk is not reported.
            const std::vector<bool> onTiles = TileReach(stage, graph, portals[p], landings);
            for (size_t l = 0; l < landings.size(); ++l) {
                if (onTiles[l] && !row[l])
                    reach.problems.push_back(
                        graph.Name() + ": portal " + std::to_string(p) + " walks to the landing point at " +
                        std::to_string(landings[l].x) + ", " + std::to_string(landings[l].y) +
                        " over the tiles, not on the graph");
            }
        }
        return reach;
    }

    // Which landing points a walk from the portal over the stage's open cells meets, wherever the graph lies:
    // a cell is open when no tilemap the graph collides with holds a blocking tile there.
    static std::vector<bool> TileReach(GameStage& stage, const platform::GridGraph& graph,
                                       platform::Vector2 portal,
                                       const std::vector<platform::Vector2>& landings) {
        using Cell = std::pair<int, int>;
        // Blockers are picked by the mask of the graph itself, so the Building layer counts for
        // Real and not for Ideal, just as in the scan. Inactive tilemaps are asked for as well.
        std::vector<const platform::Tilemap*> blockers;
        for (const platform::Tilemap* tilemap :
             stage.GetGameObject().GetComponentsInChildren<platform::Tilemap>(true)) {
            if (platform::LayerMask::Contains(graph.Collision().mask, tilemap->GetGameObject().Layer()))
                blockers.push_back(tilemap);
        }
        // Positions become cells through the ground tilemap, and those cells are then looked up in
        // the blockers. This holds only while the stage's tilemaps share one cell layout.
        const platform::Tilemap* ground = stage.GroundTilemap();
        const platform::BoundsInt area = stage.CellBounds();
        const auto cellOf = [ground](platform::Vector2 at) {
            const platform::Vector3Int cell = ground->WorldToCell({at.x, at.y, 0.0f});
            return Cell{cell.x, cell.y};
        };
        const auto isOpen = [&](Cell cell) {
            // The upper edges are exclusive: with xMin 0 and xMax 24 the open columns run from 0
            // to 23. The limit also ends the flood fill, since cells beyond the stage hold no
            // blocking tile and would count as open without end.
            if (cell.first < area.xMin() || cell.first >= area.xMax() || cell.second < area.yMin() ||
                cell.second >= area.yMax())
                return false;
            // Only the Grid collider type closes a cell. A tile with another collider type leaves
            // it open, and one blocking tilemap is enough to close it.
            for (const platform::Tilemap* tilemap : blockers) {
                if (tilemap->GetColliderType({cell.first, cell.second, 0}) ==
                    platform::TileColliderType::Grid)
                    return false;
            }
            return true;
        };
        std::set<Cell> seen;
        std::vector<Cell> frontier;
        // A portal on a closed cell leaves the frontier empty, so no landing point is reached. The
        // tile comparison then reports nothing for it, and the portal's other checks in ReachOn
        // have to catch it.
        if (isOpen(cellOf(portal))) frontier.push_back(cellOf(portal));
        seen.insert(frontier.begin(), frontier.end());
        while (!frontier.empty()) {
            // The cell is copied out, not referenced, because pop_back destroys the element on the
            // next line.
            const auto [x, y] = frontier.back();
            frontier.pop_back();
            // Steps go to the four side neighbours only, so the walk never slips diagonally
            // between two closed cells that touch at a corner.
            for (const Cell& next : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
                // Cells are marked when they are pushed, not when they are popped, so a cell
                // enters the frontier at most once.
                if (!seen.contains(next) && isOpen(next)) {
                    seen.insert(next);
                    frontier.push_back(next);
                }
            }
        }
        std::vector<bool> reached;
        for (const platform::Vector2 landing : landings) reached.push_back(seen.contains(cellOf(landing)));
        return reached;
    }

    platform::GameObject* parent = nullptr;
    GameManager* manager = nullptr;
    platform::PathFinder* finder = nullptr;
    GamePathFinding* pathFinding = nullptr;
};

}  // namespace

TEST_F(GeneratedStageEndToEndTest, EverySeedGivesOneStageWhosePortalsReachItsLandingPointsOnBothGraphs) {
    for (const char* planet : {"n01", "n02"}) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(std::string(planet) + " seed " + std::to_string(seed));
            GameStageGenerationParam param = Param(planet, seed);
            param.difficulty = 13;
            param.difficultyStartFactor = 0.9f;
            param.difficultyTimeFactor = 1.05f;
            GameStage* stage = Generate(param);
            // The asserts end the whole test at the first bad seed, because the lines after them
            // use the stage and the graphs. The expectations further down let the loop go on, and
            // the trace names the planet and seed.
            ASSERT_NE(stage, nullptr);
            ASSERT_TRUE(Scan(*stage));
            ASSERT_TRUE(pathFinding->RealGraph() && pathFinding->IdealGraph());
            // A landing point may lie behind pits, which block both graphs until bridged; every portal must
            // reach some landing point, on both graphs alike.
            const Reach real = ReachOn(*stage, *pathFinding->RealGraph());
            const Reach ideal = ReachOn(*stage, *pathFinding->IdealGraph());
            // The manager keeps units inside its play range: every portal and landing point lies in it.
            GameManagerTestAccess::SetStageGenerated(*manager, true);
            GameManagerTestAccess::ComputeStageRanges(*manager);
            // Read only after the ranges have been computed for the stage that Scan put into the
            // manager. The range is taken anew for each seed, as the stage changes.
            const platform::Rect play = manager->PlayRange;
            for (const auto& location : stage->locationInfos) {
                const platform::Vector2 at = stage->GetPosition(*location);
                // Both edges belong to the range here, so a point exactly on the border passes.
                EXPECT_TRUE(at.x >= play.x && at.x <= play.x + play.width && at.y >= play.y &&
                            at.y <= play.y + play.height)
                    << location->point.ToString();
            }
            EXPECT_EQ(real.problems, std::vector<std::string>{});
            EXPECT_EQ(ideal.problems, std::vector<std::string>{});
            // Without the player's buildings both graphs see the same map.
            EXPECT_EQ(real.reached, ideal.reached);
            // Taken before the stage is destroyed; from here on only the signature stands for the
            // first build.
            const StageSignature first = SignatureOf(*stage);
            // Two empty wave lists would compare equal, so this keeps the comparison of the
            // rebuild meaningful.
            EXPECT_FALSE(first.clips.empty());
            // Destruction takes effect with the frame, hence the step. The second build then
            // starts under the parent without the first stage there.
            platform::Object::Destroy(&stage->GetGameObject());
            Step();
            // Built again: the same stage and the same waves.
            GameStage* again = Generate(param);
            ASSERT_NE(again, nullptr);
            EXPECT_TRUE(SignatureOf(*again) == first);
            platform::Object::Destroy(&again->GetGameObject());
            Step();
        }
    }
}

TEST_F(GeneratedStageEndToEndTest, AGeneratedStageCopiesItselfWithItsTilesLocationsExtrasPropsAndWaves) {
    for (const char* planet : {"n01", "n02"}) {
        SCOPED_TRACE(planet);
        GameStageGenerationParam param = Param(planet, 17);
        param.difficulty = 13;
        param.difficultyStartFactor = 0.9f;
        param.difficultyTimeFactor = 1.05f;
        GameStageGenerationExtra<MasterWallExtraType> extra;
        // Equal ends fix the count at three, so the draw cannot come out as zero and leave the
        // stage without wall extras. The check after Generate confirms that there are extras to
        // compare.
        extra.count = {3, 3};
        extra.values = std::vector<WeightValue<MasterWallExtraType>>{{MasterWallExtraType::Gold, 1.0f},
                                                                     {MasterWallExtraType::Power, 1.0f}};
        param.extraWall = extra;
        GameStage* stage = Generate(param);
        ASSERT_NE(stage, nullptr);
        EXPECT_FALSE(stage->tileExtraDataList.empty());
        // The battle keeps the generated stage hidden and plays on its copy.
        stage->GetGameObject().SetActive(false);
        auto* holder = platform::GameObject::Create("battle");
        IGameStage* copied = stage->Copy(holder->GetTransform());
        // Copy returns the interface, so the cast checks that the copy is a GameStage; any other
        // type gives null and ends the test.
        auto* copy = dynamic_cast<GameStage*>(copied);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, stage);
        EXPECT_EQ(&copy->GetTransform().Parent()->GetGameObject(), holder);
        EXPECT_EQ(copy->GetGameObject().Name(), stage->GetGameObject().Name());
        EXPECT_TRUE(SignatureOf(*copy) == SignatureOf(*stage));
        // The signatures have shown that the clips are equal. The pointers must still differ, or
        // the copy would share its wave state with the hidden original.
        EXPECT_NE(copy->CurrentMonsterSequence(), stage->CurrentMonsterSequence());
        EXPECT_EQ(copy->timeLimit, stage->timeLimit);
        EXPECT_EQ(copy->type, stage->type);
        EXPECT_EQ(copy->fieldMagicId, stage->fieldMagicId);
        // Sizes are asserted first because the loop indexes both lists with one counter.
        ASSERT_EQ(copy->tileExtraDataList.size(), stage->tileExtraDataList.size());
        for (size_t i = 0; i < copy->tileExtraDataList.size(); ++i) {
            EXPECT_EQ(copy->tileExtraDataList[i].point, stage->tileExtraDataList[i].point);
            EXPECT_EQ(copy->tileExtraDataList[i].wallExtraType, stage->tileExtraDataList[i].wallExtraType);
        }
        // Every scene object of the stage (tilemaps, the prop parent, placed props and grass) by place.
        const auto objects = [](GameStage& of) {
            std::vector<std::string> names;
            // Walks the tree with a stack of its own, starting at the stage itself. Children are
            // pushed in order and popped from the back, so the resulting list also depends on
            // sibling order, and a copy that reorders its children fails.
            std::vector<const platform::Transform*> open{&of.GetTransform()};
            while (!open.empty()) {
                const platform::Transform* node = open.back();
                open.pop_back();
                // Local positions are relative to the parent, so the copy matches even though it
                // hangs under another object than the original.
                names.push_back(node->GetGameObject().Name() + " " + std::to_string(node->LocalPosition().x) + "," +
                                std::to_string(node->LocalPosition().y));
                for (int i = 0; i < node->ChildCount(); ++i) open.push_back(node->GetChild(i));
            }
            return names;
        };
        EXPECT_EQ(objects(*copy), objects(*stage));
        // A copy copies again, and the copies are stages of their own.
        IGameStage* second = copy->Copy(holder->GetTransform());
        ASSERT_NE(dynamic_cast<GameStage*>(second), nullptr);
        EXPECT_TRUE(SignatureOf(*dynamic_cast<GameStage*>(second)) == SignatureOf(*stage));
        platform::Object::Destroy(&stage->GetGameObject());
        // Both copies are children of the holder and go with it.
        platform::Object::Destroy(holder);
        Step();
    }
}
