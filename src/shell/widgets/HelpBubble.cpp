/*
 * Attaches a help bubble to a target and bobs its arrow until the bubble is hidden. The Set
 * overloads all end in the last one, which places the bubble, picks the arrow, fills the labels
 * and switches the object on. Update then moves the chosen arrow from the clock kept in time_, and
 * OnDisable destroys the object once a Set has activated it.
 */
#include "shell/widgets/HelpBubble.h"

#include "foundation/RectTransformExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "shell/text/LocalizationText.h"

// On the bubble's own clock the offset is read only here, so it has to be set before Awake; on the
// global clock Update reads it each time.
void HelpBubble::Awake() {
    time_ = timeOffset_;
}

void HelpBubble::Set(platform::RectTransform* target, DirectionType direction, const std::string& textKey) {
    Set(target, direction, textKey, {});
}

void HelpBubble::Set(platform::RectTransform* target, DirectionType direction,
                     std::function<std::string()> localizeFunction) {
    Set(target, direction, std::string(), std::move(localizeFunction));
}

void HelpBubble::Set(platform::RectTransform* target, DirectionType direction, const std::string& textKey,
                     std::function<std::string()> localizeFunction) {
    target_ = target;
    if (target != nullptr) {
        platform::Transform& transform = GetTransform();
        // The local pose is reset after the parent changes, since it is measured from the new
        // parent.
        transform.SetParent(&target->GetTransform(), false);
        transform.SetLocalScale({1, 1, 1});
        if (platform::RectTransform* rect = GetRectTransform()) {
            rect->SetLocalEulerAngles({0, 0, 0});
            rect->SetLocalPosition({0, 0, 0});
            OrvAsset::RectTransformExtension::SetSize(*rect, target->GetRect().Size());
        } else {
            transform.SetLocalRotationZ(0.0f);
            transform.SetLocalPosition({0, 0, 0});
        }
    }
    direction_ = direction;
    const std::pair<DirectionType, platform::RectTransform*> arrows[] = {
        {DirectionType::Left, left.Get()}, {DirectionType::Right, right.Get()},
        {DirectionType::Up, up.Get()}, {DirectionType::Down, down.Get()}};
    for (const auto& [side, arrow] : arrows) {
        if (arrow == nullptr) continue;
        // Every arrow is hidden first, so one shown by an earlier Set does not stay beside the new
        // one.
        arrow->GetGameObject().SetActive(false);
        if (side == direction) pivot_ = arrow;
    }
    for (const auto& label : text) {
        if (!label) continue;
        // A localize function wins over the key; the key is used only when the function is empty.
        if (localizeFunction) {
            label->SetLocalizeFunction(localizeFunction);
        } else {
            label->SetKey(textKey);
        }
    }
    platform::RectTransform* pivot = pivot_.Get();
    if (pivot != nullptr) pivot->GetGameObject().SetActive(true);
    isActivated_ = true;
    GetGameObject().SetActive(pivot != nullptr);
    if (pivot != nullptr) Show();
}

void HelpBubble::Update() {
    platform::RectTransform* pivot = pivot_.Get();
    if (pivot == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // With a value of 8, Up puts the arrow at y 8 and Left at x -8, so positive values move it
    // towards its own side. The other coordinate is kept.
    const float value = curve.Evaluate(time_);
    platform::Vector2 position = pivot->AnchoredPosition();
    switch (direction_) {
        case DirectionType::Up: position.y = value; break;
        case DirectionType::Down: position.y = -value; break;
        case DirectionType::Left: position.x = -value; break;
        case DirectionType::Right: position.x = value; break;
        case DirectionType::None: break;
    }
    pivot->SetAnchoredPosition(position);
    // Unscaled time keeps the arrow moving while the game's time scale is zero.
    time_ = useGlobalTime ? platform::Time::UnscaledTime() + timeOffset_ : time_ + platform::Time::UnscaledDeltaTime();
}

void HelpBubble::OnDisable() {
    if (!isActivated_) return;
    // Cleared before Destroy, so a further OnDisable returns at once and the object is destroyed
    // only once.
    isActivated_ = false;
    platform::Object::Destroy(&GetGameObject());
}
