#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class ScrollRect;
}

// The credits, scrolling by themselves from the top to the end, faster while a key or touch is held.
// Reaching the end closes them and reports the credits achievement; closing earlier reports nothing.
// The title music plays while they show, the lobby's again once they hide.
class CreditPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "CreditPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::ScrollRect> scroll;
    // Normalized positions per second.
    float speed = 0.05f;
    float touchSpeed = 0.1f;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickClose();
    // Where the credits stand: 1 at the top, 0 or less at the end.
    float Position() const { return position_; }

protected:
    void OnBeginShow() override;
    void OnBeginHide() override;
    void Update() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
    bool scrolling_ = false;
    float position_ = 1.0f;
};
