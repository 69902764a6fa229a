#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/PlayerDataEnums.h"

class LocalizationText;

// A bubble that points at an element and says something about it: made under its target, it shows
// the arrow of its direction and its localized labels, and shows itself.
class HelpBubble : public OrvAsset::UITransitionComponent {
public:
    // The four arrow pivots.
    platform::Ref<platform::RectTransform> left;
    platform::Ref<platform::RectTransform> right;
    platform::Ref<platform::RectTransform> up;
    platform::Ref<platform::RectTransform> down;
    std::vector<platform::Ref<LocalizationText>> text;

    void Set(platform::RectTransform* target, DirectionType direction, const std::string& textKey);
    void Set(platform::RectTransform* target, DirectionType direction, std::function<std::string()> localizeFunction);
    void Set(platform::RectTransform* target, DirectionType direction, const std::string& textKey,
             std::function<std::string()> localizeFunction);

    platform::RectTransform* Target() const { return target_.Get(); }
    DirectionType Direction() const { return direction_; }
    platform::RectTransform* Pivot() const { return pivot_.Get(); }
    bool IsActivated() const { return isActivated_; }

private:
    platform::Ref<platform::RectTransform> target_;
    DirectionType direction_ = DirectionType::None;
    platform::Ref<platform::RectTransform> pivot_;
    bool isActivated_ = false;
};
