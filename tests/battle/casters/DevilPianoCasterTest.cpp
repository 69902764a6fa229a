/*
 * Drives the devil piano boss by calling its attack methods directly, then steps frames and reads
 * what came out of them: bullets in flight, summoned monsters, hits on buildings and the state of
 * the organ. The set-up registers the bullets and magics the attacks name and removes the
 * fixture's own units, so a test sees just what it places. A boss is built from a JSON parameter
 * string and may be configured again in mid-battle, because its lists and the manager's slow-down
 * are shared between running attacks. Bullets come from a pool, so a firing is told apart by its
 * bullet and its aim together.
 */
#include "battle/casters/CasterFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/casters/DevilPianoCaster.h"
#include "battle/magics/TriggerQuakeSummonMagics.h"
#include "platform/animation/AnimationEvents.h"

namespace {

// A candle: a signal lights it (its interaction completes), a player puts it out.
class Candle final : public GameMagic {
public:
    bool IsPermanent() const override { return true; }
    // Clears the flag that OnSignal sets. The organ test uses it to take the lit candles away one
    // by one.
    void PutOut() { IsInteractionCompleted = false; }
};

} // namespace

// The devil piano's key strikes, sound waves, note bombs and organ.
class DevilPianoCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_devil_piano_strike_black", "bt_bx_devil_piano_strike_white",
                               "bt_bx_devil_piano_strike_black_summon", "bt_bx_devil_piano_strike_white_summon",
                               "bt_bx_devil_piano_wave", "bt_bx_devil_piano_bomb", "bt_bx_devil_piano_candle"}) {
            RegisterBullet(id, 1000.0f);
        }
        // Built in code because the candle class is local to this test. The idTag has to be set
        // here, as the boss finds its candles by it.
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_candlelight",
                                [](platform::GameObject& root) { root.AddComponent<Candle>()->idTag = "mg_candlelight"; });
        RegisterMagic("mg_piano_summoned", {{"class", "AreaBuffMagic"}, {"radius", 0.5}});
        // The organ names the magic registered just above as the one it summons, so both have to
        // exist before an organ is created.
        RegisterMagic("mg_organ", {{"class", "TriggerSummonMagic"}, {"isPermanent", true}, {"magicId", "mg_piano_summoned"},
                                   {"team", 2}, {"duration", {{"id", "mg_trap_summon_duration"}}}});
        // The fixture's two units would otherwise be among the entities the attacks aim at and
        // hit. Sweep follows so that they are gone before the test body starts.
        attacker->Deactivate();
        target->Deactivate();
        Sweep();
    }
    Caster_DevilPiano* Boss(const std::string& params, platform::Vector2 at = {0, 0}) {
        auto* boss = CasterUnit<Caster_DevilPiano>(at, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    // A bullet's object is named after its id (a copy may carry a suffix, never another "_" part).
    static bool Is(const Shot& shot, const std::string& id) {
        // The id alone is not enough as a prefix: "..._strike_black_summon" also starts with
        // "..._strike_black", but the next character is "_" and it is refused. The size comparison
        // comes first, so the index is read just when the shot's id is the longer one.
        return shot.id.rfind(id, 0) == 0 && (shot.id.size() == id.size() || shot.id[id.size()] != '_');
    }
    std::vector<Shot> ShotsOf(const std::string& id) const {
        std::vector<Shot> shots = Shots();
        std::erase_if(shots, [&id](const Shot& shot) { return !Is(shot, id); });
        return shots;
    }
    // Each firing once over the frames: a pooled bullet fired again has a new aim.
    std::vector<Shot> Fired(const std::string& id, int frames) {
        std::vector<Shot> fired;
        // Looks one time more than it steps: with 10 frames there are 11 looks and 10 steps, and
        // with 0 it collects what is in flight now without moving time.
        for (int frame = 0; frame <= frames; ++frame) {
            for (const Shot& shot : ShotsOf(id)) {
                const bool seen = std::any_of(fired.begin(), fired.end(), [&shot](const Shot& old) {
                    return old.bullet == shot.bullet && old.targetPosition == shot.targetPosition;
                });
                if (!seen) fired.push_back(shot);
            }
            if (frame < frames) Step(1, FRAME);
        }
        return fired;
    }
    int Count(const std::string& monsterId) const {
        int count = 0;
        // Dead or invalid entities may still be visited, so they are filtered here. The bomb test
        // relies on that to read 0 after the blast.
        manager->ForEachEntity([&](GameEntity& found) { count += found.Id == monsterId && found.IsValid && !found.IsDead ? 1 : 0; });
        return count;
    }
};

TEST_F(DevilPianoCasterTest, AnswersItsFourAttacksAndFindsItsMonsters) {
    auto* boss = Boss("{}");
    // The attacks are started by animation events, so these names have to match the receivers
    // exactly. The boss gets an empty parameter object, which shows that neither the receivers nor
    // the monster ids below depend on it.
    for (const char* event : {"Strike", "Wave", "Bomb", "Organ"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
    EXPECT_EQ(boss->masterBlackKey.Id(), "mo_piano_key_black");
    EXPECT_EQ(boss->masterWhiteKey.Id(), "mo_piano_key_white");
    EXPECT_EQ(boss->masterNoteBomb.Id(), "mo_note_bomb");
}

TEST_F(DevilPianoCasterTest, BounceCellsAreTheFourCornerBlocksOfTheRing) {
    // Each corner block has max - min + 1 cells a side: 3..5 gives 3 x 3 cells, four times, so 36.
    // With 0..1 the blocks share their cells on the axes, and 9 different cells are expected
    // instead of 16. A minimum above the maximum gives none.
    const struct {
        int min, max;
        size_t cells;
    } cases[] = {{3, 5, 36}, {1, 1, 4}, {0, 1, 9}, {5, 3, 0}};
    for (const auto& c : cases) {
        auto* boss = Boss(R"({"strikeBounceMin": )" + std::to_string(c.min) + R"(, "strikeBounceMax": )" + std::to_string(c.max) + "}");
        // OnStrikeHit wants a bullet. This one is fired just to have something to pass, and the
        // record without attack keeps damage out of it.
        boss->Fire("bt_bx_devil_piano_wave", boss->NoAttackRecord(), platform::Vector2{0, 0});
        GameBullet* any = const_cast<GameBullet*>(Shots().back().bullet);
        // Emptied first, so that the size checked below comes from this one call.
        boss->strikeBouncePoints.clear();
        boss->OnStrikeHit(*any, "bt_bx_devil_piano_strike_black_summon", {});
        EXPECT_EQ(boss->strikeBouncePoints.size(), c.cells) << c.min << ".." << c.max;
        for (const OrvAsset::Point cell : boss->strikeBouncePoints) {
            EXPECT_GE(std::abs(cell.x), c.min);
            EXPECT_LE(std::abs(cell.x), c.max);
            EXPECT_GE(std::abs(cell.y), c.min);
            EXPECT_LE(std::abs(cell.y), c.max);
        }
        const std::set<OrvAsset::Point, GridPointOrder> cells(boss->strikeBouncePoints.begin(), boss->strikeBouncePoints.end());
        // Within 3..5 the cell (0, 4) reaches the minimum on y but not on x. Both coordinates have
        // to reach it, which leaves out the arms between the corner blocks.
        EXPECT_EQ(cells.count({0, 4}), 0u);
        EXPECT_EQ(cells.count({4, 0}), 0u);
        Run(0.25f);
        // The boss of this case goes before the next one is made, after the frames above have let
        // its shots finish.
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(DevilPianoCasterTest, AStrikeVolleySpreadsBlackAndWhiteKeysThatLandAsMonstersAroundTheBoss) {
    auto* boss = Boss(R"({"strikeCount": 4, "strikeDuration": 1, "strikeAtt": 30, "strikePen": 2,
                         "strikeBounceMin": 2, "strikeBounceMax": 3})");
    boss->Strike();
    EXPECT_TRUE(Shots().empty()) << "no player building: nothing";
    Building(GameEntity::TeamType::Player, {-6, 0});
    boss->Strike();
    // Zero frames means a single look, so this bullet was fired inside Strike itself and not by a
    // later step.
    std::vector<Shot> fired = Fired("bt_bx_devil_piano_strike_black", 0);
    ASSERT_EQ(fired.size(), 1u) << "the first strike falls at once";
    int black = 0;
    int white = 0;
    for (int frame = 0; frame < 12; ++frame) {
        for (const Shot& shot : Shots()) {
            const bool isBlack = Is(shot, "bt_bx_devil_piano_strike_black");
            const bool isWhite = Is(shot, "bt_bx_devil_piano_strike_white");
            const bool seen = std::any_of(fired.begin(), fired.end(), [&shot](const Shot& old) {
                return old.bullet == shot.bullet && old.targetPosition == shot.targetPosition;
            });
            // The summon bullets are in flight during the same frames and are skipped here. The
            // first strike is already in the list, so the checks below cover the later ones.
            if ((!isBlack && !isWhite) || seen) continue;
            fired.push_back(shot);
            // A cell of the 3 x 3 block around a cell next to the building, and half a cell more.
            EXPECT_LE(std::abs(shot.targetPosition.x + 6.0f), 2.5f);
            // One cell to the building's neighbour, one more within its block and the half cell
            // make 2.5.
            EXPECT_LE(std::abs(shot.targetPosition.y), 2.5f);
            EXPECT_EQ(shot.att, 30);
        }
        Step(1, FRAME);
    }
    for (const Shot& shot : fired) {
        black += Is(shot, "bt_bx_devil_piano_strike_black") ? 1 : 0;
        white += Is(shot, "bt_bx_devil_piano_strike_white") ? 1 : 0;
    }
    // Four strikes split evenly into two of each colour.
    EXPECT_EQ(black, 2);
    EXPECT_EQ(white, 2);
    EXPECT_TRUE(boss->strikeBouncePoints.empty()) << "emptied at the volley's end";
    Run(0.5f);
    EXPECT_EQ(Count("mo_piano_key_black"), 2);
    EXPECT_EQ(Count("mo_piano_key_white"), 2);
    manager->ForEachEntity([](GameEntity& found) {
        if (found.Id.rfind("mo_piano_key", 0) != 0) return;
        // The bounce cells start at 2 on both axes, so 1.5 leaves half a cell of slack.
        EXPECT_GE(std::abs(found.position.x), 1.5f);
        EXPECT_GE(std::abs(found.position.y), 1.5f);
    });
}

TEST_F(DevilPianoCasterTest, WavesHitEveryPlayerEntityAndTheSlowDownEndsWithTheAttackOrTheBoss) {
    auto* boss = Boss(R"({"waveCount": 2, "waveDuration": 1, "waveDmg": 25, "waveSlow": 0.5})");
    boss->entity.Get()->IsFieldLimited = true;
    // The field reaches from -1 to 1 while the building stands at (8, 4), so a wave that kept to
    // the boss's field would miss it.
    boss->entity.Get()->FieldRect = platform::Rect(-1.0f, -1.0f, 2.0f, 2.0f);
    TestBuilding* far = Building(GameEntity::TeamType::Player, {8, 4});
    boss->Wave();
    EXPECT_FLOAT_EQ(manager->PlayerBulletSlowDown, 0.5f);
    ASSERT_EQ(far->hits.size(), 1u) << "outside the field too";
    EXPECT_EQ(far->hits[0].att, 25);
    // No penetration is given in the parameters: 999 is the wave's own value.
    EXPECT_EQ(far->hits[0].pen, 999);
    Run(0.5f);
    EXPECT_EQ(far->hits.size(), 2u);
    // 1.25 s have now passed since the attack began, beyond its 1 s duration, so the slow-down
    // must be gone and no third wave may follow.
    Run(0.75f);
    EXPECT_FLOAT_EQ(manager->PlayerBulletSlowDown, 0.0f);
    EXPECT_EQ(far->hits.size(), 2u);

    // With no waves to wait for, the attack runs from start to end inside the call. The hit count
    // stays at the 2 from before.
    boss->Configure(R"({"waveCount": 0, "waveDuration": 1, "waveSlow": 0.5})");
    boss->Wave();
    EXPECT_FLOAT_EQ(manager->PlayerBulletSlowDown, 0.0f) << "set and cleared at once";
    EXPECT_EQ(far->hits.size(), 2u);

    boss->Configure(R"({"waveCount": 4, "waveDuration": 4, "waveSlow": 0.3})");
    boss->Wave();
    Run(0.5f);
    EXPECT_FLOAT_EQ(manager->PlayerBulletSlowDown, 0.3f);
    // Half a second into a 4 s attack. The slow-down lives in the manager, not in the boss, so it
    // would stay on the player's bullets if the stopped attack did not take it back.
    boss->GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(manager->PlayerBulletSlowDown, 0.0f) << "the boss leaving mid-wave clears it";
}

TEST_F(DevilPianoCasterTest, NoteBombsLandOnDifferentCellsAwayFromTheCoreAndBlowUpTogether) {
    player->core = Building(GameEntity::TeamType::Player, {0, 0});
    auto* boss = Boss(R"({"bombCount": 5, "bombDuration": 1, "bombBoomTime": 1})", {6, 0});
    boss->Bomb();
    std::set<OrvAsset::Point, GridPointOrder> cells;
    for (const Shot& shot : Fired("bt_bx_devil_piano_bomb", 10)) {
        // An aim is rounded to its nearest cell, so that two bombs on the same cell fall together
        // in the set and show as a missing one.
        const OrvAsset::Point cell{static_cast<int>(std::lround(shot.targetPosition.x)), static_cast<int>(std::lround(shot.targetPosition.y))};
        // Either axis beyond 2 is enough: (3, 0) is outside the block, (2, 2) is still inside.
        EXPECT_TRUE(std::abs(cell.x) > 2 || std::abs(cell.y) > 2) << "outside the core's 5 x 5 block";
        cells.insert(cell);
    }
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_TRUE(boss->targetPoints.empty());
    EXPECT_EQ(Count("mo_note_bomb"), 5);
    // One boom time after the rain. The monsters and the boss's own list of them have to be empty
    // together.
    Run(1.0f);
    EXPECT_EQ(Count("mo_note_bomb"), 0);
    EXPECT_TRUE(boss->noteBombs.empty());
}

TEST_F(DevilPianoCasterTest, OverlappingBombRainsEndWhenTheFirstEmptiesTheirCells) {
    auto* boss = Boss(R"({"bombCount": 3, "bombDuration": 3, "bombBoomTime": 5})");
    boss->Bomb();
    ASSERT_EQ(ShotsOf("bt_bx_devil_piano_bomb").size(), 1u);
    Run(0.5f);
    boss->Configure(R"({"bombCount": 4, "bombDuration": 4, "bombBoomTime": 5})");
    // Both rains pick their cells from the boss's one targetPoints list. The one that finishes
    // first clears it, and the other stops when it finds no cell left.
    boss->Bomb();
    const int bombs = static_cast<int>(Fired("bt_bx_devil_piano_bomb", 48).size());
    EXPECT_EQ(bombs, 6) << "the second rain stops at its fourth pick, the list emptied by the first";
}

TEST_F(DevilPianoCasterTest, TheOrganSummonsWhileACandleStaysLitAndStopsWithTheBoss) {
    // The organ and the candles are created before the boss, which looks them up once it is ready.
    // They belong to the map and outlive it.
    auto* organ = manager->CreateMagic<TriggerSummonMagic>(GameEntity::TeamType::None, {4, 4, 0}, "mg_organ");
    ASSERT_NE(organ, nullptr);
    std::vector<Candle*> candles;
    for (int i = 0; i < 3; ++i) {
        candles.push_back(manager->CreateMagic<Candle>(GameEntity::TeamType::None, {-4.0f, static_cast<float>(i), 0}, "mg_candlelight"));
        ASSERT_NE(candles.back(), nullptr);
    }
    auto* boss = Boss("{}");
    boss->candleFirePeriod = 0.25f;
    Run(0.125f); // ready: the organ and the candles are found
    ASSERT_EQ(boss->organ.Get(), organ);
    ASSERT_EQ(boss->candles.size(), 3u);
    boss->Organ();
    Run(0.25f);
    // The power waits until the bullets of all three candles have ended, so it must still be off
    // here.
    EXPECT_FALSE(boss->isOrganPowerOn) << "one candle bullet still to end";
    candles[2]->Deactivate(); // destroyed before its bullet ends: not lit, still counted
    Run(0.5f);
    EXPECT_TRUE(candles[0]->IsInteractionCompleted);
    EXPECT_TRUE(candles[1]->IsInteractionCompleted);
    EXPECT_TRUE(boss->isOrganPowerOn);
    EXPECT_TRUE(organ->isSummon);

    candles[0]->PutOut();
    Run(0.25f);
    EXPECT_TRUE(organ->isSummon) << "one candle still lit";
    candles[1]->PutOut();
    Run(0.25f);
    EXPECT_FALSE(boss->isOrganPowerOn);
    EXPECT_FALSE(organ->isSummon);

    // Powered again, then the boss leaves the battle.
    candles[0]->OnSignal();
    // The powered state is set by hand here, on the boss and on the organ, instead of through
    // another Organ call.
    boss->isOrganPowerOn = true;
    organ->OnSignal();
    ASSERT_TRUE(organ->isSummon);
    // No frame runs between this and the checks, so the clean-up has to happen in the deactivation
    // itself.
    boss->entity.Get()->Deactivate();
    EXPECT_FALSE(boss->isOrganPowerOn);
    EXPECT_FALSE(organ->isSummon) << "no organ summoning on after the boss";
}
