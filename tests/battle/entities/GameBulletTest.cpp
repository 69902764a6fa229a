/*
 * Fires bullets at test units and buildings, advances them by hand and reads the outcome from the
 * hit records the targets collect. A bullet is built under the battle manager with its shape set,
 * given an attack record by Fire, then stepped through Process until it ends or the frames run
 * out. Flight settings such as speed and hit delay are set before Fire, while the shared hit set,
 * the wall mode and the slow-down are applied after it and before the steps they should affect.
 * One test leaves this path and checks the bundled bullet templates against the master data.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <gtest/gtest.h>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/entities/GameSharedHitEntitySet.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Team = GameEntity::TeamType;
using Type = MasterBulletType;

class BulletTest : public EntityPartsTest {
protected:
    // Type and ranges are filled in before Initialize, so the bullet is initialized with its final
    // shape. The object hangs under the manager's transform and the test holds a plain pointer to
    // its component. A range left at zero makes a Point bullet hit just what covers the exact
    // spot.
    GameBullet* MakeBullet(Type type, float range = 0.0f, float range2 = 0.0f) {
        auto* bullet = platform::GameObject::Create("bullet", &manager->GetTransform())->AddComponent<GameBullet>();
        bullet->type = type;
        bullet->range = range;
        bullet->range2 = range2;
        bullet->Initialize(*manager);
        return bullet;
    }
    // A record from the attacker for the monsters, from a point.
    GameAttackInfo From(platform::Vector2 at) {
        GameAttackInfo info = Record(10);
        info.position = at;
        return info;
    }
    // The frame count is an upper limit: the loop stops as soon as the bullet is no longer valid,
    // so an ended bullet is not processed again. At the default step 60 frames are one second.
    void Run(GameBullet& bullet, int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames && bullet.IsValid; ++i) bullet.Process(dt);
    }
};

} // namespace

TEST_F(BulletTest, PointShapesHitOnlyWhatHoldsThePointAndGuidedOnlyItsTarget) {
    TestUnit* under = Monster("mo_crawler", {1.0f, 1.0f});
    // Stands 0.6 to the right of the aimed point, near enough to show that a zero range does not
    // spill over to a neighbour.
    TestUnit* beside = Monster("mo_crawler", {1.6f, 1.0f});
    GameBullet* point = MakeBullet(Type::Point);
    point->Fire(From({-3.0f, 1.0f}), nullptr, {1.0f, 1.0f}, {1.0f, 1.0f}, false);
    Run(*point, 2);
    EXPECT_EQ(under->hits.size(), 1u);
    EXPECT_TRUE(beside->hits.empty());

    GameBullet* guided = MakeBullet(Type::Guided);
    // The aim points stay empty because a guided bullet takes its destination from the target
    // entity.
    guided->Fire(From({-3.0f, 1.0f}), beside, {}, {}, false);
    Run(*guided, 2);
    EXPECT_EQ(beside->hits.size(), 1u);
    EXPECT_EQ(under->hits.size(), 1u) << "a single-target guided bullet hits its target alone";
}

TEST_F(BulletTest, EachEntityIsHitOncePerBulletAndOncePerSharedSet) {
    TestUnit* unit = Monster("mo_crawler", {2.0f, 0.0f});
    GameBullet* laser = MakeBullet(Type::PointLaser, 0.5f);
    laser->speed = 1.0f;
    laser->Fire(From({0.0f, 0.0f}), nullptr, {2.0f, 0.0f}, {2.2f, 0.0f}, false);
    // Without a positive duration the laser would have no later frames in which it could hit
    // again, and the single hit below would prove nothing.
    ASSERT_GT(laser->Duration(), 0.0f);
    Run(*laser, 20);
    EXPECT_EQ(unit->hits.size(), 1u) << "overlapped over many frames";

    // Both point bullets get the same set, so a unit struck by the first is already recorded when
    // the second lands. The laser was never given this set, so its earlier hit does not block the
    // volley: 1 from the laser plus 1 from the volley gives 2.
    std::shared_ptr<GameSharedHitEntitySet> shared = manager->GetSharedHitEntitySet();
    GameBullet* first = MakeBullet(Type::Point, 0.5f);
    GameBullet* second = MakeBullet(Type::Point, 0.5f);
    for (GameBullet* bullet : {first, second}) {
        bullet->Fire(From({0.0f, 0.0f}), nullptr, {2.0f, 0.0f}, {2.0f, 0.0f}, false);
        bullet->SetSharedHitEntitySet(shared);
    }
    Run(*first, 2);
    Run(*second, 2);
    EXPECT_EQ(unit->hits.size(), 2u) << "one volley hits once";
}

TEST_F(BulletTest, AGuidedBulletEndsInsideItsTargetOrWithoutAHitWhenTheTargetGoes) {
    TestUnit* unit = Monster("mo_crawler", {2.0f, 0.0f});
    GameBullet* bullet = MakeBullet(Type::Guided);
    bullet->speed = 1.0f;
    bullet->Fire(From({0.0f, 0.0f}), unit, {}, {}, false);
    // Distance 2 at speed 1 gives 2 seconds, which is 120 frames at the step used below.
    ASSERT_FLOAT_EQ(bullet->Duration(), 2.0f);
    int frames = 0;
    // The limit of 200 frames keeps a bullet that never hits from hanging the test.
    while (unit->hits.empty() && frames < 200) {
        bullet->Process(1.0f / 60.0f);
        ++frames;
    }
    // A full flight would take 120 frames. Staying under 110 means the hit came at least ten
    // frames early, so it was the target's radius that ended the flight and not the clock.
    EXPECT_LT(frames, 110) << "it ends within the target's radius, before its duration";

    int destroyed = 0;
    GameBullet* late = MakeBullet(Type::Guided);
    // The delay keeps the hit pending: after the 0.1 s step below the bullet is still waiting,
    // which leaves room to kill the target before any damage is dealt.
    late->hitDelay = 0.5f;
    late->Fire(From({0.0f, 0.0f}), unit, {}, {}, false);
    // The subscription is held in a local so that it is still alive when the bullet ends during
    // Run.
    platform::Subscription watch = late->OnBulletDestroy().Subscribe([&](GameBullet&) { ++destroyed; });
    late->Process(0.1f);
    unit->Die(false);
    // One second of frames, well past the 0.5 s delay, so a hit that was merely late would still
    // show up.
    Run(*late, 60);
    EXPECT_EQ(destroyed, 1);
    // The one hit counted here is from the first bullet.
    EXPECT_EQ(unit->hits.size(), 1u) << "no damage after its target died";
    EXPECT_FALSE(late->IsValid);
}

TEST_F(BulletTest, FlightsAreCappedAndASlowedClockStandsStill) {
    GameBullet* slow = MakeBullet(Type::Point);
    slow->speed = 0.01f;
    slow->Fire(From({0.0f, 0.0f}), nullptr, {5.0f, 0.0f}, {5.0f, 0.0f}, false);
    // Distance 5 at speed 0.01 would take 500 seconds, so the cap decides the duration.
    EXPECT_FLOAT_EQ(slow->Duration(), GameManager::BULLET_MAX_DURATION);
    GameBullet* direction = MakeBullet(Type::Direction, 0.1f);
    direction->Fire(From({0.0f, 0.0f}), nullptr, {5.0f, 0.0f}, {5.0f, 0.0f}, false);
    // No speed is set here and the aim point is 5 away, yet the duration is a flat 30 seconds: a
    // Direction bullet's flight is not measured by the distance to its aim.
    EXPECT_FLOAT_EQ(direction->Duration(), 30.0f);

    TestUnit* unit = Monster("mo_crawler", {1.0f, 0.0f});
    GameBullet* frozen = MakeBullet(Type::Point);
    frozen->speed = 10.0f;
    frozen->boomTime = 0.2f;
    frozen->Fire(From({0.0f, 0.0f}), nullptr, {1.0f, 0.0f}, {1.0f, 0.0f}, false);
    // A slow-down of 1 stops the flight clock completely. Half a second of frames then leaves the
    // time at 0 and the bullet short of its target.
    frozen->SlowDown = 1.0f;
    Run(*frozen, 30);
    EXPECT_FLOAT_EQ(frozen->Time(), 0.0f);
    EXPECT_TRUE(unit->hits.empty());
    frozen->SlowDown = 0.0f;
    // Distance 1 at speed 10 takes 0.1 s, or 6 frames, so 7 frames bring the bullet to its target.
    // The boom time of 0.2 s cannot have run out yet.
    Run(*frozen, 7);
    frozen->SlowDown = 1.0f;
    // 13 frames are about 0.217 s, just over the boom time. The clock is frozen again, so the hit
    // can arrive only if the boom counter ignores the slow-down.
    Run(*frozen, 13);
    EXPECT_EQ(unit->hits.size(), 1u) << "once arrived its boom counter runs on the frame time";
}

TEST_F(BulletTest, TargetAllNeverHitsTeamNoneAndOnlyTheNearestWall) {
    TestUnit* monster = Monster("mo_crawler", {1.0f, 0.0f});
    TestBuilding* own = Building(Team::Player, {1.0f, 0.5f});
    GameBullet* blast = MakeBullet(Type::Point, 1.5f);
    GameAttackInfo all = From({-3.0f, 0.0f});
    // Lifts the team filter for this record, which is why the player's own building is hit along
    // with the monster.
    all.isTargetAll = true;
    blast->Fire(all, nullptr, {1.0f, 0.0f}, {1.0f, 0.0f}, false);
    // Placed 0.5 from the blast centre, as far as the player's building and well inside the 1.5
    // range, so it is spared for its team and not for its distance. It is added after Fire but
    // before the first step.
    TestBuilding* neutral = Building(Team::None, {1.0f, -0.5f});
    Run(*blast, 2);
    EXPECT_EQ(monster->hits.size(), 1u);
    EXPECT_EQ(own->hits.size(), 1u);
    EXPECT_TRUE(neutral->hits.empty());

    TestBuilding* near = Building(Team::None, {4.0f, 0.0f});
    TestBuilding* far = Building(Team::None, {5.0f, 0.0f});
    // Both walls belong to no team, like the building spared above. The wall type together with
    // SetTargetWall is what makes one of them a target.
    near->neutralBuildingType = far->neutralBuildingType = MasterNeutralBuildingType::NormalWall;
    GameBullet* shell = MakeBullet(Type::Point, 1.6f);
    // The impact at 4.2 is 0.2 from the near wall and 0.8 from the far one. Both lie within the
    // 1.6 range, so the choice between them is made by distance alone.
    shell->Fire(From({0.0f, 0.0f}), nullptr, {4.2f, 0.0f}, {4.2f, 0.0f}, false);
    shell->SetTargetWall();
    Run(*shell, 2);
    EXPECT_EQ(near->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty()) << "of the walls in the shape only the nearest";
}

TEST_F(BulletTest, OneRecordCarriesOneRollAndAReusedAttackerIsNoAttacker) {
    attacker->property.critical = 50;
    TestUnit* unit = Monster("mo_crawler", {1.0f, 0.0f});
    // The critical roll is made once, when the record is built from the attacker. The four bullets
    // below share that record, so their hits must all agree with it; a roll made per bullet could
    // differ.
    const GameAttackInfo record = GameAttackInfo::FromAttacker(*attacker, nullptr);
    for (int i = 0; i < 4; ++i) {
        GameBullet* bullet = MakeBullet(Type::Guided);
        bullet->Fire(record, unit, {}, {}, false);
        Run(*bullet, 2);
    }
    ASSERT_EQ(unit->hits.size(), 4u);
    for (const GameAttackInfo& hit : unit->hits) EXPECT_EQ(hit.isCritical, record.isCritical);
    // The record is not touched between the two checks, so its validity is worked out anew from
    // the attacker's current state. Changing the id is enough to make it fail although the object
    // itself still exists.
    EXPECT_TRUE(record.IsAttackerValid());
    attacker->EntityId += 1;  // the pooled object under another id
    EXPECT_FALSE(record.IsAttackerValid());
}

TEST_F(BulletTest, EveryBundledBuildingAndMonsterHasABulletAndEveryKindIsUsed) {
    std::string error;
    std::set<MasterBulletType> kinds;
    std::vector<std::string> ids;
    for (const MasterBuilding& building : *MasterData::BuildingList()) ids.push_back(building.Id().value_or(""));
    for (const MasterMonster& monster : *MasterData::MonsterList()) ids.push_back(monster.Id().value_or(""));
    // Capturing starts before the first template is instantiated, so errors logged while the
    // bullets are built are counted at the end.
    platform::LogCapture log;
    for (const std::string& id : ids) {
        // A bullet template is found by the building's or monster's id behind the prefix "bt_", so
        // a new master record needs a template named that way.
        const auto maker = GameTemplates::Find(GameTemplates::Kind::Bullet, "bt_" + id);
        ASSERT_TRUE(maker) << id;
        platform::GameObject* object = maker.Instantiate(&manager->GetTransform());
        ASSERT_NE(object, nullptr);
        const GameBullet* bullet = object->GetComponent<GameBullet>();
        ASSERT_NE(bullet, nullptr) << id;
        kinds.insert(bullet->type);
        // These two laser kinds must come with their line parts and a start part in the template.
        if (bullet->type == Type::GuidedLaser || bullet->type == Type::PointLaser) {
            EXPECT_FALSE(bullet->laserLines.empty()) << id;
            EXPECT_TRUE(bullet->laserStart) << id;
        }
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().message);
    // The list is written out by hand, so a new bullet kind is checked for use only once it is
    // added here.
    for (const Type kind : {Type::Guided, Type::Point, Type::GuidedLaser, Type::PointLaser, Type::Direction,
                            Type::DirectionLaser, Type::Fixed}) {
        EXPECT_TRUE(kinds.contains(kind)) << MasterSchema::EnumNameMasterBulletType(kind);
    }
}

// The fire effect stays where the shot left the muzzle while its bullet flies, turns and flips, under a
// parent that only moves and under one that turns.
TEST_F(BulletTest, TheFireEffectStaysAtTheMuzzleWhileTheBulletFlies) {
    struct Shot {
        platform::Vector2 aim;
        float parentTurn;
    };
    // The shots start at (0.5, 0.5), so these aims go up-left, down-right, straight up and
    // down-left. The last one also has a parent turned by 30 degrees, where local and world
    // directions no longer agree.
    const Shot shots[] = {{{-3.0f, 2.0f}, 0.0f}, {{3.0f, -1.0f}, 0.0f}, {{0.5f, 4.0f}, 0.0f}, {{-2.0f, -3.0f}, 30.0f}};
    for (const Shot& shot : shots) {
        platform::GameObject* holder = platform::GameObject::Create("holder", &manager->GetTransform());
        holder->GetTransform().SetLocalPosition({1.5f, -0.5f, 0.0f});
        holder->GetTransform().SetLocalRotationZ(shot.parentTurn);
        auto* bullet = platform::GameObject::Create("bullet", &holder->GetTransform())->AddComponent<GameBullet>();
        // The effect is a child of the bullet and would follow its moves, turns and flips if the
        // bullet did not hold it in place. Its own offset and 15 degree turn make an error in
        // either one visible.
        platform::GameObject* flash = platform::GameObject::Create("FxFire", &bullet->GetTransform());
        flash->GetTransform().SetLocalPosition({0.25f, 0.5f, -0.1f});
        flash->GetTransform().SetLocalRotationZ(15.0f);
        bullet->fxFire = flash->AddComponent<platform::ParticleSystem>();
        bullet->type = Type::Point;
        bullet->speed = 2.0f;
        bullet->useFlip = true;
        bullet->Initialize(*manager);
        bullet->Fire(From({0.5f, 0.5f}), nullptr, shot.aim, shot.aim, false);
        // Read after Fire, so the reference is the pose the effect has once the bullet has been
        // placed and aimed.
        const platform::Vector3 muzzle = flash->GetTransform().Position();
        const float turn = flash->GetTransform().RotationZ();
        for (int frame = 0; frame < 20; ++frame) {
            bullet->Process(1.0f / 60.0f);
            const platform::Vector3 at = flash->GetTransform().Position();
            ASSERT_NEAR(at.x, muzzle.x, 1e-4f) << "aim " << shot.aim.x << ", " << shot.aim.y << " frame " << frame;
            ASSERT_NEAR(at.y, muzzle.y, 1e-4f) << "aim " << shot.aim.x << ", " << shot.aim.y << " frame " << frame;
            ASSERT_NEAR(at.z, muzzle.z, 1e-4f);
            ASSERT_NEAR(flash->GetTransform().RotationZ(), turn, 1e-3f);
        }
        // Speed 2 over 20 frames covers about 0.67. A bullet that stood still would pass the loop
        // above without showing anything, and this rules that out.
        const platform::Vector3 flown = bullet->GetTransform().Position();
        EXPECT_GT(std::abs(flown.x - 0.5f) + std::abs(flown.y - 0.5f), 0.3f) << "the bullet itself flew on";
    }
}

TEST_F(BulletTest, CastListenersHearTheirFiringAndAnActionMayListenToAnotherShot) {
    TestUnit* unit = Monster("mo_crawler", {1.0f, 0.0f});
    GamePlayerCastListeners listeners;
    GameBullet* first = MakeBullet(Type::Point, 0.5f);
    GameBullet* second = MakeBullet(Type::Point, 0.5f);
    std::vector<std::string> heard;
    first->Fire(From({0.0f, 0.0f}), nullptr, {1.0f, 0.0f}, {1.0f, 0.0f}, false);
    listeners.Listen(
        *first,
        [&](GameBullet&, GameEntity&) {
            heard.push_back("first hit");
            // Listening from inside an action grows the list the action came from.
            second->Fire(From({0.0f, 0.0f}), nullptr, {1.0f, 0.0f}, {1.0f, 0.0f}, false);
            // The empty pairs make the list grow while one of its own actions is still running. An
            // action called in place could lose its captured state when the storage moves.
            for (int i = 0; i < 8; ++i) listeners.Listen(*second, {}, {});
            listeners.Listen(*second, [&](GameBullet&, GameEntity&) { heard.push_back("second hit"); },
                             [&](GameBullet&) { heard.push_back("second end"); });
        },
        [&](GameBullet&) { heard.push_back("first end"); });
    Run(*first, 3);
    // The second bullet is fired but has not been processed yet, so nothing of it may be heard
    // here.
    EXPECT_EQ(heard, (std::vector<std::string>{"first hit", "first end"}));
    // Eight empty pairs and one real pair remain, all on the second bullet. An empty pair counts
    // like any other until its bullet ends.
    EXPECT_EQ(listeners.Count(), 9u) << "the first firing's pair is dropped at its end";
    Run(*second, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"first hit", "first end", "second hit", "second end"}));
    EXPECT_EQ(listeners.Count(), 0u);
    // The bullets share no hit set, so the unit takes one hit from each.
    EXPECT_EQ(unit->hits.size(), 2u);
}
