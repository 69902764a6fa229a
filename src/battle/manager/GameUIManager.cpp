/*
 * Carries the battle's interface through a battle. LoadRoutine makes the pools and waits for the
 * page, ReadyRoutine opens the page and sets up the scene parts and panels, the hooks pass events
 * on, and CleanUp gives gauges and a kept cast back. Page, panels and manager may each be absent,
 * so they are tested before use. Where a hook goes to both page and panels, the page hears it
 * first.
 */
#include "battle/manager/GameUIManager.h"

#include <memory>
#include <optional>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameLandscaper.h"
#include "battle/manager/IGamePage.h"
#include "battle/manager/IGameStage.h"
#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

// Properties -----------------------------------------------------------------------------------------------

bool GameUIManager::IsInteractable() const {
    const platform::CanvasGroup* group = canvasGroup.Get();
    // Without a canvas group nothing can block input, so the interface counts as interactable.
    return group == nullptr || group->Interactable();
}

void GameUIManager::SetInteractable(bool value) {
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(value);
}

bool GameUIManager::IsScreenScrollable() const {
    // The sketch panel is not asked, so its transitions do not stop scrolling.
    for (const IGamePanel* panel : {buildPanel.Get(), managementPanel.Get()}) {
        if (panel != nullptr && panel->IsTransitioning()) return false;
    }
    return screenScrollBlockKeys.empty();
}

bool GameUIManager::IsBeginnerGuideOn() const {
    const platform::Transform* root = beginnerGuideRoot.Get();
    return root != nullptr && root->GetGameObject().ActiveSelf();
}

// Load and ready ---------------------------------------------------------------------------------------------

void GameUIManager::Awake() {
    ResolveReferences();
    // The authored sorting orders, once, so a re-ordering keeps each sub canvas's place.
    subCanvasOrderOffsetMap.clear();
    for (const platform::Ref<platform::Canvas>& sub : subCanvases) {
        // A missing canvas is left out, so positions here can differ from those in subCanvases;
        // each order is therefore kept beside its canvas.
        if (const platform::Canvas* found = sub.Get()) subCanvasOrderOffsetMap.emplace_back(sub, found->SortingOrder());
    }
}

platform::Routine GameUIManager::LoadRoutine() {
    MakePools();
    if (platform::RectTransform* marker = monsterOutIndicator.Get()) marker->GetGameObject().SetActive(false);
    if (OrvAsset::UITransitionComponent* overlay = overlayCanvas.Get()) overlay->HideImmediately();
    if (platform::GameObject* animation = skillAnimation.Get()) animation->SetActive(false);
    // Cleared before the request, because the shell may answer inside the call; clearing
    // afterwards would wipe out that answer and the wait below would not end.
    page = nullptr;
    pageLoaded = false;
    // The answer may come after this object is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    const platform::Ref<GameUIManager> self(this);
    GameUISystem::Shell().LoadPage([self](IGamePage* loaded) {
        if (GameUIManager* ui = self.Get()) {
            ui->page = loaded;
            // Set even when the loaded page is null: the wait is for the answer, not for a page,
            // and the battle then goes on without one.
            ui->pageLoaded = true;
        }
    });
    while (!pageLoaded) co_await platform::NextFrame{};
}

platform::Routine GameUIManager::ReadyRoutine() {
    HideIndicator();
    if (IGamePage* opened = page) {
        // Shared with the callback, so the flag still exists if the page finishes opening after
        // this routine has been dropped.
        auto ended = std::make_shared<bool>(false);
        const platform::Ref<GameUIManager> self(this);
        GameUISystem::Shell().OpenPage(
            *opened,
            [self, opened] {
                if (GameUIManager* ui = self.Get()) ui->SetOrdering(opened->SortingLayerName(), opened->SortingOrder());
            },
            [ended] { *ended = true; });
        while (!*ended) co_await platform::NextFrame{};
    }
    if (OrvAsset::UITransitionComponent* button = buttonLand.Get()) button->HideImmediately();
    if (platform::Animator* animator = skillAnimator.Get()) animator->SetSpeed(1.0f);
    const GameManager* manager = Manager();
    if (platform::Image* planet = imagePlanet.Get(); planet != nullptr && manager != nullptr) {
        planet->SetSprite(GameUISystem::Shell().LoadPlanetSprite(manager->PlanetId));
    }
    // Reads the manager's stage type and landmarks, so both must be set before the ready step.
    MakeLandmarkIndicators();
    if (platform::Canvas* root = canvas.Get()) root->GetGameObject().SetActive(true);
    FrameField();
    MakeBeginnerGuide();
    // The page is made ready before the panels, which are handed the page when they are
    // initialized.
    if (IGamePage* ready = page; ready != nullptr && Manager() != nullptr) ready->Ready(*Manager());
    InitializePanels();
    co_return;
}

// Each pool is made once and kept for later battles. If its template cannot be built the pool
// stays null, and the next load tries again.
void GameUIManager::MakePools() {
    platform::Transform& self = GetTransform();
    const auto hidden = [](auto& made) { made.GetGameObject().SetActive(false); };
    const auto gaugePool = [&](AuthoredTemplate<GameTimeGauge>& authored, std::unique_ptr<GaugePool>& pool) {
        if (pool) return;
        GameTimeGauge* made = authored.Build(self);
        if (made == nullptr) return;
        // The built object only serves as the pattern for the copies, so it must not be seen
        // itself.
        made->GetGameObject().SetActive(false);
        pool = std::make_unique<GaugePool>(authored.Maker(), authored.Parent(), 1, hidden);
    };
    gaugePool(monsterTimeGaugeTemplate, monsterTimeGaugePool);
    gaugePool(buildTimeGaugeTemplate, buildTimeGaugePool);
    gaugePool(debrisTimeGaugeTemplate, debrisTimeGaugePool);
    gaugePool(chargeTimeGaugeTemplate, chargeTimeGaugePool);
    gaugePool(dangerTimeGaugeTemplate, dangerTimeGaugePool);
    if (!specialProductIndicatorPool) {
        if (GameSpecialProductIndicator* made = specialProductIndicatorTemplate.Build(self)) {
            made->GetGameObject().SetActive(false);
            specialProductIndicatorPool = std::make_unique<OrvAsset::Pool<GameSpecialProductIndicator>>(
                specialProductIndicatorTemplate.Maker(), specialProductIndicatorTemplate.Parent(), 1, hidden);
        }
    }
}

void GameUIManager::MakeLandmarkIndicators() {
    const GameManager* manager = Manager();
    const bool landmarkStage = manager != nullptr && MasterData::IsLandmarkStage(manager->StageType);
    // Without an authored root the indicators' template is built below this system's own object.
    platform::Transform* root = landmarkIndicatorRoot ? &landmarkIndicatorRoot->GetTransform() : &GetTransform();
    if (GameLandmarkIndicator* made = landmarkIndicator.Build(*root)) made->GetGameObject().SetActive(false);
    if (platform::GameObject* shownRoot = landmarkIndicatorRoot.Get()) shownRoot->SetActive(landmarkStage);
    // Runs before the stage check, so moving from a landmark stage to an ordinary one also removes
    // the old indicators.
    for (const auto& [building, shown] : landmarkIndicators) {
        if (GameLandmarkIndicator* old = shown.Get()) platform::Object::Destroy(&old->GetGameObject());
    }
    landmarkIndicators.clear();
    if (!landmarkStage) return;
    const OrvAsset::ObjectTemplate<GameLandmarkIndicator> maker = landmarkIndicator.Maker();
    for (const platform::Ref<GameBuilding>& landmark : manager->Landmarks) {
        const GameBuilding* building = landmark.Get();
        // A landmark without a building gets no indicator, so this list can be shorter than the
        // manager's. With landmarks A, gone and C, the second entry belongs to C; look entries up
        // by building, not by index.
        if (building == nullptr) continue;
        GameLandmarkIndicator* made = maker.Instantiate(landmarkIndicator.Parent());
        if (made == nullptr) continue;
        made->GetTransform().SetPosition(building->GetTransform().Position());
        made->Set(0, false);
        // Shown only once it is placed and numbered.
        made->GetGameObject().SetActive(true);
        landmarkIndicators.emplace_back(landmark, made);
    }
}

// Lays four bars and four shadows around the stage bounds. With one-unit sprites and a field 20
// wide and 10 high centred on the origin, the top bar is 24 by 2 at y 6, covering y 5 to 7 and
// reaching 2 past each side so the corners are closed. The left bar is 2 by 14 at x -11.
void GameUIManager::FrameField() {
    const GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr) return;
    const platform::Rect bounds = stage->Bounds();
    const platform::Vector2 centre = bounds.Center();
    const float width = bounds.width;
    const float height = bounds.height;
    // A sprite that is not authored is skipped, and the others are still placed.
    const auto place = [](const platform::Ref<platform::SpriteRenderer>& sprite, float x, float y, float rotation,
                          float sizeX, float sizeY) {
        platform::SpriteRenderer* renderer = sprite.Get();
        if (renderer == nullptr) return;
        platform::Transform& transform = renderer->GetTransform();
        transform.SetPosition({x, y, 0.0f});
        transform.SetRotationZ(rotation);
        transform.SetLocalScale({sizeX, sizeY, 1.0f});
        renderer->GetGameObject().SetActive(true);
    };
    // Black bars one unit outside each edge; shadows on the edges, the side ones turned to run upright.
    place(fieldOuterBlackTop, centre.x, bounds.YMax() + 1.0f, 0.0f, width + 4.0f, 2.0f);
    place(fieldOuterBlackBottom, centre.x, bounds.YMin() - 1.0f, 0.0f, width + 4.0f, 2.0f);
    place(fieldOuterBlackLeft, bounds.XMin() - 1.0f, centre.y, 0.0f, 2.0f, height + 4.0f);
    place(fieldOuterBlackRight, bounds.XMax() + 1.0f, centre.y, 0.0f, 2.0f, height + 4.0f);
    place(fieldOuterShadowTop, centre.x, bounds.YMax(), 0.0f, width + 4.0f, 2.0f);
    place(fieldOuterShadowBottom, centre.x, bounds.YMin(), 0.0f, width + 4.0f, 2.0f);
    // Scale applies before rotation, so the length goes into x: in the same field this shadow is
    // scaled 14 by 2, then turned to stand 14 high on x -10, half inside the field and half
    // outside.
    place(fieldOuterShadowLeft, bounds.XMin(), centre.y, 90.0f, height + 4.0f, 2.0f);
    place(fieldOuterShadowRight, bounds.XMax(), centre.y, 90.0f, height + 4.0f, 2.0f);
}

void GameUIManager::MakeBeginnerGuide() {
    platform::Transform* root = beginnerGuideRoot.Get();
    if (root == nullptr) return;
    // Hidden before the availability test, so a stage without a guide does not show one left from
    // an earlier battle.
    root->GetGameObject().SetActive(false);
    const GameManager* manager = Manager();
    if (manager == nullptr || !manager->IsBeginnerGuideAvailable) return;
    // Counts down, so the remaining indexes stay right whether a destroyed child leaves the list
    // at once or later.
    for (int i = root->ChildCount() - 1; i >= 0; --i) platform::Object::Destroy(&root->GetChild(i)->GetGameObject());
    const ::MasterStage& stage = manager->MasterStage;
    IBattleShell::Template guide = GameUISystem::Shell().LoadBeginnerGuidePrefab(
        stage.PlanetId().value_or(""), stage.StageNumber(), stage.IsSpecial());
    if (platform::GameObject* made = guide.Instantiate(root)) {
        platform::Transform& transform = made->GetTransform();
        // The guide is set to the root's own origin, angle and size, whatever its prefab carried.
        transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
        transform.SetLocalRotationZ(0.0f);
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void GameUIManager::InitializePanels() {
    // Filled before the manager test, so the panels still receive the later hooks when there is no
    // manager. Until this runs, ForEachPanel has no panels to visit. References that are empty
    // stay in the list and are skipped on each visit.
    panels = {buildPanel, managementPanel, sketchPanel};
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The page passed here may be null, so a panel must cope without one.
    ForEachPanel([this, manager](IGamePanel& panel) { panel.Initialize(*manager, page); });
}

// Life-cycle relays ------------------------------------------------------------------------------------------

void GameUIManager::OnGameStart() {
    // Lifts the block that OnGameFinished put on the interface at the end of an earlier battle.
    SetInteractable(true);
    if (page != nullptr) page->OnGameStart();
    BattleServices::Shell().PlayBGM("ui/sfx_scanner");
    ForEachPanel([](IGamePanel& panel) { panel.OnGameStart(); });
}

void GameUIManager::OnAfterTutorialCheck() {
    if (page != nullptr) page->OnAfterTutorialCheck();
    ForEachPanel([](IGamePanel& panel) { panel.OnAfterTutorialCheck(); });
}

void GameUIManager::OnStartLand(OrvAsset::Point point) {
    // Ends the scanner music that OnGameStart began.
    BattleServices::Shell().StopBGM();
    const GameManager* manager = Manager();
    // A tutorial stage lands without this sound; with no manager to ask, it is played.
    if (manager == nullptr || !manager->IsTutorialStage) ShellServices::Play("ui/sfx_landing_start");
    HideLandButton();
    if (page != nullptr) page->OnStartLand(point);
    ForEachPanel([point](IGamePanel& panel) { panel.OnStartLand(point); });
}

void GameUIManager::OnFinishLand() {
    if (page != nullptr) {
        page->OnFinishLand();
    } else if (GameManager* manager = Manager()) {
        // The page shows the boss and the fog's play colour when its scanner cover closes; without a page
        // there is no cover.
        if (IGameStage* stage = manager->Stage.Get()) stage->ShowUpBoss();
        if (IGameLandscaper* landscaper = manager->GameLandscaper()) landscaper->OnScreenCovered();
    }
    ForEachPanel([](IGamePanel& panel) { panel.OnFinishLand(); });
    // Comes last, after the page or the stage has been uncovered and the panels told.
    if (BattleServices::Shell().IsTutorialRunning()) ShowMonsterOutIndicator();
}

// Needs the marker and an exit position. Without a camera the marker is still shown, at the place
// it already has.
void GameUIManager::ShowMonsterOutIndicator() {
    platform::RectTransform* marker = monsterOutIndicator.Get();
    const GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    const std::optional<platform::Vector2> exit = stage != nullptr ? stage->FirstMonsterOutPosition() : std::nullopt;
    const IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr;
    const platform::Camera* view = camera != nullptr ? camera->BattleCamera() : nullptr;
    if (marker == nullptr || !exit) return;
    if (view != nullptr) {
        // Moved by the exit's offset from the marker's own pivot, whatever its anchors.
        const platform::Vector3 screen = view->WorldToScreenPoint({exit->x, exit->y, 0.0f});
        platform::Vector2 offset;
        if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*marker, {screen.x, screen.y}, nullptr,
                                                                                offset)) {
            const platform::Vector2 anchored = marker->AnchoredPosition();
            // With the marker at (100, 50) and the exit 30 right of and 20 below its pivot, it
            // moves to (130, 30). The offset is measured from where the marker is now, so a second
            // call with an unmoved view adds nothing.
            marker->SetAnchoredPosition({anchored.x + offset.x, anchored.y + offset.y});
        }
    }
    marker->GetGameObject().SetActive(true);
}

void GameUIManager::OnDiePlayer() {
    if (page != nullptr) page->OnDiePlayer();
}

void GameUIManager::OnChangeSpeed() {
    if (page != nullptr) page->RefreshSpeed();
}

void GameUIManager::OnStartNextPhase() {
    if (page != nullptr) page->OnStartNextPhase();
}

void GameUIManager::OnGameFinished(GameResultType result) {
    // Input is cut before the page hears the result, so the page can react with the battle
    // interface already closed to the player.
    SetInteractable(false);
    if (page != nullptr) page->OnGameFinished(result);
}

void GameUIManager::Process(float deltaTime) {
    if (page != nullptr) page->Process(deltaTime);
    const GameManager* manager = Manager();
    // The panels run only after landing. Before it, the rest of this method keeps the land button
    // on the page's chosen point.
    if (manager != nullptr && manager->IsLand) {
        ForEachPanel([deltaTime](IGamePanel& panel) { panel.Process(deltaTime); });
        return;
    }
    // A hidden button is left hidden: this step moves a button that is already shown and does not
    // bring one up.
    if (!IsLandButtonShown() || page == nullptr) return;
    // With no point chosen the button stays where it was.
    if (const std::optional<OrvAsset::Point> chosen = page->LandingPoint()) ShowLandButton(*chosen);
}

void GameUIManager::CleanUp() {
    if (page != nullptr) page->CleanUp();
    // Gauges whose owners go without a word return to their pools for the next battle.
    for (const std::unique_ptr<GaugePool>* pool : {&monsterTimeGaugePool, &buildTimeGaugePool, &debrisTimeGaugePool,
                                                   &chargeTimeGaugePool, &dangerTimeGaugePool}) {
        // A pool that was not made is skipped; gauges not in use are not touched.
        if (*pool) (*pool)->ForEachUsing([](GameTimeGauge& gauge) { gauge.Deactivate(); });
    }
    // Drops both callbacks, so the panel cannot call into a battle that is over.
    if (IGamePanel* panel = managementPanel.Get()) panel->SetLandmarkSignal(nullptr, nullptr);
    if (pendingCast) {
        // A cast interrupted by the clean-up never starts, but the battle is given back.
        pendingCast->Cancel();
        // Cleared before the fire step, which would otherwise find the cancelled cast still kept
        // and fire it.
        pendingCast = nullptr;
        OnSkillAnimationFire();
    }
    const platform::GameObject* animation = skillAnimation.Get();
    // Tested after the fire step, and ended only if the animation is still showing, so a battle
    // without one skips this.
    if (animation != nullptr && animation->ActiveSelf()) OnSkillAnimationEnd();
}

void GameUIManager::OnChangeMonsterSequence() {
    if (page != nullptr) page->OnChangeMonsterSequence();
    ForEachPanel([](IGamePanel& panel) { panel.OnChangeMonsterSequence(); });
}
