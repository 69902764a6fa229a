/*
 * Builds a monster from its master row and runs its part of the battle. Configure() fills
 * baseProperty, then for non-boss units applies difficulty, challenges, phase scaling and fusion
 * in that order; since additions and multiplications mix, another order gives other numbers. Test
 * overrides come last, and only then are the maxima and the live property copied from the result.
 * During play the unit is held inside the play range, its collider follows its rage, and it calms
 * down once the stage time is over.
 */
#include "battle/entities/GameUnit.h"

#include <algorithm>

#include "battle/manager/GameManager.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/physics/CircleCollider2D.h"

namespace {

// Adds in 64 bits and saturates, so extreme table values stop at the int limits instead of
// wrapping round.
int Add(std::int64_t a, std::int64_t b) {
    return platform::SaturateToInt(a + b);
}

// Rounds halves to even, so 2.5 becomes 2 and 3.5 becomes 4.
int Round(double value) {
    return platform::RoundHalfToEven(value);
}

// The master's float multipliers scale in float, as the tables were tuned with.
int Scale(int value, float ratio) {
    return platform::RoundHalfToEven(static_cast<float>(value) * ratio);
}

} // namespace

void GameUnit::Initialize(GameManager& manager) {
    GameEntity::Initialize(manager);
    bodyCollider = GetComponent<platform::CircleCollider2D>();
    // Keeps the authored radius, the base from which RefreshBodyCollider() works each time.
    if (const platform::CircleCollider2D* body = bodyCollider.Get()) bodyColliderRadius = body->Radius();
}

// Configuration --------------------------------------------------------------------------------------------

void GameUnit::Configure(const MasterMonster& master, bool isShield, const FusionInfo& fusionInfo,
                         const GameTestPropertyInfo* testProperty) {
    Id = master.Id().value_or("");
    Level = master.Level();
    unitType = master.Type();
    AttType = master.AttType();
    Enhance = 0;
    Team = TeamType::Monster;
    TargetMode = TargetModeType::None;
    isAir = false;
    ActorType = GameActorType::Unit;
    ActorId = Id;
    // Needs Id, set above. Without a custom bullet, an Id of "x" gives "bt_x".
    BulletId = customBulletId.empty() ? "bt_" + Id : customBulletId;

    // Starts from a fresh Property, because the steps below add to fields such as knockBackResist
    // and hpRecover; values from an earlier configuration would pile up.
    baseProperty = Property();
    baseProperty.hp = master.Hp();
    baseProperty.def = master.Def();
    baseProperty.shield = isShield ? master.Shield() : 0;
    // The Original values keep the master's numbers, before any adjustment below.
    baseProperty.att = OriginalAtt = master.Att();
    baseProperty.pen = master.Pen();
    baseProperty.delay = OriginalDelay = master.Delay();
    baseProperty.range = master.Range();
    baseProperty.move = OriginalMove = master.Move();
    FusionInfoData = fusionInfo;
    IsFusion = fusionInfo.isFusion;

    if (unitType == MasterUnitType::Boss) {
        // A boss plays as authored: no adjustment and no temper.
        isAngry = isRage = false;
    } else {
        const GameManager* manager = Manager();
        const bool tutorial = manager != nullptr && manager->IsTutorialStage;
        int angry = tutorial ? 0 : master.Angry();
        int rage = tutorial ? 0 : master.Rage();
        // Read even when the unit comes without a shield, because the Energy challenge can still
        // grant one, and by then the amount must have had its difficulty adjustment.
        int shield = master.Shield();
        bool hasShield = isShield;
        ApplyDifficulty(shield);
        ApplyChallenges(angry, rage, hasShield);
        // Settled before the phase scaling, which works on baseProperty.shield.
        baseProperty.shield = hasShield ? shield : 0;
        const MasterGameModeType mode = manager != nullptr ? manager->GameMode : MasterGameModeType::None;
        if (mode == MasterGameModeType::StrongholdDefense || mode == MasterGameModeType::Endless) {
            // Cleared after the challenges, so the Anger challenge has no say in these two modes.
            // A fusion still takes its temper from its fusion data.
            angry = rage = 0;
            ApplyPhaseScaling();
        }
        ApplyFusionOrRoll(angry, rage);
    }

    baseProperty.ApplyTestProperty(testProperty);
    // The maxima are taken after the last change, so the unit starts with full hit points and
    // shield, test values included.
    baseProperty.hpMax = baseProperty.hp;
    baseProperty.shieldMax = baseProperty.shield;
    property = baseProperty;

    ConfigureSkills(master, testProperty);
    stencilMode = IsFusion || unitType == MasterUnitType::Large || isBattleBoss ? StencilModeType::Mask
                                                                                 : StencilModeType::None;
}

void GameUnit::ApplyDifficulty(int& shield) {
    const GameManager* manager = Manager();
    const MasterDifficultyType difficulty = manager != nullptr ? manager->Difficulty : MasterDifficultyType::None;
    // Other difficulties leave the master's numbers as they are.
    if (difficulty != MasterDifficultyType::Easy && difficulty != MasterDifficultyType::Hard) return;
    const MasterGameDifficultySetting& d = MasterData::GameDifficultySetting();
    const bool easy = difficulty == MasterDifficultyType::Easy;
    const int hpAdd = easy ? d.EasyMonsterHp() : d.HardMonsterHp();
    const float hpRatio = easy ? d.EasyMonsterHpRatio() : d.HardMonsterHpRatio();
    const float attRatio = easy ? d.EasyMonsterAttRatio() : d.HardMonsterAttRatio();
    Property& p = baseProperty;
    // Adds first, then multiplies: 100 hit points with 20 added and a ratio of 1.5 give 180. The
    // shield below uses the same two numbers.
    p.hp = Scale(Add(p.hp, hpAdd), hpRatio);
    p.def = Add(p.def, easy ? d.EasyMonsterDef() : d.HardMonsterDef());
    shield = Scale(Add(shield, hpAdd), hpRatio);
    // Here the multiplication comes first: an attack of 10 with a ratio of 1.5 and 2 added gives
    // 17, not 18.
    p.att = Add(Scale(p.att, attRatio), easy ? d.EasyMonsterAtt() : d.HardMonsterAtt());
    p.delay = Add(p.delay, easy ? d.EasyMonsterDelay() : d.HardMonsterDelay());
    p.move = Add(p.move, easy ? d.EasyMonsterMove() : d.HardMonsterMove());
}

void GameUnit::ApplyChallenges(int& angry, int& rage, bool& hasShield) {
    const GameManager* manager = Manager();
    if (manager == nullptr || !manager->ChallengeData.IsActive()) return;
    const GameChallengeData& challenge = manager->ChallengeData;
    Property& p = baseProperty;
    // One variable serves all lookups: each successful IsExist() fills it anew, so its values
    // belong only to the branch that follows.
    MasterChallengeMode mode;
    if (challenge.IsExist(MasterChallengeType::Hardness, mode)) p.def = Add(p.def, mode.Value1());
    // A percentage of the current value is added: Value1 50 on 200 hit points gives 300.
    if (challenge.IsExist(MasterChallengeType::Strong, mode)) p.hp = Add(p.hp, Round(mode.Value1() * 0.01 * p.hp));
    if (challenge.IsExist(MasterChallengeType::Power, mode)) {
        p.att = Add(p.att, Round(mode.Value1() * 0.01 * p.att));
        p.pen = Add(p.pen, mode.Value2());
    }
    if (challenge.IsExist(MasterChallengeType::Speed, mode)) {
        // The share is subtracted, since a shorter delay is faster: 20 percent off 100 leaves 80.
        p.delay = Add(p.delay, -Round(mode.Value1() * 0.01 * p.delay));
        p.move = Add(p.move, Round(mode.Value2() * 0.01 * p.move));
    }
    if (challenge.IsExist(MasterChallengeType::Heavy, mode)) p.knockBackResist = Add(p.knockBackResist, mode.Value1());
    if (challenge.IsExist(MasterChallengeType::Anger, mode)) {
        angry = Add(angry, mode.Value1());
        rage = Add(rage, mode.Value2());
    }
    if (challenge.IsExist(MasterChallengeType::Energy, mode)) hasShield = true;
    if (challenge.IsExist(MasterChallengeType::Recovery, mode)) {
        // Comes after Strong and so counts from the raised hit points. With 300 of them, Value1 5
        // and Value2 2 give 5 + 6 = 11.
        p.hpRecover = Add(p.hpRecover, Add(mode.Value1(), Round(p.hp * (mode.Value2() * 0.01))));
    }
}

void GameUnit::ApplyPhaseScaling() {
    const GameManager* manager = Manager();
    // The first phase, index 0, is played unscaled.
    if (manager == nullptr || manager->PhaseIndex <= 0) return;
    Property& p = baseProperty;
    const auto scale = [](int value, int add, float ratio) {
        // The ratio is a gain on top of 1: a value of 100 with 20 added and a ratio of 0.5 gives
        // 120 * 1.5 = 180.
        return Scale(Add(value, add), 1.0f + ratio);
    };
    if (manager->GameMode == MasterGameModeType::StrongholdDefense) {
        const GameManager::StrongholdDefenseModeData data = manager->StrongholdDefenseMode();
        p.hp = scale(p.hp, data.hp, data.hpRatio);
        p.shield = scale(p.shield, data.shield, data.shieldRatio);
        p.att = scale(p.att, data.att, data.attRatio);
        p.knockBackResist = Add(p.knockBackResist, data.resist);
        p.stunResist = Add(p.stunResist, data.resist);
    } else {
        const GameManager::EndlessModeData data = manager->EndlessMode();
        p.hp = scale(p.hp, data.hp, data.hpRatio);
        p.def = Add(p.def, data.def);
        p.att = scale(p.att, data.att, data.attRatio);
        p.move = scale(p.move, data.move, data.moveRatio);
        p.knockBackResist = Add(p.knockBackResist, data.resist);
        p.stunResist = Add(p.stunResist, data.resist);
    }
}

void GameUnit::ApplyFusionOrRoll(int angry, int rage) {
    if (!IsFusion) {
        // Each roll draws only when its chance can matter, so the random sequence follows the rules.
        isAngry = angry >= 1 && GameManager::Random() < angry * 0.01f;
        // Rage is rolled only for a unit that is already angry, so the chances multiply: 50 and 20
        // make about one unit in ten enraged.
        isRage = isAngry && rage > 0 && GameManager::Random() < rage * 0.01f;
        return;
    }
    // A fusion brings its temper along, so the two chances passed in are not used and no random
    // number is drawn.
    isAngry = FusionInfoData.isAngry;
    isRage = FusionInfoData.isRage;
    const MasterGamePlaySetting& play = MasterData::GamePlaySetting();
    Property& p = baseProperty;
    p.hp = Scale(p.hp, play.FusionMonsterHpMutiply());
    p.def = Add(p.def, play.FusionMonsterDefAdd());
    p.att = Scale(p.att, play.FusionMonsterAttMutiply());
    p.delay = Scale(p.delay, play.FusionMonsterDelayMutiply());
    p.move = Add(p.move, play.FusionMonsterMoveAdd());
    p.range = Add(p.range, play.FusionMonsterRangeAdd());
    SetDisplayScaleMultiply({1.55f, 1.55f, 1.55f});
    if (GameManager* manager = Manager()) {
        if (IGameEffector* effector = manager->Effector()) {
            // The effect is only for show: without a manager or an effector the fused unit keeps
            // all its numbers.
            fxFusion = effector->SetFusionEffect(this, FusionInfoData.fxVariants);
        }
    }
}

void GameUnit::ConfigureSkills(const MasterMonster& master, const GameTestPropertyInfo* testProperty) {
    const GameManager* manager = Manager();
    const bool easy = manager != nullptr && manager->Difficulty == MasterDifficultyType::Easy;
    const GameEntityTestProperty* test = testProperty != nullptr ? &testProperty->property : nullptr;
    // The texts are read in place; ConfigureSkill copies the ones it keeps.
    struct Slot {
        std::string_view skill;
        bool onHard;
        const GameEntityTestProperty::TestStringValue* test;
    };
    // The test pointers are null without test properties, so each slot then goes by the master
    // alone.
    const Slot slots[] = {
        {master.SkillText(), master.SkillOnHard(), test != nullptr ? &test->skill1 : nullptr},
        {master.Skill2Text(), master.Skill2OnHard(), test != nullptr ? &test->skill2 : nullptr},
        {master.Skill3Text(), master.Skill3OnHard(), test != nullptr ? &test->skill3 : nullptr},
    };
    for (const Slot& slot : slots) {
        std::string_view skill;
        // A test value that is switched on wins over the master and over the Easy rule, even when
        // it is empty; an empty one turns the skill off.
        if (slot.test != nullptr && slot.test->isOn) {
            skill = slot.test->value;
        } else if (!(easy && slot.onHard)) {
            // A skill marked for hard play is dropped on Easy only; the other difficulties keep
            // it.
            skill = slot.skill;
        }
        if (!skill.empty()) ConfigureSkill(skill, StatusBonusData());
    }
    // Without a caster there is nothing to configure, and the parameter text need not be copied out.
    if (SkillCaster.Get() != nullptr) ConfigureCaster(master.SkillParams().value_or(""), !(easy && master.SkillParamsOnHard()));
}

// Lifecycle --------------------------------------------------------------------------------------------------

void GameUnit::Activate() {
    GameEntity::Activate();
    isUsing = true;
    // Configure() sets isRage directly, without the change hook, so the collider gets its size
    // here.
    RefreshBodyCollider();
    // A boss that is not a battle boss plays its own part: nothing can aim at it.
    if (unitType == MasterUnitType::Boss && !isBattleBoss) SetTargetExcepted(true);
}

void GameUnit::OnRemoved() {
    GameEntity::OnRemoved();
    isUsing = false;
}

void GameUnit::Process(float deltaTime) {
    GameEntity::Process(deltaTime);
    // Tested after the base call, which may have ended the unit during this very frame.
    if (!IsValid || IsDead) return;
    ClampIntoPlayRange();
    const GameManager* manager = Manager();
    if (dieAfterStageTimeOver && manager != nullptr && manager->IsTimeOver()) Die(true);
}

void GameUnit::ClampIntoPlayRange() {
    const GameManager* manager = Manager();
    if (manager == nullptr) return;
    const platform::Rect& range = manager->PlayRange;
    const platform::Vector3 at = GetTransform().Position();
    // The body stays inside at the top and bottom; only its centre is held at the sides.
    const float yLow = range.YMin() + radius;
    const float yHigh = range.YMax() - radius;
    float y = at.y;
    // The lower bound is applied last, so if the range is shorter than the body, the bottom edge
    // wins.
    if (y > yHigh) y = yHigh;
    if (y < yLow) y = yLow;
    // std::clamp needs its upper bound to be no less than the lower one; the inner max ensures
    // that for an inverted range.
    const float x = std::clamp(at.x, range.XMin(), std::max(range.XMin(), range.XMax()));
    if (x == at.x && y == at.y) return;
    GetTransform().SetPosition({x, y, 0.0f});
    // The cached position is changed together with the transform, so that target searches and hits
    // do not use the old place.
    position = {x, y};
}

void GameUnit::OnChangeRage() {
    GameEntity::OnChangeRage();
    RefreshBodyCollider();
}

void GameUnit::RefreshBodyCollider() {
    if (platform::CircleCollider2D* body = bodyCollider.Get()) {
        // Worked out from the stored radius and not from the current one, so repeated calls do not
        // enlarge the collider further.
        body->SetRadius(isRage ? bodyColliderRadius * RAGE_COLLIDER_SIZE : bodyColliderRadius);
    }
}

void GameUnit::SearchTarget() {
    // A boss's caster drives it.
    if (unitType == MasterUnitType::Boss) return;
    GameEntity::SearchTarget();
}

void GameUnit::RecalculateProperty() {
    const GameManager* manager = Manager();
    // Battle tests are left out, so a unit under test keeps its temper and speed past the time
    // limit.
    const bool calmed = manager != nullptr && manager->IsTimeOver() && !manager->IsBattleTest();
    if (calmed && (isAngry || isRage)) {
        // Set directly: the change hooks would recalculate again.
        const bool wasRage = isRage;
        // Once cleared, both flags fail the test above, so later recalculations skip this block
        // unless the temper returns.
        isAngry = isRage = false;
        emotionSetData.Refresh(this);
        if (wasRage) RefreshBodyCollider();
    }
    GameEntity::RecalculateProperty();
    // Added to the live property after the base call, and not to baseProperty, so the bonus does
    // not pile up with each recalculation.
    if (calmed) property.move = Add(property.move, MasterData::GamePlaySetting().StageEndMonsterMoveAdd());
}

void GameUnit::OnDie(bool isSuicide) {
    GameEntity::OnDie(isSuicide);
    // The keys are built once, not at every death.
    static const std::string kDeadSmall = "ui/sfx_dead_small";
    static const std::string kDeadLarge = "ui/sfx_dead_large";
    static const std::string kDeadUnit = "ingame_dead_unit";
    const std::string* sound = nullptr;
    if (unitType == MasterUnitType::Small || unitType == MasterUnitType::Herd) sound = &kDeadSmall;
    if (unitType == MasterUnitType::Large) sound = &kDeadLarge;
    // Unit types other than Small, Herd and Large die here without sound or effect.
    if (sound == nullptr) return;
    ShellServices::Play(*sound);
    GameManager* manager = Manager();
    // The sound has already played by now; only the visual effect depends on a manager and an
    // effector.
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    if (effector != nullptr) effector->Play(kDeadUnit, GetTransform().Position());
}
