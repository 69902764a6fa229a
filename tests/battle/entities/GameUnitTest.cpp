/*
 * Checks how a unit turns its master row into battle values and how it behaves afterwards.
 * Configuring applies difficulty, challenge modes and fusion to the base properties and queues the
 * skill texts, which activation then takes. These tests set the manager's state first, because it
 * is read while the unit is configured. Later tests drive units with recalculations and processing
 * steps to check the end of the stage time, the play range, the body collider, targeting and
 * death.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "masterdata/MasterData.h"
#include "platform/physics/CircleCollider2D.h"

namespace {

using Team = GameEntity::TeamType;
using C = MasterChallengeType;

class UnitTest : public EntityPartsTest {
protected:
    // A unit configured from a bundled monster, not yet activated.
    PlainUnit* Configured(const std::string& id, bool isShield = false,
                          const GameEntity::FusionInfo& fusion = GameEntity::FusionInfo()) {
        // The unit is initialized before it is configured, and it is left inactive so that the
        // queued skills and base properties can be read as Configure left them.
        platform::GameObject* object = platform::GameObject::Create(id, &manager->GetTransform());
        auto* unit = object->AddComponent<PlainUnit>();
        unit->Initialize(*manager);
        unit->Configure(MasterData::GetMonster(id), isShield, fusion, nullptr);
        return unit;
    }

    // Replaces the manager's challenge data as a whole, so a second call drops the modes of the
    // first. It affects units configured afterwards.
    void Challenge(std::initializer_list<C> types) {
        GameManager::GameSetting setting = StageSetting("n01", 2, MasterGameModeType::Challenge);
        std::vector<MasterChallengeMode> modes;
        for (C type : types) modes.push_back(MasterData::GetChallengeMode(type));
        setting.challengeModes = modes;
        manager->ChallengeData = GameChallengeData(setting);
    }

    // Cuts each queued text at its first comma, so the expected strings have no closing brace and
    // the id must be the first key. A text without a comma is returned whole.
    static std::vector<std::string> SkillIds(const GameEntity& unit) {
        std::vector<std::string> ids;
        for (const auto& [json, bonus] : unit.configuredSkills) ids.push_back(json.substr(0, json.find(',')));
        return ids;
    }
};

} // namespace

TEST_F(UnitTest, ABossKeepsItsMasterNumbersWhateverTheBattle) {
    manager->Difficulty = MasterDifficultyType::Hard;
    Challenge({C::Strong, C::Power, C::Energy, C::Anger});
    manager->GameMode = MasterGameModeType::Endless;
    // Difficulty, four challenge modes, endless mode and a later phase are all set at once, so a
    // boss that took part in one of these adjustments would miss its numbers below.
    manager->PhaseIndex = 3;
    PlainUnit* boss = Configured("mo_guardian", true);
    EXPECT_EQ(boss->baseProperty.hp, 4000);
    EXPECT_EQ(boss->baseProperty.att, 45);
    EXPECT_EQ(boss->baseProperty.def, 15);
    // The shield comes from the isShield argument and not from the Energy mode, as the second boss
    // without it shows.
    EXPECT_EQ(boss->baseProperty.shield, 500);
    EXPECT_FALSE(boss->IsAngry());
    EXPECT_FALSE(boss->IsRage());
    EXPECT_EQ(Configured("mo_guardian", false)->baseProperty.shield, 0) << "Energy gives a boss nothing";
}

TEST_F(UnitTest, DifficultyChallengesAndFusionAdjustInTheirOrder) {
    // mo_crawler: hp 60, def 1, att 5, delay 100, move 120, range 100.
    struct Case {
        const char* name;
        MasterDifficultyType difficulty;
        std::vector<C> modes;
        bool fusion;
        int hp, def, att, delay, move, range;
    };
    // Hard gives (60 + 20) x 1.5 = 120 hp. The four modes give 60 x 1.3 = 78 hp and 120 x 1.2 =
    // 144 move. Defence may fall below zero: on Easy it goes from 1 to -1.
    const Case cases[] = {
        {"normal", MasterDifficultyType::Normal, {}, false, 60, 1, 5, 100, 120, 100},
        {"easy", MasterDifficultyType::Easy, {}, false, 35, -1, 4, 120, 110, 100},
        {"hard", MasterDifficultyType::Hard, {}, false, 120, 4, 8, 90, 130, 100},
        {"challenges", MasterDifficultyType::Normal, {C::Hardness, C::Strong, C::Power, C::Speed}, false, 78, 6, 6,
         80, 144, 100},
        {"fused", MasterDifficultyType::Normal, {}, true, 150, 6, 9, 90, 130, 120},
    };
    for (const Case& c : cases) {
        manager->Difficulty = c.difficulty;
        GameManager::GameSetting setting = StageSetting("n01", 2, MasterGameModeType::Challenge);
        std::vector<MasterChallengeMode> modes;
        for (C type : c.modes) modes.push_back(MasterData::GetChallengeMode(type));
        setting.challengeModes = modes;
        // Rebuilt in every case, even with no modes, so that the modes of the case before do not
        // carry over. The Challenge helper takes an initializer list and cannot be given the
        // vector stored in the case.
        manager->ChallengeData = GameChallengeData(setting);
        GameEntity::FusionInfo fusion;
        fusion.isFusion = c.fusion;
        fusion.isAngry = c.fusion;
        PlainUnit* unit = Configured("mo_crawler", false, fusion);
        const GameEntity::Property& p = unit->baseProperty;
        EXPECT_EQ(p.hp, c.hp) << c.name;
        EXPECT_EQ(p.hpMax, c.hp) << c.name;
        EXPECT_EQ(p.def, c.def) << c.name;
        EXPECT_EQ(p.att, c.att) << c.name;
        EXPECT_EQ(p.delay, c.delay) << c.name;
        EXPECT_EQ(p.move, c.move) << c.name;
        EXPECT_EQ(p.range, c.range) << c.name;
        // The original attack stays at the master number of 5 in every case, whatever the adjusted
        // attack becomes.
        EXPECT_EQ(unit->OriginalAtt, 5) << c.name;
        EXPECT_EQ(unit->stencilMode, c.fusion ? GameEntity::StencilModeType::Mask : GameEntity::StencilModeType::None)
            << c.name;
        // Anger is checked just for the fused case, where it is copied from the fusion info and
        // does not depend on chance.
        if (c.fusion) {
            EXPECT_TRUE(unit->IsFusion);
            EXPECT_TRUE(unit->IsAngry()) << "a fused monster takes its source's temper";
            EXPECT_FLOAT_EQ(unit->displayScaleMultiply.x, 1.55f);
        }
    }
    Challenge({C::Heavy, C::Recovery});
    manager->Difficulty = MasterDifficultyType::Normal;
    PlainUnit* unit = Configured("mo_crawler");
    EXPECT_EQ(unit->baseProperty.knockBackResist, 30);
    // One percent of 60 is 0.6, so the sum of 2.6 rounds to 3; cutting off the fraction would give
    // 2.
    EXPECT_EQ(unit->baseProperty.hpRecover, 3) << "2 + 1 % of 60 hp, rounded";
}

TEST_F(UnitTest, NoUnitStartsAngryOnATutorialStageUnlessTheAngerModeSaysSo) {
    manager->IsTutorialStage = true;
    int angry = 0;
    // Anger is rolled for each unit, so a single calm unit would prove little; sixty are
    // configured and none may be angry.
    for (int i = 0; i < 60; ++i) angry += Configured("mo_crawler")->IsAngry() ? 1 : 0;
    EXPECT_EQ(angry, 0);
    Challenge({C::Anger});  // + 30 % anger on top of 0
    int angered = 0, raging = 0;
    for (int i = 0; i < 200; ++i) {
        PlainUnit* unit = Configured("mo_crawler");
        angered += unit->IsAngry() ? 1 : 0;
        raging += unit->IsRage() ? 1 : 0;
        EXPECT_TRUE(unit->IsAngry() || !unit->IsRage()) << "only an angry unit rages";
    }
    // With a 30 percent chance, about 60 of the 200 units turn angry, with a spread of roughly
    // 6.5. The wide limits of 20 and 120 keep the random test from failing by bad luck.
    EXPECT_GT(angered, 20);
    EXPECT_LT(angered, 120);
    EXPECT_GT(raging, 0);
}

TEST_F(UnitTest, TheEnergyModeShieldsEveryUnitWithTheDifficultysShield) {
    // mo_shieldbug: shield 60; Hard scales it like hp: (60 + 20) x 1.5.
    struct Case {
        MasterDifficultyType difficulty;
        bool energy;
        bool isShield;
        int shield;
    };
    const Case cases[] = {
        {MasterDifficultyType::Normal, false, false, 0},
        {MasterDifficultyType::Normal, false, true, 60},
        {MasterDifficultyType::Normal, true, false, 60},
        {MasterDifficultyType::Hard, false, true, 120},
        {MasterDifficultyType::Hard, true, false, 120},
    };
    for (const Case& c : cases) {
        manager->Difficulty = c.difficulty;
        if (c.energy) {
            Challenge({C::Energy});
        } else {
            // Without this reset the Energy mode of an earlier case would stay on, and the next
            // case would no longer show what isShield does alone.
            manager->ChallengeData = GameChallengeData();
        }
        PlainUnit* unit = Configured("mo_shieldbug", c.isShield);
        // The mode gives the same shield as the argument does: 60 on Normal and (60 + 20) x 1.5 =
        // 120 on Hard.
        EXPECT_EQ(unit->baseProperty.shield, c.shield) << static_cast<int>(c.difficulty) << c.energy << c.isShield;
        EXPECT_EQ(unit->baseProperty.shieldMax, c.shield);
    }
}

TEST_F(UnitTest, OnEasyEachSkillFlaggedOnHardIsLeftOut) {
    // mo_guardian: Skill without the flag, Skill2 with it. mo_shieldbug: its only skill has it.
    manager->Difficulty = MasterDifficultyType::Normal;
    EXPECT_EQ(SkillIds(*Configured("mo_guardian")),
              (std::vector<std::string>{"{\"id\":\"sk_mo_summon\"", "{\"id\":\"sk_mo_enrage\""}));
    manager->Difficulty = MasterDifficultyType::Easy;
    EXPECT_EQ(SkillIds(*Configured("mo_guardian")), (std::vector<std::string>{"{\"id\":\"sk_mo_summon\""}));
    // Its one skill carries the flag, so Easy leaves the queue empty; the same monster gets the
    // skill back on Hard below.
    EXPECT_TRUE(Configured("mo_shieldbug")->configuredSkills.empty());
    manager->Difficulty = MasterDifficultyType::Hard;
    EXPECT_EQ(Configured("mo_shieldbug")->configuredSkills.size(), 1u);
}

TEST_F(UnitTest, AUnitConfiguredAgainAfterAnActivationQueuesOnlyItsNewSkillTexts) {
    // The queue's texts reuse the room of the skills an earlier activation took, longer or shorter.
    manager->Difficulty = MasterDifficultyType::Hard;
    // Builds the expected queue from the master row: its three skill texts in order, without the
    // empty ones. They are copied into strings, since the row hands out views.
    const auto texts = [](const MasterMonster& master) {
        std::vector<std::string> all;
        for (std::string_view text : {master.SkillText(), master.Skill2Text(), master.Skill3Text()}) {
            if (!text.empty()) all.emplace_back(text);
        }
        return all;
    };
    // Whole texts are compared, not just ids, so a leftover end of a longer text that was there
    // before would be noticed.
    const auto queued = [](const GameEntity& unit) {
        std::vector<std::string> all;
        for (const auto& [json, bonus] : unit.configuredSkills) all.push_back(json);
        return all;
    };
    PlainUnit* unit = Configured("mo_guardian");
    // The ids alternate between monsters with different skills, so the reused queue has to shrink
    // and grow again; the last one repeats the first after others have been in between.
    for (const char* id : {"mo_shieldbug", "mo_guardian", "mo_crawler", "mo_shieldbug"}) {
        // Activation takes the queued skills and must leave the queue empty, otherwise the next
        // Configure would add to the old ones.
        unit->Activate();
        EXPECT_TRUE(unit->configuredSkills.empty());
        unit->Deactivate();
        const MasterMonster master = MasterData::GetMonster(id);
        unit->Configure(master, false, GameEntity::FusionInfo(), nullptr);
        EXPECT_EQ(queued(*unit), texts(master)) << id;
    }
}

TEST_F(UnitTest, AfterTheStageTimeIsOverEveryRecalculationLeavesAUnitCalmAndFaster) {
    PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 0.0f});
    unit->baseProperty.move = unit->OriginalMove = 120;
    unit->SetAngry(true);
    unit->SetRage(true);
    unit->RecalculateProperty();
    // Shows that anger and rage really speed the unit up before the time runs out, so that the
    // exact speed expected later proves they are gone.
    const int ragingMove = unit->Move();
    EXPECT_GT(ragingMove, 120);
    // One second past the stage's limit puts the battle beyond its time; the assertion below
    // confirms it before anything depends on it.
    manager->StageTime = static_cast<float>(manager->Stage->timeLimit) + 1.0f;
    ASSERT_TRUE(manager->IsTimeOver());
    unit->RecalculateProperty();
    EXPECT_FALSE(unit->IsAngry());
    EXPECT_FALSE(unit->IsRage());
    const int add = MasterData::GamePlaySetting().StageEndMonsterMoveAdd();
    EXPECT_EQ(unit->Move(), 120 + add);
    // Anger set after the time is over lasts until the next recalculation, which clears it again
    // and starts from the base speed of 120.
    unit->SetAngry(true);
    unit->RecalculateProperty();
    EXPECT_FALSE(unit->IsAngry());
    EXPECT_EQ(unit->Move(), 120 + add) << "the bonus is added once per recalculation, not stacked";
}

TEST_F(UnitTest, AUnitDiesOnTimeOverOnlyWhenAuthoredTo) {
    PlainUnit* stays = MakeUnit(Team::Monster, {0.0f, 0.0f});
    PlainUnit* leaves = MakeUnit(Team::Monster, {1.0f, 0.0f}, MasterUnitType::Small, 100, 0,
                                 [](PlainUnit& unit) { unit.dieAfterStageTimeOver = true; });
    stays->SetImmediatelyCreation();
    leaves->SetImmediatelyCreation();
    // The first pass runs before the time is over and shows that the flag alone does not kill the
    // unit.
    stays->Process(0.0f);
    leaves->Process(0.0f);
    EXPECT_FALSE(leaves->IsDead);
    manager->StageTime = static_cast<float>(manager->Stage->timeLimit) + 1.0f;
    stays->Process(0.0f);
    leaves->Process(0.0f);
    EXPECT_FALSE(stays->IsDead);
    EXPECT_TRUE(leaves->IsDead);
}

TEST_F(UnitTest, AUnitIsHeldInsideThePlayRangeWithItsRadiusOnlyAtTopAndBottom) {
    // The limits are taken from the manager, so the cases hold for whatever range the stage gives.
    const platform::Rect range = manager->PlayRange;
    ASSERT_GT(range.width, 1.0f);
    const float midX = range.x + range.width * 0.5f;
    const float midY = range.y + range.height * 0.5f;
    struct Case {
        const char* name;
        platform::Vector2 from;
        platform::Vector2 to;
    };
    // At the top and bottom the unit stops 0.25 inside the edge, while at the sides its centre may
    // reach the edge itself. The unit that starts inside must not move at all.
    const Case cases[] = {
        {"inside", {midX, midY}, {midX, midY}},
        {"above", {midX, range.YMax() + 2.0f}, {midX, range.YMax() - 0.25f}},
        {"below", {midX, range.YMin() - 2.0f}, {midX, range.YMin() + 0.25f}},
        {"left", {range.XMin() - 2.0f, midY}, {range.XMin(), midY}},
        {"right", {range.XMax() + 2.0f, midY}, {range.XMax(), midY}},
    };
    for (const Case& c : cases) {
        PlainUnit* unit = MakeUnit(Team::Monster, c.from);
        unit->SetImmediatelyCreation();
        unit->GetTransform().SetPosition({c.from.x, c.from.y, 0.0f});
        // A step of zero seconds leaves no time for movement, so a changed position comes from the
        // limit alone.
        unit->Process(0.0f);
        const platform::Vector3 at = unit->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, c.to.x) << c.name;
        EXPECT_FLOAT_EQ(at.y, c.to.y) << c.name;
    }
}

TEST_F(UnitTest, ARagingUnitsBodyColliderIsAQuarterOfItsSize) {
    // The collider is added in the callback that MakeUnit runs, early enough for the unit to pick
    // it up and note its radius.
    PlainUnit* unit = MakeUnit(Team::Monster, {0.0f, 0.0f}, MasterUnitType::Small, 100, 0, [](PlainUnit& u) {
        u.GetGameObject().AddComponent<platform::CircleCollider2D>(0.4f);
    });
    ASSERT_NE(unit->bodyCollider.Get(), nullptr);
    EXPECT_FLOAT_EQ(unit->bodyColliderRadius, 0.4f);
    unit->SetRage(true);
    EXPECT_FLOAT_EQ(unit->bodyCollider->Radius(), 0.1f);
    // Calming down brings back the noted radius of 0.4, which is why bodyColliderRadius must keep
    // the full size while the unit rages.
    unit->SetRage(false);
    EXPECT_FLOAT_EQ(unit->bodyCollider->Radius(), 0.4f);
}

TEST_F(UnitTest, BossesNeitherSearchNorAreTargetedUnlessBattleBosses) {
    TestUnit* guardian = Monster("mo_guardian", {0.0f, 0.0f});
    TestUnit* queen = Monster("mo_queen", {2.0f, 0.0f});
    ASSERT_NE(guardian, nullptr);
    ASSERT_NE(queen, nullptr);
    EXPECT_TRUE(guardian->IsTargetExcepted);
    // Both monsters are bosses; what sets the queen apart is that she is a battle boss, so boss
    // status alone must not take a unit off the target list.
    EXPECT_FALSE(queen->IsTargetExcepted) << "a battle boss stays targetable";
    EXPECT_TRUE(guardian->IsUsing());
}

TEST_F(UnitTest, DeathSoundsFollowTheUnitsSize) {
    journal.clear();
    for (MasterUnitType type : {MasterUnitType::Small, MasterUnitType::Herd, MasterUnitType::Large, MasterUnitType::Boss}) {
        MakeUnit(Team::Monster, {0.0f, 0.0f}, type)->Die(false);
    }
    // The small and herd units share the small sound and the large one has its own. That accounts
    // for three of the four deaths, and the boss plays neither sound.
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_dead_small"), 2);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_dead_large"), 1);
    // Four units die but three death effects are played, so one size goes without it.
    EXPECT_EQ(Calls("effector.Play ingame_dead_unit").size(), 3u);
}
