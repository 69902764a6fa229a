/*
 * Carries out the battle's interface requests, from handing out gauges and markers to numbering
 * landmarks and running the skill cast. They reach pools, panels, the camera and the manager
 * through references that may be unset, and a missing part just leaves its share of the work
 * undone. A landing click passes through a fresh check of the page's point before it reaches the
 * manager. A skill cast waits in pendingCast and fires before input, the battle and the page are
 * released.
 */
#include "battle/manager/GameUIManager.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGamePage.h"
#include "battle/manager/IGameStage.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"

// Gauges and indicators ----------------------------------------------------------------------------------------

GameTimeGauge* GameUIManager::NextGauge(GaugePool* pool, platform::Vector3 position) {
    // A pool that does not exist and a pool with nothing to give both end in null, so callers of
    // the Create methods must be ready for no gauge. A gauge that is returned is already active at
    // the position.
    GameTimeGauge* gauge = pool != nullptr ? pool->GetNext() : nullptr;
    if (gauge != nullptr) gauge->Activate(position);
    return gauge;
}

IGameTimeGauge* GameUIManager::CreateMonsterTimeGauge(platform::Vector3 position) {
    return NextGauge(monsterTimeGaugePool.get(), position);
}
IGameTimeGauge* GameUIManager::CreateBuildTimeGauge(platform::Vector3 position) {
    return NextGauge(buildTimeGaugePool.get(), position);
}
IGameTimeGauge* GameUIManager::CreateDebrisTimeGauge(platform::Vector3 position) {
    return NextGauge(debrisTimeGaugePool.get(), position);
}
// Interaction gauges are drawn from the charge gauge pool.
IGameTimeGauge* GameUIManager::CreateInteractionTimeGauge(platform::Vector3 position) {
    return NextGauge(chargeTimeGaugePool.get(), position);
}
IGameTimeGauge* GameUIManager::CreateDangerTimeGauge(platform::Vector3 position) {
    return NextGauge(dangerTimeGaugePool.get(), position);
}

GameSpecialProductIndicator* GameUIManager::CreateSpecialProductIndicator(GameEntity& entity) {
    // Activate returns early for an entity that is invalid or has no special product. That is why
    // IsUsing is asked afterwards: obtaining a copy does not mean it marks anything.
    GameSpecialProductIndicator* shown = specialProductIndicatorPool ? specialProductIndicatorPool->GetNext() : nullptr;
    if (shown != nullptr) shown->Activate(entity);
    // An entity without a product is not marked.
    return shown != nullptr && shown->IsUsing() ? shown : nullptr;
}

// A null entity is passed on: the indicator then hides its range shape but still moves to the
// position. The camera is adjusted even when there is no indicator.
void GameUIManager::ShowIndicator(GameEntity* entity, platform::Vector3 position) {
    if (GameIndicator* shown = indicator.Get()) shown->Show(entity, position);
    const GameManager* manager = Manager();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) camera->Adjust(position);
}

void GameUIManager::HideIndicator() {
    if (GameIndicator* shown = indicator.Get()) shown->Hide();
}

void GameUIManager::ShowRange(const MasterBuildingStatus& status, const StatusBonusData& bonus,
                              platform::Vector3 position) {
    if (GameIndicator* shown = indicator.Get()) shown->ShowRange(status, bonus, position);
}

void GameUIManager::HideRange() {
    if (GameIndicator* shown = indicator.Get()) shown->HideRange();
}

// The land button --------------------------------------------------------------------------------------------

void GameUIManager::ShowLandButton(OrvAsset::Point point) {
    OrvAsset::UITransitionComponent* button = buttonLand.Get();
    if (button == nullptr) return;
    const platform::Vector2 at = point.ToVector();
    // Set before the shown check, so a button already on screen moves to the new point without
    // starting its show transition again.
    button->GetTransform().SetPosition({at.x, at.y, 0.0f});
    if (!IsLandButtonShown()) button->Show();
}

void GameUIManager::HideLandButton() {
    if (IsLandButtonShown()) buttonLand->Hide();
}

bool GameUIManager::IsLandButtonShown() const {
    const OrvAsset::UITransitionComponent* button = buttonLand.Get();
    // A button on its way out counts as hidden.
    return button != nullptr && button->IsShown() && !button->IsHiding();
}

void GameUIManager::OnClickLand() {
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr || page == nullptr) return;
    // The chosen point is asked again: it may have stopped being a landing point since it was chosen.
    const std::optional<OrvAsset::Point> chosen = page->LandingPoint();
    if (!chosen || !(stage->IsLandingTile(*chosen) || stage->IsLandingMissionTile(*chosen))) return;
    manager->Land(*chosen);
}

void GameUIManager::OnCancelLand() {
    if (page != nullptr) page->CancelLand();
}

// Overlay, guide, blocks and ordering ---------------------------------------------------------------------------

void GameUIManager::SetOverlay(bool enabled) {
    if (GameManager* manager = Manager()) {
        // Turning the overlay on changes only entities whose current mode is Mask; turning it off
        // calls RestoreStencilMode on each entity visited, changed earlier or not.
        manager->ForEachEntity([enabled](GameEntity& entity) {
            if (!enabled) {
                entity.RestoreStencilMode();
            } else if (entity.currentStencilMode == GameEntity::StencilModeType::Mask) {
                entity.SetStencilMode(GameEntity::StencilModeType::None);
            }
        });
    }
    if (OrvAsset::UITransitionComponent* overlay = overlayCanvas.Get()) overlay->Change(enabled);
}

void GameUIManager::SetBeginnerGuide(bool enabled) {
    if (platform::Transform* root = beginnerGuideRoot.Get()) root->GetGameObject().SetActive(enabled);
}

// Blocks are held per key, so several holders can block scrolling at once, and one releasing its
// key leaves the others in force. Adding the same key twice still takes a single release. The
// pointer is only an identity and is not dereferenced here.
void GameUIManager::SetScreenScrollBlock(const void* key, bool enable) {
    enable ? (void)screenScrollBlockKeys.insert(key) : (void)screenScrollBlockKeys.erase(key);
}

void GameUIManager::SetScreenZoomBlock(const void* key, bool enable) {
    enable ? (void)screenZoomBlockKeys.insert(key) : (void)screenZoomBlockKeys.erase(key);
}

void GameUIManager::SetLandmarkSignal(std::function<float()> progress, std::function<void()> signal) {
    if (IGamePanel* panel = managementPanel.Get()) panel->SetLandmarkSignal(std::move(progress), std::move(signal));
}

// Root and nested canvases share the same base, which keeps their relative order. With
// sortingOrder 100, canvasOrderOffset 5 and an authored order of 2, the root gets 105 and the
// nested canvas 107.
void GameUIManager::SetOrdering(const std::string& sortingLayerName, int sortingOrder) {
    if (platform::Canvas* root = canvas.Get()) {
        root->SetSortingLayerName(sortingLayerName);
        root->SetSortingOrder(sortingOrder + canvasOrderOffset);
    }
    for (const auto& [sub, authoredOrder] : subCanvasOrderOffsetMap) {
        platform::Canvas* nested = sub.Get();
        if (nested == nullptr) continue;
        nested->SetSortingLayerName(sortingLayerName);
        nested->SetSortingOrder(sortingOrder + canvasOrderOffset + authoredOrder);
    }
}

// Landmark indicators ----------------------------------------------------------------------------------------

GameLandmarkIndicator* GameUIManager::LandmarkIndicator(const GameBuilding& building) const {
    for (const auto& [landmark, shown] : landmarkIndicators) {
        if (landmark.Get() == &building) return shown.Get();
    }
    return nullptr;
}

// Works in passes: reset and show the indicators, hide them all when there are three or more
// landmarks, then number and show those whose building still exists. The numbering must come last
// because it switches back on what the second pass hid.
void GameUIManager::RefreshLandmarks(const std::vector<platform::Ref<GameBuilding>>& landmarks, int landmarkIndex) {
    if (landmarkIndicators.empty()) return;
    for (const auto& [landmark, shown] : landmarkIndicators) {
        if (GameLandmarkIndicator* mark = shown.Get()) {
            mark->Set(0, false);
            mark->GetGameObject().SetActive(true);
        }
    }
    // With three or more landmarks only those still standing keep an indicator.
    if (landmarks.size() >= 3) {
        for (const auto& [landmark, shown] : landmarkIndicators) {
            if (GameLandmarkIndicator* mark = shown.Get()) mark->GetGameObject().SetActive(false);
        }
    }
    for (size_t i = 0; i < landmarks.size(); ++i) {
        const GameBuilding* building = landmarks[i].Get();
        if (building == nullptr) continue;
        GameLandmarkIndicator* mark = LandmarkIndicator(*building);
        if (mark == nullptr) continue;
        // Numbers follow the list position, so a missing landmark leaves a gap instead of
        // renumbering the rest. With landmarkIndex 0 and three landmarks the calls are Set(1,
        // false), Set(2, true) and Set(3, true).
        mark->Set(static_cast<int>(i) + 1, static_cast<int>(i) > landmarkIndex);
        mark->GetGameObject().SetActive(true);
    }
}

// The skill cast -------------------------------------------------------------------------------------------------

void GameUIManager::SkillAnimation(const GamePlayerSkillInfo& info, const std::shared_ptr<GameSkillCast>& cast) {
    (void)info;
    pendingCast = cast;
    OnSkillAnimationFire();
}

void GameUIManager::OnSkillAnimationFire() {
    if (pendingCast) {
        // Forgotten before it fires, so a cast that starts another cast keeps that one.
        const std::shared_ptr<GameSkillCast> cast = std::move(pendingCast);
        pendingCast = nullptr;
        cast->Fire();
    }
    // Reached even when no cast was pending: a repeated call fires nothing a second time but still
    // unlocks input, resumes the battle and tells the page.
    SetInteractable(true);
    if (GameManager* manager = Manager()) manager->Resume();
    if (page != nullptr) page->OnCastSkillFinish();
}

void GameUIManager::OnSkillAnimationStart() {
    const GameManager* manager = Manager();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) {
        camera->StartSkillAnimation(skillCameraTransform.Get(), skillCameraLerpTime, skillCameraOrthographicSize);
    }
}

void GameUIManager::OnSkillAnimationEnd() {
    if (platform::GameObject* animation = skillAnimation.Get()) animation->SetActive(false);
    const GameManager* manager = Manager();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) camera->EndSkillAnimation();
    for (const SkillEffectInfo& info : skillEffectInfos) {
        for (const platform::Ref<platform::GameObject>& object : info.objs) {
            if (platform::GameObject* shown = object.Get()) shown->SetActive(false);
        }
    }
}

void GameUIManager::SetSkillAnimationPause(bool paused) {
    // Resuming sets the speed to exactly 1, so a different speed in use before the pause is not
    // brought back.
    if (platform::Animator* animator = skillAnimator.Get()) animator->SetSpeed(paused ? 0.0f : 1.0f);
}
