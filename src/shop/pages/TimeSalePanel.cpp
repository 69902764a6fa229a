/*
 * Redraws on the interface's one-second tick while enabled, so an offer that ends gives way to the
 * next without the page being reopened.
 */
#include "shop/pages/TimeSalePanel.h"

#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shop/pages/PackagePanel.h"

void TimeSalePanel::OnEnable() {
    platform::Ref<TimeSalePanel> self = this;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        tick_ = ui->OnTimeSeconds().Subscribe([self] {
            if (TimeSalePanel* panel = self.Get()) panel->Refresh();
        });
    }
    Refresh();
}

void TimeSalePanel::OnDisable() {
    tick_ = {};
}

void TimeSalePanel::Refresh() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    if (ToggleUIComponent* toggle = toggleExist.Get()) toggle->SetIsOn(user->IsTimeSaleExist());
    bool shown = false;
    for (const PackageInfo& info : packageInfos) {
        PackagePanel* panel = info.panel.Get();
        // Once a panel is shown the sale lookup is skipped and the rest are hidden. An entry
        // without a panel does not count as shown: if the first two sales run and the first has no
        // panel, the second appears.
        const bool show = !shown && user->GetTimeSaleInfo(info.productId).isShow;
        if (panel == nullptr) continue;
        panel->GetGameObject().SetActive(show);
        if (!show) continue;
        panel->Refresh();
        shown = true;
    }
}
