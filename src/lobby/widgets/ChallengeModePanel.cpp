/*
 * Keeps the challenge-mode choice as marks on the icons and derives everything else from them.
 * Initialize builds the icons and has to run before Set, which binds the modes and bans of a
 * stage. A click changes a mark, then Refresh rebuilds the chosen set and the slot row from the
 * marks and writes the marks back from the set. OrganizedList reads that set, so a changed mark
 * counts only after the next Refresh.
 */
#include "lobby/widgets/ChallengeModePanel.h"

#include <algorithm>

#include "masterdata/MasterData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

namespace {

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

// A static list, so that Icons() can return a reference even before Initialize has created the
// components.
const std::vector<platform::Ref<IconChallengeModeComponent>>& NoIcons() {
    static const std::vector<platform::Ref<IconChallengeModeComponent>> none;
    return none;
}

}  // namespace

const std::vector<platform::Ref<IconChallengeModeComponent>>& ChallengeModePanel::Icons() const {
    return components ? components->List() : NoIcons();
}

void ChallengeModePanel::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    SetText(textName, "");
    SetText(textDescription, "");
    platform::RectTransform* first = layout1.Get();
    components = std::make_unique<FlexibleList<IconChallengeModeComponent>>(
        iconTemplate, first != nullptr ? static_cast<platform::Transform*>(&first->GetTransform()) : &GetTransform(), 1,
        [](IconChallengeModeComponent& made) { made.GetGameObject().SetActive(false); });
    components->Begin();
    platform::Ref<ChallengeModePanel> self(this);
    const auto& modes = MasterData::ChallengeModeList();
    for (size_t i = 0; modes && i < modes->size(); ++i) {
        IconChallengeModeComponent* made = components->GetNext();
        if (made == nullptr) break;
        made->SetIsSelected(false);
        made->SetIsOrganized(false);
        made->SetIsProhibited(false);
        // One subscription per icon index. The handler holds a Ref, so a click after the panel is
        // gone does nothing.
        if (clicks.size() <= i) {
            clicks.push_back(made->OnClick().Subscribe([self](IconChallengeModeComponent* clicked) {
                if (ChallengeModePanel* panel = self.Get()) panel->OnClickChallengeMode(clicked);
            }));
        }
        made->GetGameObject().SetActive(true);
    }
    const auto& list = components->List();
    if (platform::RectTransform* second = layout2.Get()) {
        // Icons from index layout1Size on move to the second row: with a size of 4 and 7 icons,
        // indexes 4 to 6 move. A negative size counts as 0 and moves them all.
        for (size_t i = static_cast<size_t>(std::max(layout1Size, 0)); i < list.size(); ++i) {
            if (IconChallengeModeComponent* moved = list[i].Get()) moved->GetTransform().SetParent(&second->GetTransform(), false);
        }
    }
    components->End();
    for (const auto& slot : organizedIcons) {
        if (IconChallengeModeComponent* s = slot.Get()) {
            s->SetIsSelected(false);
            s->SetIsOrganized(true);
        }
    }
    Refresh();
}

void ChallengeModePanel::Set(const MasterStage& masterStage) {
    if (!components) return;
    components->Begin();
    if (masterStage.ByteBuffer() != nullptr) {
        const auto& modes = MasterData::ChallengeModeList();
        for (size_t i = 0; modes && i < modes->size(); ++i) {
            IconChallengeModeComponent* shown = components->GetNext();
            if (shown == nullptr) break;
            const MasterChallengeMode& mode = (*modes)[i];
            shown->Set(mode);
            // The ban takes effect in the Refresh below, which leaves the icon out of the set and
            // clears its mark. The choice therefore doesn't come back by itself on a later stage
            // that allows the mode.
            shown->SetIsProhibited(MasterData::IsBanned(masterStage, mode.Type()));
        }
    }
    components->End();
    Refresh();
}

int ChallengeModePanel::ChoiceLimit() const {
    // With a master limit of 5 and 3 slots the result is 3, so a choice accepted by a click has a
    // slot in Refresh.
    return std::min<int>(MasterData::ContentsSetting().MaxChallengeMedalPerStage(),
                         static_cast<int>(organizedIcons.size()));
}

// Packs the chosen icons into the slots without gaps. With icons 0, 2 and 5 chosen they fill slots
// 0, 1 and 2; once icon 2 is dropped, icon 5 moves to slot 1 and slot 2 gets an empty record.
void ChallengeModePanel::Refresh() {
    organizedSet.clear();
    size_t slot = 0;
    for (const auto& entry : Icons()) {
        IconChallengeModeComponent* item = entry.Get();
        if (item == nullptr || !item->IsOrganized() || item->IsProhibited() || !item->HasMode()) continue;
        // Slots past the row have nowhere to show a choice.
        if (slot >= organizedIcons.size()) break;
        if (IconChallengeModeComponent* target = organizedIcons[slot].Get()) {
            target->Set(item->Master);
            target->SetIsOrganized(true);
        }
        // Advances even when the slot's Ref is empty, so the mode still counts as chosen.
        ++slot;
        organizedSet.insert(item->Master.Type());
    }
    for (; slot < organizedIcons.size(); ++slot) {
        if (IconChallengeModeComponent* target = organizedIcons[slot].Get()) target->Set(MasterChallengeMode{});
    }
    for (const auto& entry : Icons()) {
        // Clears the marks the first pass passed over: banned icons, icons without a mode and
        // those beyond the last slot.
        if (IconChallengeModeComponent* item = entry.Get())
            item->SetIsOrganized(item->HasMode() && organizedSet.contains(item->Master.Type()));
    }
}

void ChallengeModePanel::OnClickChallengeMode(IconChallengeModeComponent* selected) {
    if (IconChallengeModeComponent* before = selectedIcon.Get()) before->SetIsSelected(false);
    platform::Image* picture = icon.Get();
    if (selected == nullptr) {
        selectedIcon = nullptr;
        if (picture != nullptr) {
            picture->SetSprite(nullptr);
            picture->SetEnabled(false);
        }
        SetText(textName, "");
        SetText(textDescription, "");
        Refresh();
        return;
    }
    selectedIcon = selected;
    selected->SetIsSelected(true);
    // The set still holds the state before this click. At a limit of 3 with 3 chosen, another icon
    // is selected and shown but not chosen until one is dropped; dropping is possible at any
    // count.
    if (selected->IsOrganized()) {
        selected->SetIsOrganized(false);
    } else if (!selected->IsProhibited() && static_cast<int>(organizedSet.size()) < ChoiceLimit()) {
        selected->SetIsOrganized(true);
    }
    const MasterChallengeMode& mode = selected->Master;
    if (picture != nullptr) {
        picture->SetSprite(GlobalResourceManager::Instance()->LoadChallengeModeBigSprite(mode.Type()));
        picture->SetEnabled(true);
    }
    SetText(textName, Localization::GetChallengeModeName(mode.Type()));
    SetText(textDescription, Localization::GetChallengeModeDescription(mode));
    Refresh();
}

std::vector<MasterChallengeMode> ChallengeModePanel::OrganizedList() const {
    std::vector<MasterChallengeMode> list;
    const auto& modes = MasterData::ChallengeModeList();
    for (size_t i = 0; modes && i < modes->size(); ++i) {
        const MasterChallengeType type = (*modes)[i].Type();
        // Walking the master list gives master order; the set itself is sorted by enum value.
        if (organizedSet.contains(type)) list.push_back(MasterData::GetChallengeMode(type));
    }
    return list;
}
