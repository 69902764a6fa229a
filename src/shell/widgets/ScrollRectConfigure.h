#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

// Fits a scroll view to the interface: the global wheel sensitivity, a sane start position, and a view
// that stands still (locked at its start, switched off) while its content fits inside it.
class ScrollRectConfigure : public platform::Component {
public:
    bool isValid = false;
    platform::Ref<platform::ScrollRect> scrollRect;
    // The viewport size.
    platform::Ref<platform::RectTransform> scrollRectTransform;
    // Lock on the next frame.
    bool doLock = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
