/*
 * Gives typed, read-only access to the tables of a verified master-data buffer. GetRootAsMaster
 * makes the root view, and the accessors follow two patterns: single settings records go through
 * Table, rows of a table through TableElement, with the FlatBuffers getter of the field passed as
 * a member pointer. A row accessor is paired with a Length method, so that callers can loop from 0
 * to length - 1. Records are not decoded up front: each one handed out is a small view that
 * carries the shared buffer with it.
 */
#pragma once

#include "masterdata/MasterEntityTables.h"
#include "masterdata/MasterSettingTables.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterStageTables.h"
#include "masterdata/MasterTextTables.h"
#include "masterdata/MasterUpgradeTables.h"

#include <memory>
#include <optional>

// The root table of the master-data buffer. Its settings records and rows are handed out as
// optional views: without a value when the buffer lacks the field or the index is out of range.
class Master : public MasterView<MasterSchema::Master> {
public:
    using MasterView::MasterView;

    // Verifies the whole buffer before the first read, so that no read of any view can fall
    // outside it; a buffer that fails is refused with a MasterDataError of kind Verification.
    static Master GetRootAsMaster(std::shared_ptr<const MasterBuffer> buffer);

    // The getter's address picks the field and the template argument picks the view type. The two
    // must belong to the same schema table, or the call does not compile.
    std::optional<MasterText> Text(int j) const { return TableElement<MasterText>(&Schema::Text, j); }
    // The upper bound for j in Text: with a length of 3, rows 0, 1 and 2 exist and Text(3) has no
    // value.
    int TextLength() const { return Length(&Schema::Text); }
    std::optional<MasterDialogue> Dialogue(int j) const {
        return TableElement<MasterDialogue>(&Schema::Dialogue, j);
    }
    int DialogueLength() const { return Length(&Schema::Dialogue); }
    // A settings field holds one record instead of a vector, hence no index and no Length partner.
    // An empty root view answers with no value as well, just like a buffer without the record.
    std::optional<MasterUserSetting> UserSetting() const {
        return Table<MasterUserSetting>(&Schema::UserSetting);
    }
    std::optional<MasterContentsSetting> ContentsSetting() const {
        return Table<MasterContentsSetting>(&Schema::ContentsSetting);
    }
    std::optional<MasterPriceSetting> PriceSetting() const {
        return Table<MasterPriceSetting>(&Schema::PriceSetting);
    }
    // BuildingCard and Renovation are single records. The Building rows and the renovation row
    // tables further down are separate fields with their own lengths.
    std::optional<MasterBuildingCard> BuildingCard() const {
        return Table<MasterBuildingCard>(&Schema::BuildingCard);
    }
    std::optional<MasterRenovation> Renovation() const {
        return Table<MasterRenovation>(&Schema::Renovation);
    }
    std::optional<MasterMobileSetting> MobileSetting() const {
        return Table<MasterMobileSetting>(&Schema::MobileSetting);
    }
    std::optional<MasterGameStatSetting> GameStatSetting() const {
        return Table<MasterGameStatSetting>(&Schema::GameStatSetting);
    }
    std::optional<MasterGamePlaySetting> GamePlaySetting() const {
        return Table<MasterGamePlaySetting>(&Schema::GamePlaySetting);
    }
    std::optional<MasterGamePlayerSetting> GamePlayerSetting() const {
        return Table<MasterGamePlayerSetting>(&Schema::GamePlayerSetting);
    }
    std::optional<MasterGameDifficultySetting> GameDifficultySetting() const {
        return Table<MasterGameDifficultySetting>(&Schema::GameDifficultySetting);
    }
    std::optional<MasterGameStageSetting> GameStageSetting() const {
        return Table<MasterGameStageSetting>(&Schema::GameStageSetting);
    }
    std::optional<MasterEndlessModeSetting> EndlessModeSetting() const {
        return Table<MasterEndlessModeSetting>(&Schema::EndlessModeSetting);
    }
    std::optional<MasterStrongholdDefenseModeSetting> StrongholdDefenseModeSetting() const {
        return Table<MasterStrongholdDefenseModeSetting>(&Schema::StrongholdDefenseModeSetting);
    }
    // Row tables again from here on. The index is a position in the buffer, not an id, so it
    // should not be stored: the same row may sit elsewhere in another buffer.
    std::optional<MasterPlanet> Planet(int j) const { return TableElement<MasterPlanet>(&Schema::Planet, j); }
    int PlanetLength() const { return Length(&Schema::Planet); }
    std::optional<MasterStage> Stage(int j) const { return TableElement<MasterStage>(&Schema::Stage, j); }
    int StageLength() const { return Length(&Schema::Stage); }
    // Stage and StageProperty are separate vectors. Nothing here ties row j of one to row j of the
    // other, so each must be walked with its own length.
    std::optional<MasterStageProperty> StageProperty(int j) const {
        return TableElement<MasterStageProperty>(&Schema::StageProperty, j);
    }
    int StagePropertyLength() const { return Length(&Schema::StageProperty); }
    std::optional<MasterExpedition> Expedition(int j) const {
        return TableElement<MasterExpedition>(&Schema::Expedition, j);
    }
    int ExpeditionLength() const { return Length(&Schema::Expedition); }
    std::optional<MasterDeepExpedition> DeepExpedition(int j) const {
        return TableElement<MasterDeepExpedition>(&Schema::DeepExpedition, j);
    }
    int DeepExpeditionLength() const { return Length(&Schema::DeepExpedition); }
    std::optional<MasterStrongholdDefense> StrongholdDefense(int j) const {
        return TableElement<MasterStrongholdDefense>(&Schema::StrongholdDefense, j);
    }
    int StrongholdDefenseLength() const { return Length(&Schema::StrongholdDefense); }
    std::optional<MasterTrojanHorse> TrojanHorse(int j) const {
        return TableElement<MasterTrojanHorse>(&Schema::TrojanHorse, j);
    }
    int TrojanHorseLength() const { return Length(&Schema::TrojanHorse); }
    std::optional<MasterChallengeMode> ChallengeMode(int j) const {
        return TableElement<MasterChallengeMode>(&Schema::ChallengeMode, j);
    }
    int ChallengeModeLength() const { return Length(&Schema::ChallengeMode); }
    std::optional<MasterBuilding> Building(int j) const {
        return TableElement<MasterBuilding>(&Schema::Building, j);
    }
    int BuildingLength() const { return Length(&Schema::Building); }
    // As with the stages, a status row is not found by the index of its building; the two tables
    // may differ in length.
    std::optional<MasterBuildingStatus> BuildingStatus(int j) const {
        return TableElement<MasterBuildingStatus>(&Schema::BuildingStatus, j);
    }
    int BuildingStatusLength() const { return Length(&Schema::BuildingStatus); }
    std::optional<MasterWeapon> Weapon(int j) const { return TableElement<MasterWeapon>(&Schema::Weapon, j); }
    int WeaponLength() const { return Length(&Schema::Weapon); }
    std::optional<MasterWeaponStatus> WeaponStatus(int j) const {
        return TableElement<MasterWeaponStatus>(&Schema::WeaponStatus, j);
    }
    int WeaponStatusLength() const { return Length(&Schema::WeaponStatus); }
    std::optional<MasterNeutralBuilding> NeutralBuilding(int j) const {
        return TableElement<MasterNeutralBuilding>(&Schema::NeutralBuilding, j);
    }
    int NeutralBuildingLength() const { return Length(&Schema::NeutralBuilding); }
    std::optional<MasterMonster> Monster(int j) const {
        return TableElement<MasterMonster>(&Schema::Monster, j);
    }
    int MonsterLength() const { return Length(&Schema::Monster); }
    std::optional<MasterFieldObject> FieldObject(int j) const {
        return TableElement<MasterFieldObject>(&Schema::FieldObject, j);
    }
    int FieldObjectLength() const { return Length(&Schema::FieldObject); }
    std::optional<MasterParameter> Parameter(int j) const {
        return TableElement<MasterParameter>(&Schema::Parameter, j);
    }
    int ParameterLength() const { return Length(&Schema::Parameter); }
    std::optional<MasterModule> Module(int j) const { return TableElement<MasterModule>(&Schema::Module, j); }
    int ModuleLength() const { return Length(&Schema::Module); }
    std::optional<MasterItem> Item(int j) const { return TableElement<MasterItem>(&Schema::Item, j); }
    int ItemLength() const { return Length(&Schema::Item); }
    std::optional<MasterSkill> Skill(int j) const { return TableElement<MasterSkill>(&Schema::Skill, j); }
    int SkillLength() const { return Length(&Schema::Skill); }
    std::optional<MasterTech> Tech(int j) const { return TableElement<MasterTech>(&Schema::Tech, j); }
    int TechLength() const { return Length(&Schema::Tech); }
    std::optional<MasterRocket> Rocket(int j) const { return TableElement<MasterRocket>(&Schema::Rocket, j); }
    int RocketLength() const { return Length(&Schema::Rocket); }
    // The renovation data is spread over three row tables, this one and the next two, besides the
    // single Renovation record above.
    std::optional<MasterRenovationLevel> RenovationLevel(int j) const {
        return TableElement<MasterRenovationLevel>(&Schema::RenovationLevel, j);
    }
    int RenovationLevelLength() const { return Length(&Schema::RenovationLevel); }
    std::optional<MasterRenovationCategory> RenovationCategory(int j) const {
        return TableElement<MasterRenovationCategory>(&Schema::RenovationCategory, j);
    }
    int RenovationCategoryLength() const { return Length(&Schema::RenovationCategory); }
    std::optional<MasterRenovationStat> RenovationStat(int j) const {
        return TableElement<MasterRenovationStat>(&Schema::RenovationStat, j);
    }
    int RenovationStatLength() const { return Length(&Schema::RenovationStat); }
    std::optional<MasterPlayerSkin> PlayerSkin(int j) const {
        return TableElement<MasterPlayerSkin>(&Schema::PlayerSkin, j);
    }
    int PlayerSkinLength() const { return Length(&Schema::PlayerSkin); }
    std::optional<MasterBooster> Booster(int j) const {
        return TableElement<MasterBooster>(&Schema::Booster, j);
    }
    int BoosterLength() const { return Length(&Schema::Booster); }
    std::optional<MasterShop> Shop(int j) const { return TableElement<MasterShop>(&Schema::Shop, j); }
    int ShopLength() const { return Length(&Schema::Shop); }
    std::optional<MasterPackage> Package(int j) const {
        return TableElement<MasterPackage>(&Schema::Package, j);
    }
    int PackageLength() const { return Length(&Schema::Package); }
    std::optional<MasterTimeSalePackage> TimeSalePackage(int j) const {
        return TableElement<MasterTimeSalePackage>(&Schema::TimeSalePackage, j);
    }
    int TimeSalePackageLength() const { return Length(&Schema::TimeSalePackage); }
    std::optional<MasterLevelPackage> LevelPackage(int j) const {
        return TableElement<MasterLevelPackage>(&Schema::LevelPackage, j);
    }
    int LevelPackageLength() const { return Length(&Schema::LevelPackage); }
    // GachaSet and Gacha are two tables as well, each with its own index range.
    std::optional<MasterGachaSet> GachaSet(int j) const {
        return TableElement<MasterGachaSet>(&Schema::GachaSet, j);
    }
    int GachaSetLength() const { return Length(&Schema::GachaSet); }
    std::optional<MasterGacha> Gacha(int j) const { return TableElement<MasterGacha>(&Schema::Gacha, j); }
    int GachaLength() const { return Length(&Schema::Gacha); }
    std::optional<MasterExchange> Exchange(int j) const {
        return TableElement<MasterExchange>(&Schema::Exchange, j);
    }
    int ExchangeLength() const { return Length(&Schema::Exchange); }
    std::optional<MasterBoxRewards> BoxRewards(int j) const {
        return TableElement<MasterBoxRewards>(&Schema::BoxRewards, j);
    }
    int BoxRewardsLength() const { return Length(&Schema::BoxRewards); }
    std::optional<MasterAttendance> Attendance(int j) const {
        return TableElement<MasterAttendance>(&Schema::Attendance, j);
    }
    int AttendanceLength() const { return Length(&Schema::Attendance); }
    std::optional<MasterSeasonPass> SeasonPass(int j) const {
        return TableElement<MasterSeasonPass>(&Schema::SeasonPass, j);
    }
    int SeasonPassLength() const { return Length(&Schema::SeasonPass); }
    std::optional<MasterLevel> Level(int j) const { return TableElement<MasterLevel>(&Schema::Level, j); }
    int LevelLength() const { return Length(&Schema::Level); }
    std::optional<MasterResource> Resource(int j) const {
        return TableElement<MasterResource>(&Schema::Resource, j);
    }
    int ResourceLength() const { return Length(&Schema::Resource); }
    std::optional<MasterSpecialProduct> SpecialProduct(int j) const {
        return TableElement<MasterSpecialProduct>(&Schema::SpecialProduct, j);
    }
    int SpecialProductLength() const { return Length(&Schema::SpecialProduct); }

private:
    // Behind all the settings accessors. get points to a const getter of the root's schema type,
    // so one template serves every settings field, and View::Schema fixes which getters fit which
    // view.
    template <class View>
    std::optional<View> Table(const typename View::Schema* (Schema::*get)() const) const {
        // row_ is null in an empty view, so it is tested before the getter is called through it.
        // An empty view and an absent field both end up as a null table and need one check only.
        const typename View::Schema* table = row_ != nullptr ? (row_->*get)() : nullptr;
        if (table == nullptr) return std::nullopt;
        // buffer_ goes along with the raw pointer because that pointer leads into the buffer's
        // bytes; without a share in the buffer the view could outlive them.
        return View(MasterViewKey{}, buffer_, table);
    }

    // Behind all the row accessors. The long parameter type is what a FlatBuffers getter returns
    // for a vector of tables: a pointer to a Vector of Offsets, which is null when the field is
    // absent.
    template <class View>
    std::optional<View>
    TableElement(const flatbuffers::Vector<flatbuffers::Offset<typename View::Schema>>* (Schema::*get)()
                     const,
                 int j) const {
        const auto* vector = row_ != nullptr ? (row_->*get)() : nullptr;
        // The order matters: vector is tested before its size is read, and a negative j before the
        // cast, which would turn -1 into 4294967295. With a size of 3, j = 2 passes while j = 3
        // and j = -1 give no value. The check has to stand here, since FlatBuffers' own Get does
        // no more than assert its range.
        if (vector == nullptr || j < 0 || static_cast<flatbuffers::uoffset_t>(j) >= vector->size()) {
            return std::nullopt;
        }
        // Get follows the offset stored at position j to the row's table, so the view points at
        // the row itself and not at the vector.
        return View(MasterViewKey{}, buffer_, vector->Get(static_cast<flatbuffers::uoffset_t>(j)));
    }
};
