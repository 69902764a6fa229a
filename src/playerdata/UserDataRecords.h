#pragma once

#include "foundation/WeightUtility.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterUpgradeTables.h"
#include "playerdata/PlayerDataEnums.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/records/JsonRecord.h"

class MasterPlanet;
class MasterStage;

// The records nested in the save file. They live in this base of UserData so that the status
// provider interface can name them before UserData itself is complete; callers write
// UserData::BuildingInfo and so on. Every key below is part of the save format: the short names,
// their order and the integer values of the enums must not change.
//
// A text that holds nothing is unset and is written as null, as stored files and the partner's copy
// have it; "" and null read back alike, since no rule of the game tells an empty text from none. Lists
// that the game tells apart from an empty list when they are missing are std::optional.
struct UserDataRecords {
    // Flags of the unlocked contents.
    enum class ContentsType : std::int32_t {
        None = 0,
        All = -1,
        Enhance = 1,
        Skill = 2,
        Lab = 4,
        Module = 8,
        Expedition = 16,
        ExchangePanel = 32,
        DimensionTravel = 64,
        Item = 128,
        Armory = 256,
        EndlessMode = 512,
        SubChapter2 = 1024,
        SubChapter3 = 2048,
        FusionTower = 4096,
        Skin = 8192,
        Operation = 16384,
        ArmoryExpansion = 32768,
        Card = 65536,
        Renovation = 131072,
        HiddenChapterSpace = 262144,
    };

    struct PlayContentsInfo {
        MasterPlayContentsType type = MasterPlayContentsType::None;
        std::int32_t planetIndex = 0;

        std::string ToString() const;
        bool operator==(const PlayContentsInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("type", &PlayContentsInfo::type),
                                   platform::JsonField("planetIndex", &PlayContentsInfo::planetIndex));
        }
    };

    struct PlanetInfo {
        std::string id;
        bool ul = false;     // unlocked
        std::int32_t ss = 0; // selected stage number
        bool sp = false;     // selected stage is special
        std::int32_t ec = 0; // stages cleared on Easy, Normal, Hard
        std::int32_t nc = 0;
        std::int32_t hc = 0;
        std::int32_t lm = 0; // landing missions done
        std::int32_t es = 0; // stars on Easy, Normal, Hard
        std::int32_t ns = 0;
        std::int32_t hs = 0;
        std::int32_t mc = 0;              // medals
        TrophyType nt = TrophyType::None; // last trophy notified
        bool nm = false;                  // planet-complete notice shown
        bool nw = false;                  // wild-and-challenge notice shown
        bool cr = false;                  // hard-clear reward taken

        std::int32_t TotalStarCount() const;
        // 0 when the planet has no master row.
        std::int32_t GetTrophy() const;
        std::int32_t GetTrophy(const MasterPlanet& master) const;
        std::string ToString() const { return id; }
        bool operator==(const PlanetInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("id", &PlanetInfo::id), platform::JsonField("ul", &PlanetInfo::ul),
                platform::JsonField("ss", &PlanetInfo::ss), platform::JsonField("sp", &PlanetInfo::sp),
                platform::JsonField("ec", &PlanetInfo::ec), platform::JsonField("nc", &PlanetInfo::nc),
                platform::JsonField("hc", &PlanetInfo::hc), platform::JsonField("lm", &PlanetInfo::lm),
                platform::JsonField("es", &PlanetInfo::es), platform::JsonField("ns", &PlanetInfo::ns),
                platform::JsonField("hs", &PlanetInfo::hs), platform::JsonField("mc", &PlanetInfo::mc),
                platform::JsonField("nt", &PlanetInfo::nt), platform::JsonField("nm", &PlanetInfo::nm),
                platform::JsonField("nw", &PlanetInfo::nw), platform::JsonField("cr", &PlanetInfo::cr));
        }
    };

    struct StageInfo {
        std::string id; // planet id
        bool sp = false;
        std::int32_t no = 0;
        bool ec = false;
        bool nc = false;
        bool hc = false;
        bool lm = false;
        std::int32_t cm = 0; // challenge-mode medals

        bool IsClearedAnyDifficulty() const { return ec || nc || hc; }
        std::int32_t TotalMedalCount() const;
        std::string ToString() const;
        bool operator==(const StageInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("id", &StageInfo::id), platform::JsonField("sp", &StageInfo::sp),
                platform::JsonField("no", &StageInfo::no), platform::JsonField("ec", &StageInfo::ec),
                platform::JsonField("nc", &StageInfo::nc), platform::JsonField("hc", &StageInfo::hc),
                platform::JsonField("lm", &StageInfo::lm), platform::JsonField("cm", &StageInfo::cm));
        }
    };

    struct RocketUpgradeInfo {
        MasterRocketUpgradeType ty = MasterRocketUpgradeType::None;
        std::int32_t lv = 0;

        std::string ToString() const;
        bool operator==(const RocketUpgradeInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("ty", &RocketUpgradeInfo::ty),
                                   platform::JsonField("lv", &RocketUpgradeInfo::lv));
        }
    };

    struct TechInfo {
        std::string id;

        std::string ToString() const { return id; }
        bool operator==(const TechInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("id", &TechInfo::id));
        }
    };

    struct SkillInfo {
        std::string id;
        bool ul = false;
        std::int32_t eh = 0;
        bool nt = false;
        std::int32_t v = 0;

        std::string ToString() const { return id; }
        bool operator==(const SkillInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("id", &SkillInfo::id), platform::JsonField("ul", &SkillInfo::ul),
                platform::JsonField("eh", &SkillInfo::eh), platform::JsonField("nt", &SkillInfo::nt),
                platform::JsonField("v", &SkillInfo::v));
        }
    };

    struct RenovationInfo {
        MasterRenovationType ty = MasterRenovationType::None;
        std::int32_t v = 0;

        bool operator==(const RenovationInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("ty", &RenovationInfo::ty),
                                   platform::JsonField("v", &RenovationInfo::v));
        }
    };

    struct RenovationSlotInfo {
        std::vector<RenovationInfo> v;

        bool operator==(const RenovationSlotInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("v", &RenovationSlotInfo::v));
        }
    };

    struct BuildingInfo {
        std::string id;
        bool ul = false;
        std::int32_t eh = 0;
        std::string m1; // module guids of slots 0 and 1
        std::string m2;
        std::int32_t rs = 0;
        std::optional<std::vector<RenovationSlotInfo>> rv; // none until the first renovation
        std::int32_t ra = 0;
        bool nt = false;
        std::int32_t tm = 0; // target mode
        bool ts = false;     // tm has been initialised
        bool rf = false;     // rage monsters first
        std::int32_t v = 0;

        // m1 for index 0, m2 for any other index.
        const std::string& GetModule(int index) const { return index == 0 ? m1 : m2; }
        bool ContainModule(const std::string& guid) const {
            return !guid.empty() && (guid == m1 || guid == m2);
        }
        std::string ToString() const { return id; }
        bool operator==(const BuildingInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("id", &BuildingInfo::id), platform::JsonField("ul", &BuildingInfo::ul),
                platform::JsonField("eh", &BuildingInfo::eh), platform::JsonField("m1", &BuildingInfo::m1),
                platform::JsonField("m2", &BuildingInfo::m2), platform::JsonField("rs", &BuildingInfo::rs),
                platform::JsonField("rv", &BuildingInfo::rv), platform::JsonField("ra", &BuildingInfo::ra),
                platform::JsonField("nt", &BuildingInfo::nt), platform::JsonField("tm", &BuildingInfo::tm),
                platform::JsonField("ts", &BuildingInfo::ts), platform::JsonField("rf", &BuildingInfo::rf),
                platform::JsonField("v", &BuildingInfo::v));
        }
    };

    struct ItemInfo {
        std::string gd; // instance guid
        std::string id;
        std::int64_t ts = 0; // acquired, local epoch milliseconds
        bool nt = false;

        std::string ToString() const { return id; }
        bool operator==(const ItemInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("gd", &ItemInfo::gd), platform::JsonField("id", &ItemInfo::id),
                platform::JsonField("ts", &ItemInfo::ts), platform::JsonField("nt", &ItemInfo::nt));
        }
    };

    struct ModuleInfo {
        std::string gd;
        std::string id;
        std::string bd; // building it is fitted to
        std::int64_t ts = 0;
        bool nt = false;

        std::string ToString() const { return id; }
        bool operator==(const ModuleInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("gd", &ModuleInfo::gd), platform::JsonField("id", &ModuleInfo::id),
                platform::JsonField("bd", &ModuleInfo::bd), platform::JsonField("ts", &ModuleInfo::ts),
                platform::JsonField("nt", &ModuleInfo::nt));
        }
    };

    struct BuildingCardInfo {
        std::string gd;
        std::string id; // building id
        std::int32_t lv = 0;
        std::int64_t ts = 0;
        bool nt = false;

        std::string ToString() const { return id; }
        bool operator==(const BuildingCardInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("gd", &BuildingCardInfo::gd),
                                   platform::JsonField("id", &BuildingCardInfo::id),
                                   platform::JsonField("lv", &BuildingCardInfo::lv),
                                   platform::JsonField("ts", &BuildingCardInfo::ts),
                                   platform::JsonField("nt", &BuildingCardInfo::nt));
        }
    };

    struct BuildingDeck {
        std::string name; // Base64 of the UTF-8 name
        std::string s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12;

        // Slot 0..11; none for any other index.
        std::string* Slot(int index);
        const std::string* Slot(int index) const;
        void Clear();
        bool operator==(const BuildingDeck&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("name", &BuildingDeck::name),
                platform::JsonField("s1", &BuildingDeck::s1), platform::JsonField("s2", &BuildingDeck::s2),
                platform::JsonField("s3", &BuildingDeck::s3), platform::JsonField("s4", &BuildingDeck::s4),
                platform::JsonField("s5", &BuildingDeck::s5), platform::JsonField("s6", &BuildingDeck::s6),
                platform::JsonField("s7", &BuildingDeck::s7), platform::JsonField("s8", &BuildingDeck::s8),
                platform::JsonField("s9", &BuildingDeck::s9), platform::JsonField("s10", &BuildingDeck::s10),
                platform::JsonField("s11", &BuildingDeck::s11),
                platform::JsonField("s12", &BuildingDeck::s12));
        }
    };

    struct SkillDeck {
        std::string name;
        std::string s1, s2, s3;

        // Slot 0..2; none for any other index.
        std::string* Slot(int index);
        const std::string* Slot(int index) const;
        void Clear() { s1.clear(), s2.clear(), s3.clear(); }
        bool operator==(const SkillDeck&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("name", &SkillDeck::name), platform::JsonField("s1", &SkillDeck::s1),
                platform::JsonField("s2", &SkillDeck::s2), platform::JsonField("s3", &SkillDeck::s3));
        }
    };

    struct ItemDeck {
        std::string name;
        std::string s1, s2, s3; // item guids

        std::string* Slot(int index);
        const std::string* Slot(int index) const;
        void Clear() { s1.clear(), s2.clear(), s3.clear(); }
        bool operator==(const ItemDeck&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("name", &ItemDeck::name), platform::JsonField("s1", &ItemDeck::s1),
                platform::JsonField("s2", &ItemDeck::s2), platform::JsonField("s3", &ItemDeck::s3));
        }
    };

    struct TechDeck {
        std::string name;
        std::optional<std::vector<TechInfo>> list;

        int Count() const { return list ? static_cast<int>(list->size()) : 0; }
        void Add(const std::string& id);
        // Nothing for an index outside the list.
        void RemoveAt(int index);
        void Clear() {
            if (list) list->clear();
        }
        bool operator==(const TechDeck&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("name", &TechDeck::name),
                                   platform::JsonField("list", &TechDeck::list));
        }
    };

    struct WeaponInfo {
        std::string id;
        bool hv = false; // owned
        std::int32_t eh = 0;
        std::int32_t rs = 0;
        std::optional<std::vector<RenovationSlotInfo>> rv;
        std::int32_t ra = 0;
        bool nt = false;

        std::string ToString() const { return id; }
        bool operator==(const WeaponInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("id", &WeaponInfo::id), platform::JsonField("hv", &WeaponInfo::hv),
                platform::JsonField("eh", &WeaponInfo::eh), platform::JsonField("rs", &WeaponInfo::rs),
                platform::JsonField("rv", &WeaponInfo::rv), platform::JsonField("ra", &WeaponInfo::ra),
                platform::JsonField("nt", &WeaponInfo::nt));
        }
    };

    struct SkinInfo {
        std::string id;

        std::string ToString() const { return id; }
        bool operator==(const SkinInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("id", &SkinInfo::id));
        }
    };

    struct BoosterInfo {
        MasterBoosterType ty = MasterBoosterType::None;
        std::int32_t n = 0;

        std::string ToString() const;
        bool operator==(const BoosterInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("ty", &BoosterInfo::ty),
                                   platform::JsonField("n", &BoosterInfo::n));
        }
    };

    struct TutorialInfo {
        std::int32_t t = 0; // the shell's tutorial type
        std::int32_t p = 0; // progress, 100 = complete

        std::string ToString() const { return std::to_string(t); }
        bool operator==(const TutorialInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("t", &TutorialInfo::t),
                                   platform::JsonField("p", &TutorialInfo::p));
        }
    };

    struct HighScoreInfo {
        std::string id; // planet
        std::int32_t no = 0;
        bool sp = false;
        MasterGameModeType gm = MasterGameModeType::None;
        MasterDifficultyType df = MasterDifficultyType::None;
        std::vector<MasterChallengeType> cm;
        std::int32_t sc = 0;

        int ChallengeModeCount() const { return static_cast<int>(cm.size()); }
        std::string ToString() const { return id; }
        bool operator==(const HighScoreInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("id", &HighScoreInfo::id), platform::JsonField("no", &HighScoreInfo::no),
                platform::JsonField("sp", &HighScoreInfo::sp), platform::JsonField("gm", &HighScoreInfo::gm),
                platform::JsonField("df", &HighScoreInfo::df), platform::JsonField("cm", &HighScoreInfo::cm),
                platform::JsonField("sc", &HighScoreInfo::sc));
        }
    };

    struct StageRewardInfo {
        std::string id; // planet
        std::int32_t no = 0;
        bool sp = false;
        MasterDifficultyType df = MasterDifficultyType::None;
        std::int32_t sc = 0; // best score
        bool rw = false;     // star reward received

        std::int32_t GetStarCount(const MasterStage& master) const;
        bool operator==(const StageRewardInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("id", &StageRewardInfo::id),
                                   platform::JsonField("no", &StageRewardInfo::no),
                                   platform::JsonField("sp", &StageRewardInfo::sp),
                                   platform::JsonField("df", &StageRewardInfo::df),
                                   platform::JsonField("sc", &StageRewardInfo::sc),
                                   platform::JsonField("rw", &StageRewardInfo::rw));
        }
    };

    struct ExpeditionInfo {
        std::int32_t no = 0; // area number
        std::int32_t sl = 0; // selected level
        std::int32_t cl = 0; // cleared level

        std::string ToString() const;
        bool operator==(const ExpeditionInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("no", &ExpeditionInfo::no),
                                   platform::JsonField("sl", &ExpeditionInfo::sl),
                                   platform::JsonField("cl", &ExpeditionInfo::cl));
        }
    };

    struct OperationInfo {
        MasterOperationContentsType ty = MasterOperationContentsType::None;
        std::int32_t sl = 0;
        std::int32_t cl = 0;

        std::string ToString() const;
        bool operator==(const OperationInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("ty", &OperationInfo::ty),
                                   platform::JsonField("sl", &OperationInfo::sl),
                                   platform::JsonField("cl", &OperationInfo::cl));
        }
    };

    struct AdsInfo {
        std::string productId;
        std::int32_t current = 0;
        std::int64_t nextTimestamp = 0;
        std::int64_t resetTimestamp = 0;

        // Times here are partner-clock milliseconds.
        bool IsEnabled() const;
        bool IsExhausted() const { return false; }
        std::int32_t RemainsTimeSeconds() const;
        // One more ad watched: the next one waits 1, 5, 10, 30, then 60 minutes.
        void Add();
        // The daily reset, and repairs of timestamps left by a clock that was set back.
        void Refresh();

        bool operator==(const AdsInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("productId", &AdsInfo::productId),
                                   platform::JsonField("current", &AdsInfo::current),
                                   platform::JsonField("nextTimestamp", &AdsInfo::nextTimestamp),
                                   platform::JsonField("resetTimestamp", &AdsInfo::resetTimestamp));
        }
    };

    struct TimeSaleInfo {
        std::string productId;
        std::int32_t time = 0;
        std::int64_t limitTimestamp = 0;
        std::int64_t resetTimestamp = 0;
        bool isShow = false;

        // Whether the offer is open now. Once the product has been played long enough and is not
        // held back after a purchase, reading this opens the offer's window.
        bool IsEnabled();
        // Seconds left of the open window, rounded up; 0 unless enabled.
        std::int32_t RemainsTimeSeconds();
        // One more second of play; a saved count already at the top stays there.
        void OnSeconds() {
            if (time < std::numeric_limits<std::int32_t>::max()) ++time;
        }
        // The purchase: counting starts again and the offer stays hidden for the product's reset time.
        void OnBrought();

        bool operator==(const TimeSaleInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("productId", &TimeSaleInfo::productId),
                                   platform::JsonField("time", &TimeSaleInfo::time),
                                   platform::JsonField("limitTimestamp", &TimeSaleInfo::limitTimestamp),
                                   platform::JsonField("resetTimestamp", &TimeSaleInfo::resetTimestamp),
                                   platform::JsonField("isShow", &TimeSaleInfo::isShow));
        }
    };

    struct MembershipInfo {
        std::string productId;
        std::int64_t endTimestamp = 0;
        std::int64_t dailyRewardTimestamp = 0;

        // Times here are partner-clock seconds; older saves hold file times until repaired.
        bool IsActive() const;
        // Whole partner days left; repairs an end written as a file time.
        std::int32_t RemainsDay();
        bool CanReceiveDailyReward() const;
        // Credits the product's daily elements to the current record once per partner day; false
        // when none is due.
        bool GetReward();
        // The purchase: the product's days are added to the end, or from now once it has run out.
        void OnBrought();

        bool operator==(const MembershipInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("productId", &MembershipInfo::productId),
                platform::JsonField("endTimestamp", &MembershipInfo::endTimestamp),
                platform::JsonField("dailyRewardTimestamp", &MembershipInfo::dailyRewardTimestamp));
        }
    };

    struct SeasonPassRewardInfo {
        std::int32_t level = 0;
        bool isFreeReceived = false;
        bool isPremiumReceived = false;

        bool IsAllRewardReceived() const { return isFreeReceived && isPremiumReceived; }
        bool operator==(const SeasonPassRewardInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                platform::JsonField("level", &SeasonPassRewardInfo::level),
                platform::JsonField("isFreeReceived", &SeasonPassRewardInfo::isFreeReceived),
                platform::JsonField("isPremiumReceived", &SeasonPassRewardInfo::isPremiumReceived));
        }
    };

    struct SeasonPassInfo {
        std::int32_t season = 0;
        std::int32_t boardId = 0;
        bool isPremium = false;
        std::int32_t level = 0;
        std::int32_t point = 0;
        std::optional<std::vector<SeasonPassRewardInfo>> rewardInfos;

        // The end of the season, local milliseconds: the season-pass start plus season x the period.
        std::int64_t EndTime() const;
        bool IsTimeOver() const;
        // Seconds to the end, rounded up; negative once it has passed.
        std::int32_t RemainsTimeSeconds() const;
        // A pass is finished when there is none yet, or once its season is over, a later season
        // has begun and every reward of its board has been taken.
        bool IsFinished() const;
        // Every level of the pass's board has its free part taken, and its premium part too when
        // the pass has the premium track.
        bool IsAllRewardReceived() const;
        // A reached level with a reward record has a part that can still be taken.
        bool ExistReceivableReward() const;
        // Takes the free or the premium part of one level and credits it to the current record;
        // a refusal is shown as a notice.
        void GetReward(std::int32_t rewardLevel, bool isFree);

        bool operator==(const SeasonPassInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("season", &SeasonPassInfo::season),
                                   platform::JsonField("boardId", &SeasonPassInfo::boardId),
                                   platform::JsonField("isPremium", &SeasonPassInfo::isPremium),
                                   platform::JsonField("level", &SeasonPassInfo::level),
                                   platform::JsonField("point", &SeasonPassInfo::point),
                                   platform::JsonField("rewardInfos", &SeasonPassInfo::rewardInfos));
        }
    };

    // Entries of weighted random picks; never saved.
    struct GachaData final : IWeightValue {
        MasterGacha master;
        explicit GachaData(MasterGacha row) : master(std::move(row)) {}
        float Weight() const override { return master.Weight(); }
    };
    struct BoxRewardsData final : IWeightValue {
        MasterBoxRewards master;
        explicit BoxRewardsData(MasterBoxRewards row) : master(std::move(row)) {}
        float Weight() const override { return master.Weight(); }
    };
    struct RenovationCategoryInfo final : IWeightValue {
        MasterRenovationCategory master;
        float weight = 0.0f;
        RenovationCategoryInfo(MasterRenovationCategory row, float w) : master(std::move(row)), weight(w) {}
        float Weight() const override { return weight; }
    };
    struct RenovationStatInfo final : IWeightValue {
        MasterRenovationStat master;
        std::int32_t value = 0;
        float weight = 0.0f;
        RenovationStatInfo(MasterRenovationStat row, std::int32_t v, float w)
            : master(std::move(row)), value(v), weight(w) {}
        float Weight() const override { return weight; }
    };

    struct LevelPackageInfo {
        std::string id;
        std::int32_t level = 0;

        bool operator==(const LevelPackageInfo&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("id", &LevelPackageInfo::id),
                                   platform::JsonField("level", &LevelPackageInfo::level));
        }
    };
};

constexpr UserDataRecords::ContentsType operator|(UserDataRecords::ContentsType a,
                                                  UserDataRecords::ContentsType b) {
    return static_cast<UserDataRecords::ContentsType>(static_cast<std::int32_t>(a) |
                                                      static_cast<std::int32_t>(b));
}
constexpr UserDataRecords::ContentsType operator&(UserDataRecords::ContentsType a,
                                                  UserDataRecords::ContentsType b) {
    return static_cast<UserDataRecords::ContentsType>(static_cast<std::int32_t>(a) &
                                                      static_cast<std::int32_t>(b));
}
constexpr UserDataRecords::ContentsType& operator|=(UserDataRecords::ContentsType& a,
                                                    UserDataRecords::ContentsType b) {
    return a = a | b;
}
