/*
 * Rebuilds the per-planet totals of the player record from its stage records, in two passes that
 * share one Counters map. Count fills the map and, through Collect, pays star rewards on the way;
 * WriteBack then compares the map with the record and calls a setter for each field that differs.
 * Count has to run first, since WriteBack reads a planet missing from the map as all zero.
 */
#include "lobby/pages/LobbyProgressRecount.h"

#include "masterdata/MasterData.h"
#include "masterdata/MasterRewardRules.h"
#include "playerdata/Common.h"

namespace {

constexpr int kMaxStars = 3;

} // namespace

void LobbyProgressRecount::Count(UserData& user, Counters& counters,
                                 std::unique_ptr<std::vector<ElementInfo>>& collected) {
    // The caller can pass the same map on every refresh; without this the new sums would be added
    // to the old ones.
    counters.clear();
    const std::optional<std::vector<MasterStage>> stages = MasterData::FindAllStage();
    if (!stages) return;
    for (const MasterStage& stage : *stages) {
        // Expedition and operation rows carry a planet id and stage numbers of their own, but the player's
        // stage records belong to the planet's own stages: counting them would read a main stage twice.
        const MasterPlayContentsType contents = stage.ContentsType();
        if (contents == MasterPlayContentsType::Expedition || contents == MasterPlayContentsType::Operation) continue;
        const std::string planetId = stage.PlanetId().value_or("");
        const bool special = stage.IsSpecial();
        const int number = stage.StageNumber();
        const UserData::StageInfo info = user.GetStageInfo(planetId, special, number);
        // Starts from the sums of the planet's earlier stages, or from zeros on its first one; the
        // copy goes back into the map at the end of the loop body.
        UserData::PlanetInfo counts = counters.contains(planetId) ? counters[planetId] : UserData::PlanetInfo{};
        counts.id = planetId;

        if (stage.StarScore() > 0) {
            const auto easy = user.GetStageRewardInfo(planetId, special, number, MasterDifficultyType::Easy);
            const auto normal = user.GetStageRewardInfo(planetId, special, number, MasterDifficultyType::Normal);
            const auto hard = user.GetStageRewardInfo(planetId, special, number, MasterDifficultyType::Hard);
            // The three counts are taken before either Collect runs, so a payment changes neither
            // this pass's sums nor the test that follows it.
            const int e = easy.GetStarCount(stage);
            const int n = normal.GetStarCount(stage);
            const int h = hard.GetStarCount(stage);
            // Each difficulty is paid by a star on the one directly above it: with a star on Hard
            // and none on Normal, Normal is paid and Easy is not.
            if (h >= 1 && !normal.rw) Collect(user, stage, MasterDifficultyType::Normal, collected);
            if (n >= 1 && !easy.rw) Collect(user, stage, MasterDifficultyType::Easy, collected);
            counts.es += e;
            counts.ns += n;
            counts.hs += h;
        }

        if (info.ec) ++counts.ec;
        if (info.nc) ++counts.nc;
        if (info.hc) ++counts.hc;
        if (info.lm) ++counts.lm;
        // A Hard clear adds one medal on top of cm: with cm at 2 the stage gives 3 when hc is set
        // and 2 when it is not.
        counts.mc += info.hc ? info.cm + 1 : info.cm;
        counters[planetId] = counts;
    }
}

void LobbyProgressRecount::Collect(UserData& user, const MasterStage& stage, MasterDifficultyType difficulty,
                                   std::unique_ptr<std::vector<ElementInfo>>& collected) {
    const std::string planetId = stage.PlanetId().value_or("");
    // Count tests the received flag before it calls here, so this mark is what keeps a later
    // refresh from paying the same difficulty again.
    user.SetStageRewardReceived(planetId, stage.IsSpecial(), stage.StageNumber(), difficulty);
    const UserData::StageRewardInfo record =
        user.GetStageRewardInfo(planetId, stage.IsSpecial(), stage.StageNumber(), difficulty);
    // The stars the score earned were paid when they were earned; the rest up to three are paid here.
    const int first = MasterRewardRules::GetStarCount(stage, record.sc) + 1;
    // With one star earned, first is 2 and stars 2 and 3 are paid; with three earned, first is 4
    // and the loop does not run.
    for (int star = first; star <= kMaxStars; ++star) {
        const std::vector<ElementInfo> rewards = MasterRewardRules::GetStarRewards(stage, difficulty, star);
        // Made on the first payment only, because the caller takes a null pointer to mean that
        // nothing was paid.
        if (!collected) collected = std::make_unique<std::vector<ElementInfo>>();
        Common::MergeRewards(*collected, rewards);
        user.AddRewards(rewards, "game");
    }
}

bool LobbyProgressRecount::WriteBack(UserData& user, const Counters& counters) {
    const std::optional<std::vector<MasterPlanet>> planets = MasterData::FindAllPlanet();
    if (!planets) return false;
    bool changed = false;
    // Walks the master planets rather than the map, so a planet without counted stages is still
    // visited and its old totals go back to zero. Sums under an id that no master planet has are
    // not written.
    for (const MasterPlanet& planet : *planets) {
        const std::string id = planet.Id().value_or("");
        const UserData::PlanetInfo record = user.GetPlanetInfo(id);
        const auto found = counters.find(id);
        const UserData::PlanetInfo counts = found != counters.end() ? found->second : UserData::PlanetInfo{};
        const auto write = [&changed](bool differs, auto&& apply) {
            if (!differs) return;
            apply();
            changed = true;
        };
        write(record.ec != counts.ec, [&] { user.SetPlanetClearStage(id, MasterDifficultyType::Easy, counts.ec); });
        write(record.nc != counts.nc, [&] { user.SetPlanetClearStage(id, MasterDifficultyType::Normal, counts.nc); });
        write(record.hc != counts.hc, [&] { user.SetPlanetClearStage(id, MasterDifficultyType::Hard, counts.hc); });
        write(record.lm != counts.lm, [&] { user.SetPlanetLandingMission(id, counts.lm); });
        write(record.es != counts.es, [&] { user.SetPlanetStar(id, MasterDifficultyType::Easy, counts.es); });
        write(record.ns != counts.ns, [&] { user.SetPlanetStar(id, MasterDifficultyType::Normal, counts.ns); });
        write(record.hs != counts.hs, [&] { user.SetPlanetStar(id, MasterDifficultyType::Hard, counts.hs); });
        write(record.mc != counts.mc, [&] { user.SetPlanetMedal(id, counts.mc); });
    }
    return changed;
}
