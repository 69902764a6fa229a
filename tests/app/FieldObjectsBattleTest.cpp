/*
 * Plays two seeded expeditions headlessly until the stage has landed, then compares two views of
 * one field: the object tiles still painted on the generated stage and the magics standing in the
 * battle. Both become sorted lists of id and grid point text, so a single equality finds missing,
 * extra, doubled and moved objects. Facing variants are folded to their base id through the master
 * data wherever a rule belongs to the object and not to its direction. The same walk over the
 * magics checks blocking objects against both path graphs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BattleSession.h"
#include "HeadlessBattleTest.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/Tilemap.h"

namespace {

class FieldObjectsBattleTest : public testsupport::HeadlessBattleTest {};

using Placed = std::vector<std::pair<std::string, std::string>>;  // magic id, grid point

// The field object a magic or an object tile's id stands for: the base id of a facing variant.
std::string BaseOf(const std::string& id) {
    // The suffix alone does not decide: "sign_l" becomes "sign" only if the master data has a
    // field object "sign", and otherwise stays "sign_l".
    for (const char* facing : {"_u", "_d", "_l", "_r"}) {
        // For an id shorter than two characters the unsigned subtraction wraps and substr clamps
        // to the whole id, so nothing throws; ends_with then fails and the id is returned
        // unchanged.
        const std::string base = id.substr(0, id.size() - 2);
        if (id.ends_with(facing) && MasterData::GetFieldObject(base).ByteBuffer() != nullptr) return base;
    }
    return id;
}

bool IsFieldObject(const std::string& id) { return MasterData::GetFieldObject(BaseOf(id)).ByteBuffer() != nullptr; }

// The field objects the generator placed, as the generated stage (kept hidden beside the battle's copy)
// still paints them on its wall tilemap.
Placed PaintedObjects(const GameStage& generated) {
    Placed painted;
    const platform::Tilemap* wall = generated.WallTilemap();
    if (wall == nullptr) return painted;
    for (const platform::Vector3Int& cell : wall->UsedCells()) {
        const auto* tile = wall->GetTile<platform::ObjectTile>(cell);
        // The null test has to come before m_Item is read, as a cell may hold a tile of another
        // kind.
        if (cell.z != 0 || tile == nullptr || !IsFieldObject(tile->m_Item.id)) continue;
        // Cells count from 0 and grid points from 1, so cell (4, 7) is written as point (5, 8),
        // the form in which a magic's gridPoint is compared.
        painted.emplace_back(tile->m_Item.id, OrvAsset::Point(cell.x + 1, cell.y + 1).ToString());
    }
    std::sort(painted.begin(), painted.end());
    return painted;
}

// False covers three cases: no graph, no node at the position, and a node that is blocked. NodeAt
// fills x and y, so it must run before IsWalkable.
bool Walkable(const platform::GridGraph* graph, platform::Vector2 at) {
    int x = 0, y = 0;
    return graph != nullptr && graph->NodeAt(at, x, y) && graph->IsWalkable(x, y);
}

} // namespace

// The objects a generated stage places stand in the battle: one magic for every object tile, at its
// cell; a blocking one holds its cell on both path graphs; the information popup names each object by
// its field object, facings mapped through the magic's item id.
TEST_F(FieldObjectsBattleTest, AGeneratedBattleKeepsEveryObjectTheGeneratorPlaced) {
    struct Case {
        const char* name;
        int area;
        int seed;
    };
    for (const Case& c : {Case{"n01 expedition", 1, 77}, Case{"n02 expedition", 2, 3}}) {
        SCOPED_TRACE(c.name);
        HeadlessOptions options;
        options.contents = "expedition";
        options.expeditionArea = c.area;
        options.seed = c.seed;
        BattleSession session(options, false, out);
        ASSERT_FALSE(session.Start().has_value());
        const long long budget = session.FrameBudget();
        for (long long frame = 0; frame < budget && !session.Finished(); ++frame) {
            session.Step(1.0f / 60.0f);
            const GameManager* manager = BattleSession::Manager();
            if (manager != nullptr && manager->IsLand && manager->StageTime > 1.0f) break;
        }
        GameManager* manager = BattleSession::Manager();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->IsLand);
        const auto* generated = dynamic_cast<const GameStage*>(manager->InformationStage());
        ASSERT_NE(generated, nullptr);
        ASSERT_NE(generated, manager->Stage.Get());
        const Placed painted = PaintedObjects(*generated);
        // Without this, two empty lists would pass the comparison below.
        EXPECT_FALSE(painted.empty());

        const auto* finding = dynamic_cast<const GamePathFinding*>(manager->GamePathFinding());
        ASSERT_NE(finding, nullptr);
        Placed standing;
        bool facing = false;
        int blocking = 0;
        GameManager::RefList<IGameMagic> magics;
        for (const auto& ref : manager->FindAllMagics(magics)) {
            const auto* magic = dynamic_cast<const GameMagic*>(ref.Get());
            if (magic == nullptr || !magic->IsValid || !IsFieldObject(magic->idTag)) continue;
            standing.emplace_back(magic->idTag, magic->gridPoint.ToString());
            const std::string base = BaseOf(magic->idTag);
            // An empty item id means the tag is already the base id; a facing variant has to carry
            // its base there.
            EXPECT_EQ(magic->itemId.empty() ? magic->idTag : magic->itemId, base);
            facing = facing || base != magic->idTag;
            if (!MasterData::GetFieldObject(base).HaveCollider()) continue;
            ++blocking;
            EXPECT_TRUE(magic->ShouldOccupyGridPoint()) << magic->idTag;
            EXPECT_FALSE(Walkable(finding->RealGraph(), magic->position)) << magic->idTag << " on the real graph";
            EXPECT_FALSE(Walkable(finding->IdealGraph(), magic->position)) << magic->idTag << " on the ideal graph";
        }
        std::sort(standing.begin(), standing.end());
        EXPECT_EQ(standing, painted);
        // Shows that the graph checks in the loop ran at least once.
        EXPECT_GT(blocking, 0);

        std::set<std::string> bases;
        for (const auto& object : painted) bases.insert(BaseOf(object.first));
        std::set<std::string> listed;
        // The listed ids are not folded before the comparison, so a facing id in the stage's set
        // would fail it.
        for (const std::string& id : generated->GetFieldObjectSet()) {
            if (IsFieldObject(id)) listed.insert(id);
        }
        EXPECT_EQ(listed, bases);
        if (c.area == 1) {
            EXPECT_TRUE(facing) << "a warning sign faces its road";
        }
    }
}
