/*
 * Turns ranking entries into rows whose player deck can be read through the status provider
 * interface. Entry and Placeholder create the rows; ReadData later decodes the deck, summing
 * enhancement, module, renovation and tech bonuses from the master data. The lookups then answer
 * from that shared deck, or from an empty one if nothing has been decoded. Rows of the total
 * ranking carry no deck, so they only need their factories and a few empty results.
 */
#include "popups/ranking/StageRankingViewData.h"

#include "masterdata/MasterData.h"

namespace {

// Getters that return references need an object that outlives the call; these two constants give
// every row the same empty string and empty skin list.
const std::string kEmpty;
const std::vector<UserDataRecords::SkinInfo> kNoSkins;

// Builds one building slot: the bonus sum first, then the record the icons read. The techs are the
// entry's whole list, since each may add to this building's bonus.
StageRankingViewData::BuildingInfo DecodeBuilding(const RankingBuildingData& source,
                                                  const std::vector<UserDataRecords::TechInfo>& techs) {
    StageRankingViewData::BuildingInfo decoded;
    // An unused slot stays default, with an empty id that the lookup by id skips.
    if (source.id.empty()) return decoded;
    std::vector<UserDataRecords::RenovationInfo> stats;
    // The renovation list is optional; without it stats stays empty and the building still gets
    // one renovation slot below.
    if (source.renovationInfos) {
        for (const RankingRenovationInfo& stat : *source.renovationInfos) stats.push_back({stat.ty, stat.v});
    }
    const MasterBuilding master = MasterData::GetBuilding(source.id);
    const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(source.id, 1);
    decoded.bonus.AddEnhance(master, source.enhance, 1);
    // Module, renovation and tech bonuses are worked out against the status row. If there is none,
    // the sum holds the enhancement alone, but the record is still filled in.
    if (status) {
        if (!source.module1.empty()) decoded.bonus.AddModule(*status, source.module1, 1);
        if (!source.module2.empty()) decoded.bonus.AddModule(*status, source.module2, 1);
        decoded.bonus.AddRenovation(*status, &stats);
        for (const UserDataRecords::TechInfo& tech : techs) decoded.bonus.AddTechBuilding(tech.id, *status);
    }
    UserDataRecords::BuildingInfo& info = decoded.info;
    info.id = source.id;
    info.eh = source.enhance;
    // The module's master id is stored where a guid would be expected, which is why GetModuleInfo
    // can hand its argument back as the id.
    info.m1 = source.module1;
    info.m2 = source.module2;
    // All stats go into a single renovation slot. The move empties stats, so it has to come after
    // AddRenovation has read them.
    info.rv = std::vector<UserDataRecords::RenovationSlotInfo>{{std::move(stats)}};
    info.nt = true;
    return decoded;
}

} // namespace

// Takes the entry by value and moves it into shared, constant storage, so copying the row later
// does not copy the entry.
StageRankingViewData StageRankingViewData::Entry(MasterGameModeType mode, MasterDifficultyType difficulty,
                                                 StageRankingData entry) {
    StageRankingViewData data;
    data.gameMode = mode;
    data.difficulty = difficulty;
    data.rankingData = std::make_shared<const StageRankingData>(std::move(entry));
    return data;
}

// Exactly one of the two loading flags is set: true marks the row at the top, false the one at the
// bottom.
StageRankingViewData StageRankingViewData::Placeholder(bool top) {
    StageRankingViewData data;
    data.isTopLoading = top;
    data.isBottomLoading = !top;
    return data;
}

// Builds the deck in a local object and publishes it only when complete. Copies made afterwards
// share it; a copy made earlier still has isRead false and decodes its own.
void StageRankingViewData::ReadData() {
    if (isRead) return;
    isRead = true;
    auto deck = std::make_shared<Deck>();
    if (rankingData) {
        const StageRankingData& entry = *rankingData;
        // The techs are gathered first because the building, skill and item bonuses all depend on
        // them.
        std::vector<UserDataRecords::TechInfo> techs;
        techs.reserve(entry.techs.size());
        for (const RankingTechData& tech : entry.techs) techs.push_back(UserDataRecords::TechInfo{tech.id});
        for (std::size_t i = 0; i < deck->buildingInfos.size(); ++i) {
            // The entry splits its buildings over two arrays: slots 0 to 7 come from buildings, 8
            // to 11 from buildings2. Slot 9, for example, reads buildings2[1].
            const RankingBuildingData& source = i < 8 ? entry.buildings[i] : entry.buildings2[i - 8];
            deck->buildingInfos[i] = DecodeBuilding(source, techs);
        }
        for (std::size_t i = 0; i < deck->skillInfos.size(); ++i) {
            const RankingSkillData& source = entry.skills[i];
            // Skipping leaves the slot default instead of closing the gap, so a skill in slot 2
            // stays at index 2 even when slot 1 is empty.
            if (source.id.empty()) continue;
            SkillInfo& skill = deck->skillInfos[i];
            skill.bonus.AddEnhance(MasterData::GetSkill(source.id), source.enhance);
            for (const UserDataRecords::TechInfo& tech : techs) skill.bonus.AddTechSkill(tech.id);
            skill.info = UserDataRecords::SkillInfo{source.id, false, source.enhance, true, 0};
        }
        for (std::size_t i = 0; i < deck->itemInfos.size(); ++i) {
            const RankingItemData& source = entry.items[i];
            if (source.id.empty()) continue;
            ItemInfo& item = deck->itemInfos[i];
            // Unlike buildings and skills, items get no enhancement bonus; their sum comes from
            // techs alone.
            for (const UserDataRecords::TechInfo& tech : techs) item.bonus.AddTechItem(tech.id);
            item.info = UserDataRecords::ItemInfo{"", source.id, 0, true};
        }
        // This loop must run last, since it moves records out of techs while the loops above still
        // need every id.
        for (UserDataRecords::TechInfo& tech : techs) {
            const MasterTech master = MasterData::GetTech(tech.id);
            // A tech without a master row is neither counted nor listed, although it was already
            // offered to the bonus sums above.
            if (!master.ByteBuffer()) continue;
            switch (master.Category()) {
            case MasterTechCategoryType::Attack: ++deck->techAttack; break;
            case MasterTechCategoryType::Defence: ++deck->techDefense; break;
            case MasterTechCategoryType::Building: ++deck->techBuilding; break;
            case MasterTechCategoryType::Support: ++deck->techSupport; break;
            // A tech of another category joins none of the four counts but is still added to
            // techInfos, so the counts can total less than the list's size.
            default: break;
            }
            deck->techInfos.push_back(std::move(tech));
        }
    }
    // Placeholders get here as well and store an empty deck, so deck_ is set after any first call.
    deck_ = std::move(deck);
}

const StageRankingViewData::Deck& StageRankingViewData::GetDeck() const {
    // A static deck keeps the returned reference valid for rows that have not been decoded.
    static const Deck empty;
    return deck_ ? *deck_ : empty;
}

std::int32_t StageRankingViewData::Level() const { return rankingData ? rankingData->userLevel : 0; }
const std::string& StageRankingViewData::SkinId() const { return kEmpty; }
const std::string& StageRankingViewData::WeaponId() const { return kEmpty; }

// The deck index is ignored, because an entry has just one deck. A slot outside 0 to 11 gives an
// empty record.
UserDataRecords::BuildingInfo StageRankingViewData::GetBuildingInfo(int, int slotIndex) const {
    const Deck& deck = GetDeck();
    // The negative check comes before the cast, which would otherwise turn -1 into a huge unsigned
    // value.
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= deck.buildingInfos.size()) return {};
    return deck.buildingInfos[static_cast<std::size_t>(slotIndex)].info;
}

UserDataRecords::BuildingInfo StageRankingViewData::GetBuildingInfo(int, const std::string& buildingId) const {
    return GetBuildingInfo(buildingId);
}

UserDataRecords::BuildingInfo StageRankingViewData::GetBuildingInfo(const std::string& buildingId) const {
    for (const BuildingInfo& building : GetDeck().buildingInfos) {
        // Empty slots are passed over, so asking for an empty id does not match one of them. If a
        // building appears twice, the lower slot wins.
        if (!building.info.id.empty() && building.info.id == buildingId) return building.info;
    }
    return {};
}

UserDataRecords::ModuleInfo StageRankingViewData::GetModuleInfo(const std::string& moduleGuid) const {
    // Does not consult the deck: any id, even one no building uses, comes back wrapped in a
    // record.
    return UserDataRecords::ModuleInfo{"", moduleGuid, "", 0, false};
}

UserDataRecords::SkillInfo StageRankingViewData::GetSkillInfo(int, int slotIndex) const {
    const Deck& deck = GetDeck();
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= deck.skillInfos.size()) return {};
    return deck.skillInfos[static_cast<std::size_t>(slotIndex)].info;
}

UserDataRecords::ItemInfo StageRankingViewData::GetItemInfo(int, int slotIndex) const {
    const Deck& deck = GetDeck();
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= deck.itemInfos.size()) return {};
    return deck.itemInfos[static_cast<std::size_t>(slotIndex)].info;
}

std::string StageRankingViewData::GetTechInfo(int, const std::string& techId) const {
    for (const UserDataRecords::TechInfo& tech : GetDeck().techInfos) {
        // The result is the id itself, so a caller learns from an empty string that the player
        // lacks the tech or that it has no master row.
        if (tech.id == techId) return tech.id;
    }
    return {};
}

const std::vector<UserDataRecords::TechInfo>* StageRankingViewData::GetAllTechInfos(int) const {
    // Points into the shared deck or the static empty one, so it is not null, even before
    // ReadData.
    return &GetDeck().techInfos;
}

const std::vector<UserDataRecords::SkinInfo>& StageRankingViewData::GetAllSkinInfos() const { return kNoSkins; }

TotalRankingViewData TotalRankingViewData::Entry(MasterGameModeType mode, MasterDifficultyType difficulty,
                                                 TotalRankingData entry) {
    TotalRankingViewData data;
    data.gameMode = mode;
    data.difficulty = difficulty;
    data.rankingData = std::make_shared<const TotalRankingData>(std::move(entry));
    return data;
}

TotalRankingViewData TotalRankingViewData::Placeholder(bool top) {
    TotalRankingViewData data;
    data.isTopLoading = top;
    data.isBottomLoading = !top;
    return data;
}

const std::string& TotalRankingViewData::SkinId() const { return kEmpty; }
const std::string& TotalRankingViewData::WeaponId() const { return kEmpty; }
const std::vector<UserDataRecords::SkinInfo>& TotalRankingViewData::GetAllSkinInfos() const { return kNoSkins; }
