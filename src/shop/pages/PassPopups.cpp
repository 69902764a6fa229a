/*
 * Closes the pass offers from their button or the back key, fills the reward pass panel and opens
 * the season pass from its shop entry. ReadLayout has to come first: it binds the buttons and
 * finds the panel that OnOpen fills. Both ways of closing end in OnClickClose.
 */
#include "shop/pages/PassPopups.h"

#include "masterdata/MasterData.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shop/pages/SeasonPassPopup.h"

void PassOfferPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "buttonClose")) {
        // The handler keeps a Ref and resolves it again at the click, so a popup that no longer
        // resolves is skipped.
        const platform::Ref<PassOfferPopup> self = this;
        clickClose_ = button->OnClick().Subscribe([self] {
            if (PassOfferPopup* popup = self.Get()) popup->OnClickClose();
        });
    }
}

bool PassOfferPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void RewardPassPopup::ReadLayout(const nlohmann::ordered_json& params) {
    PassOfferPopup::ReadLayout(params);
    elementPanel = LayoutRef<ElementPanel>(*this, params, "elementPanel");
}

void RewardPassPopup::OnOpen() {
    PassOfferPopup::OnOpen();
    if (ElementPanel* panel = elementPanel.Get()) {
        // The predicate accepts the non-daily package rows, so what the pass gives daily is not
        // asked for here.
        panel->SetSequence(
            MasterData::ForEachPackageElementInfos(kProductId, [](const MasterPackage& row) { return !row.IsDaily(); }));
    }
}

void SeasonPassEntry::ReadLayout(const nlohmann::ordered_json& params) {
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "button")) {
        const platform::Ref<SeasonPassEntry> self = this;
        click_ = button->OnClick().Subscribe([self] {
            if (SeasonPassEntry* entry = self.Get()) entry->OnClickOpen();
        });
    }
}

void SeasonPassEntry::OnClickOpen() {
    if (GlobalUIManager* ui = GlobalUIManager::Instance()) ui->OpenPopup(UIClass::Named(SeasonPassPopup::kClassName));
}
