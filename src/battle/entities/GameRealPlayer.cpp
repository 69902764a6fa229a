/*
 * Turns a saved or test build into the numbers and records a battle starts from. Initialize()
 * first loads the master rows of technologies and skins, because the sums used by the later steps
 * (TechInt(), SkinBonus() and the like) run over those lists. The order of the steps matters: the
 * technology step may scale the power recovery that the currency step set, and the fusion step
 * reads back the deck that the deck step stored. The build itself comes through StatusProvider(),
 * while content unlocks are asked of UserData directly. The starting drones are made separately,
 * in Configure().
 */
#include "battle/entities/GameRealPlayer.h"

#include <algorithm>
#include <set>

#include "battle/entities/ActiveRenovation.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayerItemRecord.h"
#include "battle/entities/GamePlayerTestData.h"
#include "battle/manager/GameManager.h"
#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

namespace {

using SavedBuilding = UserDataRecords::BuildingInfo;

// Only the id is set; enhancement, modules and renovation keep their defaults, so BuildDeckSlot()
// builds a tutorial building without any of the player's upgrades.
SavedBuilding TutorialSlot(const char* id) {
    SavedBuilding saved;
    saved.id = id;
    return saved;
}

// The saved target mode, never below None.
TargetModeType SavedTargetMode(const SavedBuilding& saved) {
    return static_cast<TargetModeType>(std::max(saved.tm, 0));
}

// Asks the user record and not the status provider, so a build from test data does not unlock
// fusion by itself. Without a user record fusion counts as locked.
bool FusionUnlocked() {
    const UserData* user = UserData::Data();
    return user != nullptr && user->IsUnlockedContents(UserDataRecords::ContentsType::FusionTower);
}

} // namespace

// Life ---------------------------------------------------------------------------------------------------------

void GameRealPlayer::Initialize(GameManager& manager) {
    // The base goes first: the steps below dereference Manager() without a null test.
    GamePlayer::Initialize(manager);
    const IGameStatusProvider& provider = StatusProvider();
    // Dropped before the lookup, so a deck without a technology list leaves no list at all and not
    // the one of an earlier call. The sums then give 0 and the shield flags false.
    allTechs.reset();
    if (const std::vector<UserDataRecords::TechInfo>* techs = provider.GetAllTechInfos(provider.GameTechDeck())) {
        allTechs.emplace();
        for (const UserDataRecords::TechInfo& tech : *techs) allTechs->push_back(MasterData::GetTech(tech.id));
    }
    // Unlike the technologies, this list exists even when no skin is owned. SumOf() gives 0 for an
    // empty list as for a missing one.
    allSkins.emplace();
    for (const UserDataRecords::SkinInfo& skin : provider.GetAllSkinInfos()) {
        allSkins->push_back(MasterData::GetPlayerSkin(skin.id));
    }
    InitializeCurrencies();
    InitializeTechnologies();
    InitializeBuildingDeck();
    InitializeFusionBuildings();
    ClearSpecialProducts();
    if (const auto& products = MasterData::SpecialProductList()) {
        for (const MasterSpecialProduct& product : *products) {
            // Only the products of the planet this battle is played on are passed on.
            if (product.PlanetId().value_or("") == manager.PlanetId) AddSpecialProductInfo(product);
        }
    }
    InitializeSkillsAndItems();
}

void GameRealPlayer::SetTestData(GamePlayerTestData* test) {
    // A null test is handed on as well, and only the readying is skipped. From then on
    // StatusProvider() decides by the Test member.
    SetTestSettings(test);
    if (test != nullptr) test->Ready();
}

// Test data wins over the user record, and the empty build comes last. A reference is always
// returned, which is why PlayerStatusProvider() can hand out its address without a null case.
const IGameStatusProvider& GameRealPlayer::StatusProvider() const {
    if (Test != nullptr) return *Test;
    if (const UserData* user = UserData::Data()) return *user;
    // A battle without a player record reads an empty build.
    static const GamePlayerTestData none;
    return none;
}

bool GameRealPlayer::IsLive() const {
    const GameManager* manager = Manager();
    return manager != nullptr && manager->IsLive;
}

void GameRealPlayer::Configure(GameBuilding& core) {
    GamePlayer::Configure(core);
    GameManager* manager = Manager();
    // The test for existing drones keeps a second configuration from adding another set.
    if (manager == nullptr || manager->IsBattleTest() || !Drones.empty()) return;
    // The launch setting and the player's own total compete, they do not add up. With 3 from the
    // launch and 1 + 1 + 0 from booster, setting and technology, the count is max(3, 2) = 3.
    const int count = std::max(GameManager::LastGameSetting.drone,
                               BoosterValue(MasterBoosterType::Drone) + MasterData::GamePlayerSetting().DroneCount() +
                                   TechInt(MasterTechType::StartDrone));
    for (int index = 0; index < count; ++index) {
        GameDrone* drone = manager->CreateDrone(*this, index, GameDrone::FunctionType::Default);
        // A drone that could not be created is skipped, so Drones may hold fewer than count
        // entries and an entry's place need not equal its creation index.
        if (drone == nullptr) continue;
        // Starting drones are handed over inactive; nothing here switches them on.
        drone->GetGameObject().SetActive(false);
        Drones.emplace_back(drone);
    }
}

// Sums ---------------------------------------------------------------------------------------------------------

namespace {

// The sum of value over the rows of a list whose type matches; 0 without a list.
template <class Row, class Type, class Value>
auto SumOf(const std::optional<std::vector<Row>>& rows, Type type, Value value) -> decltype(value(rows->front())) {
    // decltype does not evaluate its operand, so front() is never called and an empty list is
    // fine. Rows of the same type add up: values 10 and 5 give 15.
    decltype(value(rows->front())) sum{};
    if (rows) {
        for (const Row& row : *rows) {
            if (row.Type() == type) sum += value(row);
        }
    }
    return sum;
}

} // namespace

int GameRealPlayer::TechInt(MasterTechType type) const {
    return SumOf(allTechs, type, [](const MasterTech& tech) { return tech.Value(); });
}

int GameRealPlayer::TechInt2(MasterTechType type) const {
    return SumOf(allTechs, type, [](const MasterTech& tech) { return tech.Value2(); });
}

float GameRealPlayer::TechFloat(MasterTechType type) const {
    // Each value becomes a float before it is added, so callers can go on to percentages without
    // an integer step.
    return SumOf(allTechs, type, [](const MasterTech& tech) { return static_cast<float>(tech.Value()); });
}

float GameRealPlayer::TechFloat2(MasterTechType type) const {
    return SumOf(allTechs, type, [](const MasterTech& tech) { return static_cast<float>(tech.Value2()); });
}

int GameRealPlayer::SkinBonus(MasterPlayerUpgradeType type) const {
    return SumOf(allSkins, type, [](const MasterPlayerSkin& skin) { return skin.Value(); });
}

bool GameRealPlayer::BoostersApply() const {
    return GameManager::LastGameSetting.gameIndex == 0;
}

int GameRealPlayer::BoosterValue(MasterBoosterType type) const {
    const GameManager* manager = Manager();
    MasterBooster booster;
    // IsExist() fills booster, so it has to stay last in the condition: the value below is read
    // only after a successful lookup.
    if (manager == nullptr || !BoostersApply() || !manager->BoosterData.IsExist(type, booster)) return 0;
    return booster.Value();
}

// The start's numbers -------------------------------------------------------------------------------------------

void GameRealPlayer::InitializeCurrencies() {
    const GameManager& manager = *Manager();
    const MasterGamePlayerSetting& setting = MasterData::GamePlayerSetting();
    const GameSetting& launch = GameManager::LastGameSetting;
    const int resourceBooster = BoosterValue(MasterBoosterType::Resource);
    if (manager.GameMode == MasterGameModeType::StrongholdDefense) {
        // Stronghold defense has no income. Its start resource is the mode's own total plus the
        // booster; technologies, skins, rocket upgrades and the launch's resource do not count
        // here.
        ResourceIncrease = 0.0f;
        Resource = static_cast<float>(resourceBooster + GameManager::GetStrongholdDefenseStartResource().Total());
        IsResourceStopped = true;
    } else {
        // The stage row may be absent, and its field is read only when a buffer stands behind it.
        // Without one the stage adds 0.
        const int stageResource = manager.MasterStage.ByteBuffer() != nullptr ? manager.MasterStage.StartResource() : 0;
        Resource = static_cast<float>(stageResource + setting.StartResource() + TechInt(MasterTechType::StartResource) +
                                      SkinBonus(MasterPlayerUpgradeType::StartResource) +
                                      MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::StartResource) +
                                      resourceBooster + launch.resource);
        // The bonuses are percentages added together on top of 100, not multiplied with each
        // other. With 20 from technologies, 5 from skins, 0 from rockets and a base of 10, the
        // result is 125 * 0.01 * 10 = 12.5.
        ResourceIncrease = static_cast<float>(TechInt(MasterTechType::ResourceRecover) +
                                              SkinBonus(MasterPlayerUpgradeType::ResourceRecover) +
                                              MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Resource) +
                                              100) *
                           0.01f * static_cast<float>(setting.ResourceIncrease());
    }
    // The booster raises the starting power and its maximum by the same amount, while the launch's
    // power goes into the starting amount alone.
    const int powerBooster = BoosterValue(MasterBoosterType::Power);
    Power = static_cast<float>(powerBooster + setting.StartPower() + TechInt(MasterTechType::StartPower) +
                               SkinBonus(MasterPlayerUpgradeType::StartPower) + launch.power);
    PowerMax = static_cast<float>(powerBooster + setting.PowerMax() + TechInt(MasterTechType::MaxPower) +
                                  SkinBonus(MasterPlayerUpgradeType::MaxPower));
    const UserData* user = UserData::Data();
    // Power does not recover until the skill content is unlocked, and a battle without a user
    // record counts as locked. InitializeTechnologies() may still lower this value, so it must be
    // set before that step.
    PowerRecover = user != nullptr && user->IsUnlockedContents(UserDataRecords::ContentsType::Skill)
                       ? static_cast<float>(TechInt(MasterTechType::PowerRecover) +
                                            SkinBonus(MasterPlayerUpgradeType::PowerRecover) + 100) *
                             0.01f * setting.PowerRecover()
                       : 0.0f;
}

void GameRealPlayer::InitializeTechnologies() {
    const GameManager& manager = *Manager();
    const MasterGamePlayerSetting& setting = MasterData::GamePlayerSetting();
    // One factor serves both repair values: a technology sum of 25 gives 1.25.
    const float repair = 1.0f + TechFloat(MasterTechType::Repair) * 0.01f;
    RepairSpeedPerSecond = setting.RepairHp() * repair;
    RepairSpeedRatio = setting.RepairSpeed() * repair;
    // This technology takes off a flat amount of the duration, not a percentage.
    debrisDuration = MasterData::GamePlaySetting().DebrisDuration() - TechFloat(MasterTechType::Debris);
    DroneCountMax = static_cast<float>(setting.DroneCountMax() +
                                       MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::MaxDrone));
    // DroneMake works through both of its columns: the second shifts the price here, the first
    // shortens the creation time below.
    DroneOriginalPrice = static_cast<float>(setting.DronePrice() + TechInt2(MasterTechType::DroneMake));
    // A speed bonus divides the time. A sum of 25 gives 1.25 and turns 10 into 8, and a sum of 100
    // halves the time; it does not bring it to 0.
    const float make = 1.0f + TechFloat(MasterTechType::DroneMake) * 0.01f;
    DroneCreationTimeStart = setting.DroneCreationTime() / make;
    DroneCreationTimeAdd = setting.DroneCreationTimeAdd() / make;
    const float speed = 1.0f + TechFloat(MasterTechType::DroneSpeed) * 0.01f;
    DroneSpeed = setting.DroneSpeed() * speed;
    DroneAccel = setting.DroneAccel() * speed;
    BuildingAirDrop = TechInt(MasterTechType::BuildingAirDrop);
    BuildingStability = TechInt2(MasterTechType::Stability);
    recycling = TechInt(MasterTechType::Recycle);
    BuildingCardRemainCount = setting.BuildingCardCount();
    // The value serves as a switch here: whatever positive sum comes out, the flag is the same.
    isLootDouble = TechInt(MasterTechType::KillResource) > 0;
    MasterChallengeMode lack;
    if (manager.ChallengeData.IsActive() && manager.ChallengeData.IsExist(MasterChallengeType::Lack, lack)) {
        // Works on the value InitializeCurrencies() left, so running the two in the other order
        // would lose the penalty. A Value1 of 30 leaves 70 percent of the recovery.
        PowerRecover *= 1.0f - static_cast<float>(lack.Value1()) * 0.01f;
    }
    // Tests for the presence of a row, not for its value, so a technology whose value is 0 still
    // turns its shield on.
    const auto owns = [this](MasterTechType type) {
        return allTechs && std::any_of(allTechs->begin(), allTechs->end(),
                                       [type](const MasterTech& tech) { return tech.Type() == type; });
    };
    isBuildShieldAvailable = owns(MasterTechType::BuildShield);
    isLanderShieldAvailable = owns(MasterTechType::LanderShield);
    isCoreShieldAvailable = owns(MasterTechType::CoreShield);
    IncreasedReward = TechInt(MasterTechType::Reward);
}

// Records ------------------------------------------------------------------------------------------------------

std::vector<SavedBuilding> GameRealPlayer::SavedBuildingDeck() const {
    // The vector has its full size from the start, so callers can index every slot. In the
    // tutorial the slots after the third keep an empty id, from which BuildDeckSlot() makes no
    // records.
    std::vector<SavedBuilding> deck(BUILDING_SLOT_COUNT);
    if (Manager()->IsTutorialStage) {
        deck[0] = TutorialSlot("bd_dual_turret");
        deck[1] = TutorialSlot("bd_basic_cannon");
        deck[2] = TutorialSlot("bd_stone_wall");
        return deck;
    }
    const IGameStatusProvider& provider = StatusProvider();
    for (int slot = 0; slot < BUILDING_SLOT_COUNT; ++slot) deck[slot] = provider.GetBuildingInfo(provider.GameBuildingDeck(), slot);
    return deck;
}

void GameRealPlayer::InitializeBuildingDeck() {
    const std::vector<SavedBuilding> deck = SavedBuildingDeck();
    for (int slot = 0; slot < BUILDING_SLOT_COUNT; ++slot) {
        std::vector<BuildingInfo> records = BuildDeckSlot(slot, deck[static_cast<size_t>(slot)]);
        // Empty slots are stored too, with an empty list of records.
        SetBuildingInfo(records, slot);
    }
}

// Makes one record for each level of the building that master data has, in rising order, so the
// battle can go from level to level without working out bonuses again. An empty id or a building
// without status rows gives an empty list.
std::vector<GamePlayer::BuildingInfo> GameRealPlayer::BuildDeckSlot(int slotIndex, const SavedBuilding& saved) const {
    std::vector<BuildingInfo> records;
    if (saved.id.empty()) return records;
    std::vector<MasterBuildingStatus> rows;
    if (const auto& statuses = MasterData::BuildingStatusList()) {
        for (const MasterBuildingStatus& row : *statuses) {
            if (row.Id().value_or("") == saved.id) rows.push_back(row);
        }
    }
    if (rows.empty()) return records;
    const IGameStatusProvider& provider = StatusProvider();
    const UserDataRecords::ModuleInfo module1 = provider.GetModuleInfo(saved.m1);
    const UserDataRecords::ModuleInfo module2 = provider.GetModuleInfo(saved.m2);
    int topLevel = 0;
    for (const MasterBuildingStatus& row : rows) topLevel = std::max(topLevel, row.Level());
    const MasterBuilding master = MasterData::GetBuilding(saved.id);
    std::vector<std::string> fusionList;
    if (master.ByteBuffer() != nullptr && FusionUnlocked()) fusionList = MasterData::GetFusionList(master);
    // May be null when no renovation applies, so it is tested before it is copied into a record
    // below.
    const std::vector<UserDataRecords::RenovationInfo>* renovation = ActiveRenovationStats(saved.rv, saved.ra);
    for (int level = 1; level <= topLevel; ++level) {
        const auto row = std::find_if(rows.begin(), rows.end(), [level](const auto& r) { return r.Level() == level; });
        // A missing level is passed over, so a position in the list does not always equal level -
        // 1. Rows for levels 1, 2 and 4 give three records, the last of them for level 4.
        if (row == rows.end()) continue;
        BuildingInfo record;
        // The bonus is gathered anew for every level, because enhancement and modules take the
        // level and the other sources but the skins take that level's row.
        record.bonus.AddEnhance(master, saved.eh, level);
        record.bonus.AddRenovation(*row, renovation);
        record.bonus.AddModule(*row, module1.id, level);
        record.bonus.AddModule(*row, module2.id, level);
        record.bonus.AddTechBuilding(&provider, *row);
        record.bonus.AddSkinBonusBuilding(&provider);
        record.slotIndex = slotIndex;
        record.id = saved.id;
        record.level = level;
        record.module1 = module1.gd;
        record.module2 = module2.gd;
        record.enhance = saved.eh;
        if (renovation != nullptr) record.renovationInfos = *renovation;
        record.master = *row;
        // Only the highest level carries the fusion choices; the lower records keep an empty list.
        if (level == topLevel) record.fusionList = fusionList;
        record.targetMode = SavedTargetMode(saved);
        record.targetRageMonsterFirst = saved.rf;
        records.push_back(std::move(record));
    }
    return records;
}

// Prepares a record for each fusion building whose two ingredients are both in the deck. It reads
// the deck through GetBuildingInfo(), so InitializeBuildingDeck() must have run.
void GameRealPlayer::InitializeFusionBuildings() {
    std::set<std::string> deckIds;
    for (int slot = 0; slot < BUILDING_SLOT_COUNT; ++slot) {
        const BuildingInfo first = GetBuildingInfo(slot, 1);
        if (!first.id.empty()) deckIds.insert(first.id);
    }
    std::set<std::string> met;
    const auto& buildings = MasterData::BuildingList();
    if (!buildings) return;
    for (const MasterBuilding& building : *buildings) {
        const std::string id = building.Id().value_or("");
        if (building.IsDeleted() || building.Type() != MasterBuildingType::Fusion) continue;
        // With A and B in the deck, a fusion of A and B passes and one of A and C does not.
        if (!deckIds.contains(building.Fusion1().value_or("")) || !deckIds.contains(building.Fusion2().value_or(""))) {
            continue;
        }
        // insert() reports false for an id already met, so a building listed twice gets one
        // record.
        if (!met.insert(id).second) continue;
        const BuildingInfo record = CreateExtraFusionBuildingInfo(id);
        if (!record.id.empty()) SetFusionBuildingInfo(record);
    }
}

// Makes a record outside the deck slots: the saved data is found by building id, and no modules
// are applied. If master data has no row for this level, the result is a default record, which
// callers can tell by its empty id.
GamePlayer::BuildingInfo GameRealPlayer::CreateExtraBuildingInfo(const std::string& id, int level) {
    const IGameStatusProvider& provider = StatusProvider();
    const SavedBuilding saved = provider.GetBuildingInfo(id);
    const MasterBuilding master = MasterData::GetBuilding(id);
    const std::optional<MasterBuildingStatus> row = MasterData::FindBuildingStatus(id, level);
    if (!row || row->ByteBuffer() == nullptr) return {};
    BuildingInfo record;
    const std::vector<UserDataRecords::RenovationInfo>* renovation = ActiveRenovationStats(saved.rv, saved.ra);
    record.bonus.AddEnhance(MasterData::GetBuilding(saved.id), saved.eh, level);
    record.bonus.AddRenovation(*row, renovation);
    record.bonus.AddTechBuilding(&provider, *row);
    record.bonus.AddSkinBonusBuilding(&provider);
    record.slotIndex = 0;
    // Empty when the player owns no such building, so the record is not kept.
    record.id = saved.id;
    record.level = level;
    record.enhance = saved.eh;
    record.master = *row;
    if (renovation != nullptr) record.renovationInfos = *renovation;
    // The choice here goes by a fixed level, from 3 up, whereas BuildDeckSlot() goes by the
    // highest level in the tables.
    if (level > 2 && master.ByteBuffer() != nullptr && FusionUnlocked()) record.fusionList = MasterData::GetFusionList(master);
    record.targetMode = SavedTargetMode(saved);
    record.targetRageMonsterFirst = saved.rf;
    return record;
}

// A fusion building has no saved entry of its own, so enhancement, renovation and modules are left
// out; technologies and skins still count. It exists at level 1 only.
GamePlayer::BuildingInfo GameRealPlayer::CreateExtraFusionBuildingInfo(const std::string& id) {
    const std::optional<MasterBuildingStatus> row = MasterData::FindBuildingStatus(id, 1);
    if (!row || row->ByteBuffer() == nullptr) return {};
    BuildingInfo record;
    record.id = row->Id().value_or("");
    record.level = 1;
    record.master = *row;
    record.bonus.AddTechBuilding(&StatusProvider(), *row);
    record.bonus.AddSkinBonusBuilding(&StatusProvider());
    return record;
}

void GameRealPlayer::InitializeSkillsAndItems() {
    const IGameStatusProvider& provider = StatusProvider();
    for (int slot = 0; slot < SKILL_SLOT_COUNT; ++slot) {
        const UserDataRecords::SkillInfo saved = provider.GetSkillInfo(provider.GameSkillDeck(), slot);
        // An empty slot, or a skill that master data lacks, is passed over without calling
        // SetSkillInfo().
        if (saved.id.empty()) continue;
        const MasterSkill master = MasterData::GetSkill(saved.id);
        if (master.ByteBuffer() == nullptr) continue;
        SkillInfo record;
        record.slotIndex = slot;
        record.id = saved.id;
        record.enhance = saved.eh;
        record.bonus.AddEnhance(master, saved.eh);
        record.bonus.AddTechSkill(&provider);
        record.master = master;
        // Data that cannot be parsed falls back to default function data instead of dropping the
        // skill. The enhancement is then added on top in either case.
        record.functionData = SkillFunctionData::FromJson(master.Data().value_or("")).value_or(SkillFunctionData());
        record.functionData.Add(master, saved.eh);
        record.remainTime = 0.0f;
        SetSkillInfo(record, slot);
    }
    for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot) {
        // The slot is set only when a record comes back; an empty or unknown item leaves it alone.
        if (std::optional<ItemInfo> record = BuildItemInfo(provider.GetItemInfo(provider.GameItemDeck(), slot), slot)) {
            SetItemInfo(*record, slot);
        }
    }
}

std::optional<GamePlayer::ItemInfo> GameRealPlayer::BuildItemInfo(const UserDataRecords::ItemInfo& saved,
                                                                  int slotIndex) const {
    return MakeGamePlayerItemInfo(saved, slotIndex);
}
