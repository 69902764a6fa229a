/*
 * Gives typed, read-only access to the settings records, leaving the actual reading to the
 * MasterView base. Each class passes its schema type to that base, inherits its constructors and
 * adds one-line accessors that name a schema field by member pointer: Scalar for numbers, String
 * for texts, and Element with Length for vectors. Nothing is range-checked, cached or combined in
 * these classes, so limits and relations between fields are up to the callers. MasterRewardRules
 * shows the path: it gets a record from MasterData, reads the fields and does the arithmetic
 * itself.
 */
#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterView.h"

#include <cstdint>
#include <optional>
#include <string>

// The thirteen settings records: one of each in the buffer.
// Each accessor reads its field from the buffer; an absent field reads zero, false, null or empty.

class MasterUserSetting : public MasterView<MasterSchema::MasterUserSetting> {
public:
    using MasterView::MasterView;

    // The declared return type has to match the type of the schema's field. A return statement
    // converts between number types without an error, so a float field holding 0.5 would read as 0
    // through a std::int32_t accessor.
    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::int32_t Gold() const { return Scalar(&Schema::Gold); }
    std::int32_t Parts() const { return Scalar(&Schema::Parts); }
    std::int32_t Core() const { return Scalar(&Schema::Core); }
    // The slots are nine separate fields and not a vector, so there is no index or length to loop
    // over. Each text comes back by value as an optional: test it before use, since an absent
    // field gives null, which differs from a text that is present but empty.
    std::optional<std::string> InitialBuildingSlot1() const { return String(&Schema::InitialBuildingSlot1); }
    std::optional<std::string> InitialBuildingSlot2() const { return String(&Schema::InitialBuildingSlot2); }
    std::optional<std::string> InitialBuildingSlot3() const { return String(&Schema::InitialBuildingSlot3); }
    std::optional<std::string> InitialBuildingSlot4() const { return String(&Schema::InitialBuildingSlot4); }
    std::optional<std::string> InitialBuildingSlot5() const { return String(&Schema::InitialBuildingSlot5); }
    std::optional<std::string> InitialBuildingSlot6() const { return String(&Schema::InitialBuildingSlot6); }
    std::optional<std::string> InitialBuildingSlot7() const { return String(&Schema::InitialBuildingSlot7); }
    std::optional<std::string> InitialBuildingSlot8() const { return String(&Schema::InitialBuildingSlot8); }
    std::optional<std::string> InitialBuildingSlot9() const { return String(&Schema::InitialBuildingSlot9); }
    std::int32_t GameStandardFailAlert() const { return Scalar(&Schema::GameStandardFailAlert); }
};

// Mixes whole-number limits, two float ratios and four texts. A limit of 0 can stand for an absent
// field as well as for a stored 0, and these accessors do not tell the two apart.
class MasterContentsSetting : public MasterView<MasterSchema::MasterContentsSetting> {
public:
    using MasterView::MasterView;

    std::int32_t FailedStageRewardMinTime() const { return Scalar(&Schema::FailedStageRewardMinTime); }
    // MasterRewardRules::GetStandardReward takes one ratio for Exp and the other kinds alike, so a
    // caller that wants these two ratios to differ has to put the result together itself.
    float FailedStageExpRatio() const { return Scalar(&Schema::FailedStageExpRatio); }
    float FailedStageRewardRatio() const { return Scalar(&Schema::FailedStageRewardRatio); }
    std::int32_t MaxChallengeMedalPerStage() const { return Scalar(&Schema::MaxChallengeMedalPerStage); }
    std::int32_t OperationCountPerDay() const { return Scalar(&Schema::OperationCountPerDay); }
    // Independent of OperationCountPerDay: when this field is absent it reads 0 and does not fall
    // back to the other one.
    std::int32_t OperationCountPerDayPc() const { return Scalar(&Schema::OperationCountPerDayPc); }
    std::int32_t BuildingMaxEnhance() const { return Scalar(&Schema::BuildingMaxEnhance); }
    std::int32_t SkillMaxEnhance() const { return Scalar(&Schema::SkillMaxEnhance); }
    std::int32_t WeaponMaxEnhance() const { return Scalar(&Schema::WeaponMaxEnhance); }
    std::int32_t MaxCompositionGrade() const { return Scalar(&Schema::MaxCompositionGrade); }
    std::int32_t TechPricePoint() const { return Scalar(&Schema::TechPricePoint); }
    std::int32_t TechPointPerLevel() const { return Scalar(&Schema::TechPointPerLevel); }
    std::int32_t TechPointMaxLevel() const { return Scalar(&Schema::TechPointMaxLevel); }
    std::int32_t TechPointPerTrophy() const { return Scalar(&Schema::TechPointPerTrophy); }
    // The numbering runs from 2 to 5. There is no field for 1, so code that maps a number to one
    // of these accessors must handle 1 on its own.
    std::optional<std::string> GradeUnlockPlanet2() const { return String(&Schema::GradeUnlockPlanet2); }
    std::optional<std::string> GradeUnlockPlanet3() const { return String(&Schema::GradeUnlockPlanet3); }
    std::optional<std::string> GradeUnlockPlanet4() const { return String(&Schema::GradeUnlockPlanet4); }
    std::optional<std::string> GradeUnlockPlanet5() const { return String(&Schema::GradeUnlockPlanet5); }
};

// Three families of five prices, each numbered 1 to 5, and three slot prices. The number is part
// of the field name, so picking a price at run time takes a switch over the accessors, and the
// caller has to decide what a number outside the range gives.
class MasterPriceSetting : public MasterView<MasterSchema::MasterPriceSetting> {
public:
    using MasterView::MasterView;

    std::int32_t GradePrice1() const { return Scalar(&Schema::GradePrice1); }
    std::int32_t GradePrice2() const { return Scalar(&Schema::GradePrice2); }
    std::int32_t GradePrice3() const { return Scalar(&Schema::GradePrice3); }
    std::int32_t GradePrice4() const { return Scalar(&Schema::GradePrice4); }
    std::int32_t GradePrice5() const { return Scalar(&Schema::GradePrice5); }
    std::int32_t ModuleSalePrice1() const { return Scalar(&Schema::ModuleSalePrice1); }
    std::int32_t ModuleSalePrice2() const { return Scalar(&Schema::ModuleSalePrice2); }
    std::int32_t ModuleSalePrice3() const { return Scalar(&Schema::ModuleSalePrice3); }
    std::int32_t ModuleSalePrice4() const { return Scalar(&Schema::ModuleSalePrice4); }
    std::int32_t ModuleSalePrice5() const { return Scalar(&Schema::ModuleSalePrice5); }
    std::int32_t ItemSalePrice1() const { return Scalar(&Schema::ItemSalePrice1); }
    std::int32_t ItemSalePrice2() const { return Scalar(&Schema::ItemSalePrice2); }
    std::int32_t ItemSalePrice3() const { return Scalar(&Schema::ItemSalePrice3); }
    std::int32_t ItemSalePrice4() const { return Scalar(&Schema::ItemSalePrice4); }
    std::int32_t ItemSalePrice5() const { return Scalar(&Schema::ItemSalePrice5); }
    // These cover slots 10 to 12, the numbers that follow the nine InitialBuildingSlot fields of
    // MasterUserSetting. BuildingSlotPrice in MasterRenovation is a separate vector.
    std::int32_t BuildingSlot10Price() const { return Scalar(&Schema::BuildingSlot10Price); }
    std::int32_t BuildingSlot11Price() const { return Scalar(&Schema::BuildingSlot11Price); }
    std::int32_t BuildingSlot12Price() const { return Scalar(&Schema::BuildingSlot12Price); }
};

// The Common and Exclusive groups look parallel but are not: Common has chances for levels 1 to 3,
// Exclusive for levels 2 and 3 and for fusion. Code shared between the groups has to allow for the
// missing level 1.
class MasterBuildingCard : public MasterView<MasterSchema::MasterBuildingCard> {
public:
    using MasterView::MasterView;

    std::int32_t FusionPoint() const { return Scalar(&Schema::FusionPoint); }
    std::int32_t CommonPriceGold() const { return Scalar(&Schema::CommonPriceGold); }
    std::int32_t CommonPriceDStone() const { return Scalar(&Schema::CommonPriceDStone); }
    std::int32_t CommonPoint() const { return Scalar(&Schema::CommonPoint); }
    // The chances are separate floats, and nothing here makes those of a group add up to a fixed
    // total.
    float CommonLevel1Chance() const { return Scalar(&Schema::CommonLevel1Chance); }
    float CommonLevel2Chance() const { return Scalar(&Schema::CommonLevel2Chance); }
    float CommonLevel3Chance() const { return Scalar(&Schema::CommonLevel3Chance); }
    std::int32_t ExclusivePriceGold() const { return Scalar(&Schema::ExclusivePriceGold); }
    std::int32_t ExclusivePriceDStone() const { return Scalar(&Schema::ExclusivePriceDStone); }
    std::int32_t ExclusivePoint() const { return Scalar(&Schema::ExclusivePoint); }
    float ExclusiveLevel2Chance() const { return Scalar(&Schema::ExclusiveLevel2Chance); }
    float ExclusiveLevel3Chance() const { return Scalar(&Schema::ExclusiveLevel3Chance); }
    float ExclusiveFusionChance() const { return Scalar(&Schema::ExclusiveFusionChance); }
};

// Combines single numbers with two price vectors. The index j counts from 0 and the matching
// Length accessor gives the number of entries, so for four entries the valid indices are 0 to 3.
class MasterRenovation : public MasterView<MasterSchema::MasterRenovation> {
public:
    using MasterView::MasterView;

    std::int32_t BuildingLevelMax() const { return Scalar(&Schema::BuildingLevelMax); }
    // Stored apart from the price vector, with nothing here tying the two together. Bound an index
    // into BuildingSlotPrice by BuildingSlotPriceLength and not by this number: a count of 5
    // beside 4 prices would lead to index 4, one past the end.
    std::int32_t BuildingSlotCount() const { return Scalar(&Schema::BuildingSlotCount); }
    std::int32_t BuildingSlotPrice(int j) const { return Element(&Schema::BuildingSlotPrice, j); }
    int BuildingSlotPriceLength() const { return Length(&Schema::BuildingSlotPrice); }
    std::int32_t BuildingResetPrice() const { return Scalar(&Schema::BuildingResetPrice); }
    std::int32_t ModuleLevelMax() const { return Scalar(&Schema::ModuleLevelMax); }
    std::int32_t WeaponLevelMax() const { return Scalar(&Schema::WeaponLevelMax); }
    // Likewise no bound for WeaponSlotPrice; WeaponSlotPriceLength is.
    std::int32_t WeaponSlotCount() const { return Scalar(&Schema::WeaponSlotCount); }
    std::int32_t WeaponSlotPrice(int j) const { return Element(&Schema::WeaponSlotPrice, j); }
    int WeaponSlotPriceLength() const { return Length(&Schema::WeaponSlotPrice); }
    std::int32_t WeaponResetPrice() const { return Scalar(&Schema::WeaponResetPrice); }
};

// Life and HyperCell each have a maximum, a recovery time and an exchange price, but they are not
// interchangeable: the exchange count is a vector for Life and a single number for HyperCell, so
// shared code has to handle both shapes.
class MasterMobileSetting : public MasterView<MasterSchema::MasterMobileSetting> {
public:
    using MasterView::MasterView;

    std::int32_t MaxLife() const { return Scalar(&Schema::MaxLife); }
    // An absent field reads 0, so test this before dividing by it; integer division by zero is
    // undefined.
    std::int32_t LifeRecoverSeconds() const { return Scalar(&Schema::LifeRecoverSeconds); }
    std::int32_t LifeExchangePrice() const { return Scalar(&Schema::LifeExchangePrice); }
    std::int32_t LifeExchangeCount(int j) const { return Element(&Schema::LifeExchangeCount, j); }
    int LifeExchangeCountLength() const { return Length(&Schema::LifeExchangeCount); }
    // Indexed by tens of levels and not by level: MasterRewardRules::GetLevelUpLifeReward divides
    // the level by 10 and clamps the result to the last entry. With five entries, level 37 reads
    // entry 3 and level 80 reads entry 4. Appending an entry therefore changes what levels beyond
    // the old end receive.
    std::int32_t LevelUpRewardLife(int j) const { return Element(&Schema::LevelUpRewardLife, j); }
    int LevelUpRewardLifeLength() const { return Length(&Schema::LevelUpRewardLife); }
    std::int32_t AdsLimit() const { return Scalar(&Schema::AdsLimit); }
    std::int32_t GameLife() const { return Scalar(&Schema::GameLife); }
    std::int32_t GameLifeEndlessMode() const { return Scalar(&Schema::GameLifeEndlessMode); }
    std::int32_t MaxHyperCell() const { return Scalar(&Schema::MaxHyperCell); }
    std::int32_t HyperCellRecoverSeconds() const { return Scalar(&Schema::HyperCellRecoverSeconds); }
    std::int32_t HyperCellExchangePrice() const { return Scalar(&Schema::HyperCellExchangePrice); }
    std::int32_t HyperCellExchangeCount() const { return Scalar(&Schema::HyperCellExchangeCount); }
    std::int32_t HyperCellExchangeLimit() const { return Scalar(&Schema::HyperCellExchangeLimit); }
    std::int32_t ExpeditionHyperCell() const { return Scalar(&Schema::ExpeditionHyperCell); }
    std::int32_t OperationHyperCell() const { return Scalar(&Schema::OperationHyperCell); }
    // Levels and counts are two vectors with lengths of their own. Where entry j of one is read
    // together with entry j of the other, the index has to stay below both lengths.
    std::int32_t BoxRewardsLevels(int j) const { return Element(&Schema::BoxRewardsLevels, j); }
    int BoxRewardsLevelsLength() const { return Length(&Schema::BoxRewardsLevels); }
    std::int32_t BoxRewardsCounts(int j) const { return Element(&Schema::BoxRewardsCounts, j); }
    int BoxRewardsCountsLength() const { return Length(&Schema::BoxRewardsCounts); }
    std::int32_t BoxRewardTime() const { return Scalar(&Schema::BoxRewardTime); }
    std::int32_t SeasonPassPeriod() const { return Scalar(&Schema::SeasonPassPeriod); }
    std::int32_t SeasonPassPointPerLife() const { return Scalar(&Schema::SeasonPassPointPerLife); }
    std::int32_t SeasonPassPointPerHyperCell() const { return Scalar(&Schema::SeasonPassPointPerHyperCell); }
};

// Absence acts differently on the two kinds of bound. A minimum that reads 0 still lets 0 through,
// while a maximum that reads 0 would, as an upper bound, cut each positive value down to 0.
class MasterGameStatSetting : public MasterView<MasterSchema::MasterGameStatSetting> {
public:
    using MasterView::MasterView;

    std::int32_t MinPrice() const { return Scalar(&Schema::MinPrice); }
    std::int32_t MinUpgradePrice() const { return Scalar(&Schema::MinUpgradePrice); }
    std::int32_t MinHp() const { return Scalar(&Schema::MinHp); }
    std::int32_t MinAtt() const { return Scalar(&Schema::MinAtt); }
    std::int32_t MinDelay() const { return Scalar(&Schema::MinDelay); }
    std::int32_t MinRange() const { return Scalar(&Schema::MinRange); }
    std::int32_t MinerDmgCount() const { return Scalar(&Schema::MinerDmgCount); }
    std::int32_t MaxReduceDamage() const { return Scalar(&Schema::MaxReduceDamage); }
    std::int32_t MaxCollect() const { return Scalar(&Schema::MaxCollect); }
    // The one float in this record; keeping it in an integer would drop the fraction, turning 0.75
    // into 0.
    float DmgCancelTime() const { return Scalar(&Schema::DmgCancelTime); }
};

// Fields named as ratios or multipliers are floats, and those named as additions are whole
// numbers. The difference matters when a field is absent: 0 is neutral as an addition, but as a
// factor it makes the product 0 instead of leaving the value unchanged.
class MasterGamePlaySetting : public MasterView<MasterSchema::MasterGamePlaySetting> {
public:
    using MasterView::MasterView;

    // Separate from KnockBackDistance, which does not fall back to this value by itself; choosing
    // between the two is up to the caller.
    float KnockBackDistanceDefault() const { return Scalar(&Schema::KnockBackDistanceDefault); }
    float KnockBackDistance() const { return Scalar(&Schema::KnockBackDistance); }
    float PhysicsToShieldDmgRatio() const { return Scalar(&Schema::PhysicsToShieldDmgRatio); }
    float BuildingShieldRecover() const { return Scalar(&Schema::BuildingShieldRecover); }
    float BuildingShieldRecoverRatio() const { return Scalar(&Schema::BuildingShieldRecoverRatio); }
    float BuildingShieldRecoverDelay() const { return Scalar(&Schema::BuildingShieldRecoverDelay); }
    float AngryUnitHpUpRatio() const { return Scalar(&Schema::AngryUnitHpUpRatio); }
    float AngryUnitAttUpRatio() const { return Scalar(&Schema::AngryUnitAttUpRatio); }
    std::int32_t RageUnitSpeedUp() const { return Scalar(&Schema::RageUnitSpeedUp); }
    std::int32_t StageEndMonsterMoveAdd() const { return Scalar(&Schema::StageEndMonsterMoveAdd); }
    float MonsterFusionTime() const { return Scalar(&Schema::MonsterFusionTime); }
    float MonsterFusionChance() const { return Scalar(&Schema::MonsterFusionChance); }
    std::int32_t MonsterFusionCount() const { return Scalar(&Schema::MonsterFusionCount); }
    // Mutiply is spelled as in the schema, so a search for Multiply finds neither this accessor
    // nor the two like it below.
    float FusionMonsterHpMutiply() const { return Scalar(&Schema::FusionMonsterHpMutiply); }
    std::int32_t FusionMonsterDefAdd() const { return Scalar(&Schema::FusionMonsterDefAdd); }
    float FusionMonsterAttMutiply() const { return Scalar(&Schema::FusionMonsterAttMutiply); }
    float FusionMonsterDelayMutiply() const { return Scalar(&Schema::FusionMonsterDelayMutiply); }
    std::int32_t FusionMonsterMoveAdd() const { return Scalar(&Schema::FusionMonsterMoveAdd); }
    std::int32_t FusionMonsterRangeAdd() const { return Scalar(&Schema::FusionMonsterRangeAdd); }
    float BuildStartHpRatio() const { return Scalar(&Schema::BuildStartHpRatio); }
    float BuildUpgradeHpRatio() const { return Scalar(&Schema::BuildUpgradeHpRatio); }
    float DebrisDuration() const { return Scalar(&Schema::DebrisDuration); }
    float StabilityPeriod() const { return Scalar(&Schema::StabilityPeriod); }
    // A float, unlike the whole-number fields of MasterPriceSetting, so a caller that wants an
    // integer amount has to choose the rounding.
    float BuildingReturnPrice() const { return Scalar(&Schema::BuildingReturnPrice); }
    std::int32_t HerdMonsterKillResource() const { return Scalar(&Schema::HerdMonsterKillResource); }
    std::int32_t SmallMonsterKillResource() const { return Scalar(&Schema::SmallMonsterKillResource); }
    std::int32_t LargeMonsterKillResource() const { return Scalar(&Schema::LargeMonsterKillResource); }
};

// Base numbers stand next to their increments, such as FusionPrice next to FusionPriceUp and
// DroneCreationTime next to DroneCreationTimeAdd. The record supplies the numbers only; how often
// an increment applies is decided by the code that reads them.
class MasterGamePlayerSetting : public MasterView<MasterSchema::MasterGamePlayerSetting> {
public:
    using MasterView::MasterView;

    std::int32_t RocketHp() const { return Scalar(&Schema::RocketHp); }
    std::int32_t RocketDef() const { return Scalar(&Schema::RocketDef); }
    float RocketHpProtection() const { return Scalar(&Schema::RocketHpProtection); }
    std::int32_t StartResource() const { return Scalar(&Schema::StartResource); }
    std::int32_t BuildingPriceUp() const { return Scalar(&Schema::BuildingPriceUp); }
    std::int32_t FusionPrice() const { return Scalar(&Schema::FusionPrice); }
    std::int32_t FusionPriceUp() const { return Scalar(&Schema::FusionPriceUp); }
    std::int32_t StartPower() const { return Scalar(&Schema::StartPower); }
    std::int32_t ResourceIncrease() const { return Scalar(&Schema::ResourceIncrease); }
    std::int32_t PowerMax() const { return Scalar(&Schema::PowerMax); }
    float PowerRecover() const { return Scalar(&Schema::PowerRecover); }
    // The count and DroneCountMax are independent fields, so a count above the maximum is not
    // caught here.
    std::int32_t DroneCount() const { return Scalar(&Schema::DroneCount); }
    std::int32_t DroneCountMax() const { return Scalar(&Schema::DroneCountMax); }
    std::int32_t DronePrice() const { return Scalar(&Schema::DronePrice); }
    std::int32_t DronePriceUp() const { return Scalar(&Schema::DronePriceUp); }
    float DroneCreationTime() const { return Scalar(&Schema::DroneCreationTime); }
    float DroneCreationTimeAdd() const { return Scalar(&Schema::DroneCreationTimeAdd); }
    float DroneSpeed() const { return Scalar(&Schema::DroneSpeed); }
    float DroneAccel() const { return Scalar(&Schema::DroneAccel); }
    float RepairHp() const { return Scalar(&Schema::RepairHp); }
    float RepairSpeed() const { return Scalar(&Schema::RepairSpeed); }
    float RocketRepair() const { return Scalar(&Schema::RocketRepair); }
    std::int32_t BuildingCardCount() const { return Scalar(&Schema::BuildingCardCount); }
    // A whole number, whereas DroneCreationTime in the same record is a float.
    std::int32_t SpecialProductGetTime() const { return Scalar(&Schema::SpecialProductGetTime); }
    std::int32_t SpecialProductSellPower() const { return Scalar(&Schema::SpecialProductSellPower); }
};

// Values exist for Easy and Hard but not for Normal, so callers need a path of their own for other
// difficulties. The groups differ too: only Easy has a monster count ratio and a boss skill time,
// and code written for both has to leave those out for Hard.
class MasterGameDifficultySetting : public MasterView<MasterSchema::MasterGameDifficultySetting> {
public:
    using MasterView::MasterView;

    float EasyMonsterCountRatio() const { return Scalar(&Schema::EasyMonsterCountRatio); }
    // This number and EasyMonsterHpRatio are separate fields. If a reader adds the one and
    // multiplies by the other, the order matters: (100 + 20) * 1.5 is 180, while 100 * 1.5 + 20 is
    // 170. Nothing here fixes that order.
    std::int32_t EasyMonsterHp() const { return Scalar(&Schema::EasyMonsterHp); }
    float EasyMonsterHpRatio() const { return Scalar(&Schema::EasyMonsterHpRatio); }
    std::int32_t EasyMonsterDef() const { return Scalar(&Schema::EasyMonsterDef); }
    std::int32_t EasyMonsterAtt() const { return Scalar(&Schema::EasyMonsterAtt); }
    float EasyMonsterAttRatio() const { return Scalar(&Schema::EasyMonsterAttRatio); }
    std::int32_t EasyMonsterDelay() const { return Scalar(&Schema::EasyMonsterDelay); }
    std::int32_t EasyMonsterMove() const { return Scalar(&Schema::EasyMonsterMove); }
    // A float, while BossSkillTime in MasterGameStageSetting is a whole number; a sum of the two
    // is a float, and storing it as an integer drops the fraction.
    float EasyBossSkillTime() const { return Scalar(&Schema::EasyBossSkillTime); }
    std::int32_t HardMonsterHp() const { return Scalar(&Schema::HardMonsterHp); }
    float HardMonsterHpRatio() const { return Scalar(&Schema::HardMonsterHpRatio); }
    std::int32_t HardMonsterDef() const { return Scalar(&Schema::HardMonsterDef); }
    std::int32_t HardMonsterAtt() const { return Scalar(&Schema::HardMonsterAtt); }
    float HardMonsterAttRatio() const { return Scalar(&Schema::HardMonsterAttRatio); }
    std::int32_t HardMonsterDelay() const { return Scalar(&Schema::HardMonsterDelay); }
    std::int32_t HardMonsterMove() const { return Scalar(&Schema::HardMonsterMove); }
};

// The record carries no stage id, so its values are the same for whichever stage reads them.
class MasterGameStageSetting : public MasterView<MasterSchema::MasterGameStageSetting> {
public:
    using MasterView::MasterView;

    std::int32_t BossSkillTime() const { return Scalar(&Schema::BossSkillTime); }
    float BossSkillDelayAccel() const { return Scalar(&Schema::BossSkillDelayAccel); }
    float MonsterCaveDuration() const { return Scalar(&Schema::MonsterCaveDuration); }
    std::int32_t MagicStatueActiveNeed() const { return Scalar(&Schema::MagicStatueActiveNeed); }
    // The ratio and its maximum are stored independently, and the accessor applies neither. For a
    // caller that caps a scaled amount, 500 at a ratio of 0.5 with a maximum of 200 gives 200 and
    // not 250; an absent maximum reads 0 and would cap it to 0.
    float ExpeditionResourceNextRatio() const { return Scalar(&Schema::ExpeditionResourceNextRatio); }
    std::int32_t ExpeditionResourceNextMax() const { return Scalar(&Schema::ExpeditionResourceNextMax); }
    float ExpeditionPowerNextRatio() const { return Scalar(&Schema::ExpeditionPowerNextRatio); }
    std::int32_t ExpeditionPowerNextMax() const { return Scalar(&Schema::ExpeditionPowerNextMax); }
    std::int32_t WallResource() const { return Scalar(&Schema::WallResource); }
    std::int32_t WallPower() const { return Scalar(&Schema::WallPower); }
    // A whole number, so it cannot hold a factor such as 1.5, which the float
    // FusionMonsterHpMutiply can.
    std::int32_t WallExtraHpMultiply() const { return Scalar(&Schema::WallExtraHpMultiply); }
};

// Three factors feed MasterRewardRules; the rest are nine vectors, each with its own Length
// accessor. Nothing here makes the lengths agree, so a loop that reads several vectors at the same
// j has to respect the shortest: with lengths 6, 6 and 5, the last shared index is 4.
class MasterEndlessModeSetting : public MasterView<MasterSchema::MasterEndlessModeSetting> {
public:
    using MasterView::MasterView;

    // Applied to the stage's full RewardGold, while the phase reward uses
    // EndlessRewardGoldMultiply and is then halved. With both factors at 1 and a RewardGold of
    // 100, a play costs 100 and a phase pays 50.
    float EndlessPlayCostGoldMultiply() const { return Scalar(&Schema::EndlessPlayCostGoldMultiply); }
    // When this reads 0, GetEndlessPhaseReward still lists Exp, with amount 0, because it tests
    // the stage's Exp and not the product.
    float EndlessRewardExpMultiply() const { return Scalar(&Schema::EndlessRewardExpMultiply); }
    float EndlessRewardGoldMultiply() const { return Scalar(&Schema::EndlessRewardGoldMultiply); }
    std::int32_t EndlessStatPhase(int j) const { return Element(&Schema::EndlessStatPhase, j); }
    int EndlessStatPhaseLength() const { return Length(&Schema::EndlessStatPhase); }
    std::int32_t EndlessMonsterHp(int j) const { return Element(&Schema::EndlessMonsterHp, j); }
    int EndlessMonsterHpLength() const { return Length(&Schema::EndlessMonsterHp); }
    // Hp, Att and Move each have a whole-number vector and a float ratio vector; Def and Resist
    // have the whole-number one only.
    float EndlessMonsterHpRatio(int j) const { return Element(&Schema::EndlessMonsterHpRatio, j); }
    int EndlessMonsterHpRatioLength() const { return Length(&Schema::EndlessMonsterHpRatio); }
    std::int32_t EndlessMonsterDef(int j) const { return Element(&Schema::EndlessMonsterDef, j); }
    int EndlessMonsterDefLength() const { return Length(&Schema::EndlessMonsterDef); }
    std::int32_t EndlessMonsterAtt(int j) const { return Element(&Schema::EndlessMonsterAtt, j); }
    int EndlessMonsterAttLength() const { return Length(&Schema::EndlessMonsterAtt); }
    float EndlessMonsterAttRatio(int j) const { return Element(&Schema::EndlessMonsterAttRatio, j); }
    int EndlessMonsterAttRatioLength() const { return Length(&Schema::EndlessMonsterAttRatio); }
    std::int32_t EndlessMonsterMove(int j) const { return Element(&Schema::EndlessMonsterMove, j); }
    int EndlessMonsterMoveLength() const { return Length(&Schema::EndlessMonsterMove); }
    float EndlessMonsterMoveRatio(int j) const { return Element(&Schema::EndlessMonsterMoveRatio, j); }
    int EndlessMonsterMoveRatioLength() const { return Length(&Schema::EndlessMonsterMoveRatio); }
    std::int32_t EndlessMonsterResist(int j) const { return Element(&Schema::EndlessMonsterResist, j); }
    int EndlessMonsterResistLength() const { return Length(&Schema::EndlessMonsterResist); }
};

// Six single numbers and eight vectors. The vectors resemble those of MasterEndlessModeSetting,
// but the set differs: shield values here, Def and Move values there. A routine that serves both
// records has to treat those as optional.
class MasterStrongholdDefenseModeSetting
    : public MasterView<MasterSchema::MasterStrongholdDefenseModeSetting> {
public:
    using MasterView::MasterView;

    std::int32_t StartResourceTime() const { return Scalar(&Schema::StartResourceTime); }
    std::int32_t StartResourceTech() const { return Scalar(&Schema::StartResourceTech); }
    std::int32_t MonsterTime() const { return Scalar(&Schema::MonsterTime); }
    std::int32_t LargeMonsterPhase() const { return Scalar(&Schema::LargeMonsterPhase); }
    std::int32_t PhaseResource() const { return Scalar(&Schema::PhaseResource); }
    float PhaseDifficulty() const { return Scalar(&Schema::PhaseDifficulty); }
    // Entry 0 is the first, so a phase number counted from 1 cannot serve as j directly. Read the
    // length before an entry, because an absent vector is empty and has no entry 0.
    std::int32_t StatPhase(int j) const { return Element(&Schema::StatPhase, j); }
    int StatPhaseLength() const { return Length(&Schema::StatPhase); }
    std::int32_t MonsterHp(int j) const { return Element(&Schema::MonsterHp, j); }
    int MonsterHpLength() const { return Length(&Schema::MonsterHp); }
    float MonsterHpRatio(int j) const { return Element(&Schema::MonsterHpRatio, j); }
    int MonsterHpRatioLength() const { return Length(&Schema::MonsterHpRatio); }
    // The shield value and its ratio sit in two vectors, so an index valid for one still has to be
    // checked against the length of the other.
    std::int32_t MonsterShield(int j) const { return Element(&Schema::MonsterShield, j); }
    int MonsterShieldLength() const { return Length(&Schema::MonsterShield); }
    float MonsterShieldRatio(int j) const { return Element(&Schema::MonsterShieldRatio, j); }
    int MonsterShieldRatioLength() const { return Length(&Schema::MonsterShieldRatio); }
    std::int32_t MonsterAtt(int j) const { return Element(&Schema::MonsterAtt, j); }
    int MonsterAttLength() const { return Length(&Schema::MonsterAtt); }
    float MonsterAttRatio(int j) const { return Element(&Schema::MonsterAttRatio, j); }
    int MonsterAttRatioLength() const { return Length(&Schema::MonsterAttRatio); }
    std::int32_t MonsterResist(int j) const { return Element(&Schema::MonsterResist, j); }
    int MonsterResistLength() const { return Length(&Schema::MonsterResist); }
};
