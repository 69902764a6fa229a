#pragma once

#include "masterdata/MasterEntityTables.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterUpgradeTables.h"
#include "playerdata/UserDataRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/records/JsonRecord.h"

class IGameStatusProvider;

// What the player's progression adds to one building, skill or weapon on top of its master stats:
// enhancement, renovation, technologies of the current deck, modules, special products and skins.
// A plain value: start from the all-zero record and add what applies. Percentages are integers,
// delays hundredths of a second, ranges hundredths of a world unit.
struct StatusBonusData {
    std::int32_t resource = 0;  // build price change, negative = cheaper
    std::int32_t buildSpeed = 0;
    std::int32_t power = 0;
    std::int32_t ct = 0;  // skill cooltime
    std::int32_t count = 0;
    std::int32_t hp = 0;
    std::int32_t def = 0;
    std::int32_t shield = 0;
    std::int32_t att = 0;
    std::int32_t pen = 0;
    std::int32_t dmg = 0;
    std::int32_t delay = 0;  // negative = faster
    std::int32_t range = 0;
    std::int32_t effectRange = 0;
    std::int32_t move = 0;
    std::int32_t knockBack = 0;
    std::int32_t hpRecover = 0;
    std::int32_t shieldRecover = 0;
    std::int32_t dmgToShield = 0;
    std::int32_t dmgToLarge = 0;
    std::int32_t dmgToWall = 0;
    std::int32_t critical = 0;
    std::int32_t reduceDmg = 0;
    std::int32_t stunChance = 0;
    std::int32_t debuffDelay = 0;
    std::int32_t debuffMove = 0;
    std::int32_t cancelTime = 0;
    std::int32_t collect = 0;
    std::int32_t invinHp = 0;
    std::int32_t invinTime = 0;
    // Skill objects in JSON that enhancement adds; none until the first.
    std::optional<std::vector<std::string>> skillBonus;

    // The skill part of an enhancement text.
    struct SkillBonusData {
        std::string skill;

        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("skill", &SkillBonusData::skill));
        }
    };

    // Sums most fields; critical and the two debuffs take the other's value, the cancel, collect
    // and invincibility fields the larger one, and effectRange keeps this record's value.
    void Add(const StatusBonusData& other);
    // One skill text whose '*' marks stand for double quotes; nothing for an empty text.
    void Add(std::string_view skillText);

    // Every enhancement level from 1 up to the kind's maximum enhance level.
    void AddEnhance(const MasterBuilding& master, int enhance, int upgrade);
    void AddEnhance(const MasterSkill& master, int enhance);
    void AddEnhance(const MasterWeapon& master, int enhance);

    // Rolled renovation stats; none adds nothing.
    void AddRenovation(const MasterBuildingStatus& master,
                       const std::vector<UserDataRecords::RenovationInfo>* stats);
    void AddRenovation(const MasterWeaponStatus& master,
                       const std::vector<UserDataRecords::RenovationInfo>* stats);

    // The technologies of the provider's current technology deck, or one technology.
    void AddTechBuilding(const IGameStatusProvider* provider, const MasterBuildingStatus& master);
    void AddTechBuilding(const std::string& techId, const MasterBuildingStatus& master);
    void AddTechSkill(const IGameStatusProvider* provider);
    void AddTechSkill(const std::string& techId);
    // Technologies give items nothing; kept so that every kind is summed the same way.
    void AddTechItem(const IGameStatusProvider*) {}
    void AddTechItem(const std::string&) {}

    void AddModule(const MasterBuildingStatus& master, const std::string& moduleId, int upgrade);
    void AddSpecialProduct(const MasterBuildingStatus& master, const MasterSpecialProduct& product,
                           int upgrade);
    // Every owned skin counts, not only the one worn.
    void AddSkinBonusBuilding(const IGameStatusProvider* provider);

    bool operator==(const StatusBonusData&) const = default;

    // The keys of an enhancement text: the thirty numbers, without the skill list.
    static constexpr auto JsonFields() {
        using S = StatusBonusData;
        using platform::JsonField;
        return std::make_tuple(
            JsonField("resource", &S::resource), JsonField("buildSpeed", &S::buildSpeed),
            JsonField("power", &S::power), JsonField("ct", &S::ct), JsonField("count", &S::count),
            JsonField("hp", &S::hp), JsonField("def", &S::def), JsonField("shield", &S::shield),
            JsonField("att", &S::att), JsonField("pen", &S::pen), JsonField("dmg", &S::dmg),
            JsonField("delay", &S::delay), JsonField("range", &S::range),
            JsonField("effectRange", &S::effectRange), JsonField("move", &S::move),
            JsonField("knockBack", &S::knockBack), JsonField("hpRecover", &S::hpRecover),
            JsonField("shieldRecover", &S::shieldRecover), JsonField("dmgToShield", &S::dmgToShield),
            JsonField("dmgToLarge", &S::dmgToLarge), JsonField("dmgToWall", &S::dmgToWall),
            JsonField("critical", &S::critical), JsonField("reduceDmg", &S::reduceDmg),
            JsonField("stunChance", &S::stunChance), JsonField("debuffDelay", &S::debuffDelay),
            JsonField("debuffMove", &S::debuffMove), JsonField("cancelTime", &S::cancelTime),
            JsonField("collect", &S::collect), JsonField("invinHp", &S::invinHp),
            JsonField("invinTime", &S::invinTime));
    }

private:
    void AddEnhanceText(const std::optional<std::string>& text);
};
