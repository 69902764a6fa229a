/*
 * Fills the renovation rows, slots, prices and reset toggle for one element from its rolled
 * records. RenovationPanel::Set checks the enhancement level first, then sets up the slots, then
 * gives each row its level, record and state, and subscribes to their clicks. The row turns the
 * state into toggles and button access. SetStatusComponent writes a record as a stat line for both
 * the rows and the chance entries, so a change there shows in both.
 */
#include "lobby/widgets/RenovationPanel.h"

#include <algorithm>
#include <cctype>

#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "shell/text/Localization.h"

namespace {

using Type = MasterRenovationType;

// Skips references whose part is unset or gone, so a template may leave parts out.
template <class C, class F> void ForEach(const std::vector<platform::Ref<C>>& parts, F&& action) {
    for (const auto& part : parts) {
        if (C* p = part.Get()) action(*p);
    }
}

void SetPrice(const std::vector<platform::Ref<platform::Text>>& labels, int price) {
    ForEach(labels, [price](platform::Text& text) { text.SetText(platform::Format("{0:N0}", price)); });
}

}  // namespace

void RenovationComponent::SetStatusComponent(StatusComponent& row, const UserDataRecords::RenovationInfo& info) {
    const int type = static_cast<int>(info.ty);
    // A type outside 1 to 20 leaves the row as it was; callers wanting it blank must clear it
    // themselves.
    if (type < 1 || type > 20) return;
    std::string property = MasterSchema::EnumNameMasterRenovationType(info.ty);
    // Property keys start in lower case, so ReduceDmg becomes reduceDmg. The cast to unsigned char
    // is needed because tolower is undefined for negative values.
    if (!property.empty()) property[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(property[0])));
    switch (info.ty) {
        case Type::Delay:
        case Type::DelayRatio:
        case Type::Resource:
        // These four stats are passed with the sign turned, so a stored 5 goes to the row as -5.
        case Type::ResourceRatio: row.SetEffectParam(-info.v, property, false); break;
        case Type::ReduceDmg:
        case Type::DebuffDelay:
        case Type::DebuffMove: row.SetEffectParam(static_cast<float>(info.v), property); break;
        // The key is the fixed "stun" and not the name derived from the type.
        case Type::StunChance: row.SetEffectParam(static_cast<float>(info.v), "stun"); break;
        default: row.SetEffectParam(info.v, property, true); break;
    }
}

void RenovationComponent::Set(const std::string& id, const MasterRenovationLevel& level, MasterElementType elementType,
                              const UserDataRecords::RenovationInfo& info, StateType state) {
    DataId = id;
    State = state;
    ForEach(statusEffect, [&](StatusComponent& row) {
        // A level not rolled yet shows no stat, not the one an earlier record left.
        if (info.ty == Type::None)
            row.Clear();
        else
            SetStatusComponent(row, info);
    });
    if (ToggleUIComponent* t = toggleDisabled.Get()) t->SetIsOn(state == StateType::Disabled);
    if (ToggleUIComponent* t = toggleAvailable.Get()) t->SetIsOn(state == StateType::Available);
    if (ToggleUIComponent* t = toggleActivated.Get()) t->SetIsOn(state == StateType::Activated);
    SetPrice(textParts, MasterData::GetRenovationParts(level, elementType));
    SetPrice(textCore, MasterData::GetRenovationCore(level, elementType));
    SetPrice(textDStone, MasterData::GetRenovationDStone(level, elementType));
    // Only the next level to be rolled can be clicked; activated and disabled rows keep their
    // buttons blocked.
    ForEach(buttons, [state](platform::Button& b) { b.SetInteractable(state == StateType::Available); });
}

void RenovationComponent::PlayFx() {
    if (platform::GameObject* effect = fx.Get()) {
        // Switching off first makes an effect that is still active start again; setting an active
        // object active would change nothing.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void RenovationComponent::OnEnable() {
    // Keeps the effect from showing just because the row was enabled, so PlayFx has to come after
    // the row is made active.
    if (platform::GameObject* effect = fx.Get()) effect->SetActive(false);
}

void RenovationInfoComponent::Set(MasterElementType type, const MasterRenovationStat& stat, double chance) {
    // Stays 0 for an element type other than the three below.
    int value = 0;
    if (type == MasterElementType::Weapon)
        value = stat.WeaponValue();
    else if (type == MasterElementType::Module)
        value = stat.ModuleValue();
    else if (type == MasterElementType::Building)
        value = stat.BuildingValue();
    if (StatusComponent* row = status.Get()) RenovationComponent::SetStatusComponent(*row, {stat.Type(), value});
    // The chance is a fraction: 0.0125 is shown as 1.250%.
    if (platform::Text* text = textChance.Get()) text->SetText(platform::Format("{0:F3}%", chance * 100.0));
}

void RenovationSlotComponent::Set(int slotIndex) {
    SlotIndex = slotIndex;
    ForEach(textNames, [slotIndex](LocalizationText& label) {
        // The index counts from 0 and the label from 1, so slot 0 reads as number 1. The index is
        // captured by value, so the label can ask for its text again later.
        label.SetLocalizeFunction([slotIndex] { return Localization::Format("number_p1", {slotIndex + 1}); });
    });
}

void RenovationSlotComponent::SetIsLocked(bool value) {
    if (ToggleUIComponent* t = toggleLocked.Get()) t->SetIsOn(value);
}

void RenovationSlotComponent::SetIsSelected(bool value) {
    if (ToggleUIComponent* t = toggleSelected.Get()) t->SetIsOn(value);
}

void RenovationPanel::Initialize() {
    // Rows start hidden; Set shows those that belong to a level.
    ForEach(components, [](RenovationComponent& row) { row.GetGameObject().SetActive(false); });
}

void RenovationPanel::Set(const std::string& id, MasterElementType elementType, int enhance, int slotCount,
                          int activeSlot, const std::vector<UserDataRecords::RenovationInfo>* infos) {
    // Stored before the lock check, so OnClickInfo names the current element even while the panel
    // is locked.
    ElementType = elementType;
    DataId = id;
    // Renovation opens only at the maximum enhancement level. Below it just the lock is switched
    // on, and the rows and slots are not updated.
    if (enhance < MasterData::GetEnhanceMaxLevel(elementType)) {
        if (ToggleUIComponent* lock = toggleLocked.Get()) lock->SetIsOn(true);
        return;
    }
    // Drops the subscriptions of an earlier Set before new ones are added, so that one click is
    // not handled twice.
    wiring.clear();
    platform::Ref<RenovationPanel> self(this);

    const int s = MasterData::GetRenovationSlotCount(elementType);
    // With fewer than two slots there is nothing to choose between, so the whole slot panel is
    // hidden.
    if (s < 2) {
        if (platform::GameObject* panel = slotPanel.Get()) panel->SetActive(false);
    } else {
        for (size_t i = 0; i < slots.size(); ++i) {
            RenovationSlotComponent* slot = slots[i].Get();
            if (slot == nullptr) continue;
            wiring.push_back(slot->OnClick().Subscribe([self](RenovationSlotComponent* clicked) {
                if (RenovationPanel* panel = self.Get()) panel->OnClickSlot(clicked);
            }));
            const int index = static_cast<int>(i);
            if (index < s) {
                slot->Set(index);
                // With s = 3 and slotCount = 2, slots 0 and 1 are open, slot 2 is shown locked,
                // and any slot from 3 on is hidden.
                slot->SetIsLocked(index >= slotCount);
                slot->SetIsSelected(index == activeSlot);
                slot->GetGameObject().SetActive(true);
            } else {
                slot->GetGameObject().SetActive(false);
            }
        }
        if (platform::GameObject* panel = slotPanel.Get()) panel->SetActive(true);
    }

    // Limits the levels shown to the rows the template has, and b counts the levels already
    // rolled, with null taken as none.
    const int n = std::min<int>(static_cast<int>(components.size()), MasterData::GetRenovationMaxLevel(elementType));
    const int b = infos != nullptr ? static_cast<int>(infos->size()) : 0;
    for (int i = 0; i < static_cast<int>(components.size()); ++i) {
        RenovationComponent* row = components[static_cast<size_t>(i)].Get();
        if (row == nullptr) continue;
        // Rows past the maximum level belong to no level: they stay hidden.
        if (i >= n) {
            row->GetGameObject().SetActive(false);
            continue;
        }
        const UserDataRecords::RenovationInfo info =
            infos != nullptr && i < b ? (*infos)[static_cast<size_t>(i)] : UserDataRecords::RenovationInfo{};
        using State = RenovationComponent::StateType;
        // With b = 2 and n = 5, rows 0 and 1 are activated, row 2 is available and rows 3 and 4
        // are disabled. At b = 5 no row is available.
        const State state = i < b ? State::Activated : i == b ? State::Available : State::Disabled;
        // Levels count from 1 while rows count from 0.
        row->Set(DataId, MasterData::GetRenovationLevel(i + 1), elementType, info, state);
        wiring.push_back(row->OnClick().Subscribe([self](RenovationComponent* clicked, bool useDStone) {
            if (RenovationPanel* panel = self.Get()) panel->OnClickRenovation(clicked, useDStone);
        }));
        row->GetGameObject().SetActive(true);
    }

    const int r = MasterData::GetRenovationResetPrice(elementType);
    // A reset is offered only when it has a price and each level shown has been rolled.
    if (ToggleUIComponent* reset = toggleReset.Get()) reset->SetIsOn(r > 0 && b >= n);
    if (platform::Text* text = textResetPrice.Get()) text->SetText(platform::Format("{0:N0}", r));
    // The lock comes off last, once the rows and slots hold the new element's data.
    if (ToggleUIComponent* lock = toggleLocked.Get()) lock->SetIsOn(false);
}

void RenovationPanel::OnClickInfo() {
    LobbyWidgetServices::Get().OpenRenovationInfo(ElementType, DataId);
}
