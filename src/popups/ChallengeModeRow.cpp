/*
 * Fills the row of challenge mode icons from the battle's data, building its list on the first
 * Show that has a template and keeping it for later ones.
 */
#include "popups/ChallengeModeRow.h"

#include "battle/manager/GameChallengeData.h"

void ChallengeModeRow::Show(const GameChallengeData& data) {
    // Reset before the template check, so a row without a template reports zero icons.
    shown_ = 0;
    if (!iconTemplate) return;
    if (!list_)
        list_ = std::make_unique<FlexibleList<IconChallengeModeComponent>>(iconTemplate.Maker(), iconTemplate.Parent(), 1);
    list_->Begin();
    if (const auto modes = data.CopyMasters()) {
        for (const MasterChallengeMode& mode : *modes) {
            IconChallengeModeComponent* icon = list_->GetNext();
            if (icon == nullptr) break;
            icon->Set(mode);
            icon->SetIsSelected(false);
            icon->SetIsOrganized(true);
            icon->SetIsProhibited(false);
            icon->GetGameObject().SetActive(true);
            ++shown_;
        }
    }
    // Closes the pass begun above, also when there were no modes.
    list_->End();
}

const std::vector<platform::Ref<IconChallengeModeComponent>>& ChallengeModeRow::Icons() const {
    // Gives callers a valid reference before any list exists.
    static const std::vector<platform::Ref<IconChallengeModeComponent>> none;
    return list_ ? list_->List() : none;
}
