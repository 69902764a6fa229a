/*
 * Runs the markers placed on the field: the special product picture over an entity, and the
 * indicator that shows a range as a ring or a square. The product marker ties itself to one entity
 * and goes away when that entity reports it is invalid. For the indicator, Show and the ShowRange
 * overloads work out a size, pass it to ShowRing or ShowSquare, which switch the other shape off,
 * and finish with Place.
 */
#include "battle/manager/GameUISystemParts.h"

#include <algorithm>
#include <cmath>

#include "battle/entities/GameEntity.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameUISystem.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/records/TextFormat.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/Parameter.h"
#include "playerdata/StatusBonusData.h"

namespace {

// An authored part below an object, by its path; the object itself for an empty path.
platform::GameObject* Below(platform::Component& owner, const std::string& path) {
    // An empty path gives null, so a part without an authored path stays unset.
    if (path.empty()) return nullptr;
    platform::Transform* found = owner.GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

template <class T> T* ComponentBelow(platform::Component& owner, const std::string& path) {
    platform::GameObject* object = Below(owner, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void GameSpecialProductIndicator::Awake() {
    if (!image) image = ComponentBelow<platform::SpriteRenderer>(*this, imagePath);
}

void GameSpecialProductIndicator::Activate(GameEntity& target) {
    if (!target.IsValid || !target.IsSpecialProductAdded()) return;
    // A pooled copy may be handed out before it ever woke.
    if (!image) Awake();
    // Lets go of the previous entity's event before taking a new one, so the old entity's end
    // cannot hide a marker that now belongs to another.
    invalidated.Release();
    entity = &target;
    entityId = target.EntityId;
    if (platform::SpriteRenderer* picture = image.Get()) {
        picture->SetSprite(GameUISystem::Shell().LoadSpecialProductSprite(target.SpecialProduct));
    }
    invalidated = target.OnInvalidateEntity().Subscribe([this](GameEntity&) { Deactivate(); });
    const platform::Vector3 at = target.GetTransform().Position();
    GetTransform().SetPosition({at.x, at.y, 0.0f});
    GetGameObject().SetActive(true);
    isUsing = true;
}

// The guard makes a repeated call do nothing.
void GameSpecialProductIndicator::Deactivate() {
    if (!isUsing) return;
    invalidated.Release();
    entity = nullptr;
    entityId = -1;
    GetGameObject().SetActive(false);
    isUsing = false;
}

GameEntity* GameSpecialProductIndicator::Target() const {
    GameEntity* shown = entity.Get();
    // The id is compared as well as the reference, so an entity object that has since taken
    // another id is not mistaken for the marked one.
    return shown != nullptr && shown->IsValid && shown->EntityId == entityId ? shown : nullptr;
}

void GameSpecialProductIndicator::OnDestroy() {
    // The subscription's callback holds a plain pointer to this marker, so it must not outlive it.
    invalidated.Release();
}

void GameIndicator::Awake() {
    if (!rangeIndicator) rangeIndicator = Below(*this, rangeIndicatorPath);
    if (!effectRangeIndicator) effectRangeIndicator = ComponentBelow<platform::SpriteRenderer>(*this, effectRangeIndicatorPath);
}

bool GameIndicator::IsRingShown() const {
    const platform::GameObject* ring = rangeIndicator.Get();
    return ring != nullptr && ring->ActiveSelf();
}

bool GameIndicator::IsSquareShown() const {
    const platform::SpriteRenderer* square = effectRangeIndicator.Get();
    return square != nullptr && square->GetGameObject().ActiveSelf();
}

// The size is recorded even when the ring object is missing. Of ringScale and squareSize at most
// one is non-zero, because each shape clears the other's value.
void GameIndicator::ShowRing(float scale) {
    ringScale = scale;
    squareSize = 0.0f;
    if (platform::GameObject* ring = rangeIndicator.Get()) {
        ring->GetTransform().SetLocalScale({scale, scale, 1.0f});
        ring->SetActive(true);
    }
    if (platform::SpriteRenderer* square = effectRangeIndicator.Get()) square->GetGameObject().SetActive(false);
}

void GameIndicator::ShowSquare(float size) {
    squareSize = size;
    ringScale = 0.0f;
    if (platform::SpriteRenderer* square = effectRangeIndicator.Get()) {
        square->GetTransform().SetLocalScale({size, size, 1.0f});
        square->GetGameObject().SetActive(true);
    }
    if (platform::GameObject* ring = rangeIndicator.Get()) ring->SetActive(false);
}

void GameIndicator::Place(platform::Vector3 position) {
    GetTransform().SetPosition({position.x, position.y, 0.0f});
    GetGameObject().SetActive(true);
}

void GameIndicator::Show(GameEntity* entity, platform::Vector3 position) {
    if (!rangeIndicator && !effectRangeIndicator) Awake();
    targetEntity = entity;
    targetPosition = position;
    if (entity == nullptr) {
        HideRange();
    } else if (entity->EntityType() == MasterEntityType::Magic) {
        ShowRange(MasterData::GetFieldObject(entity->Id), position);
        // ShowRange has already placed the indicator, or left it where it was when the record is
        // missing, so Place must not run again here.
        return;
    } else if (entity->EntityType() == MasterEntityType::Building) {
        if (entity->IsAttackableEntity()) {
            // The range is measured from the building's edge, and the doubling turns a radius into
            // a width. RealRange 1.5 and radius 0.5 give (1.5 + 0.5) * 2 + 0.1 = 4.1.
            ShowRing((entity->RealRange + entity->radius) * 2.0f + 0.1f);
        } else if (entity->IsFunctionEntity()) {
            ShowSquare(static_cast<float>(entity->EffectRange()));
        } else {
            HideRange();
        }
    }
    Place(position);
}

void GameIndicator::ShowRange(const MasterFieldObject& fieldObject, platform::Vector3 position) {
    if (!rangeIndicator && !effectRangeIndicator) Awake();
    // A missing record hides the shapes and leaves before Place, so the indicator keeps its
    // position and its active state.
    if (fieldObject.ByteBuffer() == nullptr) {
        HideRange();
        return;
    }
    const std::string param = fieldObject.RangeParam().value_or("");
    // A non-empty range parameter takes the place of the record's own range.
    const int range = param.empty() ? fieldObject.Range() : Parameter(param).IntValue();
    if (range < 1) {
        HideRange();
    } else if (fieldObject.IsRect()) {
        ShowSquare(static_cast<float>(range) * 0.01f);
    } else {
        // Ranges are stored in hundredths. A range of 250 gives a ring of 2.5 * 2 + 0.1 = 5.1,
        // while the square above would be 2.5 wide, since a square takes the range as its full
        // side.
        ShowRing(static_cast<float>(range) * 0.01f * 2.0f + 0.1f);
    }
    Place(position);
}

void GameIndicator::ShowRange(const MasterBuildingStatus& status, const StatusBonusData& bonus,
                              platform::Vector3 position) {
    if (!rangeIndicator && !effectRangeIndicator) Awake();
    if (status.ByteBuffer() == nullptr) {
        HideRange();
        return;
    }
    const bool attacks = status.Att() >= 1;
    // A fixed range ignores the bonus. Otherwise the range is widened before the addition so that
    // the sum does not overflow an int. With range 200, bonus 30 and a minimum of 250, an
    // attacking building ends at 250.
    long long range = status.FixedRange() ? status.Range() : static_cast<long long>(status.Range()) + bonus.range;
    if (attacks) range = std::max<long long>(range, MasterData::GameStatSetting().MinRange());
    const int effectRange = std::max(status.EffectRange(), 0);
    if (effectRange > 0 || range > 0) {
        const std::string id = status.Id().value_or("");
        const bool plain = status.Type() == MasterBuildingType::Fusion;
        // The template is named by id and two-digit level, so id "tower" at level 3 asks for
        // "tower_03"; a Fusion building uses the id alone.
        const float radius = TemplateRadius(plain ? id : platform::Format("{0}_{1:00}", id, status.Level()));
        if (!attacks) {
            ShowSquare(static_cast<float>(effectRange));
        } else {
            ShowRing((static_cast<float>(range) * 0.01f + radius) * 2.0f + 0.1f);
        }
    } else {
        HideRange();
    }
    Place(position);
}

float GameIndicator::TemplateRadius(const std::string& templateId) {
    // Each template is built at most once per id to read its radius. One that cannot be made is
    // remembered as 0 and not tried again.
    if (const auto found = templateRadius.find(templateId); found != templateRadius.end()) return found->second;
    float radius = 0.0f;
    const IBattleShell::Template maker =
        BattleServices::Shell().LoadBuildingPrefab(static_cast<int>(GameEntity::TeamType::Player), templateId);
    // Built under the indicator, which is hidden meanwhile, and gone before anything runs on it.
    const bool wasActive = GetGameObject().ActiveSelf();
    GetGameObject().SetActive(false);
    if (platform::GameObject* made = maker.Instantiate(&GetTransform())) {
        if (const GameEntity* building = made->GetComponent<GameEntity>()) radius = building->radius;
        // Destroyed at once, before the indicator's active state is restored below, so the
        // temporary building is never active in the scene.
        platform::Object::DestroyImmediate(made);
    }
    GetGameObject().SetActive(wasActive);
    templateRadius.emplace(templateId, radius);
    return radius;
}

// Switches off the shapes but leaves the indicator's own object as it is; Hide does the reverse
// and keeps the recorded sizes.
void GameIndicator::HideRange() {
    ringScale = 0.0f;
    squareSize = 0.0f;
    if (platform::GameObject* ring = rangeIndicator.Get()) ring->SetActive(false);
    if (platform::SpriteRenderer* square = effectRangeIndicator.Get()) square->GetGameObject().SetActive(false);
}

void GameIndicator::Hide() {
    GetGameObject().SetActive(false);
}
