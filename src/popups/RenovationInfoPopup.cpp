/*
 * Works out the chance of each renovation stat for one element and lists them in rows. Set asks
 * Chances for the figures, and Chances first drops the kinds that Excluded names. Rows are kept in
 * components_ between calls.
 */
#include "popups/RenovationInfoPopup.h"

#include <map>
#include <set>

#include "lobby/widgets/RenovationPanel.h"
#include "masterdata/MasterData.h"

namespace {

using Kind = MasterRenovationType;

// The kinds a building cannot roll: shield stats without shield, attack stats without attack.
std::set<Kind> Excluded(MasterElementType type, const std::string& id) {
    // An empty set means nothing is dropped; that is the result for modules, weapons and buildings
    // without a level-1 status.
    std::set<Kind> excluded;
    if (type != MasterElementType::Building) return excluded;
    const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(id, 1);
    if (!status) return excluded;
    if (status->Shield() < 1) excluded.insert({Kind::Shield, Kind::ShieldRatio, Kind::ShieldRecover});
    if (status->Att() < 1) {
        excluded.insert({Kind::Att, Kind::AttRatio, Kind::Pen, Kind::Delay, Kind::DelayRatio, Kind::Range,
                         Kind::KnockBack, Kind::StunChance, Kind::DebuffDelay, Kind::DebuffMove});
    }
    return excluded;
}

}  // namespace

void RenovationInfoPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    template_.Read(*this, params, "template");
}

std::vector<RenovationInfoPopup::Chance> RenovationInfoPopup::Chances(MasterElementType type, const std::string& id) {
    const std::set<Kind> excluded = Excluded(type, id);
    float total = 0.0f;
    std::map<Kind, float> categoryWeights;
    // Excluded kinds are left out of the total too, so the remaining shares still add up to 1.
    // With weights 30 and 10 left, the total is 40 and the shares are 0.75 and 0.25.
    for (const auto& [category, weight] : MasterData::ForEachRenovationCategory(type)) {
        if (excluded.contains(category.Type())) continue;
        total += weight;
        categoryWeights[category.Type()] += weight;
    }
    std::map<Kind, double> shares;
    for (const auto& [kind, weight] : categoryWeights) shares[kind] = static_cast<double>(weight / total);
    std::vector<std::pair<MasterRenovationStat, float>> stats;
    std::map<Kind, float> statWeights;
    // The weights of a kind must be summed completely before any stat can be divided by them, so
    // the stats are collected here and turned into chances in a second loop.
    for (const auto& [stat, value, weight] : MasterData::ForEachRenovationStat(type)) {
        (void)value;
        if (excluded.contains(stat.Type())) continue;
        statWeights[stat.Type()] += weight;
        stats.emplace_back(stat, weight);
    }
    std::vector<Chance> chances;
    chances.reserve(stats.size());
    for (const auto& [stat, weight] : stats) {
        const auto share = shares.find(stat.Type());
        // In a kind with share 0.75, stats weighing 1 and 3 get parts 0.25 and 0.75, so chances
        // 0.1875 and 0.5625.
        const double part = static_cast<double>(weight / statWeights[stat.Type()]);
        chances.push_back({stat, share == shares.end() ? 0.0 : share->second * part});
    }
    return chances;
}

void RenovationInfoPopup::Set(MasterElementType type, const std::string& id) {
    const std::vector<Chance> chances = Chances(type, id);
    size_t used = 0;
    for (const Chance& chance : chances) {
        if (used == components_.size()) {
            RenovationInfoComponent* made = template_.Make();
            // If the template makes no row, the list ends with the rows already filled.
            if (made == nullptr) break;
            components_.push_back(made);
        }
        RenovationInfoComponent* row = components_[used++];
        row->Set(type, chance.stat, chance.chance);
        row->GetGameObject().SetActive(true);
    }
    // Hides rows left from a longer list: after five rows, a fill with three hides the last two.
    for (size_t i = used; i < components_.size(); ++i) components_[i]->GetGameObject().SetActive(false);
}
