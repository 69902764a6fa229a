/*
 * Checks the master tables against each other and returns the problems as text lines; an empty
 * list means these checks found none. Run passes one Checker through the groups: presence first,
 * then settings, planets and stages, entities, upgrades, shop and texts. If a table is missing or
 * empty, Run stops after the presence group, since the later ones read across the tables. Within a
 * group a failed check adds a line and the work goes on, so one run can report many problems.
 */
#include "MasterContentCheck.h"

#include "masterdata/ElementInfo.h"
#include "masterdata/ItemFunctionData.h"
#include "masterdata/MasterData.h"
#include "masterdata/SkillFunctionData.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

// Text keys use enum names in lower case, such as "stage_" plus the type. The lambda takes an
// unsigned char because tolower on a negative char is undefined.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An empty string counts as blank as well, because all_of is true for an empty range. Code may
// dereference the value once this has returned false.
bool Blank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}

class Checker {
public:
    std::vector<std::string> problems;

    // The message is built before the call, even when ok is true, so it may only dereference
    // values that are certain to be there; hence the value_or calls in many messages.
    void Require(bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    }

    // Looks an id up in a table's map. Blank ids pass unless emptyAllowed is false, so required
    // references have to pass false explicitly; a null map pointer counts as an id not found.
    template <class Row>
    void Ref(const std::optional<std::string>& id, const MasterData::MapPtr<std::string, Row>& map,
             const std::string& where, bool emptyAllowed = true) {
        if (Blank(id)) {
            Require(emptyAllowed, where + " names no id");
            return;
        }
        Require(map && map->count(*id) > 0, where + " names \"" + *id + "\", which does not exist");
    }

    // Only asks whether the key has a row; whether the row carries its languages is left to
    // CheckTexts.
    void Text(const std::string& key, const std::string& where) {
        const auto& texts = MasterData::TextMap();
        Require(texts && texts->count(key) > 0, where + " needs the text \"" + key + "\"");
    }

    void Rewards(const std::optional<std::string>& text, const std::string& where) {
        std::optional<std::vector<ElementInfo>> elements = ElementInfo::ListFromJson(text);
        // Text that does not parse gives no list, so there is nothing to go through, and
        // dereferencing it below would be undefined.
        if (!elements) {
            problems.push_back(where + " is no reward list: " + text.value_or(""));
            return;
        }
        for (const ElementInfo& element : *elements) {
            const std::string at = where + " element";
            // Types with a table of their own must name an existing row, and their amount is not
            // looked at. The other types are judged by amount alone: 0 or less is reported.
            switch (element.type) {
            case MasterElementType::Building: Ref(element.id, MasterData::BuildingMap(), at, false); break;
            case MasterElementType::Module: Ref(element.id, MasterData::ModuleMap(), at, false); break;
            case MasterElementType::Skill: Ref(element.id, MasterData::SkillMap(), at, false); break;
            case MasterElementType::Item: Ref(element.id, MasterData::ItemMap(), at, false); break;
            case MasterElementType::Weapon: Ref(element.id, MasterData::WeaponMap(), at, false); break;
            case MasterElementType::Monster: Ref(element.id, MasterData::MonsterMap(), at, false); break;
            case MasterElementType::PlayerSkin:
                Ref(element.id, MasterData::PlayerSkinMap(), at, false);
                break;
            case MasterElementType::SpecialProduct:
                Ref(element.id, MasterData::SpecialProductMap(), at, false);
                break;
            default: Require(element.amount > 0, at + " has no amount"); break;
            }
        }
    }

    void Enhancements(const std::string& where, std::initializer_list<std::optional<std::string>> steps) {
        int step = 1;
        for (const auto& text : steps) {
            // The column holds the inside of an object without its braces: "a":1 becomes {"a":1},
            // and a missing step becomes {}. The result only has to parse as a function record
            // here.
            const std::string object = "{" + text.value_or("") + "}";
            Require(SkillFunctionData::FromJson(object).has_value(),
                    where + " enhancement " + std::to_string(step) + " is no JSON object body");
            ++step;
        }
    }
};

void CheckPresence(Checker& c) {
    // A settings table is a single row; one that is absent shows as a null buffer.
    const std::pair<const char*, bool> settings[] = {
        {"UserSetting", MasterData::UserSetting().ByteBuffer() != nullptr},
        {"ContentsSetting", MasterData::ContentsSetting().ByteBuffer() != nullptr},
        {"PriceSetting", MasterData::PriceSetting().ByteBuffer() != nullptr},
        {"BuildingCard", MasterData::BuildingCard().ByteBuffer() != nullptr},
        {"Renovation", MasterData::Renovation().ByteBuffer() != nullptr},
        {"MobileSetting", MasterData::MobileSetting().ByteBuffer() != nullptr},
        {"GameStatSetting", MasterData::GameStatSetting().ByteBuffer() != nullptr},
        {"GamePlaySetting", MasterData::GamePlaySetting().ByteBuffer() != nullptr},
        {"GamePlayerSetting", MasterData::GamePlayerSetting().ByteBuffer() != nullptr},
        {"GameDifficultySetting", MasterData::GameDifficultySetting().ByteBuffer() != nullptr},
        {"GameStageSetting", MasterData::GameStageSetting().ByteBuffer() != nullptr},
        {"EndlessModeSetting", MasterData::EndlessModeSetting().ByteBuffer() != nullptr},
        {"StrongholdDefenseModeSetting", MasterData::StrongholdDefenseModeSetting().ByteBuffer() != nullptr},
    };
    for (const auto& [name, present] : settings)
        c.Require(present, std::string("the settings table ") + name + " is missing");

    // The sizes are read through the list pointers, so the lists have to exist before this runs,
    // even if they are empty.
    const std::pair<const char*, std::size_t> tables[] = {
        {"Text", MasterData::TextList()->size()},
        {"Dialogue", MasterData::DialogueList()->size()},
        {"Planet", MasterData::PlanetList()->size()},
        {"Stage", MasterData::StageList()->size()},
        {"StageProperty", MasterData::StagePropertyList()->size()},
        {"Expedition", MasterData::ExpeditionList()->size()},
        {"DeepExpedition", MasterData::DeepExpeditionList()->size()},
        {"StrongholdDefense", MasterData::StrongholdDefenseList()->size()},
        {"TrojanHorse", MasterData::TrojanHorseList()->size()},
        {"ChallengeMode", MasterData::ChallengeModeList()->size()},
        {"Building", MasterData::BuildingList()->size()},
        {"BuildingStatus", MasterData::BuildingStatusList()->size()},
        {"Weapon", MasterData::WeaponList()->size()},
        {"WeaponStatus", MasterData::WeaponStatusList()->size()},
        {"NeutralBuilding", MasterData::NeutralBuildingList()->size()},
        {"Monster", MasterData::MonsterList()->size()},
        {"FieldObject", MasterData::FieldObjectList()->size()},
        {"Parameter", MasterData::ParameterList()->size()},
        {"Module", MasterData::ModuleList()->size()},
        {"Item", MasterData::ItemList()->size()},
        {"Skill", MasterData::SkillList()->size()},
        {"Tech", MasterData::TechList()->size()},
        {"Rocket", MasterData::RocketList()->size()},
        {"RenovationLevel", MasterData::RenovationLevelList()->size()},
        {"RenovationCategory", MasterData::RenovationCategoryList()->size()},
        {"RenovationStat", MasterData::RenovationStatList()->size()},
        {"PlayerSkin", MasterData::PlayerSkinList()->size()},
        {"Booster", MasterData::BoosterList()->size()},
        {"Shop", MasterData::ShopList()->size()},
        {"Package", MasterData::PackageList()->size()},
        {"TimeSalePackage", MasterData::TimeSalePackageList()->size()},
        {"LevelPackage", MasterData::LevelPackageList()->size()},
        {"GachaSet", MasterData::GachaSetList()->size()},
        {"Gacha", MasterData::GachaList()->size()},
        {"Exchange", MasterData::ExchangeList()->size()},
        {"BoxRewards", MasterData::BoxRewardsList()->size()},
        {"Attendance", MasterData::AttendanceList()->size()},
        {"SeasonPass", MasterData::SeasonPassList()->size()},
        {"Level", MasterData::LevelList()->size()},
        {"Resource", MasterData::ResourceList()->size()},
        {"SpecialProduct", MasterData::SpecialProductList()->size()},
    };
    for (const auto& [name, size] : tables)
        c.Require(size > 0, std::string("the table ") + name + " is empty");
}

void CheckSettings(Checker& c) {
    const MasterUserSetting user = MasterData::UserSetting();
    // Copied into an array so that one loop can check the nine columns; index i belongs to slot i
    // + 1 in the message.
    const std::optional<std::string> slots[] = {
        user.InitialBuildingSlot1(), user.InitialBuildingSlot2(), user.InitialBuildingSlot3(),
        user.InitialBuildingSlot4(), user.InitialBuildingSlot5(), user.InitialBuildingSlot6(),
        user.InitialBuildingSlot7(), user.InitialBuildingSlot8(), user.InitialBuildingSlot9()};
    for (int i = 0; i < 9; ++i) {
        const std::string where = "UserSetting.InitialBuildingSlot" + std::to_string(i + 1);
        // A slot may stay empty, since Ref allows blank ids by default.
        c.Ref(slots[i], MasterData::BuildingMap(), where);
        // A new player's deck must not hold a building the player cannot use yet.
        if (Blank(slots[i])) continue;
        const MasterBuilding building = MasterData::GetBuilding(*slots[i]);
        // An id without a building was reported by Ref just above, so a null buffer passes here.
        // With a starting level of 1, a building unlocked at 1 is accepted and one unlocked at 2
        // is reported.
        c.Require(!building.ByteBuffer() || building.UnlockLevel() <= user.Level(),
                  where + " names \"" + *slots[i] + "\", locked until level " +
                      std::to_string(building.UnlockLevel()));
    }
    const MasterContentsSetting contents = MasterData::ContentsSetting();
    c.Ref(contents.GradeUnlockPlanet2(), MasterData::PlanetMap(), "ContentsSetting.GradeUnlockPlanet2");
    c.Ref(contents.GradeUnlockPlanet3(), MasterData::PlanetMap(), "ContentsSetting.GradeUnlockPlanet3");
    c.Ref(contents.GradeUnlockPlanet4(), MasterData::PlanetMap(), "ContentsSetting.GradeUnlockPlanet4");
    c.Ref(contents.GradeUnlockPlanet5(), MasterData::PlanetMap(), "ContentsSetting.GradeUnlockPlanet5");

    // The phase modes read each monster vector at indexes 0 to the length of their step vector.
    const MasterEndlessModeSetting endless = MasterData::EndlessModeSetting();
    const int endlessSteps = endless.EndlessStatPhaseLength();
    // std::pair{...} turns each literal into a const char*, so names of different lengths give the
    // same pair type, which the braced list needs.
    for (const auto& [name, length] :
         {std::pair{"EndlessMonsterHp", endless.EndlessMonsterHpLength()},
          std::pair{"EndlessMonsterHpRatio", endless.EndlessMonsterHpRatioLength()},
          std::pair{"EndlessMonsterDef", endless.EndlessMonsterDefLength()},
          std::pair{"EndlessMonsterAtt", endless.EndlessMonsterAttLength()},
          std::pair{"EndlessMonsterAttRatio", endless.EndlessMonsterAttRatioLength()},
          std::pair{"EndlessMonsterMove", endless.EndlessMonsterMoveLength()},
          std::pair{"EndlessMonsterMoveRatio", endless.EndlessMonsterMoveRatioLength()},
          std::pair{"EndlessMonsterResist", endless.EndlessMonsterResistLength()}}) {
        // Reading up to and including the step count takes one entry more than there are steps:
        // with 4 steps, indexes 0 to 4 need 5 entries, so 4 are too few.
        c.Require(length > endlessSteps,
                  std::string("EndlessModeSetting.") + name + " needs an entry per stat step");
    }
    const MasterStrongholdDefenseModeSetting stronghold = MasterData::StrongholdDefenseModeSetting();
    const int strongholdSteps = stronghold.StatPhaseLength();
    for (const auto& [name, length] : {std::pair{"MonsterHp", stronghold.MonsterHpLength()},
                                       std::pair{"MonsterHpRatio", stronghold.MonsterHpRatioLength()},
                                       std::pair{"MonsterShield", stronghold.MonsterShieldLength()},
                                       std::pair{"MonsterShieldRatio", stronghold.MonsterShieldRatioLength()},
                                       std::pair{"MonsterAtt", stronghold.MonsterAttLength()},
                                       std::pair{"MonsterAttRatio", stronghold.MonsterAttRatioLength()},
                                       std::pair{"MonsterResist", stronghold.MonsterResistLength()}}) {
        c.Require(length > strongholdSteps,
                  std::string("StrongholdDefenseModeSetting.") + name + " needs an entry per stat step");
    }
    // Slot 0 is always open; slot n (from 1) is bought for entry n - 1, and a price below 1 is
    // refused, so every further slot needs a price.
    const MasterRenovation renovation = MasterData::Renovation();
    for (const auto& [kind, type, count] :
         {std::tuple{"Building", MasterElementType::Building, renovation.BuildingSlotCount()},
          std::tuple{"Weapon", MasterElementType::Weapon, renovation.WeaponSlotCount()}}) {
        // The slot counts include slot 0: a count of 3 asks for prices of slots 1 and 2, and a
        // count of 1 asks for none.
        for (int slot = 1; slot < count; ++slot) {
            c.Require(MasterData::GetRenovationSlotPrice(type, slot) >= 1,
                      std::string("Renovation.") + kind + "SlotPrice has no price for slot " +
                          std::to_string(slot));
        }
    }
    const MasterMobileSetting mobile = MasterData::MobileSetting();
    c.Require(mobile.LifeExchangeCountLength() > 0, "MobileSetting.LifeExchangeCount needs an entry");
    c.Require(mobile.BoxRewardsCountsLength() > 0, "MobileSetting.BoxRewardsCounts needs an entry");
}

void CheckPlanetsAndStages(Checker& c) {
    const auto& planets = MasterData::PlanetMap();
    for (const MasterPlanet& planet : *MasterData::PlanetList()) {
        const std::string where = "Planet " + planet.Id().value_or("?");
        c.Ref(planet.Next(), planets, where + " Next");
        c.Rewards(planet.ClearRewards(), where + " ClearRewards");
        c.Text("name_planet_" + *planet.Id(), where);
        // The count grows with every stage, the set only with a new stage number, so a repeated
        // number shows as a difference between the two.
        int mainCount = 0;
        int specialCount = 0;
        std::set<int> mainNumbers;
        std::set<int> specialNumbers;
        for (const MasterStage& stage : *MasterData::StageList()) {
            if (stage.PlanetId() != planet.Id()) continue;
            const MasterPlayContentsType contents = stage.ContentsType();
            // Stages of other contents types may name the same planet; counting them would upset
            // the totals below.
            if (contents != MasterPlayContentsType::Main && contents != MasterPlayContentsType::Sub) continue;
            (stage.IsSpecial() ? specialCount : mainCount)++;
            (stage.IsSpecial() ? specialNumbers : mainNumbers).insert(stage.StageNumber());
        }
        // Three things have to agree: the declared count, the number of distinct stage numbers and
        // the highest number. For 3 stages, 1, 2, 2 fails with two distinct numbers and 1, 2, 4
        // fails on its highest. The empty test comes before rbegin, which must not be dereferenced
        // on an empty set.
        c.Require(mainCount == planet.MainStageCount() &&
                      mainNumbers.size() == static_cast<std::size_t>(mainCount) &&
                      (mainNumbers.empty() || *mainNumbers.rbegin() == mainCount),
                  where + " needs main stages 1 to MainStageCount");
        c.Require(specialCount == planet.SpecialStageCount() &&
                      specialNumbers.size() == static_cast<std::size_t>(specialCount) &&
                      (specialNumbers.empty() || *specialNumbers.rbegin() == specialCount),
                  where + " needs special stages 1 to SpecialStageCount");
        // Compared with the stages found, not with the two declared counts, so a wrong
        // MainStageCount does not cause a second message here.
        c.Require(planet.TotalStageCount() == mainCount + specialCount,
                  where + " TotalStageCount is not its main and special stages");
    }
    // The stage order follows Next from planet to planet; a chain that comes round never ends.
    for (const MasterPlanet& planet : *MasterData::PlanetList()) {
        // The walk starts with the planet itself as seen. With A leading to B and B back to A, the
        // second step meets A again, is reported and breaks off; without the break the loop would
        // not end. Since each planet starts its own walk, the circle is reported for A and for B.
        std::set<std::string> seen = {*planet.Id()};
        for (MasterPlanet at = MasterData::GetPlanet(planet.Next()); at.ByteBuffer();
             at = MasterData::GetPlanet(at.Next())) {
            if (!seen.insert(*at.Id()).second) {
                c.Require(false, "Planet " + *planet.Id() + " leads through Next round in a circle");
                break;
            }
        }
    }
    for (const MasterPlanet& planet : *MasterData::PlanetList()) {
        // A visible planet needs no predecessor, so the first planet of the chain passes as long
        // as it is not hidden.
        if (!planet.IsHidden()) continue;
        const MasterPlanet before =
            MasterData::FindPlanet([&](const MasterPlanet& other) { return other.Next() == planet.Id(); });
        c.Require(before.ByteBuffer() != nullptr,
                  "Planet " + *planet.Id() +
                      " is hidden and no planet's Next leads to it, so it never unlocks");
    }
    for (const MasterStage& stage : *MasterData::StageList()) {
        const std::string where = "Stage " + stage.PlanetId().value_or("?") +
                                  (stage.IsSpecial() ? " special " : " ") +
                                  std::to_string(stage.StageNumber());
        // Unlike a planet's Next, a stage's planet is required, hence the false.
        c.Ref(stage.PlanetId(), planets, where + " PlanetId", false);
        const MasterPlanet planet = MasterData::GetPlanet(stage.PlanetId());
        // An unknown planet has no buffer and was reported by the Ref above; its Number is
        // compared only when the row exists.
        c.Require(planet.ByteBuffer() == nullptr || planet.Number() == stage.PlanetNumber(),
                  where + " PlanetNumber differs from its planet's Number");
        c.Ref(stage.StageProperty(), MasterData::StagePropertyMap(), where + " StageProperty");
        c.Rewards(stage.FirstClearRewards(), where + " FirstClearRewards");
        c.Rewards(stage.LandingMissionClearRewards(), where + " LandingMissionClearRewards");
        // The text belongs to the type, not to the stage, so one missing text is reported once for
        // each stage of that type.
        c.Text("stage_" + Lower(MasterSchema::EnumNameMasterStageType(stage.StageType())), where);
    }
    for (const MasterStageProperty& property : *MasterData::StagePropertyList()) {
        c.Ref(property.PlanetId(), planets, "StageProperty " + property.Id().value_or("?") + " PlanetId",
              false);
        c.Text("name_" + *property.Id(), "StageProperty");
    }
    for (const MasterExpedition& expedition : *MasterData::ExpeditionList()) {
        const std::string where =
            "Expedition " + std::to_string(expedition.Area()) + "-" + std::to_string(expedition.Level());
        c.Ref(expedition.Planet1(), planets, where + " Planet1", false);
        c.Ref(expedition.Planet2(), planets, where + " Planet2", false);
        c.Ref(expedition.Planet3(), planets, where + " Planet3", false);
        c.Rewards(expedition.FirstClearRewards(), where + " FirstClearRewards");
    }
    for (const auto& row : *MasterData::DeepExpeditionList()) {
        c.Ref(row.Planet(), planets, "DeepExpedition " + std::to_string(row.Level()), false);
    }
    for (const auto& row : *MasterData::StrongholdDefenseList()) {
        c.Ref(row.Planet(), planets, "StrongholdDefense " + std::to_string(row.Level()), false);
    }
    for (const auto& row : *MasterData::TrojanHorseList()) {
        c.Ref(row.Planet(), planets, "TrojanHorse " + std::to_string(row.Level()), false);
    }
    for (const MasterChallengeMode& mode : *MasterData::ChallengeModeList()) {
        const std::string name = Lower(MasterSchema::EnumNameMasterChallengeType(mode.Type()));
        c.Text("name_cm_" + name, "ChallengeMode");
        c.Text("desc_cm_" + name, "ChallengeMode");
    }
}

void CheckEntities(Checker& c) {
    const auto& buildings = MasterData::BuildingMap();
    // Filled from all status rows before the buildings are looked at, because each building is
    // judged by its whole set of levels.
    std::map<std::string, std::set<int>> levels;
    for (const MasterBuildingStatus& status : *MasterData::BuildingStatusList()) {
        const std::string where =
            "BuildingStatus " + status.Id().value_or("?") + " " + std::to_string(status.Level());
        // Rows marked IsItem may use an id that has no Building row, yet they still take part in
        // the duplicate test below.
        if (!status.IsItem()) c.Ref(status.Id(), buildings, where, false);
        c.Require(levels[status.Id().value_or("")].insert(status.Level()).second, where + " appears twice");
    }
    for (const MasterBuilding& building : *MasterData::BuildingList()) {
        const std::string id = *building.Id();
        // operator[] makes an empty set for a building without status rows, and the next check
        // reports it.
        const std::set<int>& own = levels[id];
        // The set holds distinct sorted numbers, so starting at 1 and ending at its own size
        // leaves no gap: 1, 2, 3 passes, while 1, 2, 4 ends at 4 with a size of 3.
        c.Require(!own.empty() && *own.begin() == 1 && *own.rbegin() == static_cast<int>(own.size()),
                  "Building " + id + " needs status rows for levels 1 to its top level");
        if (building.Type() == MasterBuildingType::Fusion) {
            c.Ref(building.Fusion1(), buildings, "Building " + id + " Fusion1", false);
            c.Ref(building.Fusion2(), buildings, "Building " + id + " Fusion2", false);
            // Two buildings fuse into the first fusion row that names them, in either order.
            const auto made = MasterData::GetFusionBuilding(building.Fusion1(), building.Fusion2());
            // If the lookup gives another building, that one takes the pair first and this one
            // cannot come out of a fusion. No result at all passes, but the message is built
            // regardless, so made is read through value_or.
            c.Require(!made || made->Id() == id,
                      "Building " + id + " fuses the same pair as " +
                          made.value_or(MasterBuildingStatus{}).Id().value_or("?") + ", so it is never made");
        }
        c.Enhancements("Building " + id,
                       {building.Up1(), building.Up2(), building.Up3(), building.Up4(), building.Up5()});
        c.Text("name_" + id, "Building");
    }
    for (const MasterWeapon& weapon : *MasterData::WeaponList()) {
        c.Ref(weapon.UnlockPlanet(), MasterData::PlanetMap(), "Weapon " + *weapon.Id() + " UnlockPlanet");
        // Together with the loop over WeaponStatus below, this makes the two tables match in both
        // directions: no weapon without a status, no status without a weapon.
        c.Ref(weapon.Id(), MasterData::WeaponStatusMap(), "Weapon status of", false);
        c.Enhancements("Weapon " + *weapon.Id(),
                       {weapon.Up1(), weapon.Up2(), weapon.Up3(), weapon.Up4(), weapon.Up5()});
        c.Text("name_" + *weapon.Id(), "Weapon");
    }
    for (const MasterWeaponStatus& status : *MasterData::WeaponStatusList()) {
        c.Ref(status.Id(), MasterData::WeaponMap(), "WeaponStatus", false);
    }
    // A stage gathers the walls of its planet and those of every planet by type, once each.
    std::set<std::pair<std::string, int>> planetWalls;
    // A blank PlanetId means the wall is for every planet, so those types are kept apart from the
    // pairs of planet and type.
    std::set<int> anyPlanetWalls;
    for (const MasterNeutralBuilding& wall : *MasterData::NeutralBuildingList()) {
        c.Ref(wall.PlanetId(), MasterData::PlanetMap(), "NeutralBuilding PlanetId");
        const int type = static_cast<int>(wall.Type());
        if (Blank(wall.PlanetId())) {
            c.Require(anyPlanetWalls.insert(type).second, "NeutralBuilding of every planet appears twice");
        } else {
            c.Require(planetWalls.insert({*wall.PlanetId(), type}).second, "NeutralBuilding appears twice");
        }
    }
    // Done after the loop, because a planet's own wall may be listed before the one for every
    // planet.
    for (const auto& [planet, type] : planetWalls) {
        c.Require(anyPlanetWalls.count(type) == 0,
                  "NeutralBuilding of " + planet + " also exists for every planet");
    }
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        c.Ref(monster.PlanetId(), MasterData::PlanetMap(), "Monster " + *monster.Id() + " PlanetId", false);
        c.Text("name_" + *monster.Id(), "Monster");
    }
    for (const MasterFieldObject& object : *MasterData::FieldObjectList()) {
        c.Ref(object.PlanetId(), MasterData::PlanetMap(), "FieldObject " + *object.Id() + " PlanetId", false);
        c.Ref(object.RangeParam(), MasterData::ParameterMap(), "FieldObject " + *object.Id() + " RangeParam");
        c.Text("name_" + *object.Id(), "FieldObject");
    }
}

void CheckUpgrades(Checker& c) {
    for (const MasterModule& module : *MasterData::ModuleList()) {
        c.Text("name_" + *module.Id(), "Module");
        c.Text("grade_" + Lower(MasterSchema::EnumNameMasterGradeType(module.Grade())),
               "Module " + *module.Id());
    }
    for (const MasterItem& item : *MasterData::ItemList()) {
        const std::string where = "Item " + *item.Id();
        std::optional<ItemFunctionData> data = ItemFunctionData::FromJson(item.Data().value_or(""));
        c.Require(data.has_value(), where + " Data is no function record");
        // A wall item builds the level-1 status of its id, an item building's too.
        if (data && item.Type() == MasterItemType::BuildWall) {
            // data->id is tested before it is dereferenced. The lookup asks for level 1 alone, so
            // an id whose status rows start at level 2 is reported.
            c.Require(data->id && MasterData::FindBuildingStatus(*data->id, 1).has_value(),
                      where + " names \"" + data->id.value_or("") + "\", which has no level-1 building status");
        }
        c.Text("name_" + *item.Id(), where);
        // The description keys are built in three ways: an item's Desc is the key itself, a
        // skill's is "desc_" plus its Id, and a tech's is "desc_" plus its Desc.
        if (!Blank(item.Desc())) c.Text(*item.Desc(), where);
    }
    for (const MasterSkill& skill : *MasterData::SkillList()) {
        const std::string where = "Skill " + *skill.Id();
        c.Require(SkillFunctionData::FromJson(skill.Data().value_or("")).has_value(),
                  where + " Data is no function record");
        c.Enhancements(where, {skill.Up1(), skill.Up2(), skill.Up3(), skill.Up4(), skill.Up5()});
        c.Text("name_" + *skill.Id(), where);
        c.Text("desc_" + *skill.Id(), where);
    }
    for (const MasterTech& tech : *MasterData::TechList()) {
        const std::string where = "Tech " + *tech.Id();
        // Each link is stored at both ends. If A lists B in Next, B has to list A in Prev; this
        // loop checks the links backwards and the next one forwards, so a link entered at just one
        // end is found from the tech that has it.
        for (const std::string& prev : MasterData::GetPrevEnumerable(tech)) {
            c.Ref(std::optional<std::string>(prev), MasterData::TechMap(), where + " Prev", false);
            const auto before = MasterData::CopyNext(MasterData::GetTech(prev));
            c.Require(std::find(before.begin(), before.end(), *tech.Id()) != before.end(),
                      where + " follows " + prev + ", whose Next does not name it");
        }
        for (const std::string& next : MasterData::GetNextEnumerable(tech)) {
            c.Ref(std::optional<std::string>(next), MasterData::TechMap(), where + " Next", false);
            const auto after = MasterData::CopyPrev(MasterData::GetTech(next));
            c.Require(std::find(after.begin(), after.end(), *tech.Id()) != after.end(),
                      where + " leads to " + next + ", whose Prev does not name it");
        }
        c.Text("name_" + *tech.Id(), where);
        if (!Blank(tech.Desc())) c.Text("desc_" + *tech.Desc(), where);
    }
    // These ids are fixed names instead of references read from a table, so they need a check of
    // their own.
    for (const char* fixed : {"tc_core_shield", "tc_build_shield", "tc_lander_shield"}) {
        c.Ref(std::optional<std::string>(fixed), MasterData::TechMap(), "the battle", false);
    }
    // A renovation draws a category for the kind, then a stat of that category with a value above 0.
    for (const auto& [kind, type] :
         {std::pair{"Building", MasterElementType::Building}, std::pair{"Module", MasterElementType::Module},
          std::pair{"Weapon", MasterElementType::Weapon}}) {
        for (const auto& [category, weight] : MasterData::ForEachRenovationCategory(type)) {
            // The stats are gone through again for each category; one stat of the same type is
            // enough, and its weight plays no part here.
            bool hasStat = false;
            for (const auto& [stat, value, statWeight] : MasterData::ForEachRenovationStat(type))
                hasStat = hasStat || stat.Type() == category.Type();
            c.Require(hasStat, std::string("RenovationCategory ") +
                                   MasterSchema::EnumNameMasterRenovationType(category.Type()) + " offers " +
                                   kind + " no RenovationStat with a value above 0");
        }
    }
    for (const MasterPlayerSkin& skin : *MasterData::PlayerSkinList()) {
        c.Ref(skin.UnlockPlanet(), MasterData::PlanetMap(), "PlayerSkin " + *skin.Id() + " UnlockPlanet");
        c.Text("name_" + *skin.Id(), "PlayerSkin");
    }
}

void CheckShop(Checker& c) {
    // Has to be complete before the checks below, which look up product ids in it.
    std::set<std::string> products;
    for (const MasterShop& shop : *MasterData::ShopList()) {
        c.Require(!Blank(shop.Id()), "a Shop row has no Id");
        // An id of blanks is reported above and still joins the set; only a missing one is left
        // out, as there is nothing to dereference.
        if (shop.Id()) c.Require(products.insert(*shop.Id()).second, "Shop " + *shop.Id() + " appears twice");
        if (!Blank(shop.NameKey())) c.Text(*shop.NameKey(), "Shop " + shop.Id().value_or("?"));
    }
    // Works like a required Ref, but against the set of Shop ids gathered above. A missing id
    // fails too, and appears as "" in the message.
    auto product = [&](const std::optional<std::string>& id, const std::string& where) {
        c.Require(id && products.count(*id) > 0,
                  where + " names the product \"" + id.value_or("") + "\", not in Shop");
    };
    for (const MasterPackage& element : *MasterData::PackageList()) {
        product(element.Id(), "Package");
        // Only player skins have their ElementId looked up; packages of other types are checked
        // for their product alone.
        if (element.Type() == MasterElementType::PlayerSkin) {
            c.Ref(element.ElementId(), MasterData::PlayerSkinMap(), "Package " + element.Id().value_or("?"),
                  false);
        }
    }
    for (const auto& sale : *MasterData::TimeSalePackageList())
        product(sale.Id(), "TimeSalePackage");
    for (const auto& level : *MasterData::LevelPackageList())
        product(level.ProductId(), "LevelPackage");
    for (const MasterGacha& gacha : *MasterData::GachaList()) {
        // The Id of a Gacha row is a reference, not a key of its own: it has to exist in GachaSet.
        c.Ref(gacha.Id(), MasterData::GachaSetMap(), "Gacha", false);
    }
    for (const MasterBooster& booster : *MasterData::BoosterList()) {
        c.Text("desc_bs_" + Lower(MasterSchema::EnumNameMasterBoosterType(booster.Type())), "Booster");
    }
    // In this loop product is the row and hides the lambda of the same name, which therefore
    // cannot be called here.
    for (const MasterSpecialProduct& product : *MasterData::SpecialProductList()) {
        c.Ref(product.PlanetId(), MasterData::PlanetMap(), "SpecialProduct " + *product.Id() + " PlanetId",
              false);
        c.Text("name_" + *product.Id(), "SpecialProduct");
    }
}

void CheckTexts(Checker& c) {
    for (const MasterText& text : *MasterData::TextList()) {
        const std::string where = "Text " + *text.Id();
        // All six languages must have a value in the row; one missing language is enough for the
        // message, which does not say which it is.
        c.Require(text.Ko() && text.En() && text.ZhCN() && text.Ja() && text.Es() && text.Ru(),
                  where + " lacks a language");
        // Replaced may stay blank; a filled one has to be the key of a Text row.
        if (!Blank(text.Replaced())) c.Ref(text.Replaced(), MasterData::TextMap(), where + " Replaced");
    }
}

} // namespace

std::vector<std::string> MasterContentCheck::Run() {
    Checker c;
    CheckPresence(c);
    // The later groups dereference lists and rows without testing them again, so they run only on
    // a full set of tables.
    if (!c.problems.empty()) return c.problems;
    // These groups share nothing but the problem list, so their order only sets the order of the
    // lines.
    CheckSettings(c);
    CheckPlanetsAndStages(c);
    CheckEntities(c);
    CheckUpgrades(c);
    CheckShop(c);
    CheckTexts(c);
    return c.problems;
}
