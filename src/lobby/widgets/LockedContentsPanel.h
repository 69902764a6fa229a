#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserDataRecords.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

// A lock over contents the player has not unlocked yet, naming the chapter after which they open.
class LockedContentsPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<ToggleUIComponent> toggle;
    platform::Ref<LocalizationText> text;

    void Set(UserDataRecords::ContentsType contentsType);
    ToggleUIComponent* Toggle() const { return toggle.Get(); }
};
