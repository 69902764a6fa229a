#pragma once

#include "battle/skills/SkillFixture.h"

#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/StageObjectMagics.h"
#include "platform/physics/CircleCollider2D.h"

// A bullet that notes where it is aimed and with which record.
class AimedSkillBullet final : public GameBullet {
public:
    static inline std::vector<platform::Vector2> aims;
    static inline std::vector<GameAttackInfo> records;
    void Fire(const AttackInfo& record, GameEntity* aimed, platform::Vector2 at, platform::Vector2 end,
              bool noFeedback) override {
        aims.push_back(at);
        records.push_back(record);
        GameBullet::Fire(record, aimed, at, end, noFeedback);
    }
};

// The skill fixture with bullets that fly to their aim ("bt_skill_fast" at once, "bt_skill_slow" in about
// a second over one unit) and the magic classes the skills make, under ids of their own.
class DeathSkillTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        AimedSkillBullet::aims.clear();
        AimedSkillBullet::records.clear();
        RegisterBullet("bt_skill_fast", 1000.0f);
        RegisterBullet("bt_skill_slow", 1.0f);
        RegisterMagic<EmptyMagic>("mg_skill_empty");
        RegisterMagic<AreaBuffMagic>("mg_skill_buff");
        RegisterMagic<AreaDebuffMagic>("mg_skill_debuff");
        RegisterMagic<AreaDamageMagic>("mg_skill_dmg");
        RegisterEffect<StatusEffect>("ef_buff_attack");
        RegisterEffect<StatusEffect>("ef_buff_def");
    }

    static void RegisterBullet(const std::string& id, float speed) {
        GameTemplates::Register(GameTemplates::Kind::Bullet, id, [speed](platform::GameObject& root) {
            auto* bullet = root.AddComponent<AimedSkillBullet>();
            bullet->type = MasterBulletType::Point;
            bullet->speed = speed;
            bullet->range = 0.0f;
            bullet->deadTime = 0.0f;
        });
    }
    template <class T> static void RegisterMagic(const std::string& id) {
        GameTemplates::Register(GameTemplates::Kind::Magic, id, [id](platform::GameObject& root) {
            T* magic = root.AddComponent<T>();
            magic->idTag = id;
            magic->radius = 0.5f;
        });
    }

    // A unit the area searches find (a target collider on the target layer).
    PlainUnit* Findable(GameEntity::TeamType team, platform::Vector2 at, int hp = 100) {
        return MakeUnit(team, at, MasterUnitType::Small, hp, 0, [](PlainUnit& unit) {
            platform::GameObject* found = platform::GameObject::Create("Target", &unit.GetTransform());
            found->SetLayer(kTargetLayer);
            unit.targetCollider = found->AddComponent<platform::CircleCollider2D>(0.25f);
        });
    }

    std::vector<IGameMagic*> Magics(const std::string& id) const {
        GameManager::RefList<IGameMagic> list;
        manager->FindMagics(id, list);
        std::vector<IGameMagic*> found;
        for (const auto& item : list) {
            if (IGameMagic* magic = item.Get(); magic != nullptr && magic->IsValid) found.push_back(magic);
        }
        return found;
    }
};
