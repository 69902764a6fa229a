// Random bytes handed to MasterData::Load: a buffer is either refused or loaded, and every read
// through the loaded views stays inside it.
#include "masterdata/MasterData.h"
#include "masterdata/MasterDataError.h"

#include "platform/device/Log.h"

#include <cstddef>
#include <cstdint>

namespace {

// Adds every result into one sum so that each call has a use. It also runs after a refused load:
// the lists are tested before they are walked, but the settings and GetPlanet are used untested
// and so must be readable even then.
std::size_t ReadEverythingOften() {
    // Unsigned on purpose: a negative field cast to size_t becomes a huge value and the sum may
    // wrap, both of which are defined, so the harness's own additions raise no false alarm.
    std::size_t sum = 0;
    if (const auto& texts = MasterData::TextList()) {
        for (const MasterText& text : *texts)
            sum += text.Id().value_or("").size() + text.En().value_or("").size();
    }
    if (const auto& stages = MasterData::StageList()) {
        for (const MasterStage& stage : *stages) {
            sum += stage.PlanetId().value_or("").size() + static_cast<std::size_t>(stage.StageNumber());
            for (MasterChallengeType type : MasterData::GetBannedChallengeTypesEnumerable(stage)) {
                sum += static_cast<std::size_t>(type);
            }
            // The rules do their arithmetic on whatever numbers the fields hold.
            sum += MasterData::NextStage(stage).ByteBuffer() != nullptr;
            sum += MasterData::PreviousStage(stage).ByteBuffer() != nullptr;
            sum += MasterData::IsLastStage(stage);
            sum += MasterData::GetStarRewards(stage, MasterDifficultyType::Hard, 3).size();
            sum += MasterData::GetStandardReward(stage, true, 1.5f).size();
            sum += MasterData::GetStandardFirstClearReward(stage, true).size();
            // The stage's own number goes back in as the second argument, so the rule meets
            // whatever value the buffer holds, not just plausible ones. GetFinalPrice,
            // GetEnhanceGold and GetLevelUpLifeReward below are fed from loaded fields in the same
            // way.
            sum += static_cast<std::size_t>(MasterData::GetStarCount(stage, stage.StageNumber()));
        }
    }
    if (const auto& statuses = MasterData::BuildingStatusList()) {
        for (const MasterBuildingStatus& status : *statuses)
            sum += static_cast<std::size_t>(MasterData::GetFinalPrice(status, status.Index()));
    }
    if (const auto& buildings = MasterData::BuildingList()) {
        for (const MasterBuilding& building : *buildings) {
            sum += MasterData::GetFusionList(building).size();
            sum += static_cast<std::size_t>(MasterData::GetEnhanceGold(building, building.Key()));
        }
    }
    sum += static_cast<std::size_t>(MasterData::GetLevelUpLifeReward(MasterData::UserSetting().Level()));
    if (const auto& techs = MasterData::TechList()) {
        for (const MasterTech& tech : *techs) {
            for (const std::string& prev : MasterData::GetPrevEnumerable(tech))
                sum += prev.size();
            sum += MasterData::CopyNext(tech).size();
        }
    }
    sum += MasterData::CopyBoxRewardsCounts(MasterData::MobileSetting()).size();
    sum += MasterData::CopyEndlessMonsterHpRatio(MasterData::EndlessModeSetting()).size();
    sum += static_cast<std::size_t>(MasterData::UserSetting().Gold());
    // The id is fixed and a fuzzed buffer need not contain it, so the planet returned must be
    // readable when nothing matches.
    sum += MasterData::GetPlanet("n01").Next().value_or("").size();
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::LogCapture quiet;
    // MasterData is static and outlives one call. Without the reset, a refused buffer could be
    // followed by reads of an earlier input's data, and a crash might not reproduce from its own
    // input.
    MasterData::ResetForTests();
    try {
        // The bytes are copied because libFuzzer owns data only for this call. MasterDataError is
        // the one accepted refusal; any other exception escapes and is reported as a crash.
        MasterData::Load(std::vector<std::uint8_t>(data, data + size));
    } catch (const MasterDataError&) {
    }
    // The volatile store keeps the optimiser from discarding the sum and, with it, the reads being
    // tested.
    volatile std::size_t sink = ReadEverythingOften();
    (void)sink;
    return 0;
}
