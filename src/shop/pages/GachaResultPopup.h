#pragma once

#include "foundation/UITransitionComponent.h"
#include "masterdata/ElementInfo.h"
#include "platform/scene/Ref.h"
#include "popups/ClosablePopup.h"

class ElementComponent;

// What a gacha draw gave: the element won, with the recruitment sound.
class GachaResultPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "GachaResultPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Component> animator;  // the result animation of the template, optional
    platform::Ref<ElementComponent> component;
    platform::Ref<OrvAsset::UITransitionComponent> button;
    bool IsAnimationFinished = false;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const ElementInfo& element);
    // Waits one frame and ends; the template's animation needs nothing more of it.
    void GaugeAnimation();
    void OnFinish() {}

protected:
    void OnOpen() override;
};
