/*
 * Turns a player's current loadout and progress into leaderboard entries by copying plain values
 * out of the status provider. Stage describes the decks in play, using BuildingOf for one building
 * slot at a time, while Total takes only the level and the running totals. Whatever is absent
 * keeps the entry's default value, so an empty slot does not shift the ones after it.
 */
#include "playerdata/RankingEntryBuilder.h"

#include "playerdata/IGameStatusProvider.h"

namespace {

RankingBuildingData BuildingOf(const IGameStatusProvider& provider, int deck, int slot) {
    const UserDataRecords::BuildingInfo info = provider.GetBuildingInfo(deck, slot);
    RankingBuildingData data;
    if (info.id.empty()) return data;
    data.id = info.id;
    data.enhance = info.eh;
    // m1 and m2 refer to the player's own module records, and the entry needs the id found in that
    // record. An empty reference is not looked up.
    if (!info.m1.empty()) data.module1 = provider.GetModuleInfo(info.m1).id;
    if (!info.m2.empty()) data.module2 = provider.GetModuleInfo(info.m2).id;
    // ra picks the renovation slot in use. The sign is tested before the cast, since -1 would
    // become a huge index. If the test fails, renovationInfos stays unset, whereas a chosen slot
    // without stats gives a list that is present but empty.
    if (info.rv && info.ra >= 0 && static_cast<std::size_t>(info.ra) < info.rv->size()) {
        data.renovationInfos.emplace();
        for (const UserDataRecords::RenovationInfo& stat : (*info.rv)[static_cast<std::size_t>(info.ra)].v) {
            data.renovationInfos->push_back(RankingRenovationInfo{stat.ty, stat.v});
        }
    }
    return data;
}

} // namespace

StageRankingData RankingEntryBuilder::Stage(std::string userId, std::string userName,
                                            UserRelationshipType relationship, std::int32_t score, std::int32_t rank,
                                            const std::vector<MasterChallengeType>* modes,
                                            const IGameStatusProvider* provider) {
    StageRankingData data;
    data.userId = std::move(userId);
    data.userName = std::move(userName);
    data.relationship = relationship;
    data.score = score;
    data.rank = rank;
    // A null pointer leaves challengeModes unset, while an empty vector gives an empty list, so
    // the two stay distinguishable.
    if (modes != nullptr) {
        data.challengeModes.emplace();
        for (const MasterChallengeType type : *modes) data.challengeModes->push_back(RankingChallengeModeData{type});
    }
    if (provider == nullptr) return data;
    data.userLevel = provider->Level();
    // A negative deck number means there is no deck to read, and the building entries keep their
    // defaults.
    if (const int deck = provider->GameBuildingDeck(); deck >= 0) {
        for (std::size_t slot = 0; slot < data.buildings.size(); ++slot) {
            data.buildings[slot] = BuildingOf(*provider, deck, static_cast<int>(slot));
        }
        for (std::size_t i = 0; i < data.buildings2.size(); ++i) {
            // The second array continues the deck's slot numbering where the first ends. If
            // buildings held 5 entries, buildings2[0] would be deck slot 5.
            data.buildings2[i] = BuildingOf(*provider, deck, static_cast<int>(data.buildings.size() + i));
        }
    }
    if (const int deck = provider->GameSkillDeck(); deck >= 0) {
        for (int slot = 0; slot < 3; ++slot) {
            const UserDataRecords::SkillInfo info = provider->GetSkillInfo(deck, slot);
            // The entry keeps the deck's slot position: with only slot 2 filled, skills[0] and
            // skills[1] stay at their defaults.
            if (!info.id.empty()) data.skills[static_cast<std::size_t>(slot)] = RankingSkillData{info.id, info.eh};
        }
    }
    if (const int deck = provider->GameItemDeck(); deck >= 0) {
        for (int slot = 0; slot < 3; ++slot) {
            const UserDataRecords::ItemInfo info = provider->GetItemInfo(deck, slot);
            if (!info.id.empty()) data.items[static_cast<std::size_t>(slot)] = RankingItemData{info.id};
        }
    }
    // The tech list may be null. Techs are appended in list order, not placed by slot.
    if (const auto* techs = provider->GetAllTechInfos(provider->GameTechDeck())) {
        for (const UserDataRecords::TechInfo& tech : *techs) data.techs.push_back(RankingTechData{tech.id});
    }
    return data;
}

TotalRankingData RankingEntryBuilder::Total(std::string userId, std::string userName,
                                            UserRelationshipType relationship, std::int32_t score, std::int32_t rank,
                                            const IGameStatusProvider* provider) {
    TotalRankingData data;
    data.userId = std::move(userId);
    data.userName = std::move(userName);
    data.relationship = relationship;
    data.score = score;
    data.rank = rank;
    // The identity, score and rank are already set here, so an entry without a provider can still
    // be returned.
    if (provider == nullptr) return data;
    data.userLevel = provider->Level();
    data.star = provider->TotalStarCount();
    data.medal = provider->TotalMedalCount();
    data.trophyBronze = provider->TotalTrophyBronze();
    data.trophySilver = provider->TotalTrophySilver();
    data.trophyGold = provider->TotalTrophyGold();
    data.trophyPlatinum = provider->TotalTrophyPlatinum();
    data.trophyDiamond = provider->TotalTrophyDiamond();
    return data;
}
