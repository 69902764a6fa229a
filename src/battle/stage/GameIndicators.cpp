/*
 * Places grid markers and runs the life of a hint bubble. The two markers turn cell coordinates
 * into a position and a scale, then show themselves. A bubble goes from Set through Attach, which
 * hangs it on its target and starts the count, to Update, which hides it when the time is up, and
 * finishes in End, which destroys its object.
 */
#include "battle/stage/GameIndicators.h"

#include "battle/manager/GameScene.h"
#include "foundation/UITransitionComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Time.h"

void GameItemIndicator::Set(platform::SpritePtr sprite, OrvAsset::Point point, int size_) {
    shownIcon = std::move(sprite);
    size = size_;
    if (platform::SpriteRenderer* shown = icon.Get()) shown->SetSprite(shownIcon);
    // The block's centre lies (size - 1) / 2 from its lower-left cell: point (3, 4) with size 2
    // gives (3.5, 4.5), while the icon root goes to (3, 5).
    const float half = static_cast<float>(size - 1) * 0.5f;
    GetTransform().SetPosition({static_cast<float>(point.x) + half, static_cast<float>(point.y) + half, 0.0f});
    if (platform::SpriteRenderer* square = range.Get()) {
        square->GetTransform().SetLocalScale({static_cast<float>(size), static_cast<float>(size), 1.0f});
    }
    if (platform::Transform* root = iconRoot.Get()) {
        root->SetPosition({static_cast<float>(point.x), static_cast<float>(point.y + size - 1), 0.0f});
    }
    GetGameObject().SetActive(true);
}

void GameRegionIndicator::Set(platform::Rect rect) {
    shownRect = rect;
    if (platform::SpriteRenderer* shown = sprite.Get()) {
        shown->GetTransform().SetLocalScale({rect.width, rect.height, 1.0f});
    }
    // A rectangle from (2, 3) of 4 x 2 is centred at (3.5, 3.5) and covers columns 2 to 5 and rows
    // 3 to 4.
    GetTransform().SetPosition({rect.x + rect.width * 0.5f - 0.5f, rect.y + rect.height * 0.5f - 0.5f, 0.0f});
    GetGameObject().SetActive(true);
}

void GameHelpBubble::RegisterComponent() {
    GameScene::RegisterComponentAfterChildren(
        "GameHelpBubble", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
            if (GameHelpBubble* made = object.AddComponent<GameHelpBubble>()) ReadParameters(*made, params);
        });
}

void GameHelpBubble::ReadParameters(GameHelpBubble& made, const nlohmann::ordered_json& params) {
    made.bubblePath = params.value("bubble", std::string());
    made.indicatorPath = params.value("indicator", std::string());
    made.duration = params.value("duration", made.duration);
    // Run here because the paths are known only now; Awake fills just the references still empty,
    // so repeating it replaces nothing already found.
    made.Awake();
}

void GameHelpBubble::Awake() {
    if (!bubble && !bubblePath.empty()) {
        if (platform::Transform* found = GetTransform().Find(bubblePath)) {
            bubble = found->GetGameObject().GetComponent<OrvAsset::UITransitionComponent>();
        }
    }
    if (!indicator && !indicatorPath.empty()) {
        if (platform::Transform* found = GetTransform().Find(indicatorPath)) indicator = &found->GetGameObject();
    }
}

void GameHelpBubble::Set(platform::Transform& target, DirectionType direction_, bool isShowIndicator_, const std::string& key) {
    textKey = key;
    // Text() prefers the function, so one left from an earlier Set would win over the new key.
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
    GetTransform().SetParent(&target, false);
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (!bubble && !indicator) Awake();
    SetBubble(direction, textKey, textFunction);
    if (platform::GameObject* pointer = indicator.Get()) pointer->SetActive(isShowIndicator);
    time = 0.0f;
    isCounting = true;
    isActivated = true;
    GetGameObject().SetActive(true);
}

void GameHelpBubble::Update() {
    if (!isCounting) return;
    time += platform::Time::UnscaledDeltaTime();
    if (time < duration) return;
    // Cleared before the hide starts, so that later frames don't start it again.
    isCounting = false;
    OrvAsset::UITransitionComponent* shown = bubble.Get();
    if (shown == nullptr || !shown->GetGameObject().ActiveInHierarchy()) {
        End();
        return;
    }
    // The hide may finish after this object is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    const platform::Ref<GameHelpBubble> self(this);
    shown->Hide([self] {
        if (GameHelpBubble* ended = self.Get()) ended->End();
    });
}

void GameHelpBubble::OnDisable() {
    if (isActivated) End();
}

void GameHelpBubble::End() {
    // Cleared before Destroy, so that an OnDisable raised by the destruction doesn't call End
    // again.
    isActivated = false;
    isCounting = false;
    platform::Object::Destroy(&GetGameObject());
}
