/*
 * Tests a sword magic that sets up a ring of anchor magics, ties each to itself with a chain and
 * damages enemies near it on a tick counter. The fixture lays out ground, registers the anchor
 * template and creates swords from JSON, and the tests then step frames and read hit points, the
 * chain list and the counter. Sword and anchors depend on each other: losing the last anchor kills
 * the sword, and the sword's death removes the anchors it still has.
 */
#include "battle/magics/FieldMagicFixture.h"

#include <cmath>

#include "battle/magics/StageObjectMagics.h"
#include "battle/magics/SurtrSwordMagic.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class SurtrSwordMagicTest : public FieldMagicTest {
protected:
    void SetUp() override {
        FieldMagicTest::SetUp();
        // Sword templates refer to this anchor by id through chainMagicId, so it is registered
        // before a test creates a sword.
        RegisterMagic("mg_bx_surtr_anchor_test", {{"class", "EmptyMagic"}, {"radius", 0.4}, {"isPermanent", true},
                                                  {"canBeTarget", true}, {"baseHp", 50}});
        // The two units of the base fixture are parked at y = 8, outside the square of half size 6
        // that the tests lay out, so that they do not disturb the sword in the middle.
        MoveTo(*attacker, {-8.0f, 8.0f});
        MoveTo(*target, {8.0f, 8.0f});
    }
    // Lays ground on (2 * half + 1) squared cells around the origin and fits the stage bounds to
    // it. A half of 6 gives 13 * 13 = 169 cells and bounds running from -6 to 6 on both axes.
    void Square(int half) {
        std::vector<OrvAsset::Point> cells;
        for (int x = -half; x <= half; ++x) {
            for (int y = -half; y <= half; ++y) cells.push_back({x, y});
        }
        stage->SetGround(cells);
        stage->bounds = platform::Rect(static_cast<float>(-half), static_cast<float>(-half), 2.0f * half, 2.0f * half);
    }
    SurtrSwordMagic* Sword(const std::string& id, int dmgTick, Json extra = Json::object()) {
        Json fields = {{"class", "SurtrSwordMagic"}, {"radius", 1.0}, {"defaultTeam", 2}, {"chainTemplate", true},
                       {"chainMagicId", "mg_bx_surtr_anchor_test"}, {"chainDistance", 2.0}, {"dmgTick", dmgTick},
                       {"dmg", P("mg_bx_surtr_sword_dmg")}, {"chainCount", P("mg_bx_surtr_sword_chain_count")}};
        // Extra fields are merged last, so they win over the defaults above. The sword is created
        // with Team::None and gets its side from defaultTeam.
        fields.update(extra);
        RegisterMagic(id, fields);
        return Create<SurtrSwordMagic>(id, Team::None, {0.0f, 0.0f});
    }
    // One damage tick spans four frames, so tests can count in ticks.
    static void Ticks(int count) { Step(4 * count, FRAME); }
};

TEST_F(SurtrSwordMagicTest, FourAnchorsStandAtQuarterTurnsEachHeldByAChain) {
    Square(6);
    SurtrSwordMagic* sword = Sword("mg_sword_ring", 1);
    ASSERT_NE(sword, nullptr);
    ASSERT_EQ(sword->chains.size(), 4u);
    std::vector<platform::Vector2> arms;
    for (const auto& chain : sword->chains) {
        GameMagic* anchor = chain.anchor.Get();
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->Team, Team::Monster) << "the sword's side";
        ASSERT_NE(chain.line.Get(), nullptr);
        EXPECT_EQ(chain.line->Target(), anchor);
        const platform::Vector3 at = anchor->GetTransform().Position();
        // The tile centre, half a tile off on each axis.
        EXPECT_NEAR(at.x - std::floor(at.x), 0.5f, 1e-4f);
        EXPECT_NEAR(at.y - std::floor(at.y), 0.5f, 1e-4f);
        arms.push_back({at.x, at.y});
    }
    for (size_t i = 0; i < 4; ++i) {
        const platform::Vector2 a = arms[i];
        const platform::Vector2 b = arms[(i + 1) % 4];
        // The cross and dot products give the signed angle from one arm to the next, and the
        // modulo closes the ring from the last arm to the first. Tile snapping bends the angles,
        // hence the wide tolerance: from (1.5, 1.5) to (-0.5, 2.5) the products are 4.5 and 3, an
        // angle of about 0.98, which is still within 0.9 of a quarter turn.
        const float angle = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
        EXPECT_NEAR(angle, 1.5708f, 0.9f) << i << ": about a quarter turn on";
    }
}

TEST_F(SurtrSwordMagicTest, ADamageStepHitsHalfEveryTickOrTheWholeEveryFewTicks) {
    Square(6);
    struct Case {
        int dmgTick;
        int hit;
        int ticks;
        int hpAfter;
    };
    int n = 0;
    // A dmgTick of 1 hits for half, rounded down from 9 to 4, on each tick: 100 - 2 * 4 = 92. A
    // dmgTick of 2 hits for the whole 9 on every second tick: 100 - 2 * 9 = 82 after four ticks.
    for (const Case& c : {Case{1, 4, 2, 92}, Case{2, 9, 4, 82}}) {
        SurtrSwordMagic* sword = Sword("mg_sword_hit_" + std::to_string(n++), c.dmgTick);
        EXPECT_EQ(sword->HitValue(), c.hit);
        PlainUnit* player = Unit(Team::Player, {0.3f, 0.0f});
        Ticks(c.ticks);
        EXPECT_EQ(player->Hp(), c.hpAfter) << c.dmgTick;
        // Both are removed and a frame is run, so that this sword cannot also hit the player of
        // the next case.
        sword->Deactivate();
        player->Deactivate();
        Step(1, FRAME);
    }
}

TEST_F(SurtrSwordMagicTest, TheFirstTickFindingAnEnemyAfterEmptyOnesHitsAtOnce) {
    Square(6);
    SurtrSwordMagic* sword = Sword("mg_sword_wait", 3);
    Ticks(4);
    // The counter keeps rising while nobody is in reach. It is already at dmgTick or beyond when
    // the player appears, so one tick is enough for the full hit of 9, and the hit sets it back to
    // 0.
    EXPECT_GE(sword->tick, 3);
    PlainUnit* player = Unit(Team::Player, {0.3f, 0.0f});
    Ticks(1);
    EXPECT_EQ(player->Hp(), 91);
    EXPECT_EQ(sword->tick, 0);
}

TEST_F(SurtrSwordMagicTest, TheLastAnchorGoneKillsTheSwordAndTheSwordTakesItsAnchorsWithIt) {
    Square(6);
    SurtrSwordMagic* sword = Sword("mg_sword_anchors", 1);
    ASSERT_EQ(sword->chains.size(), 4u);
    std::vector<GameMagic*> anchors;
    // The anchors are copied out first because each death removes an entry from the sword's chain
    // list, which would break a loop running over that list.
    for (const auto& chain : sword->chains) anchors.push_back(chain.anchor.Get());
    for (size_t i = 0; i + 1 < anchors.size(); ++i) anchors[i]->Die(false);
    EXPECT_EQ(sword->chains.size(), 1u);
    EXPECT_FALSE(sword->IsDead) << "one anchor still holds it";
    anchors.back()->Die(false);
    EXPECT_TRUE(sword->IsDead);

    SurtrSwordMagic* other = Sword("mg_sword_invalidated", 1);
    ASSERT_EQ(other->chains.size(), 4u);
    std::vector<MagicRef<GameMagic>> held;
    // Sized before the subscriptions are made, since the handlers write to it by index. Counting,
    // rather than setting a flag, also catches an anchor that is invalidated twice.
    std::vector<int> invalidations(4, 0);
    std::vector<platform::Subscription> watched;
    for (size_t i = 0; i < 4; ++i) {
        held.push_back(other->chains[i].anchor);
        watched.push_back(held.back()->OnInvalidateEntity().Subscribe([&invalidations, i](GameEntity&) { ++invalidations[i]; }));
    }
    other->Die(true);
    EXPECT_TRUE(other->chains.empty());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(invalidations[i], 1) << i << ": each anchor gone once";
        EXPECT_EQ(held[i].Live(), nullptr);
    }
}

TEST_F(SurtrSwordMagicTest, WithoutGroundInTheBoundsTheSearchesEndKeepingTheirPoints) {
    // No tile can satisfy the search, so the distance grows from its start of 2 until it passes
    // the limit. The limit is what ends the loop, and the four chains are still made at the points
    // reached.
    stage->SetGround({});
    stage->bounds = platform::Rect(-3.0f, -3.0f, 6.0f, 6.0f);
    SurtrSwordMagic* sword = Sword("mg_sword_no_ground", 1);
    ASSERT_NE(sword, nullptr);
    EXPECT_GT(sword->chainDistance, SurtrSwordMagic::MAX_SEARCH_DISTANCE) << "the grown distance stays";
    EXPECT_EQ(sword->chains.size(), 4u);
}

} // namespace
