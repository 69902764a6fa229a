/*
 * Sets up a building's identity, stats, shields and construction state from master data, upgrades
 * and bonuses. The Configure forms for landmark, rocket, neutral and deck buildings share one
 * path: the plain Configure clears old state, SetIdentity names the building, a Property is worked
 * out, and SetBaseProperty stores it as both base and current stats. Shield activation and
 * construction come after that, since the first step would wipe them and construction reads the
 * stored maximums.
 */
#include "battle/entities/GameBuilding.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "battle/manager/GameManager.h"
#include "battle/manager/IGamePlayer.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"

namespace {

// The 64-bit parameters keep the sum from overflowing before it is clamped: 2000000000 +
// 2000000000 gives the largest int, not a negative number.
int Add(std::int64_t a, std::int64_t b) {
    return platform::SaturateToInt(a + b);
}

// Shield regeneration of every player building: the flat rate and a percent of the shield.
int BuildingShieldRecover(int shield) {
    const MasterGamePlaySetting& play = MasterData::GamePlaySetting();
    // With a flat rate of 5, a ratio of 2 and a shield of 300, the result is 5 + 2 * 300 * 0.01 =
    // 11. The flat part applies even to a shield of 0.
    return platform::RoundHalfToEven(static_cast<double>(play.BuildingShieldRecover()) +
                                     static_cast<double>(play.BuildingShieldRecoverRatio()) * shield * 0.01);
}

// The mode is meant to be read only after a true result; callers declare it without a value and
// leave it alone otherwise.
bool FindChallenge(const GameManager* manager, MasterChallengeType type, MasterChallengeMode& mode) {
    return manager != nullptr && manager->ChallengeData.IsActive() && manager->ChallengeData.IsExist(type, mode);
}

} // namespace

std::string GameBuilding::NeutralTypeName(MasterNeutralBuildingType type) {
    const char* name = MasterSchema::EnumNameMasterNeutralBuildingType(type);
    std::string text = name != nullptr ? name : "";
    // The unsigned char parameter matters because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Clears what an earlier setup may have left on the same object. It has to run first, because it
// also switches the three shields to Disabled and sets the price and build values to zero.
void GameBuilding::Configure() {
    IsBluePrint = IsAirDrop = IsBuilding = false;
    BuildRatio = 0.0f;
    Price = 0;
    Fusion1.clear();
    Fusion2.clear();
    BuildingInfo = GamePlayerBuildingInfo();
    buildTime = remainBuildTime = 0.0f;
    buildHp = remainBuildHp = buildShield = remainBuildShield = 0;
    buildingShield = landerShield = coreShield = EffectActivationType::Disabled;
    isLanderShieldActivated = isCoreShieldActivated = false;
    coreShieldTime = 0.0f;
}

// Gives type-specific fields neutral defaults, which the deck and neutral forms then replace.
// Anything such a form sets for AttType, Enhance, ActorId, wallExtraType or the Original values
// must therefore come after this call.
void GameBuilding::SetIdentity(std::string id, MasterBuildingType type, TeamType team) {
    Id = std::move(id);
    buildingType = type;
    Team = team;
    Enhance = 0;
    AttType = MasterAttackType::None;
    TargetMode = TargetModeType::None;
    TargetRageMonsterFirst = false;
    ActorType = GameActorType::Building;
    ActorId = Id;
    // A custom bullet id wins; otherwise an Id of "x" gives "bt_x". It is built from Id, so a
    // later change to ActorId does not affect it.
    BulletId = customBulletId.empty() ? "bt_" + Id : customBulletId;
    CanTargetModeSetting = false;
    neutralBuildingType = MasterNeutralBuildingType::None;
    wallExtraType = MasterWallExtraType::None;
    OriginalAtt = OriginalDelay = OriginalMove = 0;
}

void GameBuilding::SetBaseProperty(const Property& configured, const GameTestPropertyInfo* testProperty) {
    baseProperty = configured;
    // Test values go in before the maximums are taken, so an overridden hp of 50 also makes hpMax
    // 50 and the building starts full. An hpMax or shieldMax set by the caller is overwritten.
    baseProperty.ApplyTestProperty(testProperty);
    baseProperty.hpMax = baseProperty.hp;
    baseProperty.shieldMax = baseProperty.shield;
    property = baseProperty;
}

// Landmarks and the core ---------------------------------------------------------------------------------

void GameBuilding::ConfigureCore(std::string id, MasterBuildingType type, int level,
                                 const GameTestPropertyInfo* testProperty) {
    Configure();
    SetIdentity(std::move(id), type, TeamType::Player);
    Level = level;
    const MasterGamePlayerSetting& player = MasterData::GamePlayerSetting();
    Property configured;
    // Base setting, rocket upgrades and player upgrades are summed, clamping after each addition.
    // Defence works the same way, while the shield comes from rocket upgrades alone.
    configured.hp = Add(Add(player.RocketHp(), MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Hp)),
                        MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::RocketHp));
    configured.def = Add(Add(player.RocketDef(), MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Def)),
                         MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::RocketDef));
    configured.shield = MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Shield);
    // Needs the final shield, since part of the regeneration is a percent of it.
    configured.shieldRecover = BuildingShieldRecover(configured.shield);
    SetBaseProperty(configured, testProperty);
}

void GameBuilding::Configure(const std::string& id, int level, const GameTestPropertyInfo* testProperty) {
    ConfigureCore(id, MasterBuildingType::Landmark, level, testProperty);
    GameManager* manager = Manager();
    const IGamePlayer* player = manager != nullptr ? manager->Player.Get() : nullptr;
    // Has to follow ConfigureCore, whose reset puts landerShield back to Disabled.
    if (player != nullptr && player->IsLanderShieldAvailable()) landerShield = EffectActivationType::CanActive;
}

void GameBuilding::Configure(IGamePlayer* player, int level, const GameTestPropertyInfo* testProperty) {
    // Without a player the building takes idTag as its id and still gets full stats, but no lander
    // shield.
    ConfigureCore(player != nullptr ? player->GetGameObject().Name() : idTag, MasterBuildingType::Rocket, level,
                  testProperty);
    if (player == nullptr) return;
    if (player->IsLanderShieldAvailable()) landerShield = EffectActivationType::CanActive;
    // Handed over last, so the player receives a building whose identity, stats and shield state
    // are already set.
    player->Configure(*this);
}

// Neutral buildings --------------------------------------------------------------------------------------

namespace {

constexpr const char* PATH_BLOCK = "PathBlock";

// A neutral building shapes the ideal road as well as the real one, while the player's buildings shape only
// the real one; both are bodies on the building layer, so the neutral one also carries a trigger on the path
// block layer, which both path graphs see. It is switched with the body collider (a sub-collider).
void AddPathBlock(GameBuilding& building) {
    const int layer = platform::LayerMask::NameToLayer(PATH_BLOCK);
    platform::Transform& transform = building.GetTransform();
    // A negative index means that the layer is not defined, and the building then goes without a
    // path block.
    if (layer < 0) return;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        // Configure can run again on the same object; finding the child by name keeps it from
        // gaining a second block and a second subColliders entry.
        if (transform.GetChild(i)->GetGameObject().Name() == PATH_BLOCK) return;
    }
    platform::GameObject* block = platform::GameObject::Create(PATH_BLOCK, &transform);
    block->SetLayer(layer);
    auto* shape = block->AddComponent<platform::CircleCollider2D>(building.radius);
    // A trigger is seen by queries but pushes nothing, so the block does not act as a second solid
    // body.
    shape->SetTrigger(true);
    // Starts in step with the body collider, in case the building is set up while that is off.
    shape->SetEnabled(building.isColliderOn);
    building.subColliders.emplace_back(shape);
}

} // namespace

void GameBuilding::Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType,
                             const GameTestPropertyInfo* testProperty) {
    // The team form does the reset, identity, level and path block. The stats it stores are
    // unscaled and are replaced by the SetBaseProperty call at the end of this one.
    Configure(master, extraType, TeamType::None, testProperty);
    GameManager* manager = Manager();
    // A null buffer marks a stage record that was not found; its fields must not be read, and a
    // power of 100 stands in.
    const bool hasStage = manager != nullptr && manager->MasterStage.ByteBuffer() != nullptr;
    const std::int64_t power = hasStage ? manager->MasterStage.Power() : 100;
    Property configured;
    // Power is a percent applied to the second term only: hp 1000, HpPower 500 and power 150 give
    // 1000 + 150 * 500 / 100 = 1750. Power is 64-bit, so the product is too, and the integer
    // division drops any fraction.
    configured.hp = platform::SaturateToInt(master.Hp() + power * master.HpPower() / 100);
    configured.def = platform::SaturateToInt(master.Def() + power * master.DefPower() / 100);
    configured.shield = platform::SaturateToInt(master.Shield() + power * master.ShieldPower() / 100);
    if (extraType != MasterWallExtraType::None) {
        // The cast widens the product to 64 bits, so a large hp is clamped instead of wrapping.
        configured.hp = platform::SaturateToInt(static_cast<std::int64_t>(configured.hp) *
                                                MasterData::GameStageSetting().WallExtraHpMultiply());
    }
    MasterChallengeMode concrete;
    if (FindChallenge(manager, MasterChallengeType::Concrete, concrete)) {
        // Comes after stage power and the wall multiplier, so the percent acts on both: 1750 with
        // a Value1 of 20 becomes 2100.
        configured.hp = platform::RoundHalfToEven(configured.hp * (1.0 + concrete.Value1() * 0.01));
    }
    SetBaseProperty(configured, testProperty);
}

// Uses the master numbers without stage power or the challenge bonus; only the wall multiplier
// changes them. The team is the caller's choice.
void GameBuilding::Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType, TeamType team,
                             const GameTestPropertyInfo* testProperty) {
    Configure();
    // A missing planet id leaves an empty middle, giving "ne__" and the type name.
    SetIdentity("ne_" + master.PlanetId().value_or("") + "_" + NeutralTypeName(master.Type()),
                MasterBuildingType::Neutral, team);
    GameManager* manager = Manager();
    Level = manager != nullptr ? manager->StageLevel : 0;
    neutralBuildingType = master.Type();
    // Reads the building's radius and collider state, so both should be set before configuring.
    if (neutralBuildingType != MasterNeutralBuildingType::None) AddPathBlock(*this);
    wallExtraType = extraType;
    Property configured;
    configured.hp = master.Hp();
    if (extraType != MasterWallExtraType::None) {
        configured.hp = platform::SaturateToInt(static_cast<std::int64_t>(configured.hp) *
                                                MasterData::GameStageSetting().WallExtraHpMultiply());
    }
    configured.def = master.Def();
    configured.shield = master.Shield();
    SetBaseProperty(configured, testProperty);
}

// Deck buildings ------------------------------------------------------------------------------------------

void GameBuilding::Configure(const MasterBuildingStatus& status, const StatusBonusData& bonus, int enhance,
                             const std::vector<UserDataRecords::RenovationInfo>& renovationInfos,
                             bool isBluePrint, bool isUpgrade, bool isAirDrop, int upgradeStartHp,
                             int upgradeStartShield, const GameTestPropertyInfo* testProperty) {
    Configure();
    SetIdentity(status.Id().value_or(""), status.Type(), TeamType::Player);
    Level = status.Level();
    AttType = status.AttType();
    Enhance = enhance;
    RenovationInfos = renovationInfos;
    // Replaces the ActorId from SetIdentity: a fusion building keeps its plain Id, while another
    // type with Id "x" counts as "x_01".
    ActorId = buildingType == MasterBuildingType::Fusion ? Id : Id + "_01";
    const MasterBuilding building = MasterData::GetBuilding(Id);
    // A TargetMode of 0 counts as a valid setting; only a negative one, or a missing building row,
    // rules out choosing.
    CanTargetModeSetting = building.ByteBuffer() != nullptr && building.TargetMode() >= 0;

    const MasterGameStatSetting& limits = MasterData::GameStatSetting();
    // Decided from the unmodified attack. A building with 0 attack may stay at 0 attack and range,
    // while one with at least 1 is lifted to the minimums however large a negative bonus is.
    const bool attacks = status.Att() >= 1;
    Property configured;
    configured.hp = std::max(Add(status.Hp(), bonus.hp), limits.MinHp());
    configured.def = std::max(Add(status.Def(), bonus.def), 0);
    configured.shield = std::max(Add(status.Shield(), bonus.shield), 0);
    configured.att = std::max(Add(status.Att(), bonus.att), attacks ? limits.MinAtt() : 0);
    configured.pen = std::max(Add(status.Pen(), bonus.pen), 0);
    configured.delay = std::max(Add(status.Delay(), bonus.delay), limits.MinDelay());
    // A fixed range ignores the bonus, though the minimum for attackers still applies to it.
    configured.range = std::max(status.FixedRange() ? status.Range() : Add(status.Range(), bonus.range),
                                attacks ? limits.MinRange() : 0);
    configured.isRangeFixed = status.FixedRange();
    configured.effectRange = std::max(Add(status.EffectRange(), bonus.effectRange), 0);
    // The bonus is a percent change: knockback 40 with a bonus of 25 gives 40 * 125 * 0.01 = 50,
    // and a bonus of -100 gives 0.
    configured.knockBack = platform::RoundHalfToEven(status.KnockBack() * (bonus.knockBack + 100.0) * 0.01);
    configured.hpRecover = bonus.hpRecover;
    configured.shieldRecover = Add(bonus.shieldRecover, BuildingShieldRecover(configured.shield));
    configured.dmgToShield = bonus.dmgToShield;
    configured.dmgToLarge = bonus.dmgToLarge;
    configured.dmgToWall = bonus.dmgToWall;
    configured.critical = bonus.critical;
    configured.reduceDmg = bonus.reduceDmg;
    configured.stunChance = bonus.stunChance;
    configured.debuffDelay = bonus.debuffDelay;
    configured.debuffMove = bonus.debuffMove;
    configured.cancelTime = bonus.cancelTime;
    configured.invinHp = bonus.invinHp;
    configured.invinTime = bonus.invinTime;
    GameManager* manager = Manager();
    const IGamePlayer* player = manager != nullptr ? manager->Player.Get() : nullptr;
    // Only the upper end is limited; without a player the bonus stands alone.
    configured.collect = std::min(Add(bonus.collect, player != nullptr ? player->Recycling() : 0), limits.MaxCollect());
    MasterChallengeMode delayMode;
    if (FindChallenge(manager, MasterChallengeType::Delay, delayMode)) {
        // Added after the MinDelay floor, so the challenge shifts the already limited delay.
        configured.delay = Add(configured.delay, delayMode.Value1());
    }
    // These keep the status values before bonuses and challenge, apart from the working stats in
    // property.
    OriginalAtt = status.Att();
    OriginalDelay = status.Delay();
    OriginalMove = 0;
    SetBaseProperty(configured, testProperty);

    const GameEntityTestProperty* test = testProperty != nullptr ? &testProperty->property : nullptr;
    const std::pair<std::optional<std::string>, const GameEntityTestProperty::TestStringValue*> slots[] = {
        {status.Skill(), test != nullptr ? &test->skill1 : nullptr},
        {status.Skill2(), test != nullptr ? &test->skill2 : nullptr},
        {status.Skill3(), test != nullptr ? &test->skill3 : nullptr},
        {status.Skill4(), test != nullptr ? &test->skill4 : nullptr},
    };
    // A test slot that is on replaces the master skill even when its value is empty, which is how
    // a test removes a skill. Slots are configured in order, 1 to 4.
    for (const auto& [master, override] : slots) {
        const std::string skill = override != nullptr && override->isOn ? override->value : master.value_or("");
        if (!skill.empty()) ConfigureSkill(skill, bonus);
    }

    // Without a manager the price stays at the 0 set by the reset.
    if (manager != nullptr) Price = manager->GetBuildingPrice(Id, Level, Add(status.Price(), bonus.resource));
    IsAirDrop = isAirDrop;
    IsBluePrint = isBluePrint;
    // Must follow SetBaseProperty, because it reads hpMax and shieldMax from baseProperty.
    SetUpConstruction(status, bonus, isBluePrint, isUpgrade, upgradeStartHp, upgradeStartShield);

    if (player != nullptr && player->IsBuildShieldAvailable()) buildingShield = EffectActivationType::CanActive;
    if (player != nullptr && player->IsCoreShieldAvailable() && !noCoreShield) {
        coreShield = EffectActivationType::CanActive;
    }
    RefreshMaterial();
}

// Chooses between three cases: finished at once, blueprint, or upgrade. A blueprint takes
// precedence if both flags are set.
void GameBuilding::SetUpConstruction(const MasterBuildingStatus& status, const StatusBonusData& bonus,
                                     bool isBluePrint, bool isUpgrade, int upgradeStartHp, int upgradeStartShield) {
    BuildRatio = 0.0f;
    // A finished building keeps the zero build time and remaining values from Configure and plays
    // no build effect.
    if (!isBluePrint && !isUpgrade) {
        BuildRatio = 1.0f;
        return;
    }
    // A speed bonus of 100 turns 10 seconds into 10 / 2 = 5. The bonus has to stay above -100,
    // where the divisor reaches zero.
    buildTime = remainBuildTime = static_cast<float>(status.BuildTime() / (1.0 + bonus.buildSpeed * 0.01));
    const MasterGamePlaySetting& play = MasterData::GamePlaySetting();
    const int hpMax = baseProperty.hpMax;
    const int shieldMax = baseProperty.shieldMax;
    if (isBluePrint) {
        remainBuildHp = platform::RoundHalfToEven(play.BuildStartHpRatio() * static_cast<float>(hpMax));
        remainBuildShield = platform::RoundHalfToEven(play.BuildStartHpRatio() * static_cast<float>(shieldMax));
    } else {
        IsBuilding = true;
        // The new level starts from a share of its maximum, never below what the old level had.
        const auto start = [&play](int max, int old) {
            // With max 1000, old 600 and a ratio of 0.5, the share is 1600 * 0.5 = 800. At 0.25 it
            // is 400, so the old 600 is used. The outer min covers an old value above the new
            // maximum: 1200 gives 1000.
            const int share = platform::CeilToInt(static_cast<float>(Add(max, old) * play.BuildUpgradeHpRatio()));
            return std::min(std::max(share, old), max);
        };
        // Holds what is still to be gained while building, so a start of 800 out of 1000 leaves
        // 200. The cap in start keeps this from going negative.
        remainBuildHp = hpMax - start(hpMax, upgradeStartHp);
        remainBuildShield = shieldMax - start(shieldMax, upgradeStartShield);
    }
    PlayEffect("ingame_build");
}
