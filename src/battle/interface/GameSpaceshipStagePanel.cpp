/*
 * Runs the artifact charge of the spaceship stages and the markers on the pirate ships. Process
 * adds battle time to the charge after landing and shows it on the gauges and the toggle; the
 * landmark signal registered in Initialize reads the same ratio and spends the charge through
 * OnSignalLandmark. The ship markers work apart from this, driven by two stage events that are
 * subscribed to once the landing is over.
 */
#include "battle/interface/GameSpaceshipStagePanel.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameTargetIndicator.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GamePirateShip.h"
#include "foundation/UITransitionComponent.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

void GameSpaceshipStagePanel::ReadLayout(const nlohmann::ordered_json& params) {
    GameProtectionStagePanel::ReadLayout(params);
    panel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "panel");
    toggleFullCharge = LayoutRef<ToggleUIComponent>(*this, params, "toggleFullCharge");
    if (const auto id = params.find("chargeTime"); id != params.end() && id->is_string())
        chargeTime = Parameter(id->get<std::string>());
    gauges = LayoutRefList<platform::Image>(*this, params, "gauges");
    // The sides keep their places: a path that names nothing leaves its side without a marker.
    pirateShipIndicators.clear();
    if (const auto list = params.find("pirateShipIndicators"); list != params.end() && list->is_array()) {
        for (const auto& path : *list) {
            // LayoutRef looks a path up by key, so each bare path from the array is wrapped in a
            // one-entry object. emplace_back runs even when nothing is found, which keeps the
            // positions that PirateShipIndicator counts on.
            const nlohmann::ordered_json one{{"at", path}};
            pirateShipIndicators.emplace_back(LayoutRef<GameTargetIndicator>(*this, one, "at"));
        }
    }
}

void GameSpaceshipStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GameProtectionStagePanel::Initialize(manager, owner);
    if (GameUIManager* ui = manager.UIManager()) {
        // The ring may outlive the panel: a panel that is gone reads empty and fires nothing.
        const platform::Ref<GameSpaceshipStagePanel> self(this);
        ui->SetLandmarkSignal(
            [self] {
                const GameSpaceshipStagePanel* shown = self.Get();
                return shown != nullptr ? shown->ChargeRatio() : 0.0f;
            },
            [self] {
                if (GameSpaceshipStagePanel* shown = self.Get()) shown->OnSignalLandmark();
            });
    }
    // The charge panel stays hidden until OnShowEnd brings it in; OnGameStart hides it once more
    // without a transition.
    if (OrvAsset::UITransitionComponent* shown = panel.Get()) shown->HideImmediately();
}

void GameSpaceshipStagePanel::OnGameStart() {
    GameProtectionStagePanel::OnGameStart();
    if (OrvAsset::UITransitionComponent* shown = panel.Get()) shown->HideImmediately();
}

void GameSpaceshipStagePanel::OnShowEnd() {
    GameProtectionStagePanel::OnShowEnd();
    if (OrvAsset::UITransitionComponent* shown = panel.Get()) shown->Show();
    // Remembers that the panel is up, so that Process hides it once when the battle stops being
    // live instead of on every call.
    isLive = true;
}

void GameSpaceshipStagePanel::OnFinishLand() {
    GameProtectionStagePanel::OnFinishLand();
    GameStage* stage = Stage();
    if (stage == nullptr) return;
    // Both handlers capture this directly, so the subscriptions are kept in members of the panel
    // and not handed elsewhere. Without a stage neither event is followed and the markers get no
    // target from here.
    pirateShipAppear = stage->onPirateShipAppear.Subscribe(
        [this](const GameStage::SpaceshipStageInfo::PirateShipInfo& info) { OnPirateShipAppear(info); });
    pirateShipDestroy = stage->onPirateShipDestroy.Subscribe(
        [this](const GameStage::SpaceshipStageInfo::PirateShipInfo& info) { OnPirateShipDestroy(info); });
}

GameTargetIndicator* GameSpaceshipStagePanel::PirateShipIndicator(bool isUpside) const {
    // Markers go by side, not by ship. A layout with a single path serves the upper side only: the
    // lower side asks for index 1, fails the size check and gets null, which both callers accept.
    const size_t side = isUpside ? 0 : 1;
    return side < pirateShipIndicators.size() ? pirateShipIndicators[side].Get() : nullptr;
}

void GameSpaceshipStagePanel::OnPirateShipAppear(const GameStage::SpaceshipStageInfo::PirateShipInfo& info) {
    GameTargetIndicator* marker = PirateShipIndicator(info.isUpside);
    if (marker == nullptr) return;
    if (const GameManager* manager = Manager()) marker->SetCamera(*manager);
    const GamePirateShip* ship = info.ship.Get();
    // A ship that is already gone when the event arrives clears the marker instead of leaving it
    // on its previous target.
    marker->SetTarget(ship != nullptr ? &ship->GetGameObject() : nullptr);
}

void GameSpaceshipStagePanel::OnPirateShipDestroy(const GameStage::SpaceshipStageInfo::PirateShipInfo& info) {
    if (GameTargetIndicator* marker = PirateShipIndicator(info.isUpside)) marker->SetTarget(nullptr);
}

float GameSpaceshipStagePanel::ChargeRatio() const {
    const float full = chargeTime.FloatValue();
    // Not capped: with a charge time of 20, a charge of 5 gives 0.25 and a charge of 25 gives
    // 1.25, which goes to the gauges and the landmark signal as it is. The test on full also keeps
    // the division away from zero.
    return full > 0.0f ? charge / full : 1.0f;
}

bool GameSpaceshipStagePanel::IsFullCharge() const {
    const float full = chargeTime.FloatValue();
    // Treats a charge time of 0 or less as full, in step with ChargeRatio returning 1 for it.
    return full <= 0.0f || charge >= full;
}

void GameSpaceshipStagePanel::Process(float deltaTime) {
    GameProtectionStagePanel::Process(deltaTime);
    const GameManager* manager = Manager();
    // Before the landing nothing is charged and the gauges are not written. The hiding at the end
    // sits behind this check as well.
    if (manager == nullptr || !manager->IsLand) return;
    charge += deltaTime;
    if (ToggleUIComponent* full = toggleFullCharge.Get()) full->SetIsOn(IsFullCharge());
    const float ratio = ChargeRatio();
    for (const auto& gauge : gauges) {
        if (platform::Image* fill = gauge.Get()) fill->SetFillAmount(ratio);
    }
    // Depends on two flags of the same name: the panel's own one, set by OnShowEnd, and the
    // manager's, which tells whether the battle is live.
    if (isLive && !manager->IsLive) {
        if (OrvAsset::UITransitionComponent* shown = panel.Get()) shown->Hide();
        isLive = false;
    }
}

void GameSpaceshipStagePanel::OnSignalLandmark() {
    GameManager* manager = Manager();
    // The full charge is tested again here, because the signal's caller is only given the ratio. A
    // refused signal leaves the charge untouched.
    if (manager == nullptr || !IsFullCharge() || !manager->IsLive) return;
    const GamePlayer* owner = Player();
    const GameBuilding* core = owner != nullptr ? owner->CoreEntity() : nullptr;
    if (core == nullptr) return;
    // Spent only after the core has been found, so a signal without a core costs nothing. Any
    // surplus is lost: 25 seconds against a charge time of 20 go to 0, not to 5.
    charge = 0.0f;
    manager->CreateMagic(GameEntity::TeamType::Player, core->GetTransform().Position(), ARTIFACT_MAGIC_ID);
}
