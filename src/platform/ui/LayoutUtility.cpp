/*
 * Answers how much room an element asks for on one axis, trying its LayoutElement first and its
 * content second. The three public calls share one lookup, told apart by kind, and nothing is
 * stored here, so each answer reflects the components as they are at that moment.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

enum class Kind { Min, Preferred, Flexible };

// A disabled element counts as absent, both for its sizes and for its wish to be left out.
const LayoutElement* ElementOf(const GameObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return element != nullptr && element->Enabled() ? element : nullptr;
}

// The value of the object's graphics and group, without its layout element's.
float ContentValue(RectTransform& rect, int axis, Kind kind) {
    GameObject& object = rect.GetGameObject();
    float value = 0.0f;
    if (const auto* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled()) {
        value = std::max(value, kind == Kind::Min         ? group->TotalMin(axis)
                                : kind == Kind::Preferred ? group->TotalPreferred(axis)
                                                          : group->TotalFlexible(axis));
    }
    // Text and images add to the preferred size alone; min and flexible come from a group or stay
    // 0.
    if (kind != Kind::Preferred) return value;
    if (const auto* text = object.GetComponent<Text>(); text != nullptr && text->Enabled()) {
        // Text height is measured at the present width, so the width must be settled before
        // heights are asked for.
        value =
            std::max(value, axis == 0 ? text->PreferredWidth() : text->PreferredHeight(rect.GetRect().width));
    }
    if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->Enabled()) {
        const Vector2 size = image->NativeSize();
        value = std::max(value, axis == 0 ? size.x : size.y);
    }
    return value;
}

float Value(RectTransform& rect, int axis, Kind kind) {
    if (const LayoutElement* element = ElementOf(rect.GetGameObject())) {
        const float own = kind == Kind::Min         ? element->Min(axis)
                          : kind == Kind::Preferred ? element->Preferred(axis)
                                                    : element->Flexible(axis);
        // A value of 0 is an answer and hides the content's size; the default -1 falls through to
        // it.
        if (own >= 0.0f) return own;
    }
    return ContentValue(rect, axis, kind);
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform& rect, int axis) { return Value(rect, axis, Kind::Min); }

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis) {
    // An element with min 50 and preferred 30 gives 50, so callers can clamp between the two.
    return std::max(Value(rect, axis, Kind::Min), Value(rect, axis, Kind::Preferred));
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis) {
    return Value(rect, axis, Kind::Flexible);
}

bool LayoutElement::Ignores(const GameObject& object) {
    const LayoutElement* element = ElementOf(object);
    return element != nullptr && element->IgnoreLayout();
}

}  // namespace platform
