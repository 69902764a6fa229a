/*
 * Gives typed, read-only access to rows stored in the master-data buffer. Each class binds
 * MasterView to one schema type and inherits its constructors, and each accessor passes a schema
 * member to a base helper that does the read. The classes add no fields of their own, so a value
 * is read again at every call. Text comes out as an optional owning string, except where an
 * accessor compares or views it in place. Since absent numbers read as zero, a caller that must
 * tell an empty view from a row of zeros checks ByteBuffer(), as MasterEconomyRules does.
 */
#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Buildings, weapons, neutral walls, monsters, field objects and named parameters.
// Each accessor reads its field from the buffer; an absent field reads zero, false, null or empty.

class MasterBuilding : public MasterView<MasterSchema::MasterBuilding> {
public:
    using MasterView::MasterView;

    // Builds a new string at every call. Inside a search over many rows, IdIs is the cheaper way
    // to compare.
    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // Compares without handing out a string, and the argument needs to live only for the call.
    bool IdIs(std::string_view id) const { return StringIs(&Schema::Id, id); }
    bool IsDeleted() const { return Scalar(&Schema::IsDeleted); }
    std::int32_t Key() const { return Scalar(&Schema::Key); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    // Fusion is the type that the fusion lookups in MasterEconomyRules filter on; they ignore
    // Fusion1 and Fusion2 on rows of other types.
    MasterBuildingType Type() const { return Scalar(&Schema::Type); }
    // A field separate from UnlockLevel. MasterEconomyRules::GetBuildingUnlockLevel reads
    // UnlockLevel and not this one.
    std::int32_t UnlockLevelV0() const { return Scalar(&Schema::UnlockLevelV0); }
    std::int32_t UnlockLevel() const { return Scalar(&Schema::UnlockLevel); }
    // With Fusion2, the ids of the two buildings that make up a fusion. Lookups accept the pair in
    // either order, so the order carries no meaning for them.
    std::optional<std::string> Fusion1() const { return String(&Schema::Fusion1); }
    std::optional<std::string> Fusion2() const { return String(&Schema::Fusion2); }
    std::int32_t TargetMode() const { return Scalar(&Schema::TargetMode); }
    bool WallAttack() const { return Scalar(&Schema::WallAttack); }
    // The gold price of enhancement level 1, to which EnhancePriceGoldUp is added for each further
    // level below the maximum. A base of 100 and a step of 50 make level 3 cost 200 when the
    // maximum is higher than 3.
    std::int32_t EnhancePriceGold() const { return Scalar(&Schema::EnhancePriceGold); }
    std::int32_t EnhancePriceGoldUp() const { return Scalar(&Schema::EnhancePriceGoldUp); }
    // Works with EnhancePricePartsUp as the gold pair does, and is charged against the same
    // building maximum.
    std::int32_t EnhancePriceParts() const { return Scalar(&Schema::EnhancePriceParts); }
    std::int32_t EnhancePricePartsUp() const { return Scalar(&Schema::EnhancePricePartsUp); }
    // Up1 to Up5 are separate fields, not a list, so code that has a level number goes through
    // MasterEconomyRules::GetEnhanceData. An absent text is nullopt here.
    std::optional<std::string> Up1() const { return String(&Schema::Up1); }
    std::optional<std::string> Up2() const { return String(&Schema::Up2); }
    std::optional<std::string> Up3() const { return String(&Schema::Up3); }
    std::optional<std::string> Up4() const { return String(&Schema::Up4); }
    std::optional<std::string> Up5() const { return String(&Schema::Up5); }
};

// Holds one level of a building per row, so an id alone does not single out a row;
// MasterEconomyRules::FindBuildingStatus asks for both id and level.
class MasterBuildingStatus : public MasterView<MasterSchema::MasterBuildingStatus> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // Lets the status search test ids without copying one per row, which matters as the search may
    // pass many rows.
    bool IdIs(std::string_view id) const { return StringIs(&Schema::Id, id); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    MasterBuildingType Type() const { return Scalar(&Schema::Type); }
    bool IsItem() const { return Scalar(&Schema::IsItem); }
    std::int32_t UnlockLevel() const { return Scalar(&Schema::UnlockLevel); }
    // Level 1 is the base row: minimum prices of higher levels start from its price, and a fusion
    // result is given as its level 1 row.
    std::int32_t Level() const { return Scalar(&Schema::Level); }
    // The table price before any bonus. MasterEconomyRules::GetFinalPrice adds the bonus and
    // applies the minimum.
    std::int32_t Price() const { return Scalar(&Schema::Price); }
    // The one fractional number in this class; the other numeric fields are whole.
    float BuildTime() const { return Scalar(&Schema::BuildTime); }
    std::int32_t Hp() const { return Scalar(&Schema::Hp); }
    std::int32_t Def() const { return Scalar(&Schema::Def); }
    std::int32_t Shield() const { return Scalar(&Schema::Shield); }
    MasterAttackType AttType() const { return Scalar(&Schema::AttType); }
    std::int32_t Att() const { return Scalar(&Schema::Att); }
    std::int32_t Pen() const { return Scalar(&Schema::Pen); }
    std::int32_t AttCount() const { return Scalar(&Schema::AttCount); }
    std::int32_t Delay() const { return Scalar(&Schema::Delay); }
    std::int32_t Range() const { return Scalar(&Schema::Range); }
    bool FixedRange() const { return Scalar(&Schema::FixedRange); }
    std::int32_t EffectRange() const { return Scalar(&Schema::EffectRange); }
    // Nullopt when the field is absent, so test the optional before using the text.
    std::optional<std::string> Aoe() const { return String(&Schema::Aoe); }
    std::int32_t KnockBack() const { return Scalar(&Schema::KnockBack); }
    // The four skill fields are read independently, so a later one can be present while an earlier
    // one is absent.
    std::optional<std::string> Skill() const { return String(&Schema::Skill); }
    std::optional<std::string> Skill2() const { return String(&Schema::Skill2); }
    std::optional<std::string> Skill3() const { return String(&Schema::Skill3); }
    std::optional<std::string> Skill4() const { return String(&Schema::Skill4); }
};

// Describes the weapon itself and its prices, while the combat values are in MasterWeaponStatus.
// There is no IdIs here, so comparing ids means copying each one through Id().
class MasterWeapon : public MasterView<MasterSchema::MasterWeapon> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Key() const { return Scalar(&Schema::Key); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    std::optional<std::string> UnlockPlanet() const { return String(&Schema::UnlockPlanet); }
    // MasterWeaponStatus has a field of the same name in its own table, and neither accessor
    // consults the other.
    std::int32_t Install() const { return Scalar(&Schema::Install); }
    // PriceGold and PriceParts stand apart from the enhancement prices, which are computed from
    // the EnhancePrice fields alone.
    std::int32_t PriceGold() const { return Scalar(&Schema::PriceGold); }
    std::int32_t PriceParts() const { return Scalar(&Schema::PriceParts); }
    // Base and step for the DStone price, used by MasterEconomyRules::GetEnhanceDStone with the
    // weapon maximum as the last level.
    std::int32_t EnhancePriceDStone() const { return Scalar(&Schema::EnhancePriceDStone); }
    std::int32_t EnhancePriceDStoneUp() const { return Scalar(&Schema::EnhancePriceDStoneUp); }
    // The second cost of the same enhancement levels, read by MasterEconomyRules::GetEnhanceParts.
    std::int32_t EnhancePriceParts() const { return Scalar(&Schema::EnhancePriceParts); }
    std::int32_t EnhancePricePartsUp() const { return Scalar(&Schema::EnhancePricePartsUp); }
    std::optional<std::string> Up1() const { return String(&Schema::Up1); }
    std::optional<std::string> Up2() const { return String(&Schema::Up2); }
    std::optional<std::string> Up3() const { return String(&Schema::Up3); }
    std::optional<std::string> Up4() const { return String(&Schema::Up4); }
    std::optional<std::string> Up5() const { return String(&Schema::Up5); }
};

// Unlike MasterBuildingStatus it offers no level, so code written for building levels cannot be
// carried over to weapons by changing the type.
class MasterWeaponStatus : public MasterView<MasterSchema::MasterWeaponStatus> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    MasterAttackType AttType() const { return Scalar(&Schema::AttType); }
    std::int32_t Install() const { return Scalar(&Schema::Install); }
    std::int32_t Att() const { return Scalar(&Schema::Att); }
    std::int32_t Pen() const { return Scalar(&Schema::Pen); }
    std::int32_t AttCount() const { return Scalar(&Schema::AttCount); }
    std::int32_t Delay() const { return Scalar(&Schema::Delay); }
    std::int32_t Range() const { return Scalar(&Schema::Range); }
    std::optional<std::string> Aoe() const { return String(&Schema::Aoe); }
    std::int32_t KnockBack() const { return Scalar(&Schema::KnockBack); }
    std::optional<std::string> Skill() const { return String(&Schema::Skill); }
    std::optional<std::string> Skill2() const { return String(&Schema::Skill2); }
    std::optional<std::string> Skill3() const { return String(&Schema::Skill3); }
    std::optional<std::string> Skill4() const { return String(&Schema::Skill4); }
};

// Has no id accessor, so Type and PlanetId are the fields a lookup can go by. PlanetId may be
// absent and then reads as nullopt, which is not equal to an empty string.
class MasterNeutralBuilding : public MasterView<MasterSchema::MasterNeutralBuilding> {
public:
    using MasterView::MasterView;

    MasterNeutralBuildingType Type() const { return Scalar(&Schema::Type); }
    std::optional<std::string> PlanetId() const { return String(&Schema::PlanetId); }
    std::int32_t Hp() const { return Scalar(&Schema::Hp); }
    // Hp, Def and Shield each come with a whole-number Power field, unlike MasterMonster, which
    // has a single Power of type float.
    std::int32_t HpPower() const { return Scalar(&Schema::HpPower); }
    std::int32_t Def() const { return Scalar(&Schema::Def); }
    std::int32_t DefPower() const { return Scalar(&Schema::DefPower); }
    std::int32_t Shield() const { return Scalar(&Schema::Shield); }
    std::int32_t ShieldPower() const { return Scalar(&Schema::ShieldPower); }
};

// Offers its skills in two forms: owning strings for code that keeps them, and views for code that
// only looks at them. Rows also carry a level and a planet id, so check which fields identify a
// row before searching by Id alone.
class MasterMonster : public MasterView<MasterSchema::MasterMonster> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::optional<std::string> PlanetId() const { return String(&Schema::PlanetId); }
    bool Generation() const { return Scalar(&Schema::Generation); }
    float Power() const { return Scalar(&Schema::Power); }
    MasterUnitType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Hp() const { return Scalar(&Schema::Hp); }
    std::int32_t Def() const { return Scalar(&Schema::Def); }
    std::int32_t Shield() const { return Scalar(&Schema::Shield); }
    MasterAttackType AttType() const { return Scalar(&Schema::AttType); }
    std::int32_t Att() const { return Scalar(&Schema::Att); }
    std::int32_t Pen() const { return Scalar(&Schema::Pen); }
    std::int32_t Delay() const { return Scalar(&Schema::Delay); }
    std::int32_t Range() const { return Scalar(&Schema::Range); }
    std::int32_t Move() const { return Scalar(&Schema::Move); }
    std::optional<std::string> Aoe() const { return String(&Schema::Aoe); }
    std::int32_t Angry() const { return Scalar(&Schema::Angry); }
    std::int32_t Rage() const { return Scalar(&Schema::Rage); }
    // The OnHard flags read false when absent, so a missing flag looks the same as one stored as
    // false. Each flag sits beside the text it is named after, and these accessors return the text
    // whatever the flag says.
    bool SkillParamsOnHard() const { return Scalar(&Schema::SkillParamsOnHard); }
    std::optional<std::string> SkillParams() const { return String(&Schema::SkillParams); }
    bool SkillOnHard() const { return Scalar(&Schema::SkillOnHard); }
    std::optional<std::string> Skill() const { return String(&Schema::Skill); }
    bool Skill2OnHard() const { return Scalar(&Schema::Skill2OnHard); }
    std::optional<std::string> Skill2() const { return String(&Schema::Skill2); }
    bool Skill3OnHard() const { return Scalar(&Schema::Skill3OnHard); }
    std::optional<std::string> Skill3() const { return String(&Schema::Skill3); }
    // The skill texts in place (empty when absent), for a reader that copies them only where it keeps them.
    std::string_view SkillText() const { return StringView(&Schema::Skill); }
    // The view points into the buffer and must not be kept after that buffer is released or
    // replaced. Absent and empty text look alike here; Skill2() tells them apart.
    std::string_view Skill2Text() const { return StringView(&Schema::Skill2); }
    std::string_view Skill3Text() const { return StringView(&Schema::Skill3); }
};

// Carries the range both as a text and as a number; the two accessors read different fields, and
// neither is derived from the other.
class MasterFieldObject : public MasterView<MasterSchema::MasterFieldObject> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    std::optional<std::string> PlanetId() const { return String(&Schema::PlanetId); }
    MasterFieldObjectType Type() const { return Scalar(&Schema::Type); }
    std::optional<std::string> RangeParam() const { return String(&Schema::RangeParam); }
    std::int32_t Range() const { return Scalar(&Schema::Range); }
    // Absent reads as false, so a row without this field counts as not rectangular.
    bool IsRect() const { return Scalar(&Schema::IsRect); }
    bool HaveCollider() const { return Scalar(&Schema::HaveCollider); }
};

// Pairs a name with a text value. Nothing is converted here, so code that needs a number has to
// parse Value itself and handle nullopt first.
class MasterParameter : public MasterView<MasterSchema::MasterParameter> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::optional<std::string> Value() const { return String(&Schema::Value); }
};
