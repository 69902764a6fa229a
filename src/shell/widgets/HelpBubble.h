#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/FromToCurve.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/PlayerDataEnums.h"

class LocalizationText;

// A bubble that points at an element and says something about it. Set puts it on its target at the
// target's size, shows the arrow of its direction and its localized labels, and shows it; the arrow
// bobs along its axis by the curve, which repeats past its end. It lives until it or its target is
// hidden: then it destroys itself. Without an arrow to show it stays hidden.
class HelpBubble : public OrvAsset::UITransitionComponent {
public:
    // The four arrow pivots.
    platform::Ref<platform::RectTransform> left;
    platform::Ref<platform::RectTransform> right;
    platform::Ref<platform::RectTransform> up;
    platform::Ref<platform::RectTransform> down;
    // The bobbing offset over time.
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();
    // Bubbles on the global clock with equal offsets bob in step.
    bool useGlobalTime = false;
    std::vector<platform::Ref<LocalizationText>> text;

    float TimeOffset() const { return timeOffset_; }
    void SetTimeOffset(float offset) { timeOffset_ = offset; }

    void Set(platform::RectTransform* target, DirectionType direction, const std::string& textKey);
    void Set(platform::RectTransform* target, DirectionType direction, std::function<std::string()> localizeFunction);
    void Set(platform::RectTransform* target, DirectionType direction, const std::string& textKey,
             std::function<std::string()> localizeFunction);

    platform::RectTransform* Target() const { return target_.Get(); }
    DirectionType Direction() const { return direction_; }
    platform::RectTransform* Pivot() const { return pivot_.Get(); }
    bool IsActivated() const { return isActivated_; }
    float Time() const { return time_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    platform::Ref<platform::RectTransform> target_;
    DirectionType direction_ = DirectionType::None;
    platform::Ref<platform::RectTransform> pivot_;
    bool isActivated_ = false;
    float timeOffset_ = 0.0f;
    float time_ = 0.0f;
};
