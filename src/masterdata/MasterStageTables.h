/*
 * Typed rows over the stage-side tables, each a thin MasterView whose accessors pass the address
 * of a Schema member to a base helper. The classes hold no data members of their own and keep no
 * cache, so the rows differ only in which fields they expose. MasterStageRules takes planet, stage
 * and expedition rows and draws the game's rules from them. An accessor whose schema member does
 * not exist fails to compile, but two swapped members of the same type compile and silently
 * exchange their values.
 */
#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterView.h"

#include <cstdint>
#include <optional>
#include <string>

// Planets, stages, stage properties, expeditions, the daily operations and challenge kinds.
// Each accessor reads its field from the buffer; an absent field reads zero, false, null or empty.

class MasterPlanet : public MasterView<MasterSchema::MasterPlanet> {
public:
    using MasterView::MasterView;

    // Returned by value, so each call hands back its own text. A pointer taken straight from the
    // result, as in Id()->c_str(), dangles once the statement ends; keep the optional in a local
    // first.
    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // IsMainOrSub accepts both Main and Sub, while endless play on a planet asks for Main alone,
    // so a Sub planet passes the first test and fails the second.
    MasterPlayContentsType ContentsType() const { return Scalar(&Schema::ContentsType); }
    std::int32_t Number() const { return Scalar(&Schema::Number); }
    // Can be none, so a walk along planets has to test the result before dereferencing it.
    std::optional<std::string> Next() const { return String(&Schema::Next); }
    // A record without this field counts as closed: endless play is not offered there, and
    // IsLastStage leaves the planet out when it looks for the highest open one. Opening a planet
    // can therefore change which stage ends the line.
    bool IsOpen() const { return Scalar(&Schema::IsOpen); }
    // Selects the branch in IsUnlockAble: false means player progress does not matter, true makes
    // the answer depend on the preceding planet.
    bool IsHidden() const { return Scalar(&Schema::IsHidden); }
    std::optional<std::string> Color() const { return String(&Schema::Color); }
    float ColorH() const { return Scalar(&Schema::ColorH); }
    float ColorS() const { return Scalar(&Schema::ColorS); }
    float ColorL() const { return Scalar(&Schema::ColorL); }
    std::optional<std::string> AreaColor() const { return String(&Schema::AreaColor); }
    std::optional<std::string> ClearRewards() const { return String(&Schema::ClearRewards); }
    std::int32_t TutorialStageCount() const { return Scalar(&Schema::TutorialStageCount); }
    // Stored on its own, not added up from MainStageCount and SpecialStageCount. Changing one of
    // the three in the data leaves the others as they were.
    std::int32_t TotalStageCount() const { return Scalar(&Schema::TotalStageCount); }
    std::int32_t MainStageCount() const { return Scalar(&Schema::MainStageCount); }
    std::int32_t SpecialStageCount() const { return Scalar(&Schema::SpecialStageCount); }
    std::int32_t TotalLandingMissionCount() const { return Scalar(&Schema::TotalLandingMissionCount); }
    std::int32_t TotalStarCount() const { return Scalar(&Schema::TotalStarCount); }
    std::int32_t SilverTrophy() const { return Scalar(&Schema::SilverTrophy); }
    std::int32_t GoldTrophy() const { return Scalar(&Schema::GoldTrophy); }
    std::int32_t PlatinumTrophy() const { return Scalar(&Schema::PlatinumTrophy); }
    std::int32_t DiamondTrophy() const { return Scalar(&Schema::DiamondTrophy); }
};

// The stage number alone does not identify a stage. Main stage 3 and special stage 3 of one planet
// differ only in IsSpecial, which is why FindStage takes planet, number and flag together.
class MasterStage : public MasterView<MasterSchema::MasterStage> {
public:
    using MasterView::MasterView;

    MasterPlayContentsType ContentsType() const { return Scalar(&Schema::ContentsType); }
    // Two empty optionals compare equal, so comparing the ids of two stages without a planet gives
    // true. Code that groups stages by planet has to treat none separately.
    std::optional<std::string> PlanetId() const { return String(&Schema::PlanetId); }
    std::int32_t PlanetNumber() const { return Scalar(&Schema::PlanetNumber); }
    // Also an ordering key. With main stages 1 and 2 and special stage 1, NextStage goes from main
    // 1 to main 2, then to special 1, then to the next planet's main stage 1, so the number can
    // fall while the chain moves forward.
    bool IsSpecial() const { return Scalar(&Schema::IsSpecial); }
    std::int32_t StageNumber() const { return Scalar(&Schema::StageNumber); }
    // One of two conditions for endless play on a stage; the other comes from StageType, so a
    // stage that is no tutorial can still be refused.
    bool IsTutorial() const { return Scalar(&Schema::IsTutorial); }
    // The groups in MasterStageRules overlap. SpaceBoss is a boss stage, a stage without a
    // timeline and a hidden stage at once, and LandmarkBoss is both boss and landmark. A new
    // enumerator belongs to no group until it is added to each test that should accept it.
    MasterStageType StageType() const { return Scalar(&Schema::StageType); }
    std::optional<std::string> StageProperty() const { return String(&Schema::StageProperty); }
    std::int32_t Power() const { return Scalar(&Schema::Power); }
    std::int32_t Difficulty() const { return Scalar(&Schema::Difficulty); }
    std::int32_t StartResource() const { return Scalar(&Schema::StartResource); }
    // Valid indexes run from 0 to BannedChallengeTypesLength() - 1. The const member taking one
    // int has the shape MasterVectorEnumerable expects for its At argument, and an overload would
    // make its address ambiguous there.
    MasterChallengeType BannedChallengeTypes(int j) const {
        return Element(&Schema::BannedChallengeTypes, j);
    }
    // Zero when the vector is absent, so a loop bounded by it simply does not run and needs no
    // separate check.
    int BannedChallengeTypesLength() const { return Length(&Schema::BannedChallengeTypes); }
    std::optional<std::string> Landmark() const { return String(&Schema::Landmark); }
    std::optional<std::string> FirstClearRewards() const { return String(&Schema::FirstClearRewards); }
    std::optional<std::string> LandingMissionClearRewards() const {
        return String(&Schema::LandingMissionClearRewards);
    }
    std::int32_t Exp() const { return Scalar(&Schema::Exp); }
    std::int32_t ExpFirst() const { return Scalar(&Schema::ExpFirst); }
    std::int32_t RewardGold() const { return Scalar(&Schema::RewardGold); }
    std::int32_t RewardParts() const { return Scalar(&Schema::RewardParts); }
    std::int32_t RewardCore() const { return Scalar(&Schema::RewardCore); }
    std::int32_t StarScore() const { return Scalar(&Schema::StarScore); }
    std::int32_t StarExp() const { return Scalar(&Schema::StarExp); }
    std::int32_t StarGold() const { return Scalar(&Schema::StarGold); }
    std::int32_t StarParts() const { return Scalar(&Schema::StarParts); }
    std::int32_t StarCore() const { return Scalar(&Schema::StarCore); }
};

class MasterStageProperty : public MasterView<MasterSchema::MasterStageProperty> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // A stored number, not the row's position, so reordering the table does not renumber it.
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    std::optional<std::string> PlanetId() const { return String(&Schema::PlanetId); }
    std::optional<std::string> Magic() const { return String(&Schema::Magic); }
    std::optional<std::string> Obj() const { return String(&Schema::Obj); }
};

// One record describes three games. GetPlanetId and GetDifficulty count them from 0, while the
// field suffixes start at 1, so a game index cannot be used as a suffix unchanged.
class MasterExpedition : public MasterView<MasterSchema::MasterExpedition> {
public:
    using MasterView::MasterView;

    std::int32_t Area() const { return Scalar(&Schema::Area); }
    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::optional<std::string> Planet1() const { return String(&Schema::Planet1); }
    std::optional<std::string> Planet2() const { return String(&Schema::Planet2); }
    // Has a second use: GetExpeditionAreaPlanet answers with this field of the first expedition in
    // an area. Editing it there, or putting another row of that area in front, changes the area's
    // planet too.
    std::optional<std::string> Planet3() const { return String(&Schema::Planet3); }
    std::int32_t Lv1() const { return Scalar(&Schema::Lv1); }
    std::int32_t Lv2() const { return Scalar(&Schema::Lv2); }
    std::int32_t Lv3() const { return Scalar(&Schema::Lv3); }
    // A single value for the whole record beside Lv1, Lv2 and Lv3; none of the four is computed
    // from the others.
    std::int32_t Difficulty() const { return Scalar(&Schema::Difficulty); }
    std::int32_t GoldCost() const { return Scalar(&Schema::GoldCost); }
    std::int32_t StageTime() const { return Scalar(&Schema::StageTime); }
    float StartFactor() const { return Scalar(&Schema::StartFactor); }
    float TimeFactor() const { return Scalar(&Schema::TimeFactor); }
    // The two bounds are read separately, and neither accessor orders or clamps them. A record
    // with only the maximum set gives a minimum of 0.
    std::int32_t WallExtraMin() const { return Scalar(&Schema::WallExtraMin); }
    std::int32_t WallExtraMax() const { return Scalar(&Schema::WallExtraMax); }
    std::int32_t Exp() const { return Scalar(&Schema::Exp); }
    std::int32_t RewardDStone() const { return Scalar(&Schema::RewardDStone); }
    std::int32_t FirstClearDStone() const { return Scalar(&Schema::FirstClearDStone); }
    std::int32_t FirstClearParts() const { return Scalar(&Schema::FirstClearParts); }
    std::int32_t FirstClearCore() const { return Scalar(&Schema::FirstClearCore); }
    std::optional<std::string> FirstClearRewards() const { return String(&Schema::FirstClearRewards); }
    std::int32_t RewardParts() const { return Scalar(&Schema::RewardParts); }
    std::int32_t RewardCore() const { return Scalar(&Schema::RewardCore); }
};

// Unlike MasterExpedition, this row has one planet and one Lv, so the game-index helpers, which
// take a MasterExpedition, do not accept it.
class MasterDeepExpedition : public MasterView<MasterSchema::MasterDeepExpedition> {
public:
    using MasterView::MasterView;

    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::optional<std::string> Planet() const { return String(&Schema::Planet); }
    std::int32_t Lv() const { return Scalar(&Schema::Lv); }
    std::int32_t Difficulty() const { return Scalar(&Schema::Difficulty); }
    std::int32_t StageTime() const { return Scalar(&Schema::StageTime); }
    float StartFactor() const { return Scalar(&Schema::StartFactor); }
    float TimeFactor() const { return Scalar(&Schema::TimeFactor); }
    std::int32_t WallExtraMin() const { return Scalar(&Schema::WallExtraMin); }
    std::int32_t WallExtraMax() const { return Scalar(&Schema::WallExtraMax); }
    // Gold, parts and core walls each have their own pair of bounds, independent of the WallExtra
    // pair.
    std::int32_t GoldWallMin() const { return Scalar(&Schema::GoldWallMin); }
    std::int32_t GoldWallMax() const { return Scalar(&Schema::GoldWallMax); }
    std::int32_t PartsWallMin() const { return Scalar(&Schema::PartsWallMin); }
    std::int32_t PartsWallMax() const { return Scalar(&Schema::PartsWallMax); }
    std::int32_t CoreWallMin() const { return Scalar(&Schema::CoreWallMin); }
    std::int32_t CoreWallMax() const { return Scalar(&Schema::CoreWallMax); }
    std::int32_t Exp() const { return Scalar(&Schema::Exp); }
    std::int32_t RewardDStone() const { return Scalar(&Schema::RewardDStone); }
    std::int32_t ResourceBooster() const { return Scalar(&Schema::ResourceBooster); }
    std::int32_t PowerBooster() const { return Scalar(&Schema::PowerBooster); }
    std::int32_t DroneBooster() const { return Scalar(&Schema::DroneBooster); }
};

class MasterStrongholdDefense : public MasterView<MasterSchema::MasterStrongholdDefense> {
public:
    using MasterView::MasterView;

    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::optional<std::string> Planet() const { return String(&Schema::Planet); }
    std::int32_t Lv() const { return Scalar(&Schema::Lv); }
    std::int32_t Difficulty() const { return Scalar(&Schema::Difficulty); }
    // Takes the place of the StageTime found in the other expedition and operation rows;
    // StrongholdDefense is also a mode for which IsPhaseMode is true. Generic code that calls
    // StageTime() does not compile with this row.
    std::int32_t PhaseTime() const { return Scalar(&Schema::PhaseTime); }
    float StartFactor() const { return Scalar(&Schema::StartFactor); }
    float TimeFactor() const { return Scalar(&Schema::TimeFactor); }
    std::int32_t TotalGold() const { return Scalar(&Schema::TotalGold); }
    std::int32_t Exp() const { return Scalar(&Schema::Exp); }
    std::int32_t RewardDStone() const { return Scalar(&Schema::RewardDStone); }
    std::int32_t RewardGold() const { return Scalar(&Schema::RewardGold); }
};

// Its operation maps to the TrojanHorse game mode and back, but IsPhaseMode is false for that
// mode.
class MasterTrojanHorse : public MasterView<MasterSchema::MasterTrojanHorse> {
public:
    using MasterView::MasterView;

    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::optional<std::string> Planet() const { return String(&Schema::Planet); }
    std::int32_t Lv() const { return Scalar(&Schema::Lv); }
    std::int32_t Difficulty() const { return Scalar(&Schema::Difficulty); }
    std::int32_t StageTime() const { return Scalar(&Schema::StageTime); }
    float StartFactor() const { return Scalar(&Schema::StartFactor); }
    float TimeFactor() const { return Scalar(&Schema::TimeFactor); }
    std::int32_t Hp() const { return Scalar(&Schema::Hp); }
    std::int32_t Exp() const { return Scalar(&Schema::Exp); }
    std::int32_t RewardDStone() const { return Scalar(&Schema::RewardDStone); }
    std::int32_t RewardParts() const { return Scalar(&Schema::RewardParts); }
};

class MasterChallengeMode : public MasterView<MasterSchema::MasterChallengeMode> {
public:
    using MasterView::MasterView;

    // The same enum as the elements of MasterStage::BannedChallengeTypes, so a stage's ban list
    // can be compared with this value directly.
    MasterChallengeType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Value1() const { return Scalar(&Schema::Value1); }
    std::int32_t Value2() const { return Scalar(&Schema::Value2); }
};
