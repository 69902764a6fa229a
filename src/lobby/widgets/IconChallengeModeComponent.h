#pragma once

#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "shell/widgets/ToggleUIComponent.h"

// One challenge mode's picture with its selection frame, its banned mark and its chosen look (greyed
// unless chosen and allowed). Also the picker's slots, and the pause and result popups' mode row.
class IconChallengeModeComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<ToggleUIComponent> toggleEmpty;
    platform::Ref<platform::Image> image;
    bool useBigIcon = false;
    platform::Ref<platform::Image> imageSelected;
    platform::Ref<ToggleUIComponent> toggleProhibited;
    MasterChallengeMode Master;

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    bool IsOrganized() const { return isOrganized; }
    void SetIsOrganized(bool value);
    bool IsProhibited() const { return isProhibited; }
    void SetIsProhibited(bool value);
    bool HasMode() const { return Master.ByteBuffer() != nullptr; }

    // Binds a mode, or the empty record (the empty look, neither selected nor chosen).
    void Set(const MasterChallengeMode& master);
    platform::Event<IconChallengeModeComponent*>& OnClick() { return onClick; }
    // The button's handler.
    void OnClickButton() { onClick.Invoke(this); }

private:
    void RefreshLook();

    bool isSelected = false, isOrganized = false, isProhibited = false;
    platform::Event<IconChallengeModeComponent*> onClick;
};
