#pragma once

#include "battle/skills/SkillFixture.h"

#include <cstdint>

#include "battle/entities/GameBullet.h"
#include "battle/magics/MagicContent.h"
#include "platform/scene/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/math/Random.h"

// The skill fixture with the bundled magics, a second attacker, hits dealt through the real pipeline and
// a way to make the battle's next uniform draw exactly 1.
class HitSkillTest : public SkillTest {
protected:
    using Team = GameEntity::TeamType;

    void SetUp() override {
        SkillTest::SetUp();
        std::string error;
        ASSERT_TRUE(MagicContent::RegisterBundledTemplates(&error)) << error;
        attacker->OriginalAtt = 0;
        // A bullet that reaches its target entity at once and hits it alone.
        GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_test_single", [](platform::GameObject& root) {
            root.AddComponent<GameBullet>()->range = 0.0f;
        });
    }

    PlainUnit* Shooter(platform::Vector2 at, int att = 100) {
        PlainUnit* unit = MakeUnit(Team::Player, at);
        unit->baseProperty.att = att;
        // No configured attack: it never shoots on its own, and the skills still read its attack.
        unit->OriginalAtt = 0;
        unit->baseProperty.delay = unit->OriginalDelay = 100;
        unit->BulletId = "bt_test_single";
        unit->RecalculateProperty();
        return unit;
    }

    // A unit the area queries and bullets find: a target collider on the target layer.
    PlainUnit* Findable(Team team, platform::Vector2 at, MasterUnitType type = MasterUnitType::Small, int hp = 10000,
                        int shield = 0) {
        PlainUnit* unit = MakeUnit(team, at, type, hp, shield, [](PlainUnit& made) {
            platform::GameObject* collider = platform::GameObject::Create("Target", &made.GetTransform());
            collider->SetLayer(13);
            made.targetCollider = collider->AddComponent<platform::CircleCollider2D>(0.25f);
        });
        platform::Physics2D::SyncTransforms();
        return unit;
    }

    // A record of the entity's, without rolls.
    static GameAttackInfo RecordOf(GameEntity& from, int att, int pen = 0) {
        GameAttackInfo info = GameAttackInfo::FromAttacker(from, nullptr, nullptr);
        info.att = att;
        info.pen = pen;
        info.isCritical = info.isStun = false;
        return info;
    }
    static void Hit(GameEntity& victim, const GameAttackInfo& record) {
        victim.BeHit(GameEntity::WeaponType::Single, record, false);
    }

    static float StunTime(GameEntity* entity) {
        const StunEffect* stun = Effect<StunEffect>(entity, "ef_stun");
        return stun != nullptr ? stun->remainTime : 0.0f;
    }

    // Engine frames of 0.05 s: the battle's frame loop and the routines on the application's host.
    static void Frames(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) platform::Engine::Instance().Step(0.05f);
    }

    // The next Random::Value is 1: the generator's next output is 0xFFFFFFFF.
    static void NextDrawIsOne() {
        const auto inverse = [](std::uint32_t a) {
            std::uint32_t x = a;
            for (int i = 0; i < 5; ++i) x *= 2u - a * x;
            return x;
        };
        const std::uint32_t rotated = 0xFFFFFFFFu * inverse(9u);
        const std::uint32_t times5 = (rotated >> 7) | (rotated << 25);
        platform::RandomState state;
        state.words = {1u, times5 * inverse(5u), 0u, 0u};
        platform::Random::SetState(state);
    }
};
