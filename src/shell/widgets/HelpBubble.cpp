#include "shell/widgets/HelpBubble.h"

#include "platform/scene/GameObject.h"
#include "shell/text/LocalizationText.h"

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
    direction_ = direction;
    const std::pair<DirectionType, platform::RectTransform*> arrows[] = {
        {DirectionType::Left, left.Get()}, {DirectionType::Right, right.Get()},
        {DirectionType::Up, up.Get()}, {DirectionType::Down, down.Get()}};
    pivot_ = nullptr;
    for (const auto& [side, arrow] : arrows) {
        if (arrow == nullptr) continue;
        arrow->GetGameObject().SetActive(side == direction);
        if (side == direction) pivot_ = arrow;
    }
    for (const auto& label : text) {
        if (!label) continue;
        if (localizeFunction) {
            label->SetLocalizeFunction(localizeFunction);
        } else {
            label->SetKey(textKey);
        }
    }
    isActivated_ = true;
    GetGameObject().SetActive(true);
    Show();
}
