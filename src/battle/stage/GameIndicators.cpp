#include "battle/stage/GameIndicators.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void GameItemIndicator::Set(platform::SpritePtr sprite, OrvAsset::Point point, int size_) {
    icon = std::move(sprite);
    size = size_;
    GetTransform().SetPosition({static_cast<float>(point.x), static_cast<float>(point.y), 0.0f});
    GetTransform().SetLocalScale({static_cast<float>(size), static_cast<float>(size), 1.0f});
    GetGameObject().SetActive(true);
}

void GameRegionIndicator::Set(platform::Rect rect) {
    GetTransform().SetPosition({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f});
    GetTransform().SetLocalScale({rect.width, rect.height, 1.0f});
    GetGameObject().SetActive(true);
}

void GameHelpBubble::Set(platform::Transform& target, DirectionType direction_, bool isShowIndicator_, const std::string& key) {
    textKey = key;
    textFunction = nullptr;
    Attach(target, direction_, isShowIndicator_);
}

void GameHelpBubble::Set(platform::Transform& target, DirectionType direction_, bool isShowIndicator_,
                         std::function<std::string()> text) {
    textKey.clear();
    textFunction = std::move(text);
    Attach(target, direction_, isShowIndicator_);
}

void GameHelpBubble::Attach(platform::Transform& target, DirectionType direction_, bool isShowIndicator_) {
    direction = direction_;
    isShowIndicator = isShowIndicator_;
    time = 0.0f;
    GetTransform().SetParent(&target, false);
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetGameObject().SetActive(true);
}

void GameHelpBubble::Update() {
    time += platform::Time::UnscaledDeltaTime();
    if (time >= duration) platform::Object::Destroy(&GetGameObject());
}
