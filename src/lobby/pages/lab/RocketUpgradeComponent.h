#pragma once

#include "foundation/UIComponent.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Ref.h"

class LocalizationText;
class ToggleUIComponent;

// One row of the lab's rocket tab: a kind of rocket upgrade with the player's level in it and the marks
// for "never bought", "the next level needs a higher player level" and "at the last level".
class RocketUpgradeComponent : public OrvAsset::UIComponent {
public:
    MasterRocketUpgradeType type = MasterRocketUpgradeType::None;
    platform::Ref<LocalizationText> textName;
    platform::Ref<LocalizationText> textLevel;
    platform::Ref<ToggleUIComponent> toggleLevel0;
    platform::Ref<LocalizationText> textNeedLevel;
    platform::Ref<ToggleUIComponent> toggleNeedLevel;
    platform::Ref<ToggleUIComponent> toggleMax;
    // The next level's player level, 0 at the last level.
    int unlockLevel = 0;

    void Refresh();
    // Says why the kind cannot be upgraded, or opens the upgrade popup for it.
    void OnClickUpgrade();
};
