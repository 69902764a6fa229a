#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ToggleUIComponent.h"

// The player's lives or hyper cells as a row of pips, with a full mark, the count above the maximum and
// the time to the next regenerated unit. While active it follows the once-a-second event.
class LifeIndicator : public OrvAsset::UIComponent {
public:
    // Life or HyperCell; any other kind shows nothing.
    MasterElementType elementType = MasterElementType::Life;
    platform::Ref<ToggleUIComponent> togglePremium;
    std::vector<platform::Ref<ToggleUIComponent>> toggles;
    platform::Ref<ToggleUIComponent> toggleFull;
    platform::Ref<platform::Text> textOverCount;
    platform::Ref<platform::Text> textRecoverTime;
    int recoverTimeSecondsFondSize = 18;
    int lastValue = -1;

    void Refresh();
    // The shop on this indicator's tab, unless the shop page is open already.
    void OnClickShop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool shownOnce_ = false;
    platform::Subscription timeSeconds_;
};
