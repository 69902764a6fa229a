/*
 * Owns the current player record, builds a new player's record, decodes saved text over such a
 * record, and answers lookups in it. Deck and slot lookups first resolve the slot to an id or
 * guid, then go through the lookup by that key, which returns a copy and gives an empty or bare
 * record instead of failing. The unlock, skin and daily refill operations change the record in
 * memory only; writing the save is left to the caller.
 */
#include "playerdata/UserData.h"
#include "playerdata/UserDataMasterSource.h"

#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/PlayerDataServices.h"

#include <algorithm>
#include <exception>

#include "platform/device/Clock.h"

namespace {

std::unique_ptr<UserData>& CurrentRecord() {
    static std::unique_ptr<UserData> record;
    return record;
}

// Tests the real size as well as DECK_COUNT, since a decoded save can hold another number of decks
// than nine.
template <class Deck> bool IsDeckIndex(const std::vector<Deck>& decks, int deckIndex) {
    return deckIndex >= 0 && deckIndex < UserData::DECK_COUNT && deckIndex < static_cast<int>(decks.size());
}

template <class Deck>
const std::string* SlotOf(const std::vector<Deck>& decks, int deckIndex, int slotIndex) {
    if (!IsDeckIndex(decks, deckIndex)) return nullptr;
    return decks[static_cast<std::size_t>(deckIndex)].Slot(slotIndex);
}

// The owned record of an id, or one holding only the id; an all-empty record for an empty id.
template <class Info, class Key>
Info FindOrBare(const std::vector<Info>& list, Key Info::*key, const std::string& id) {
    Info found{};
    if (id.empty()) return found;
    // The first match wins if an id occurs twice. The result is a copy, so changing it does not
    // change the list.
    for (const Info& info : list)
        if (info.*key == id) return info;
    found.*key = id;
    return found;
}

// The owned record of a guid, or an all-empty record.
template <class Info> Info FindByGuid(const std::vector<Info>& list, const std::string& guid) {
    if (guid.empty()) return Info{};
    for (const Info& info : list)
        if (info.gd == guid) return info;
    return Info{};
}

} // namespace

UserData* UserData::Data() {
    return CurrentRecord().get();
}

void UserData::SetData(std::unique_ptr<UserData> record) {
    // The previous record is destroyed here, so pointers got from Data() or from its lookups must
    // not be kept across this call.
    CurrentRecord() = std::move(record);
    // The master-data rules read the player through this view from the first record on.
    if (UserDataSource::Current() == nullptr) UserDataSource::Install(std::make_unique<UserDataMasterSource>());
}

// Also the starting point of every decode in FromJsonText: a key missing from the text keeps the
// value set here. The master settings are therefore read for each decode too.
UserData::UserData() {
    timestamp = platform::Clock::LocalNowMs();
    techInfos.emplace();

    const MasterUserSetting& user = MasterData::UserSetting();
    level = user.Level();
    // Equal to level, so a new player has no level-up waiting to be shown.
    lastLevel = user.Level();
    gold = user.Gold();
    parts = user.Parts();
    core = user.Core();
    const MasterMobileSetting& mobile = MasterData::MobileSetting();
    life = mobile.MaxLife();
    hyperCell = mobile.MaxHyperCell();

    const std::optional<std::string> initial[] = {
        user.InitialBuildingSlot1(), user.InitialBuildingSlot2(), user.InitialBuildingSlot3(),
        user.InitialBuildingSlot4(), user.InitialBuildingSlot5(), user.InitialBuildingSlot6(),
        user.InitialBuildingSlot7(), user.InitialBuildingSlot8(), user.InitialBuildingSlot9(),
    };
    // This reference points into buildingDecks and must not be used after the resize below, which
    // can move the elements.
    BuildingDeck& first = buildingDecks.emplace_back();
    // Fills slots 0 to 8 of deck 0. A missing or empty master id leaves its slot empty and adds no
    // building record.
    for (int i = 0; i < 9; ++i) {
        const std::string id = initial[i].value_or(std::string());
        *first.Slot(i) = id;
        if (id.empty()) continue;
        BuildingInfo info;
        info.id = id;
        info.nt = true;
        info.tm = MasterData::GetBuilding(id).TargetMode();
        info.ts = true;
        info.v = BUILDING_DATA_VERSION;
        buildingInfos.push_back(std::move(info));
    }
    // Adds eight empty decks behind the filled one; the other three kinds get nine empty decks
    // each.
    buildingDecks.resize(DECK_COUNT);
    skillDecks.resize(DECK_COUNT);
    itemDecks.resize(DECK_COUNT);
    techDecks.resize(DECK_COUNT);
}

std::string UserData::UserName() const {
    return Common::DecodeText(userName);
}

void UserData::SetUserName(std::string_view name) {
    userName = Common::EncodeText(name);
}

bool UserData::CheckElement(std::string_view id) const {
    return std::find(checkList.begin(), checkList.end(), id) != checkList.end();
}

float UserData::ExpRatio() const {
    const MasterLevel row = MasterData::GetLevel(level);
    // No row, or a row with nothing to reach (the last level): the bar is full rather than NaN.
    if (!row.ByteBuffer() || row.NextExp() <= 0) return 1.0f;
    // Converted before dividing: 50 of 200 gives 0.25, where integer division would give 0. The
    // result is not limited to 1.
    return static_cast<float>(exp) / static_cast<float>(row.NextExp());
}

// The counts are cumulative: a planet whose trophy is 3 counts as bronze, silver and gold, but not
// as platinum.
std::int32_t UserData::CountTrophiesAtLeast(int grade) const {
    return static_cast<std::int32_t>(
        std::count_if(planetInfos.begin(), planetInfos.end(),
                      [grade](const PlanetInfo& p) { return p.GetTrophy() >= grade; }));
}

const std::string* UserData::GetBuildingSlot(int deckIndex, int slotIndex) const {
    return SlotOf(buildingDecks, deckIndex, slotIndex);
}

const std::string* UserData::GetSkillSlot(int deckIndex, int slotIndex) const {
    return SlotOf(skillDecks, deckIndex, slotIndex);
}

const std::string* UserData::GetItemSlot(int deckIndex, int slotIndex) const {
    return SlotOf(itemDecks, deckIndex, slotIndex);
}

UserData::BuildingInfo UserData::GetBuildingInfo(int deckIndex, int slotIndex) const {
    const std::string* id = GetBuildingSlot(deckIndex, slotIndex);
    // A bad deck or slot index becomes the empty id, which yields an all-empty record.
    return GetBuildingInfo(id ? *id : std::string());
}

UserData::BuildingInfo UserData::GetBuildingInfo(int, const std::string& buildingId) const {
    return GetBuildingInfo(buildingId);
}

UserData::BuildingInfo UserData::GetBuildingInfo(const std::string& buildingId) const {
    return FindOrBare(buildingInfos, &BuildingInfo::id, buildingId);
}

UserData::ModuleInfo UserData::GetModuleInfo(const std::string& moduleGuid) const {
    return FindByGuid(moduleInfos, moduleGuid);
}

UserData::SkillInfo UserData::GetSkillInfo(int deckIndex, int slotIndex) const {
    const std::string* id = GetSkillSlot(deckIndex, slotIndex);
    return GetSkillInfo(id ? *id : std::string());
}

UserData::SkillInfo UserData::GetSkillInfo(const std::string& skillId) const {
    return FindOrBare(skillInfos, &SkillInfo::id, skillId);
}

UserData::ItemInfo UserData::GetItemInfo(int deckIndex, int slotIndex) const {
    // Item slots hold the guid of one owned item, not its master id, so the lookup goes by guid.
    const std::string* guid = GetItemSlot(deckIndex, slotIndex);
    return GetItemInfo(guid ? *guid : std::string());
}

UserData::ItemInfo UserData::GetItemInfo(const std::string& itemGuid) const {
    return FindByGuid(itemInfos, itemGuid);
}

// An empty result means the technology is not in that deck, or that the deck index is bad or the
// deck has no list.
std::string UserData::GetTechInfo(int deckIndex, const std::string& techId) const {
    const std::vector<TechInfo>* list = GetAllTechInfos(deckIndex);
    if (!list) return {};
    for (const TechInfo& tech : *list)
        if (tech.id == techId) return tech.id;
    return {};
}

// None stands for a bad index as well as for a deck without a list. The pointer refers into the
// record, so it ends when the decks are replaced or resized.
const std::vector<UserData::TechInfo>* UserData::GetAllTechInfos(int deckIndex) const {
    if (!IsDeckIndex(techDecks, deckIndex)) return nullptr;
    const auto& list = techDecks[static_cast<std::size_t>(deckIndex)].list;
    return list ? &*list : nullptr;
}

std::string UserData::GetSkinInfo(const std::string& id) const {
    for (const SkinInfo& skin : skinInfos)
        if (skin.id == id) return skin.id;
    return {};
}

UserData::WeaponInfo UserData::GetWeaponInfo(const std::string& id) const {
    return FindOrBare(weaponInfos, &WeaponInfo::id, id);
}

ResultCode UserData::SetPlanetUnlocked(const std::string& planetId) {
    if (planetId.empty()) return ResultCode::InvalidArgument;
    // Both refusals come before the search, so an unknown planet never gets a record.
    if (!MasterData::GetPlanet(planetId).ByteBuffer()) return ResultCode::NotFoundPlanet;
    auto found = std::find_if(planetInfos.begin(), planetInfos.end(),
                              [&](const PlanetInfo& p) { return p.id == planetId; });
    if (found == planetInfos.end()) {
        PlanetInfo planet;
        planet.id = planetId;
        // Inserting may move the whole list, so the iterator is taken from insert rather than
        // reused.
        found = planetInfos.insert(planetInfos.end(), planet);
    }
    if (found->ul) return ResultCode::AlreadyHaveOrSet;
    found->ul = true;
    return ResultCode::Success;
}

ResultCode UserData::AddSkin(const std::string& id) {
    // The empty id has to be refused first: GetSkinInfo answers with an empty text for "not
    // owned", so an owned empty id could not be recognised.
    if (id.empty()) return ResultCode::InvalidArgument;
    if (!GetSkinInfo(id).empty()) return ResultCode::AlreadyHaveOrSet;
    skinInfos.push_back(SkinInfo{id});
    return ResultCode::Success;
}

bool UserData::CheckRecoverAds() {
    IPartnerClock& clock = PlayerDataServices::PartnerClock();
    // Runs on every call, so a count above the limit is lowered even when no refill is due and the
    // result is false.
    if (adsCount > IPartnerClock::maxAdsLimit) adsCount = IPartnerClock::maxAdsLimit;
    // The server time is in seconds and the stored time in milliseconds. A new record stores 0, so
    // its first check refills at any positive server time.
    if (clock.GetServerTime() * 1000 <= nextAdsRecoverTime) return false;
    // One day, 86,400,000 ms, after the clock's DayTask value: a DayTask of 1,000 s gives
    // 87,400,000.
    nextAdsRecoverTime = clock.DayTask() * 1000 + 86'400'000;
    adsCount = IPartnerClock::maxAdsLimit;
    return true;
}

bool UserData::CheckRecoverHyperCellExchange() {
    IPartnerClock& clock = PlayerDataServices::PartnerClock();
    // Returning before any change keeps the exchanges left for the day; a refill sets the count to
    // the master limit and does not add to it.
    if (clock.GetServerTime() * 1000 < nextHyperCellExchangeRecoverTime) return false;
    nextHyperCellExchangeRecoverTime = clock.DayTask() * 1000 + 86'400'000;
    hyperCellExchangeCount = MasterData::MobileSetting().HyperCellExchangeLimit();
    return true;
}

// Compares exactly the fields listed in JsonFields, stopping at the first difference. The stage
// indexes are not listed and do not count; a new field left out of that list would be neither
// saved nor compared.
bool UserData::operator==(const UserData& other) const {
    return std::apply(
        [&](const auto&... field) { return ((this->*field.member == other.*field.member) && ...); },
        JsonFields());
}

std::string UserData::ToJsonText() const {
    return platform::ToJsonText(*this);
}

std::unique_ptr<UserData> UserData::FromJsonText(std::string_view text, std::string* error,
                                                 const platform::JsonLimits* limits) {
    // Covers the construction as well as the decoding, so a failure in either gives none. The
    // current record is not touched; the caller owns the result and makes it current through
    // SetData.
    try {
        auto record = std::make_unique<UserData>();
        // Only a text that holds the older saves' technology list moves it into deck 0; without the key
        // (partner copies, hand-made files) the decks stay as saved.
        record->techInfos.reset();
        platform::FromJsonText(text, *record, limits);
        return record;
    } catch (const std::exception& failure) {
        // Written only on failure, so the caller should judge by the returned pointer and not by
        // the text.
        if (error) *error = failure.what();
        return nullptr;
    }
}
