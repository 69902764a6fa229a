#include "battle/manager/GameUISystemParts.h"

#include <cmath>

#include "battle/entities/GameEntity.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/StatusBonusData.h"

namespace {

// An authored part below an object, by its path; the object itself for an empty path.
platform::GameObject* Below(platform::Component& owner, const std::string& path) {
    if (path.empty()) return nullptr;
    platform::Transform* found = owner.GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

template <class T> T* ComponentBelow(platform::Component& owner, const std::string& path) {
    platform::GameObject* object = Below(owner, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void GameTimeGauge::Awake() {
    if (!fill) fill = ComponentBelow<platform::Image>(*this, fillPath);
    if (!text) text = ComponentBelow<platform::Text>(*this, textPath);
}

void GameTimeGauge::Activate(platform::Vector3 position) {
    GetTransform().SetPosition(position);
    GetGameObject().SetActive(true);
}

void GameTimeGauge::Refresh(float value, float max) {
    fillAmount = max == 0.0f ? 1.0f : value / max;
    if (platform::Image* image = fill.Get()) image->SetFillAmount(fillAmount);
    const std::string seconds = std::to_string(static_cast<long long>(std::ceil(value)));
    if (seconds == shownText) return;
    shownText = seconds;
    if (platform::Text* label = text.Get()) label->SetText(shownText);
}

void GameTimeGauge::Deactivate() {
    GetGameObject().SetActive(false);
}

void GameSpecialProductIndicator::Activate(GameEntity& entity) {
    target = &entity;
    targetId = entity.EntityId;
    GetTransform().SetPosition(entity.GetTransform().Position());
    GetGameObject().SetActive(true);
}

GameEntity* GameSpecialProductIndicator::Target() const {
    GameEntity* entity = target.Get();
    return entity != nullptr && entity->IsValid && entity->EntityId == targetId ? entity : nullptr;
}

void GameSpecialProductIndicator::LateUpdate() {
    // A target that left the battle (or came back as another entity) frees the indicator.
    GameEntity* entity = Target();
    if (entity == nullptr) {
        target = nullptr;
        GetGameObject().SetActive(false);
        return;
    }
    GetTransform().SetPosition(entity->GetTransform().Position());
}

void GameLandmarkIndicator::Awake() {
    if (!numberText) numberText = ComponentBelow<platform::Text>(*this, numberTextPath);
    if (!waitingMark) waitingMark = Below(*this, waitingMarkPath);
}

void GameLandmarkIndicator::Set(int number_, bool waiting_) {
    number = number_;
    waiting = waiting_;
    if (platform::Text* label = numberText.Get()) {
        label->SetText(number >= 1 ? std::to_string(number) : std::string());
        label->GetGameObject().SetActive(number >= 1);
    }
    if (platform::GameObject* mark = waitingMark.Get()) mark->SetActive(waiting);
}

void GameIndicator::Awake() {
    if (!selection) selection = Below(*this, selectionPath);
    if (!range) range = Below(*this, rangePath);
}

void GameIndicator::Show(GameEntity* entity, platform::Vector3 position) {
    (void)entity;
    GetTransform().SetPosition(position);
    if (platform::GameObject* mark = selection.Get()) mark->SetActive(true);
    GetGameObject().SetActive(true);
}

void GameIndicator::Hide() {
    if (platform::GameObject* mark = selection.Get()) mark->SetActive(false);
}

void GameIndicator::ShowRange(const MasterBuildingStatus& status, const StatusBonusData& bonus,
                              platform::Vector3 position) {
    const long long cells = status.FixedRange() ? status.Range() : static_cast<long long>(status.Range()) + bonus.range;
    rangeShown = static_cast<float>(cells) * 0.01f;
    GetGameObject().SetActive(true);
    platform::GameObject* circle = range.Get();
    if (circle == nullptr) return;
    circle->GetTransform().SetPosition(position);
    circle->GetTransform().SetLocalScale({rangeShown * 2.0f, rangeShown * 2.0f, 1.0f});
    circle->SetActive(true);
}

void GameIndicator::HideRange() {
    rangeShown = 0.0f;
    if (platform::GameObject* circle = range.Get()) circle->SetActive(false);
}
