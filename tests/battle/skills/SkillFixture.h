#pragma once

#include "battle/entities/EntityPartsFixture.h"

#include <string>

#include <gtest/gtest.h>

#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/GameTemplates.h"
#include "battle/skills/GameSkill.h"
#include "battle/skills/SkillContent.h"
#include "playerdata/StatusBonusData.h"

// A started battle with the bundled skill and effect templates, the plain entities of the parts fixture,
// and battle time that runs the entities' frames and the 0.5 s tick.
class SkillTest : public EntityPartsTest {
protected:
    void SetUp() override {
        EntityPartsTest::SetUp();
        std::string error;
        ASSERT_TRUE(SkillContent::RegisterBundledTemplates(&error)) << error;
    }

    template <class T> static void RegisterSkill(const std::string& id) {
        GameTemplates::Register(GameTemplates::Kind::Skill, id,
                                [](platform::GameObject& root) { root.AddComponent<T>(); });
    }

    template <class T = GameSkill>
    T* Add(GameEntity* entity, const std::string& text, const StatusBonusData& bonus = {}) {
        return manager->AddSkill<T>(entity, text, bonus);
    }

    static StatusBonusData Bonus(std::initializer_list<std::string> texts) {
        StatusBonusData bonus;
        bonus.skillBonus = std::vector<std::string>(texts);
        return bonus;
    }

    // Battle time in frames of 0.05 s: the entities' frames, then the systems and the tick (nothing while paused).
    void Advance(float seconds, float step = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) manager->Process(step);
    }

    template <class E = StatusEffect> static E* Effect(GameEntity* entity, const std::string& id) {
        return entity->FindEffect<E>(id);
    }
};
