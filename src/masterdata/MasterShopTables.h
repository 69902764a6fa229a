/*
 * Typed, read-only views over rows of shop, reward and progression master data. Each class binds
 * MasterView to one schema type and inherits its constructors, so a view is built just as its base
 * is. An accessor hands a pointer to a schema member to Scalar for numbers, flags and enums, or to
 * String for text, and returns the result with no check or conversion of its own. Text comes back
 * by value as an optional string, so the caller owns the characters and must test for null before
 * using them. Rules that relate several fields or rows belong to the callers.
 */
#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterView.h"

#include <cstdint>
#include <optional>
#include <string>

// Boosters, shop products, packages, gacha, exchange, reward box, attendance, season pass, levels, resources
// and special products. Each accessor reads its field from the buffer; an absent field reads zero, false,
// null or empty.

class MasterBooster : public MasterView<MasterSchema::MasterBooster> {
public:
    using MasterView::MasterView;

    // An absent enum field reads as the enumerator with value zero, so a caller can't tell it from
    // a row that stores that enumerator.
    MasterBoosterType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Gold() const { return Scalar(&Schema::Gold); }
    std::int32_t Value() const { return Scalar(&Schema::Value); }
};

class MasterShop : public MasterView<MasterSchema::MasterShop> {
public:
    using MasterView::MasterView;

    MasterElementType Type() const { return Scalar(&Schema::Type); }
    std::optional<std::string> NameKey() const { return String(&Schema::NameKey); }
    // Shopid and Id are separate fields: this one is a number that reads 0 when absent, while Id
    // is text that can be null. Neither is derived from the other here.
    std::int32_t Shopid() const { return Scalar(&Schema::Shopid); }
    MasterCurrencyType CurrencyType() const { return Scalar(&Schema::CurrencyType); }
    std::int32_t Amount() const { return Scalar(&Schema::Amount); }
    std::int32_t Bonus() const { return Scalar(&Schema::Bonus); }
    std::int32_t Price() const { return Scalar(&Schema::Price); }
    // Read independently of Price, with no fallback between the two. A row with Price 500 and no
    // PriceApple gives 500 and 0.
    std::int32_t PriceApple() const { return Scalar(&Schema::PriceApple); }
    std::int32_t Days() const { return Scalar(&Schema::Days); }
    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t BonusRatio() const { return Scalar(&Schema::BonusRatio); }
};

class MasterPackage : public MasterView<MasterSchema::MasterPackage> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    MasterElementType Type() const { return Scalar(&Schema::Type); }
    // A row that leaves the flag out reads the same as one that stores false.
    bool IsDaily() const { return Scalar(&Schema::IsDaily); }
    std::optional<std::string> ElementId() const { return String(&Schema::ElementId); }
    std::int32_t Amount() const { return Scalar(&Schema::Amount); }
};

class MasterTimeSalePackage : public MasterView<MasterSchema::MasterTimeSalePackage> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // The three times are plain whole numbers passed on in whatever unit the data uses; callers
    // must agree on that unit before comparing them with a clock.
    std::int32_t PlayTime() const { return Scalar(&Schema::PlayTime); }
    std::int32_t SaleTime() const { return Scalar(&Schema::SaleTime); }
    std::int32_t ResetTime() const { return Scalar(&Schema::ResetTime); }
};

class MasterLevelPackage : public MasterView<MasterSchema::MasterLevelPackage> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    // Null when the row names no product, so test it before using it as a key.
    std::optional<std::string> ProductId() const { return String(&Schema::ProductId); }
};

class MasterGachaSet : public MasterView<MasterSchema::MasterGachaSet> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    MasterElementType PriceType() const { return Scalar(&Schema::PriceType); }
    std::int32_t Price() const { return Scalar(&Schema::Price); }
};

class MasterGacha : public MasterView<MasterSchema::MasterGacha> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    MasterElementType Result() const { return Scalar(&Schema::Result); }
    MasterGradeType Grade() const { return Scalar(&Schema::Grade); }
    // The weight is returned as stored, not scaled to a share of a total. Code that turns weights
    // into odds has to sum the rows it draws from: weights 1 and 3 mean one in four and three in
    // four.
    float Weight() const { return Scalar(&Schema::Weight); }
};

class MasterExchange : public MasterView<MasterSchema::MasterExchange> {
public:
    using MasterView::MasterView;

    // A row has two sides, each a type paired with its own count. Keep a type with the count of
    // the same side, since nothing here ties them together.
    MasterElementType LeftType() const { return Scalar(&Schema::LeftType); }
    std::int32_t LeftCounts() const { return Scalar(&Schema::LeftCounts); }
    MasterElementType RightType() const { return Scalar(&Schema::RightType); }
    std::int32_t RightCounts() const { return Scalar(&Schema::RightCounts); }
};

class MasterBoxRewards : public MasterView<MasterSchema::MasterBoxRewards> {
public:
    using MasterView::MasterView;

    MasterElementType Type() const { return Scalar(&Schema::Type); }
    // The bounds are read separately and not ordered or clamped. A row with a minimum of 5 and no
    // maximum reads 5 and 0, so check the order before drawing from the range.
    std::int32_t AmountMin() const { return Scalar(&Schema::AmountMin); }
    std::int32_t AmountMax() const { return Scalar(&Schema::AmountMax); }
    float Weight() const { return Scalar(&Schema::Weight); }
    std::int32_t Level() const { return Scalar(&Schema::Level); }
};

class MasterAttendance : public MasterView<MasterSchema::MasterAttendance> {
public:
    using MasterView::MasterView;

    // This id is a number, unlike the text ids of most classes here, so an absent id reads 0
    // rather than null.
    std::int32_t Id() const { return Scalar(&Schema::Id); }
    std::int32_t Day() const { return Scalar(&Schema::Day); }
    MasterElementType Type() const { return Scalar(&Schema::Type); }
    std::int32_t Amount() const { return Scalar(&Schema::Amount); }
};

class MasterSeasonPass : public MasterView<MasterSchema::MasterSeasonPass> {
public:
    using MasterView::MasterView;

    std::int32_t Id() const { return Scalar(&Schema::Id); }
    std::int32_t Level() const { return Scalar(&Schema::Level); }
    std::int32_t Point() const { return Scalar(&Schema::Point); }
    // The free and premium rewards are separate pairs of type and amount. Only the free one has an
    // ads flag.
    MasterElementType FreeRewardType() const { return Scalar(&Schema::FreeRewardType); }
    std::int32_t FreeRewardAmount() const { return Scalar(&Schema::FreeRewardAmount); }
    bool FreeRewardNeedAds() const { return Scalar(&Schema::FreeRewardNeedAds); }
    MasterElementType PremiumRewardType() const { return Scalar(&Schema::PremiumRewardType); }
    std::int32_t PremiumRewardAmount() const { return Scalar(&Schema::PremiumRewardAmount); }
};

class MasterLevel : public MasterView<MasterSchema::MasterLevel> {
public:
    using MasterView::MasterView;

    std::int32_t Level() const { return Scalar(&Schema::Level); }
    // NextExp and TotalExp are both stored values; neither is computed from the other, so a change
    // to one in the data leaves the other as it was.
    std::int32_t NextExp() const { return Scalar(&Schema::NextExp); }
    std::int32_t TotalExp() const { return Scalar(&Schema::TotalExp); }
};

class MasterResource : public MasterView<MasterSchema::MasterResource> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::optional<std::string> Path() const { return String(&Schema::Path); }
};

class MasterSpecialProduct : public MasterView<MasterSchema::MasterSpecialProduct> {
public:
    using MasterView::MasterView;

    std::optional<std::string> Id() const { return String(&Schema::Id); }
    std::int32_t Index() const { return Scalar(&Schema::Index); }
    std::optional<std::string> PlanetId() const { return String(&Schema::PlanetId); }
    // The plain stats and their Ratio counterparts are separate integers. No scale is applied to a
    // ratio, so the code that combines the two must know its unit.
    std::int32_t Hp() const { return Scalar(&Schema::Hp); }
    std::int32_t HpRatio() const { return Scalar(&Schema::HpRatio); }
    std::int32_t Def() const { return Scalar(&Schema::Def); }
    std::int32_t Shield() const { return Scalar(&Schema::Shield); }
    std::int32_t ShieldRatio() const { return Scalar(&Schema::ShieldRatio); }
    std::int32_t ShieldDef() const { return Scalar(&Schema::ShieldDef); }
    std::int32_t Att() const { return Scalar(&Schema::Att); }
    std::int32_t AttRatio() const { return Scalar(&Schema::AttRatio); }
    std::int32_t Pen() const { return Scalar(&Schema::Pen); }
    std::int32_t Delay() const { return Scalar(&Schema::Delay); }
    std::int32_t DelayRatio() const { return Scalar(&Schema::DelayRatio); }
    std::int32_t Range() const { return Scalar(&Schema::Range); }
    std::int32_t HpRecover() const { return Scalar(&Schema::HpRecover); }
    std::int32_t ShieldRecover() const { return Scalar(&Schema::ShieldRecover); }
    std::int32_t ReduceDmg() const { return Scalar(&Schema::ReduceDmg); }
};
