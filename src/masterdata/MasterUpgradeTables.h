/*
 * Typed rows for what the player buys, equips or improves. As in the stage tables, each accessor
 * is one read through MasterView, with no state of its own, no cached result and no combination of
 * fields. Prices, ratios, weights and unlock conditions therefore arrive raw, and the calling code
 * applies them. Enum fields come back typed, while texts come back as owned copies that may be
 * none.
 */
#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterView.h"

#include <cstdint>
#include <optional>
#include <string>

// Modules, items, skills, techs, rocket upgrades, renovations and player skins.
// Each accessor reads its field from the buffer; an absent field reads zero, false, null or empty.

class MasterModule : public MasterView<MasterSchema::MasterModule> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // A numeric key beside the text Id. Both are plain fields, and nothing here checks that they
    // are unique or that they match each other.
    std::int32_t Key() const { return Scalar(&Schema::Key); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    MasterSellType SellType() const { return Scalar(&Schema::SellType); }
    // A MasterGradeType here but a plain integer in MasterItem, so code written over both rows
    // sees two different types.
    MasterGradeType Grade() const { return Scalar(&Schema::Grade); }
    std::int32_t Price() const { return Scalar(&Schema::Price); }
    // Returned as an integer without being applied to Price. Dividing it by another integer drops
    // the fraction, as 150 / 100 gives 1, so convert to floating point before scaling. The same
    // holds for the other integer ratios in this class.
    std::int32_t PriceRatio() const { return Scalar(&Schema::PriceRatio); }
    std::int32_t Hp() const { return Scalar(&Schema::Hp); }
    // Hp and HpRatio are independent fields: a record may set either, both or none, and an unset
    // one reads 0. Shield, Att and Delay are paired with their ratios in the same way.
    std::int32_t HpRatio() const { return Scalar(&Schema::HpRatio); }
    std::int32_t Def() const { return Scalar(&Schema::Def); }
    std::int32_t Shield() const { return Scalar(&Schema::Shield); }
    std::int32_t ShieldRatio() const { return Scalar(&Schema::ShieldRatio); }
    std::int32_t Att() const { return Scalar(&Schema::Att); }
    std::int32_t AttRatio() const { return Scalar(&Schema::AttRatio); }
    std::int32_t Pen() const { return Scalar(&Schema::Pen); }
    std::int32_t Delay() const { return Scalar(&Schema::Delay); }
    std::int32_t DelayRatio() const { return Scalar(&Schema::DelayRatio); }
    std::int32_t Range() const { return Scalar(&Schema::Range); }
    std::int32_t HpRecover() const { return Scalar(&Schema::HpRecover); }
    std::int32_t ShieldRecover() const { return Scalar(&Schema::ShieldRecover); }
    std::int32_t ReduceDmg() const { return Scalar(&Schema::ReduceDmg); }
    std::int32_t Knockback() const { return Scalar(&Schema::Knockback); }
    std::int32_t StunChance() const { return Scalar(&Schema::StunChance); }
    std::int32_t DebuffDelay() const { return Scalar(&Schema::DebuffDelay); }
    std::int32_t DebuffMove() const { return Scalar(&Schema::DebuffMove); }
    std::int32_t CancelTime() const { return Scalar(&Schema::CancelTime); }
    std::int32_t Collect() const { return Scalar(&Schema::Collect); }
    std::int32_t InvinHp() const { return Scalar(&Schema::InvinHp); }
    std::int32_t InvinTime() const { return Scalar(&Schema::InvinTime); }
};

class MasterItem : public MasterView<MasterSchema::MasterItem> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Key() const { return Scalar(&Schema::Key); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    MasterSellType SellType() const { return Scalar(&Schema::SellType); }
    MasterItemType Type() const { return Scalar(&Schema::Type); }
    std::optional<std::string> Desc() const { return String(&Schema::Desc); }
    // Zero both for a stored 0 and for an absent field; the two cannot be told apart through this
    // accessor.
    std::int32_t Grade() const { return Scalar(&Schema::Grade); }
    std::int32_t Count() const { return Scalar(&Schema::Count); }
    // Handed out as stored text. No parsing or validation happens here, so a malformed value shows
    // up only where the text is interpreted.
    std::optional<std::string> Data() const { return String(&Schema::Data); }
};

class MasterSkill : public MasterView<MasterSchema::MasterSkill> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Key() const { return Scalar(&Schema::Key); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    // Separate from UnlockLevel, and neither falls back to the other. A caller that reads the
    // wrong one gets a plausible number and no error.
    std::int32_t UnlockLevelV0() const { return Scalar(&Schema::UnlockLevelV0); }
    std::int32_t UnlockLevel() const { return Scalar(&Schema::UnlockLevel); }
    // Each currency has a base field and an Up field, read separately; no accessor combines them
    // into the price for a given level.
    std::int32_t EnhancePriceGold() const { return Scalar(&Schema::EnhancePriceGold); }
    std::int32_t EnhancePriceGoldUp() const { return Scalar(&Schema::EnhancePriceGoldUp); }
    std::int32_t EnhancePriceCore() const { return Scalar(&Schema::EnhancePriceCore); }
    std::int32_t EnhancePriceCoreUp() const { return Scalar(&Schema::EnhancePriceCoreUp); }
    MasterSkillType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Power() const { return Scalar(&Schema::Power); }
    // A float, unlike the integer Power, so assigning it to an integer would cut off the fraction:
    // 2.5 becomes 2.
    float Cooltime() const { return Scalar(&Schema::Cooltime); }
    std::optional<std::string> AnimationFx() const { return String(&Schema::AnimationFx); }
    std::optional<std::string> Data() const { return String(&Schema::Data); }
    // Up1 to Up5 are five separate fields, not a vector. There is no length and no index, so
    // MasterVectorEnumerable cannot walk them, and each one can be none on its own.
    std::optional<std::string> Up1() const { return String(&Schema::Up1); }
    std::optional<std::string> Up2() const { return String(&Schema::Up2); }
    std::optional<std::string> Up3() const { return String(&Schema::Up3); }
    std::optional<std::string> Up4() const { return String(&Schema::Up4); }
    std::optional<std::string> Up5() const { return String(&Schema::Up5); }
};

// A tech names its neighbours in both directions. Prev and Next are stored independently, so the
// class does not ensure that a tech listed in one record's Next lists that record in its Prev;
// edit both ends together.
class MasterTech : public MasterView<MasterSchema::MasterTech> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Key() const { return Scalar(&Schema::Key); }
    MasterTechCategoryType Category() const { return Scalar(&Schema::Category); }
    MasterTechType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Value() const { return Scalar(&Schema::Value); }
    std::int32_t Value2() const { return Scalar(&Schema::Value2); }
    // The exact return type matters to MasterVectorEnumerable: it tests for
    // std::optional<std::string> to yield plain strings and turns a missing element into an empty
    // one. Another string type would take the other branch and be passed on as it is.
    std::optional<std::string> Prev(int j) const { return StringElement(&Schema::Prev, j); }
    // Bounds the index of Prev. With a length of 2, CopyVector reserves two places and reads
    // elements 0 and 1; with 0 it returns an empty list.
    int PrevLength() const { return Length(&Schema::Prev); }
    std::optional<std::string> Next(int j) const { return StringElement(&Schema::Next, j); }
    // Belongs to Next alone. The two vectors can differ in length, so PrevLength() must not bound
    // a loop over Next.
    int NextLength() const { return Length(&Schema::Next); }
    std::optional<std::string> Desc() const { return String(&Schema::Desc); }
    std::int32_t Argument() const { return Scalar(&Schema::Argument); }
    std::optional<std::string> Tag() const { return String(&Schema::Tag); }
};

class MasterRocket : public MasterView<MasterSchema::MasterRocket> {
public:
    using MasterView::MasterView;

    MasterRocketUpgradeType Type() const { return Scalar(&Schema::Type); }
    // Level and UnlockLevel are different fields, and each record carries its own value and costs,
    // so nothing here sums the costs of earlier levels.
    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::int32_t UnlockLevel() const { return Scalar(&Schema::UnlockLevel); }
    std::int32_t Value() const { return Scalar(&Schema::Value); }
    std::int32_t Gold() const { return Scalar(&Schema::Gold); }
    std::int32_t Parts() const { return Scalar(&Schema::Parts); }
    std::int32_t Core() const { return Scalar(&Schema::Core); }
};

// Holds nine separate costs, parts, core and DStone for each of building, module and weapon. There
// is no accessor that takes the target, so the caller chooses the group.
class MasterRenovationLevel : public MasterView<MasterSchema::MasterRenovationLevel> {
public:
    using MasterView::MasterView;

    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::int32_t BuildingParts() const { return Scalar(&Schema::BuildingParts); }
    std::int32_t BuildingCore() const { return Scalar(&Schema::BuildingCore); }
    std::int32_t BuildingDStone() const { return Scalar(&Schema::BuildingDStone); }
    std::int32_t ModuleParts() const { return Scalar(&Schema::ModuleParts); }
    std::int32_t ModuleCore() const { return Scalar(&Schema::ModuleCore); }
    std::int32_t ModuleDStone() const { return Scalar(&Schema::ModuleDStone); }
    std::int32_t WeaponParts() const { return Scalar(&Schema::WeaponParts); }
    std::int32_t WeaponCore() const { return Scalar(&Schema::WeaponCore); }
    std::int32_t WeaponDStone() const { return Scalar(&Schema::WeaponDStone); }
};

class MasterRenovationCategory : public MasterView<MasterSchema::MasterRenovationCategory> {
public:
    using MasterView::MasterView;

    MasterRenovationType Type() const { return Scalar(&Schema::Type); }
    // The flag and its weight are read independently: BuildingWeight() returns its stored number
    // even when this is false. Code that sums weights has to test the flag itself. Module and
    // weapon follow the same pattern.
    bool Building() const { return Scalar(&Schema::Building); }
    float BuildingWeight() const { return Scalar(&Schema::BuildingWeight); }
    bool Module() const { return Scalar(&Schema::Module); }
    float ModuleWeight() const { return Scalar(&Schema::ModuleWeight); }
    bool Weapon() const { return Scalar(&Schema::Weapon); }
    float WeaponWeight() const { return Scalar(&Schema::WeaponWeight); }
};

// Shares the renovation type and the weight names with MasterRenovationCategory, but reads a
// different table. Its weights sit next to a value for each target and have no flags beside them.
class MasterRenovationStat : public MasterView<MasterSchema::MasterRenovationStat> {
public:
    using MasterView::MasterView;

    MasterRenovationType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Key() const { return Scalar(&Schema::Key); }
    std::int32_t BuildingValue() const { return Scalar(&Schema::BuildingValue); }
    float BuildingWeight() const { return Scalar(&Schema::BuildingWeight); }
    std::int32_t ModuleValue() const { return Scalar(&Schema::ModuleValue); }
    float ModuleWeight() const { return Scalar(&Schema::ModuleWeight); }
    std::int32_t WeaponValue() const { return Scalar(&Schema::WeaponValue); }
    float WeaponWeight() const { return Scalar(&Schema::WeaponWeight); }
};

class MasterPlayerSkin : public MasterView<MasterSchema::MasterPlayerSkin> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // Unlock level and unlock planet are two separate conditions in the data; how they combine is
    // left to the caller.
    std::int32_t UnlockLevel() const { return Scalar(&Schema::UnlockLevel); }
    // None when the record names no planet. Dereferencing the empty optional is undefined
    // behaviour, so test it first.
    std::optional<std::string> UnlockPlanet() const { return String(&Schema::UnlockPlanet); }
    std::int32_t Gold() const { return Scalar(&Schema::Gold); }
    std::int32_t Parts() const { return Scalar(&Schema::Parts); }
    std::int32_t Core() const { return Scalar(&Schema::Core); }
    // Decides which upgrade Value belongs to, so the number means little without it.
    MasterPlayerUpgradeType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Value() const { return Scalar(&Schema::Value); }
};
