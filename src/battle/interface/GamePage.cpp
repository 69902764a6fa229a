/*
 * Runs the battle screen: sets its panels up for a battle, passes battle events on to them, makes
 * the per-frame checks and handles the end of the battle and the back key. Ready has to come
 * first, because it stores the manager the other methods work through and builds the panel list
 * the relays walk. Process then reads the battle state each frame and derives slow motion,
 * countdown, alerts and guides from it. The current command and the selected entity are shared by
 * set-up, frame work, back key and ending, which is why these cancel and set them in a fixed
 * order.
 */
#include "battle/interface/GamePage.h"

#include <algorithm>
#include <cctype>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GameStagePanelAssets.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameLandscaper.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/GameDropAnimations.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameStage.h"
#include "battle/magics/GameMagic.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "shell/widgets/HelpBubble.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

// A reference that resolves to nothing is skipped, so callers need not check whether the layout
// has the object.
void Activate(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* found = object.Get()) found->SetActive(active);
}

void HideAtOnce(const platform::Ref<OrvAsset::UITransitionComponent>& panel) {
    if (OrvAsset::UITransitionComponent* found = panel.Get()) found->HideImmediately();
}

// Moves an entity's display, and everything under it, to a sorting layer.
void MoveDisplayToLayer(GameBuilding& building, int layer) {
    platform::Transform* root = building.displayRoot.Get();
    if (root == nullptr) return;
    // A std::function because the lambda calls itself by name; it captures that name by reference,
    // which holds as it is only called while this function runs.
    const std::function<void(platform::Transform&)> apply = [&apply, layer](platform::Transform& node) {
        node.GetGameObject().SetLayer(layer);
        for (int i = 0; i < node.ChildCount(); ++i) apply(*node.GetChild(i));
    };
    apply(*root);
}

} // namespace

// Access ------------------------------------------------------------------------------------------------------

GameUIManager* GamePage::UI() const { return gameManager != nullptr ? gameManager->UIManager() : nullptr; }
// Null both without a manager and when the battle's camera is of another type, so callers check
// the result. The effector, stage and player getters work the same way.
GameCamera* GamePage::Camera() const {
    return gameManager != nullptr ? dynamic_cast<GameCamera*>(gameManager->GameCamera()) : nullptr;
}
GameEffector* GamePage::Effector() const {
    return gameManager != nullptr ? dynamic_cast<GameEffector*>(gameManager->Effector()) : nullptr;
}
GameStage* GamePage::Stage() const {
    return gameManager != nullptr ? dynamic_cast<GameStage*>(gameManager->Stage.Get()) : nullptr;
}

bool GamePage::IsPaused() const { return gameManager != nullptr && gameManager->IsPaused; }

GamePlayer* GamePage::Player() const {
    return gameManager != nullptr ? dynamic_cast<GamePlayer*>(gameManager->Player.Get()) : nullptr;
}

std::optional<OrvAsset::Point> GamePage::LandingPoint() const {
    // Point::max stands for "no landing point chosen" and is turned into an empty optional here.
    if (LandPoint == OrvAsset::Point::max) return std::nullopt;
    return LandPoint;
}

std::string GamePage::SortingLayerName() const {
    const platform::Canvas* canvas = GetGameObject().GetComponent<platform::Canvas>();
    return canvas != nullptr ? canvas->SortingLayerName() : std::string{};
}

int GamePage::SortingOrder() const { return UIBase::SortingOrder(); }

// Plays the drop through a box made from a template. If the template, the instance or its
// GameDropBox component is lacking, the callback is run a frame later instead.
void GamePage::CreateDropBox(GameEntity& entity, std::function<void()> onEnd) {
    GameManager* manager = gameManager;
    const IBattleShell::Template box = manager != nullptr ? BattleServices::Shell().LoadGameSystemPrefab(GameDropBox::TEMPLATE_ID)
                                                          : IBattleShell::Template{};
    // A template is loaded only when there is a manager, so the manager is not dereferenced when
    // null.
    platform::GameObject* made = box ? box.Instantiate(&manager->GetTransform()) : nullptr;
    GameDropBox* drop = made != nullptr ? made->GetComponent<GameDropBox>() : nullptr;
    if (drop == nullptr) {
        // An instance without the component cannot play the drop and would otherwise stay in the
        // scene.
        if (made != nullptr) platform::Object::Destroy(made);
        // Without the box the drop lands in the next frame, so the battle never waits on a look.
        if (!onEnd) return;
        // The callback is passed as a parameter, not captured, so that it lives in the coroutine's
        // frame across the wait.
        ShellServices::Main([](std::function<void()> end) -> platform::Routine {
            co_await platform::NextFrame{};
            end();
        }(std::move(onEnd)));
        return;
    }
    drop->GetTransform().SetPosition({entity.position.x, entity.position.y, 0.0f});
    drop->Play(&entity, std::move(onEnd));
}

// Set-up ----------------------------------------------------------------------------------------------------

void GamePage::Ready(GameManager& manager) {
    // Set before anything else, since LoadStagePanel, LoadBackground and the getters read it. The
    // page keeps only the pointer.
    gameManager = &manager;
    const bool tutorial = manager.IsTutorialStage;
    // A tutorial trades pause, statistics, sketch and speed buttons for the skip button.
    for (const auto& button : buttonPause) Activate(button, !tutorial);
    Activate(buttonStatistic, !tutorial);
    Activate(buttonSketch, !tutorial);
    Activate(buttonTimeScale, !tutorial);
    Activate(buttonSkipTutorial, tutorial);

    if (GamePanel* old = stagePanel.Get()) platform::Object::Destroy(&old->GetGameObject());
    // Cleared together with the destruction, so a battle test or a failed load leaves no stage
    // panel instead of the former one.
    stagePanel = nullptr;
    if (OrvAsset::UITransitionComponent* background = backgroundPanel.Get()) {
        background->HideImmediately();
        platform::Transform& root = background->GetTransform();
        // Counting down keeps the remaining indexes valid whether or not a destroyed child leaves
        // the list at once.
        for (int i = root.ChildCount() - 1; i >= 0; --i) platform::Object::Destroy(&root.GetChild(i)->GetGameObject());
    }
    const bool battleTest = manager.IsBattleTest();
    if (!battleTest) {
        LoadStagePanel();
        LoadBackground();
    }

    // Assigned anew for each battle, so the former stage panel drops out. The special product
    // panel is not in the list: set-up, Process and HideAllPanel address it separately, and the
    // event relays pass it by.
    gamePanels = {preInformationPanel, informationPanel, resourcePanel, bonusRewardPanel,   cardPanel,
                  dronePanel,          skillPanel,       itemPanel,     statusPanel,        timelinePanel,
                  damagePanel,         landingMissionPanel, missionPanel, statisticsPanel, sketchToolPanel,
                  hintPanel};
    if (stagePanel) gamePanels.push_back(stagePanel);
    ForEachPanel([&manager, this](GamePanel& panel) { panel.Initialize(manager, this); });
    if (GamePanel* products = specialProductPanel.Get()) products->Initialize(manager, this);

    CancelEntitySelection();
    CancelCardSelection();
    CancelSkillSelection();
    CancelItemSelection();
    CancelSpecialProductSelection();
    ClearHighlight();
    ClearGuideHighlight();
    ClearSpecialProductIndicators();
    LoadDeckPreviews();

    landmarks.clear();
    // Has to be worked out before prevStage is overwritten below, or every battle would look like
    // a restart.
    const bool sameStage = prevStage && MasterData::IsSame(*prevStage, manager.MasterStage);
    RestoreItemPreviews(sameStage);
    if (sameStage) {
        // On a restart the chosen landmark points are kept and looked up among the new battle's
        // buildings; a point without a building adds none. Another stage forgets the points.
        for (const OrvAsset::Point& point : landmarkPoints) {
            if (GameBuilding* building = manager.FindBuilding(point, false)) landmarks.emplace_back(building);
        }
    } else {
        landmarkPoints.clear();
    }
    prevStage = manager.MasterStage;
    isDragging = false;
    lastTouchPoint = OrvAsset::Point::max;

    // The number of alerts still to give: 3 when the user has them on, while 0 keeps
    // ProcessMissionAlerts from doing anything.
    missionAlert = UserConfig::Load().missionAlert == BoolType::On ? 3 : 0;

    const bool landmarkStage = MasterData::IsLandmarkStage(manager.StageType);
    // Cleared first so that SetCommand does not start from the former battle's command.
    command = CommandType::None;
    SetCommand(landmarkStage ? CommandType::SetLandmark : CommandType::Land);
    storedCommand = CommandType::None;
    if (landmarkStage) {
        const int highlight = platform::LayerMask::NameToLayer("Highlight");
        for (const auto& landmark : manager.Landmarks) {
            // A negative number means there is no such layer, and the displays stay where they
            // are. OnScreenCovered later moves them to the default layer.
            if (GameBuilding* building = landmark.Get(); building != nullptr && highlight >= 0) {
                MoveDisplayToLayer(*building, highlight);
            }
        }
    }
    if (GameItemPanel* items = itemPanel.Get()) {
        const UserData* data = UserData::Data();
        const bool unlocked = data != nullptr && data->IsUnlockedContents(UserData::ContentsType::Item);
        // A landmark stage shows the item panel even to a user who has not unlocked items.
        if (landmarkStage || unlocked) items->Show();
    }

    RefreshItemTargetPoints();
    RefreshSpeed();
    RefreshLandmarks();
    HideAtOnce(hudSkill);
    HideAtOnce(hudSketch);
    Activate(toggleHpRecover, false);
    Activate(fxPlayerDie, false);

    Activate(toggleScanner, ServiceTypeCheck::Check(ServiceType::Mobile));

    // All filters are hidden before the foggy stage turns on its own; the other way round it would
    // be hidden again.
    for (const FilterData& filter : filterDataList) HideAtOnce(filter.component);
    if (GameStage* stage = Stage(); stage != nullptr && stage->property == "s01_foggy") {
        SetFilter(static_cast<int>(IGameCamera::FilterType::Vignetting), true);
    }
    if (battleTest) {
        // Done after the panels are initialized, so in a battle test they are set up but not
        // visible.
        ForEachPanel([](GamePanel& panel) { panel.GetGameObject().SetActive(false); });
    }
    for (const auto* list : {&otherPanels, &otherDelayPanels, &otherDelayPanels2}) {
        for (const auto& panel : *list) HideAtOnce(panel);
    }
    Activate(tutorialAlert, false);
    Activate(cancelIndicator, false);
    if (countdown) countdown->GetGameObject().SetActive(false);

    // Without a stage record, or in a tutorial, the page takes the covered step itself and
    // switches the screen animator off. This stays at the end because OnScreenCovered undoes
    // earlier steps, such as the landmarks' layer and the scanner toggle.
    if (manager.MasterStage.ByteBuffer() == nullptr || manager.IsTutorialStage) {
        OnScreenCovered();
        Activate(screenAnimator, false);
    }
}

// Picks the prefab by game mode and stage type. It needs gameManager and the resource manager to
// exist; a missing prefab or component is logged, and the battle goes on without a stage panel.
void GamePage::LoadStagePanel() {
    const GameManager& manager = *gameManager;
    const std::string typeName = MasterSchema::EnumNameMasterStageType(manager.StageType);
    const std::string name = GameStagePanelAssets::Name(manager.GameMode, manager.StageType);
    GlobalResourceManager::Template made = GlobalResourceManager::Instance()->LoadGameSystemPrefab(name);
    platform::GameObject* copy = made ? made.Instantiate(stagePanelRoot ? &stagePanelRoot->GetTransform() : nullptr)
                                      : nullptr;
    GamePanel* panel = copy != nullptr ? copy->GetComponent<GamePanel>() : nullptr;
    if (panel == nullptr) {
        // A copy without a GamePanel is of no use here and is removed before returning.
        if (copy != nullptr) platform::Object::Destroy(copy);
        GlobalLogger::LogError(LogCategory::Game, "Can't found stage panel for (" + typeName + ").");
        return;
    }
    copy->SetName(name);
    stagePanel = panel;
    panel->Initialize(*gameManager, this);
}

// The planet id completes the prefab name. A failure is only logged and leaves the background
// empty.
void GamePage::LoadBackground() {
    const std::string& planet = gameManager->PlanetId;
    GlobalResourceManager::Template made =
        GlobalResourceManager::Instance()->LoadGameSystemPrefab("ingame_ui_background_" + planet);
    platform::Transform* parent = backgroundPanel ? &backgroundPanel->GetTransform() : nullptr;
    if (!made || made.Instantiate(parent) == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "Can't found background UI for (" + planet + ").");
    }
}

// Relays ----------------------------------------------------------------------------------------------------

void GamePage::OnGameStart() {
    // This and the following relays walk the list made in Ready; each panel's own override decides
    // what the event means to it.
    ForEachPanel([](GamePanel& panel) { panel.OnGameStart(); });
}
void GamePage::OnAfterTutorialCheck() {
    ForEachPanel([](GamePanel& panel) { panel.OnAfterTutorialCheck(); });
}
void GamePage::OnStartNextPhase() {
    ForEachPanel([](GamePanel& panel) { panel.OnStartNextPhase(); });
}
void GamePage::OnChangeMonsterSequence() {
    ForEachPanel([](GamePanel& panel) { panel.OnChangeMonsterSequence(); });
}
void GamePage::CleanUp() {
    ForEachPanel([](GamePanel& panel) { panel.CleanUp(); });
}
// The count panels' ReportComplete arrives here. Passing it to the whole list is what makes
// GameMissionPanel show its complete banner.
void GamePage::OnMissionComplete() {
    // A finished battle is no longer live, whatever became of its lander.
    if (gameManager == nullptr || !gameManager->IsLive || gameManager->IsFinished) return;
    ForEachPanel([](GamePanel& panel) { panel.OnMissionComplete(); });
}

void GamePage::OnDiePlayer() {
    if (platform::GameObject* effect = fxPlayerDie.Get()) {
        effect->SetActive(true);
        effect->SetActive(false);
    }
    ShellServices::Play("ui/sfx_game_over");
}

void GamePage::OnCastSkillStart() {
    if (OrvAsset::UITransitionComponent* panel = bottomPanel.Get()) panel->Hide();
}
void GamePage::OnCastSkillFinish() {
    if (OrvAsset::UITransitionComponent* panel = bottomPanel.Get()) panel->Show();
}

void GamePage::SetFilter(int filterType, bool enable) {
    for (const FilterData& filter : filterDataList) {
        if (filter.type != filterType) continue;
        if (OrvAsset::UITransitionComponent* shown = filter.component.Get()) {
            // A filter that is just hiding counts as not shown: enabling it then shows it again,
            // while disabling it does nothing. Repeated calls therefore do not restart a running
            // transition.
            const bool isShown = shown->IsShown() && !shown->IsHiding();
            if (enable && !isShown) shown->Show();
            if (!enable && isShown) shown->Hide();
        }
        // Only the first entry of a type is used.
        return;
    }
}

// Ends the battle's opening look: landmarks return to the default layer, and the camera's filter
// and highlight go off. Stage, UI manager and landscaper are told afterwards, each only if
// present.
void GamePage::OnScreenCovered() {
    Activate(toggleScanner, false);
    if (gameManager == nullptr) return;
    const int defaultLayer = platform::LayerMask::NameToLayer("Default");
    for (const auto& landmark : gameManager->Landmarks) {
        if (GameBuilding* building = landmark.Get(); building != nullptr && defaultLayer >= 0) {
            MoveDisplayToLayer(*building, defaultLayer);
        }
    }
    if (GameCamera* camera = Camera()) {
        camera->DisableFilter();
        camera->SetHighlight(false);
    }
    if (IGameStage* stage = gameManager->Stage.Get()) stage->ShowUpBoss();
    if (GameUIManager* ui = UI()) ui->RefreshLandmarks(gameManager->Landmarks, gameManager->PhaseIndex);
    if (IGameLandscaper* landscaper = gameManager->GameLandscaper()) landscaper->OnScreenCovered();
}

void GamePage::OnScreenChanged() { Activate(screenAnimator, false); }

void GamePage::SetTutorialAlert(bool on) { Activate(tutorialAlert, on); }

void GamePage::HideAllPanel() {
    ForEachPanel([](GamePanel& panel) { panel.Hide(); });
    if (GamePanel* products = specialProductPanel.Get()) products->Hide();
    for (const auto* list : {&otherDelayPanels, &otherDelayPanels2}) {
        for (const auto& panel : *list) {
            if (OrvAsset::UITransitionComponent* found = panel.Get()) found->Hide();
        }
    }
}

void GamePage::ShowResourcePanel() {
    if (GamePanel* panel = resourcePanel.Get()) panel->Show();
}
void GamePage::ShowStagePanel() {
    if (GamePanel* panel = stagePanel.Get()) panel->Show();
}

// Per frame -------------------------------------------------------------------------------------------------

void GamePage::Process(float deltaTime) {
    // Focus loss and key scrolling are handled before landing too. Until then only the status
    // panel is processed; after it, the whole list and the countdown.
    if (gameManager == nullptr) return;
    ProcessFocusLoss();
    ProcessKeyScroll();
    if (gameManager->IsLand) {
        ForEachPanel([deltaTime](GamePanel& panel) { panel.Process(deltaTime); });
        if (GamePanel* products = specialProductPanel.Get()) products->Process(deltaTime);
        const bool slow = command == CommandType::UseSkill || command == CommandType::UseSpecialProduct;
        // Set anew each frame from the command and the selection, so slow motion ends by itself as
        // soon as neither asks for it.
        gameManager->SetSlow(slow || IsSelected);
        ProcessCountdown();
    } else if (GameStatusPanel* status = statusPanel.Get()) {
        status->Process(deltaTime);
    }
    ProcessSelection();
    ProcessBuildingPreview();
    ProcessMissionAlerts();
    ProcessAutoGuides();
    ProcessRepairToggle();
}

void GamePage::ProcessFocusLoss() {
    if (gameManager->IsPaused) return;
    const bool desktop = ServiceTypeCheck::Check(ServiceType::Standalone);
    // On desktop only exclusive full screen reacts to a focus loss; if no function is set to tell,
    // it counts as windowed.
    if (desktop && !(isExclusiveFullScreen && isExclusiveFullScreen())) return;
    GlobalUIManager* stack = GlobalUIManager::Existing();
    // The flag is consumed before IsFinished is tested, so a loss noted after the end of the
    // battle is used up as well.
    if (stack == nullptr || !stack->ConsumeApplicationPaused() || gameManager->IsFinished) return;
    gameManager->IsTutorialStage ? OnClickSkipTutorial() : OnClickOption();
}

void GamePage::ProcessKeyScroll() {
    GameUIManager* ui = UI();
    GameCamera* camera = Camera();
    // Keys do not scroll while an entity is selected or while the UI manager forbids it.
    if (IsSelected || ui == nullptr || camera == nullptr || !ui->IsScreenScrollable()) return;
    // Unscaled time keeps the scroll speed the same in slow motion or at a higher battle speed.
    const float step = platform::Time::UnscaledDeltaTime();
    if (GlobalUIManager::GetButton(105)) {
        camera->Scroll({0.0f, step});
    } else if (GlobalUIManager::GetButton(106)) {
        camera->Scroll({0.0f, -step});
    }
    // Separate from the pair above, so one key of each pair scrolls diagonally. Within a pair the
    // first key wins.
    if (GlobalUIManager::GetButton(107)) {
        camera->Scroll({-step, 0.0f});
    } else if (GlobalUIManager::GetButton(108)) {
        camera->Scroll({step, 0.0f});
    }
}

void GamePage::ProcessCountdown() {
    GameCountdown* shown = countdown.Get();
    const IGameStage* stage = gameManager->Stage.Get();
    if (shown == nullptr || stage == nullptr || gameManager->IsPhaseMode) return;
    platform::GameObject& object = shown->GetGameObject();
    // A completed mission takes the countdown away even when time is still running.
    if (stage->IsMissionCompleted()) {
        if (object.ActiveSelf()) object.SetActive(false);
        return;
    }
    float left = float(stage->timeLimit) - gameManager->StageTime;
    if (stage->type == MasterStageType::SpaceBoss) {
        // Between the boss's two phases there is no limit to count towards, so the countdown is
        // hidden.
        if (stage->SpaceBossStage.isSecondPhaseReady) {
            object.SetActive(false);
            return;
        }
        if (stage->SpaceBossStage.isSecondPhase) {
            // The second phase gets the full limit again, counted from secondPhaseTime: with a
            // limit of 60, a start at 100 and a stage time of 110, 50 seconds are left.
            left = stage->SpaceBossStage.secondPhaseTime + float(stage->timeLimit) - gameManager->StageTime;
        }
    }
    if (left <= 0.0f) {
        object.SetActive(false);
    } else if (left <= shown->countdownTime) {
        object.SetActive(true);
        shown->Refresh(left);
    }
}

void GamePage::ProcessSelection() {
    if (IsSelected) {
        if (GameEffector* effector = Effector()) {
            // Cleared on each frame of a selection, so grid marks do not stay beside a selected
            // entity.
            effector->ClearGridValidMark();
            effector->ClearGridInvalidMark();
        }
        const GameEntity* selected = SelectedEntity.Get();
        // An entity that went away keeps no selection; a dead reference has no entity at all.
        if (selected != nullptr && (!selected->IsValid || selected->IsDead)) {
            CancelEntitySelection();
            // These two commands work on the selected entity and cannot go on without it; other
            // commands are kept.
            if (command == CommandType::FusionBuilding || command == CommandType::SelectWall) {
                SetCommand(CommandType::BuildOrSignal);
            }
        }
    }
}

void GamePage::ProcessMissionAlerts() {
    const IGameStage* stage = gameManager->Stage.Get();
    // Only special stages with alerts switched on get this far, and only while some are left to
    // give.
    if (stage == nullptr || !stage->isSpecial || !gameManager->IsMissionAlertOn || missionAlert <= 0) return;
    const float left = gameManager->RemainTime();
    // Each alert lowers missionAlert, so a passed threshold does not fire again in the next frame.
    // If the time left is already below all three, they all go out in this frame, taking the count
    // from 3 to 0.
    if (missionAlert >= 3 && left <= GAME_MISSION_ALERT_TIME_1) GiveMissionAlert();
    if (missionAlert >= 2 && left <= GAME_MISSION_ALERT_TIME_2) GiveMissionAlert();
    if (missionAlert >= 1 && left <= GAME_MISSION_ALERT_TIME_3) GiveMissionAlert();
}

void GamePage::GiveMissionAlert() {
    // Counted before the checks, so an alert that cannot be shown is used up instead of being
    // tried again every frame.
    --missionAlert;
    GameStage* stage = Stage();
    IGameEffector* effector = gameManager->Effector();
    if (stage == nullptr || effector == nullptr) return;
    std::vector<platform::Ref<GameMagic>> targets;
    stage->GetMissionAlertTargets(targets);
    for (const auto& target : targets) {
        if (GameMagic* magic = target.Get()) {
            effector->ShowHelpBubble(&magic->GetTransform(), DirectionType::Up, true, "help_game_mission");
        }
    }
}

void GamePage::ProcessAutoGuides() {
    // The count is the number of guides still open; at 0 the checks below are saved.
    if (gameManager->AutoGuideCount <= 0) return;
    const float left = gameManager->RemainTime();
    GlobalUIManager* stack = GlobalUIManager::Existing();
    if (gameManager->PlanetNumber == 1 && gameManager->AutoGuide_GameSpeed && left <= 30.0f) {
        // Flag and count change before the bubble is attempted, so a guide comes up at most once
        // even if its button or the UI manager is missing. A bubble that was made is registered
        // with the manager under its key.
        gameManager->AutoGuide_GameSpeed = false;
        --gameManager->AutoGuideCount;
        if (stack != nullptr && timeScaleButton) {
            if (HelpBubble* bubble = stack->ShowHelpBubble(timeScaleButton.Get(), DirectionType::Left, "help_game_speed")) {
                gameManager->AddHelpBubble("guide_game_speed", bubble);
            }
        }
    } else if (gameManager->PlanetNumber >= 2 && gameManager->AutoGuide_GameSketch && left <= 230.0f) {
        gameManager->AutoGuide_GameSketch = false;
        --gameManager->AutoGuideCount;
        if (stack != nullptr && sketchButtonRect) {
            if (HelpBubble* bubble =
                    stack->ShowHelpBubble(sketchButtonRect.Get(), DirectionType::Left, "help_game_sketch")) {
                gameManager->AddHelpBubble("guide_game_sketch", bubble);
            }
        }
    }
}

void GamePage::ProcessRepairToggle() {
    platform::GameObject* toggle = toggleHpRecover.Get();
    if (toggle == nullptr) return;
    // Stays off unless the battle is live and the player's core entity has a recovery above 0, so
    // the toggle also goes off when the lander is lost.
    bool on = false;
    if (gameManager->IsLive && Player() != nullptr) {
        if (const GameBuilding* lander = Player()->CoreEntity()) on = lander->HpRecover() > 0;
    }
    toggle->SetActive(on);
}

// In a desktop window ProcessFocusLoss returns without reading the flag. Discarding it here keeps
// an old focus loss from opening the option popup once full screen is entered.
void GamePage::LateUpdate() {
    // The focus-loss check in Process has already seen the flag; what is left is stale.
    if (gameManager == nullptr || gameManager->IsPaused) return;
    if (GlobalUIManager* stack = GlobalUIManager::Existing()) (void)stack->ConsumeApplicationPaused();
}

// End of the game and the back key ------------------------------------------------------------------------------

void GamePage::OnGameFinished(GameResultType result) {
    // Clearing the skill choice falls back to BuildOrSignal, so it comes before the end's Land.
    if (GameSkillPanel* skills = skillPanel.Get()) skills->OnClickSkill(nullptr);
    SetCommand(CommandType::Land);
    CancelEntitySelection();
    if (GameEffector* effector = Effector()) effector->HideSkillIndicator();
    // The skip question is closed with the battle, so it cannot be answered afterwards.
    if (UIPopup* question = tutorialSkipPopup.Get()) {
        if (GlobalUIManager* stack = GlobalUIManager::Existing()) stack->ClosePopup(question);
    }
    tutorialSkipPopup = nullptr;
    Activate(buttonSkipTutorial, false);
    if (gameManager == nullptr) return;
    const IGameStage* stage = gameManager->Stage.Get();
    // The panels hear of a failure only when time ran out with the mission still open; a battle
    // lost in another way shows no time-over banner.
    if (result != GameResultType::Succeeded && gameManager->IsTimeOver() && stage != nullptr &&
        !stage->IsMissionCompleted()) {
        ForEachPanel([](GamePanel& panel) { panel.OnMissionFailed(); });
    }
}

// Each press does one thing, in this order: drop the selection, open or close the tutorial's skip
// question, open or close the option popup. The result is false only while the UI is in
// transition, when the press is left without effect here.
bool GamePage::OnBackKey() {
    UIPage::OnBackKey();
    GlobalUIManager* stack = GlobalUIManager::Existing();
    if (stack != nullptr && stack->IsTransitioning()) return false;
    if (IsSelected) {
        CancelEntitySelection();
        return true;
    }
    if (gameManager != nullptr && gameManager->IsTutorialStage) {
        if (UIPopup* question = tutorialSkipPopup.Get()) {
            if (stack != nullptr) stack->ClosePopup(question);
            tutorialSkipPopup = nullptr;
        } else {
            OnClickSkipTutorial();
        }
        return true;
    }
    // Without a UI manager the popup is null, so the manager is used only where it exists.
    if (UIPopup* option = stack != nullptr ? stack->GetOpenedPopup(UIClass::Named(OPTION_POPUP)) : nullptr) {
        stack->ClosePopup(option);
    } else {
        OnClickOption();
    }
    return true;
}

void GamePage::OnOrdering(int layerId, int order) {
    UIPage::OnOrdering(layerId, order);
    // Read back after the base call, so the UI manager receives the layer and order the page then
    // has.
    if (GameUIManager* ui = UI()) ui->SetOrdering(SortingLayerName(), SortingOrder());
}
