/*
 * Fills the enhancement rows for a building, a skill or a weapon. Each Set overload gathers the
 * player's stored enhance level, the skill texts and the two price lookups of its kind, and hands
 * them to the shared Fill, which decides the state of each row and passes row clicks on to the
 * panel's own event. A missing master record hides the rows instead.
 */
#include "lobby/widgets/EnhancePanel.h"

#include <algorithm>

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

namespace {

// Gives four entries in skill order, empty for an absent skill; EffectSentence skips the empty
// ones.
template <class Status> std::vector<std::string> SkillTexts(const Status& status) {
    return {status.Skill().value_or(""), status.Skill2().value_or(""), status.Skill3().value_or(""),
            status.Skill4().value_or("")};
}

// Without player data the level is 0, which locks the rows of kinds that check it.
int PlayerLevel() {
    const UserData* player = UserData::Data();
    return player != nullptr ? player->Level() : 0;
}

}  // namespace

void EnhancePanel::Initialize() {
    HideAll();
}

void EnhancePanel::HideAll() {
    for (const auto& row : components) {
        if (EnhanceComponent* r = row.Get()) r->GetGameObject().SetActive(false);
    }
}

template <class Master, class Prices>
void EnhancePanel::Fill(const Master& master, int maxLevel, int current, int enhance, bool checksPlayerLevel,
                        int unlockLevel, const std::vector<std::string>* skills, Prices&& prices) {
    const std::string id = master.Id().value_or("");
    const int userLevel = PlayerLevel();
    const int n = std::min<int>(maxLevel, static_cast<int>(components.size()));
    // The handles of the previous fill go first; otherwise they would pile up with each Set.
    rowClicks.clear();
    platform::Ref<EnhancePanel> self(this);
    for (int i = 0; i < n; ++i) {
        EnhanceComponent* row = components[static_cast<size_t>(i)].Get();
        if (row == nullptr) continue;
        const int level = i + 1;
        using State = EnhanceComponent::StateType;
        State state = State::Unlocked;
        // The order matters: the player level outranks the rest, then a row beyond the stored
        // level is locked even if it lies below enhance. With current 2 and enhance 2, rows 0 and
        // 1 are activated, row 2 is unlocked and rows from 3 on are locked.
        if (checksPlayerLevel && userLevel < 1)
            state = State::LockedByLevel;
        else if (i > current)
            state = State::LockedByEnhance;
        else if (i < enhance)
            state = State::Activated;
        const auto [gold, second] = prices(level);
        row->Set(id, level, maxLevel, MasterData::GetEnhanceData(master, level).value_or(""), skills, userLevel,
                 unlockLevel, gold, second, state);
        rowClicks.push_back(row->OnClick().Subscribe([self](EnhanceComponent* clicked) {
            if (EnhancePanel* panel = self.Get()) panel->OnClickEnhance(clicked);
        }));
    }
    // Rows past the maximum belong to no level: they stay hidden rather than show authored content.
    for (size_t i = 0; i < components.size(); ++i) {
        // With five rows and a maximum of 3, rows 0 to 2 show and rows 3 and 4 hide.
        if (EnhanceComponent* row = components[i].Get()) row->GetGameObject().SetActive(static_cast<int>(i) < n);
    }
}

void EnhancePanel::Set(const MasterBuilding& building, int enhance) {
    const std::string id = building.Id().value_or("");
    // The skill texts come from the status at level 1; the building's own level plays no part.
    const std::optional<MasterBuildingStatus> status =
        building.ByteBuffer() != nullptr ? MasterData::FindBuildingStatus(id, 1) : std::nullopt;
    if (!status || status->ByteBuffer() == nullptr) {
        HideAll();
        return;
    }
    const UserData* player = UserData::Data();
    const int current = player != nullptr ? player->GetBuildingInfo(id).eh : 0;
    const std::vector<std::string> skills = SkillTexts(*status);
    // The price lambda can capture by reference, as Fill calls it before returning and does not
    // keep it.
    Fill(building, MasterData::ContentsSetting().BuildingMaxEnhance(), current, enhance, true, 1, &skills,
         [&](int level) {
             return std::pair{MasterData::GetEnhanceGold(building, level), MasterData::GetEnhanceParts(building, level)};
         });
}

void EnhancePanel::Set(const MasterSkill& skill, int enhance) {
    if (skill.ByteBuffer() == nullptr) {
        HideAll();
        return;
    }
    const UserData* player = UserData::Data();
    const int current = player != nullptr ? player->GetSkillInfo(skill.Id().value_or("")).eh : 0;
    const std::vector<std::string> skills = {skill.Data().value_or("")};
    Fill(skill, MasterData::ContentsSetting().SkillMaxEnhance(), current, enhance, true, 1, &skills, [&](int level) {
        return std::pair{MasterData::GetEnhanceGold(skill, level), MasterData::GetEnhanceCore(skill, level)};
    });
}

// Weapons skip the player level check and put d-stones in the first price place. A missing status
// passes null skills, so nested skill effects leave their labels empty while other effects still
// show.
void EnhancePanel::Set(const MasterWeapon& weapon, int enhance) {
    if (weapon.ByteBuffer() == nullptr) {
        HideAll();
        return;
    }
    const std::string id = weapon.Id().value_or("");
    const UserData* player = UserData::Data();
    const int current = player != nullptr ? player->GetWeaponInfo(id).eh : 0;
    const MasterWeaponStatus status = MasterData::GetWeaponStatus(id);
    std::vector<std::string> skills;
    if (status.ByteBuffer() != nullptr) skills = SkillTexts(status);
    Fill(weapon, MasterData::ContentsSetting().WeaponMaxEnhance(), current, enhance, false, 0,
         status.ByteBuffer() != nullptr ? &skills : nullptr, [&](int level) {
             return std::pair{MasterData::GetEnhanceDStone(weapon, level), MasterData::GetEnhanceParts(weapon, level)};
         });
}
