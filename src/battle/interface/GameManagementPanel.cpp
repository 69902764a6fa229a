/*
 * Drives the ring of buttons around the selected entity. Process reads the page's selection each
 * frame: a new entity id makes ChooseButtons pick the buttons, an own building's upgrade button is
 * refreshed, and the ring is shown and moved to the selected point; without a selection it hides.
 * ReadFields binds the buttons to the click handlers, which act on the page's selection at the
 * moment of the click. Most handlers end by cancelling that selection. Information popups and the
 * destroy question pause the battle while they are open.
 */
#include "battle/interface/GameManagementPanel.h"

#include <optional>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameDrone.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GameControlPanel.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GamePage.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MonsterCaveMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResourceManager.h"
#include "shell/TargetModeResourceAsset.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

constexpr const char* SFX_CMD_DRONE = "ui/sfx_cmd_drone";
constexpr const char* SFX_CMD_BUILDING = "ui/sfx_cmd_building";
constexpr const char* SFX_NEED_RESOURCE = "ui/sfx_need_resource";
constexpr const char* SFX_NEED_TIME = "ui/sfx_need_time";

using Mode = IGameMagic::InteractionModeType;

// Offer shows or hides a whole button, while SetOn switches the state of a toggle and leaves its
// visibility alone. Both accept null, so the layout may leave buttons out.
void Offer(platform::Component* button, bool shown) {
    if (button != nullptr) button->GetGameObject().SetActive(shown);
}
void Offer(platform::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
void SetOn(ToggleUIComponent* toggle, bool on) {
    if (toggle != nullptr) toggle->SetIsOn(on);
}

// A row lookup that finds nothing gives a row without a byte buffer, so the buffer is tested
// before any field is read.
bool HasMasterBuilding(const std::string& id) { return MasterData::GetBuilding(id).ByteBuffer() != nullptr; }
// An id without a master row gives false here. SetUpUpgrade treats such a building differently and
// therefore asks HasMasterBuilding first.
bool AllowsWallAttack(const std::string& id) {
    const MasterBuilding master = MasterData::GetBuilding(id);
    return master.ByteBuffer() != nullptr && master.WallAttack();
}

}  // namespace

// Set-up
// -------------------------------------------------------------------------------------------------------

void GameManagementPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    // The former subscriptions are released first, so a repeated set-up does not make one click
    // run its handler twice.
    upgradeClick.Release();
    upgradeInfo.Release();
    if (GameBuildComponent* button = upgradeButton.Get()) {
        const platform::Ref<GameManagementPanel> self(this);
        upgradeClick = button->SubscribeClick([self](GameBuildComponent* clicked) {
            if (GameManagementPanel* panel = self.Get()) panel->OnClickUpgrade(clicked);
        });
        upgradeInfo = button->SubscribeInfo([self](GameBuildComponent* clicked) {
            if (GameManagementPanel* panel = self.Get()) panel->OnClickInfo(clicked);
        });
    }
    // An asset that was already assigned is kept; the shared instance is only the fallback.
    if (targetModeResourceAsset == nullptr) targetModeResourceAsset = TargetModeResourceAsset::Instance();
    // With -1 remembered, the next Process treats any selected entity as new and chooses its
    // buttons afresh.
    selectedEntityId = -1;
}

// Setting a progress function is what makes the signal button appear on the player's core. The
// progress runs up to 1, where OnClickSignal accepts the click and calls the signal function.
void GameManagementPanel::SetLandmarkSignal(std::function<float()> progress, std::function<void()> signal) {
    landmarkProgressFunc = std::move(progress);
    onLandmarkSignal = std::move(signal);
}

bool GameManagementPanel::IsTransitioning() const {
    const GameControlPanel* ring = controlPanel.Get();
    return ring != nullptr && ring->IsTransitioning();
}

// Per frame
// ----------------------------------------------------------------------------------------------------

// The page's player: the one the panel kept at set-up may not have landed yet.
GamePlayer* GameManagementPanel::Me() const { return page != nullptr ? page->Player() : player; }

// The selection counts only while the page's command is BuildOrSignal and the entity is valid and
// alive. An entity that dies while selected therefore makes the ring hide on the next Process.
GameEntity* GameManagementPanel::Selected() const {
    if (page == nullptr || page->Command() != GamePage::CommandType::BuildOrSignal) return nullptr;
    GameEntity* entity = page->SelectedEntity.Get();
    return entity != nullptr && entity->IsValid && !entity->IsDead ? entity : nullptr;
}

void GameManagementPanel::Process(float deltaTime) {
    (void)deltaTime;
    GameControlPanel* ring = controlPanel.Get();
    GameEntity* entity = Selected();
    if (entity == nullptr) {
        // Forgetting the id lets the same entity get its buttons chosen again when it is selected
        // a second time.
        selectedEntityId = -1;
        if (ring != nullptr && ring->IsShown() && !ring->IsHiding()) ring->Hide();
        return;
    }
    // Buttons are chosen once per selected entity, not every frame. The id is compared rather than
    // the pointer, because an entity's slot may be reused for another entity.
    if (entity->EntityId != selectedEntityId) {
        selectedEntityId = entity->EntityId;
        // The ring is hidden at once, so the former entity's buttons are not seen changing; the
        // check further down then refreshes the ring and shows it with the new set.
        if (ring != nullptr) ring->HideImmediately();
        ChooseButtons(*entity);
    }
    if (entity->Team == GameEntity::TeamType::Player) RefreshUpgrade(*entity);
    // This has to come after ChooseButtons, and it runs every frame, so the destroy toggle stays
    // off for the whole tutorial stage.
    if (gameManager != nullptr && gameManager->IsTutorialStage) SetOn(destroyToggle.Get(), false);
    // Refresh comes before Show, so the ring takes account of the buttons just chosen. A ring
    // still hiding from the last selection is brought back as well.
    if (ring != nullptr && (!ring->IsShown() || ring->IsHiding())) {
        ring->Refresh();
        ring->Show();
    }
    // The page needs no test here, since Selected gives an entity only when there is a page.
    MoveToGridPoint(page->SelectedPoint);
}

// Brings every button to hidden, so that ChooseButtons only has to offer what the entity allows. A
// new ring button must be added to this list, or it would stay visible from one entity to the
// next.
void GameManagementPanel::HideAllButtons() {
    for (ToggleUIComponent* toggle :
         {targetModeToggle.Get(), repairToggle.Get(), attackWallToggle.Get(), destroyToggle.Get(),
          aimToggle.Get(), cancelAimToggle.Get(), signalToggle.Get(), magicRepairToggle.Get(),
          chargeToggle.Get(), searchToggle.Get(), infoToggle.Get(), cancelInteractionToggle.Get()}) {
        Offer(toggle, false);
    }
    Offer(upgradeButton.Get(), false);
    Offer(magicRepairPrice.Get(), false);
    Offer(textMagicRepairPrice.Get(), false);
    SetOn(signalGaugeToggle.Get(), false);
}

// The order of the cases matters. The player's core is tested first, then neutral buildings on the
// player's team, then the player's ordinary buildings; these return before the choice by entity
// type. What remains are units, magics and buildings of other teams.
void GameManagementPanel::ChooseButtons(GameEntity& entity) {
    HideAllButtons();
    isUpgradable = false;
    isFusionExist = false;
    const bool seen = gameManager != nullptr && gameManager->CheckFogOfWarView(entity);
    auto* building = dynamic_cast<GameBuilding*>(&entity);
    const GamePlayer* me = Me();
    if (building != nullptr && entity.Team == GameEntity::TeamType::Player) {
        if (me != nullptr && building == me->CoreEntity()) {
            Offer(repairToggle.Get(), true);
            // The signal button appears only when a progress function was set. The gauge shows
            // what is still missing, so a progress of 0.25 fills it to 0.75. It is read here, when
            // the buttons are chosen, not every frame.
            if (landmarkProgressFunc) {
                Offer(signalToggle.Get(), true);
                SetOn(signalGaugeToggle.Get(), true);
                if (platform::Image* gauge = signalGauge.Get())
                    gauge->SetFillAmount(1.0f - landmarkProgressFunc());
            }
        } else if (building->NeutralBuildingType() != MasterNeutralBuildingType::None) {
            // Aiming needs sight of the building, but cancelling does not, so an aim can still be
            // withdrawn after the target is lost from view.
            Offer(aimToggle.Get(), seen);
            Offer(cancelAimToggle.Get(), true);
        } else {
            Offer(upgradeButton.Get(), true);
            Offer(targetModeToggle.Get(), true);
            Offer(repairToggle.Get(), true);
            Offer(attackWallToggle.Get(), true);
            Offer(destroyToggle.Get(), true);
            SetUpUpgrade(*building);
        }
        return;
    }
    switch (entity.EntityType()) {
    case MasterEntityType::Unit:
        Offer(aimToggle.Get(), entity.CanBeTarget());
        Offer(cancelAimToggle.Get(), entity.CanBeTarget());
        return;
    case MasterEntityType::Magic:
        Offer(aimToggle.Get(), entity.CanBeTarget());
        Offer(cancelAimToggle.Get(), entity.CanBeTarget());
        if (auto* magic = dynamic_cast<GameMagic*>(&entity)) ChooseMagicButtons(*magic);
        return;
    default: break;
    }
    // A building of another team gets the same pair of buttons as a neutral one: aim only in
    // sight, cancel at any time.
    if (building != nullptr) {
        Offer(aimToggle.Get(), seen);
        Offer(cancelAimToggle.Get(), true);
    }
}

// Offers a button for each interaction the magic supports. Charge, search and repair need a drone
// and are offered only while none is at work; signal and info do not depend on one.
void GameManagementPanel::ChooseMagicButtons(GameMagic& magic) {
    Offer(destroyToggle.Get(), magic.canRemove);
    const bool interactable = magic.IsInteractable;
    const bool free = !magic.interactingDrone;
    const bool repair = magic.HasInteraction(Mode::Repair);
    // The price shows only as long as it is owed. After payment the repair button can still be
    // offered, without a price, until a drone takes the work.
    const bool unpaid = repair && free && !magic.IsRepairResourcePaid;
    Offer(signalToggle.Get(), interactable && magic.HasInteraction(Mode::Signal));
    Offer(magicRepairToggle.Get(), interactable && repair && free);
    Offer(magicRepairPrice.Get(), unpaid);
    if (platform::Text* text = textMagicRepairPrice.Get()) {
        Offer(text, interactable && unpaid);
        if (unpaid) text->SetText(platform::Format("{0}", {magic.repairMagicInfo.repairResource.IntValue()}));
    }
    Offer(chargeToggle.Get(), interactable && magic.HasInteraction(Mode::Charge) && free);
    Offer(searchToggle.Get(), interactable && magic.HasInteraction(Mode::Search) && free);
    Offer(infoToggle.Get(), interactable && magic.HasInteraction(Mode::Info));
    // The counterpart of the drone buttons: it appears only while a drone is at work, and only on
    // a magic with a charge or repair interaction. A magic that can just be searched gets no
    // cancel button.
    Offer(cancelInteractionToggle.Get(),
          interactable && (magic.HasInteraction(Mode::Charge) || repair) && !free);
}

// Decides whether the upgrade button offers the next level or falls back to the building itself,
// which may have a fusion. The results in isUpgradable, isFusionExist and upgradePrice are what
// RefreshUpgrade works from each frame.
void GameManagementPanel::SetUpUpgrade(GameBuilding& building) {
    GameBuildComponent* button = upgradeButton.Get();
    const GamePlayerBuildingInfo& current = building.BuildingInfo;
    // A building without a record has no level to go on from, so the lookup is skipped. At the
    // highest level the lookup finds no row, and the button shows the building itself.
    const std::optional<MasterBuildingStatus> next =
        current.IsEmpty() ? std::nullopt : MasterData::FindBuildingStatus(current.id, current.level + 1);
    if (next && next->ByteBuffer() != nullptr) {
        isUpgradable = true;
        GamePlayerBuildingInfo upgraded = current;
        upgraded.level = current.level + 1;
        upgraded.master = *next;
        // Only the difference between the levels is charged: prices of 100 now and 250 at the next
        // level give 150.
        upgradePrice = upgraded.Price() - current.Price();
        if (button != nullptr) button->Set(page, upgraded, current, current.slotIndex);
    } else {
        isUpgradable = false;
        if (button != nullptr) button->Set(page, &building);
    }
    // The button is asked only after Set, because its answer depends on the building it was just
    // given.
    isFusionExist = button != nullptr && button->IsFusionExist();
    RefreshTargetMode();
    // The toggle is on for a building that can attack and whose master row allows wall attacks. A
    // building without a row also gets it on.
    SetOn(attackWallToggle.Get(), building.IsAttackableEntity() &&
                                      (!HasMasterBuilding(building.Id) || AllowsWallAttack(building.Id)));
}

// Runs every frame for a selected entity of the player's team, because its build progress, the
// player's resource and the price can change while the ring is open.
void GameManagementPanel::RefreshUpgrade(GameEntity& entity) {
    GameBuildComponent* button = upgradeButton.Get();
    const GamePlayer* me = Me();
    if (button == nullptr || me == nullptr || gameManager == nullptr) return;
    const float ratio = entity.BuildRatio;
    if (isUpgradable) {
        // The difference from SetUpUpgrade is only the starting value; the manager gives the price
        // and count for the next level, and both the test and the display use those.
        const int price = gameManager->GetBuildingPrice(entity.Id, entity.Level + 1, upgradePrice);
        const int count = gameManager->GetBuildingCount(entity.Id, entity.Level + 1);
        button->SetBuildInfo(ratio);
        // The button is ready only when the building is finished, the button is valid and the
        // resource covers the price. An exact match is enough.
        button->Refresh(ratio >= 1.0f && button->IsValid() && me->Resource >= static_cast<float>(price),
                        price, count);
    } else if (isFusionExist) {
        // For a fusion, readiness means a finished building only. The price is displayed here but
        // checked in OnClickUpgrade, which answers a shortage with the price alert.
        button->SetBuildInfo(ratio);
        button->Refresh(ratio >= 1.0f, me->GetFusionPrice(), 0);
    } else {
        button->Refresh(true, -1, 0);
    }
}

// Works on the page's selection, not on a parameter, so SetUpUpgrade and OnClickTargetMode can
// both call it for the building on the ring. An entity that cannot attack or has no mode setting
// gets the toggle switched off.
void GameManagementPanel::RefreshTargetMode() {
    ToggleUIComponent* toggle = targetModeToggle.Get();
    const GameEntity* entity = page != nullptr ? page->SelectedEntity.Get() : nullptr;
    if (entity == nullptr || !entity->IsAttackableEntity() || !entity->CanTargetModeSetting) {
        SetOn(toggle, false);
        return;
    }
    const TargetModeResource& entry = targetModeResourceAsset != nullptr
                                          ? targetModeResourceAsset->Get(entity->TargetMode)
                                          : TargetModeResourceAsset::Empty();
    if (platform::Image* image = targetModeImage.Get()) {
        // An entry without a sprite name clears the picture instead of asking the resource manager
        // for an empty name.
        image->SetSprite(entry.sprite.empty()
                             ? nullptr
                             : GlobalResourceManager::Instance()->Load<platform::SpritePtr>(entry.sprite));
    }
    SetOn(toggle, true);
    if (LocalizationText* text = targetModeText.Get()) text->SetKey(entry.text);
}

// Handlers
// -----------------------------------------------------------------------------------------------------

void GameManagementPanel::CancelSelection() {
    if (page != nullptr) page->CancelEntitySelection();
}

// Handles both uses of the button. A fusion is checked here step by step, while an upgrade is left
// to the player's UpgradeBuilding and only its result is sorted into success, too little resource
// or not yet built.
void GameManagementPanel::OnClickUpgrade(GameBuildComponent* button) {
    GamePlayer* me = page != nullptr ? page->Player() : nullptr;
    if (button == nullptr || me == nullptr) return;
    auto* building = dynamic_cast<GameBuilding*>(page->SelectedEntity.Get());
    // Taken before the upgrade is tried, since a successful upgrade may change the building's
    // state. It later tells the two kinds of refusal apart.
    const bool completed = building == nullptr || building->IsBuildCompleted();
    if (button->IsFusionExist()) {
        // A fusion that exists but cannot be made now is ignored without alert or sound.
        if (!button->IsFusionAble()) return;
        // Readiness is tested before the price, so an unfinished building gives the time alert
        // even when the resource is short as well.
        if (!button->IsActivated() || building == nullptr || !building->IsBuildCompleted()) {
            button->PlayBuildAlert();
            ShellServices::Play(SFX_NEED_TIME);
        } else if (me->Resource >= static_cast<float>(me->GetFusionPrice())) {
            page->OnClickFusionBuilding();
            ShellServices::Play(SFX_CMD_DRONE);
        } else {
            button->PlayPriceAlert();
            ShellServices::Play(SFX_NEED_RESOURCE);
        }
        return;
    }
    // A null result means refusal. If the building was already complete, the refusal is reported
    // as a lack of resource, otherwise as a lack of time.
    if (me->UpgradeBuilding(building) != nullptr) {
        CancelSelection();
        ShellServices::Play(SFX_CMD_DRONE);
    } else if (completed) {
        button->PlayPriceAlert();
        ShellServices::Play(SFX_NEED_RESOURCE);
    } else {
        button->PlayBuildAlert();
        ShellServices::Play(SFX_NEED_TIME);
    }
}

// The selection is kept, so repeated clicks step through the modes. RefreshTargetMode has to
// follow the change, because Process does not refresh the mode's picture and text.
void GameManagementPanel::OnClickTargetMode(bool reverse) {
    GameEntity* entity = page != nullptr ? page->SelectedEntity.Get() : nullptr;
    if (dynamic_cast<GameBuilding*>(entity) == nullptr || entity->Team != GameEntity::TeamType::Player)
        return;
    entity->ChangeTargetMode(reverse);
    RefreshTargetMode();
    ShellServices::Play(SFX_CMD_BUILDING);
}

// The selection is cancelled even when it holds no building to repair; the sound plays only when
// an order was given.
void GameManagementPanel::OnClickRepair() {
    GamePlayer* me = Me();
    auto* building = page != nullptr ? dynamic_cast<GameBuilding*>(page->SelectedEntity.Get()) : nullptr;
    if (building != nullptr && me != nullptr) {
        me->RepairBuilding(building);
        ShellServices::Play(SFX_CMD_DRONE);
    }
    CancelSelection();
}

void GameManagementPanel::OnClickAttackWall() {
    if (page == nullptr) return;
    page->OnClickAttackWall();
    ShellServices::Play(SFX_CMD_BUILDING);
}

void GameManagementPanel::OnClickAim() {
    GameEntity* target = page != nullptr ? page->SelectedEntity.Get() : nullptr;
    if (target == nullptr) return;
    Aim(*target);
    CancelSelection();
    ShellServices::Play(SFX_CMD_BUILDING);
}

// Makes the target the main target of each player building that is allowed to attack it and has it
// in range. Buildings left out by a test keep the target they had.
void GameManagementPanel::Aim(GameEntity& target) {
    if (gameManager == nullptr) return;
    const bool neutralTarget = target.NeutralBuildingType() != MasterNeutralBuildingType::None;
    const bool seen = gameManager->CheckFogOfWarView(target);
    gameManager->ForEachEntity([&](GameEntity& entity) {
        auto* building = dynamic_cast<GameBuilding*>(&entity);
        if (building == nullptr || building->Team != GameEntity::TeamType::Player) return;
        // Buildings do not aim at their own team, except when the target is a neutral building,
        // which can stand on the player's team.
        if (building->Team == target.Team && !neutralTarget) return;
        if (!seen || !GameManager::CheckRange(*building, target)) return;
        if (!AllowsWallAttack(building->Id)) return;
        building->SetMainTarget(GameEntity::BehaviourTargetInfo::Of(&target));
    });
}

void GameManagementPanel::OnClickCancelAim() {
    GameEntity* target = page != nullptr ? page->SelectedEntity.Get() : nullptr;
    if (target == nullptr) return;
    CancelAim(*target);
    CancelSelection();
    ShellServices::Play(SFX_CMD_BUILDING);
}

// Only entities of the player's team that have this target now are touched. Both the main target
// and the current behaviour target are reset, so that neither keeps the entity on it.
void GameManagementPanel::CancelAim(GameEntity& target) {
    if (gameManager == nullptr) return;
    gameManager->ForEachEntity([&](GameEntity& entity) {
        if (entity.Team != GameEntity::TeamType::Player || !entity.IsBehaviourTarget(&target)) return;
        entity.SetMainTarget(GameEntity::BehaviourTargetInfo::None());
        entity.SetBehaviourTarget(GameEntity::BehaviourTargetInfo::Cancel());
    });
}

// Serves two kinds of signal: the landmark signal on the player's core and the signal of a
// selected magic. A core whose progress is still below 1 falls through to the second part, which
// returns for anything that is not a magic with a signal interaction.
void GameManagementPanel::OnClickSignal() {
    if (page == nullptr) return;
    GameEntity* entity = page->SelectedEntity.Get();
    const GamePlayer* me = page->Player();
    if (landmarkProgressFunc && landmarkProgressFunc() >= 1.0f && entity != nullptr && me != nullptr &&
        entity == me->CoreEntity()) {
        // The action may end the battle's stage; keep it alive while it runs.
        const std::function<void()> signal = onLandmarkSignal;
        if (signal) signal();
        CancelSelection();
        ShellServices::Play(SFX_CMD_DRONE);
        return;
    }
    auto* magic = dynamic_cast<GameMagic*>(entity);
    if (magic == nullptr || !magic->HasInteraction(Mode::Signal)) return;
    // OnSignal may remove the magic, so the reference is asked again before each later use. The
    // manager is told last, after the selection is cancelled.
    const platform::Ref<GameMagic> held(magic);
    magic->OnSignal();
    if (GameMagic* signalled = held.Get()) signalled->OnAfterSignal();
    CancelSelection();
    ShellServices::Play(SFX_CMD_DRONE);
    if (GameMagic* signalled = held.Get(); signalled != nullptr && gameManager != nullptr) {
        gameManager->OnSignalMagic(*signalled);
    }
}

// With a price of 50, a resource of 30 ends the click with nothing changed, while 80 leaves 30 and
// marks the repair paid. If no drone takes the order, the selection stays and the next click tries
// again without paying.
void GameManagementPanel::OnClickMagicRepair() {
    GamePlayer* me = Me();
    auto* magic = page != nullptr ? dynamic_cast<GameMagic*>(page->SelectedEntity.Get()) : nullptr;
    if (me == nullptr || magic == nullptr || !magic->HasInteraction(Mode::Repair)) return;
    if (!magic->IsRepairResourcePaid) {
        // Paid once: a repair no drone took yet stays paid for the next order.
        const int price = magic->repairMagicInfo.repairResource.IntValue();
        if (me->Resource < static_cast<float>(price)) return;
        me->ModifyResource(static_cast<float>(-price));
        magic->IsRepairResourcePaid = true;
    }
    if (me->Interaction(magic, static_cast<int>(Mode::Repair))) {
        CancelSelection();
        ShellServices::Play(SFX_CMD_DRONE);
    }
}

// The selection is cancelled and the sound played only when the player accepts the order, so a
// refused click leaves the ring open for another try.
void GameManagementPanel::OnClickCharge() {
    GamePlayer* me = Me();
    auto* magic = page != nullptr ? dynamic_cast<GameMagic*>(page->SelectedEntity.Get()) : nullptr;
    if (me != nullptr && me->Interaction(magic, static_cast<int>(Mode::Charge))) {
        CancelSelection();
        ShellServices::Play(SFX_CMD_DRONE);
    }
}

// Follows the same rule as the charge order: a refusal keeps the selection.
void GameManagementPanel::OnClickSearch() {
    GamePlayer* me = Me();
    auto* magic = page != nullptr ? dynamic_cast<GameMagic*>(page->SelectedEntity.Get()) : nullptr;
    if (me != nullptr && me->Interaction(magic, static_cast<int>(Mode::Search))) {
        CancelSelection();
        ShellServices::Play(SFX_CMD_DRONE);
    }
}

// The ring's info button works only for a selected monster cave. Null entries in its list are left
// out, so the popup may show fewer elements than the list holds.
void GameManagementPanel::OnClickInfo() {
    auto* cave = page != nullptr ? dynamic_cast<MonsterCaveMagic*>(page->SelectedEntity.Get()) : nullptr;
    if (cave == nullptr || gameManager == nullptr || !cave->HasInteraction(Mode::Info)) return;
    std::vector<IGameInfoPopups::MonsterElement> monsters;
    monsters.reserve(cave->DataList.size());
    for (const auto& data : cave->DataList) {
        if (data != nullptr) monsters.push_back({data->id, data->count, data->isShield});
    }
    const std::string message = Localization::Get("game_remain_monster");
    // The lambda refers to locals of this method, which relies on OpenPaused calling it before it
    // returns. The close callback is moved on to the popup.
    GameInfoPopups::OpenPaused(*gameManager, [&](std::function<void()> onClosed) {
        GameInfoPopups::Get().OpenMonsterCave(message, monsters, std::move(onClosed));
    });
}

// The interaction is ended through the drone: its mode is set to None and the magic itself is not
// changed here. If the interacting object is not a drone, or there is none, the click does nothing
// and the selection stays.
void GameManagementPanel::OnClickCancelInteraction() {
    auto* magic = page != nullptr ? dynamic_cast<GameMagic*>(page->SelectedEntity.Get()) : nullptr;
    if (magic == nullptr || !(magic->HasInteraction(Mode::Charge) || magic->HasInteraction(Mode::Repair)))
        return;
    auto* drone = dynamic_cast<GameDrone*>(magic->interactingDrone.Get());
    if (drone == nullptr) return;
    drone->SetMode(GameDrone::ModeType::None, false, nullptr);
    CancelSelection();
    ShellServices::Play(SFX_CMD_DRONE);
}

void GameManagementPanel::OnClickCreateDrone() {
    if (page != nullptr) page->OnClickCreateDrone();
}

// Answers the build button with one of three popups, tested in this order: fusion recipe, item
// information, building information. A button with a fusion therefore opens the recipe even if it
// also carries an item id.
void GameManagementPanel::OnClickInfo(GameBuildComponent* button) {
    GamePlayer* me = Me();
    if (gameManager == nullptr || gameManager->IsPaused || gameManager->IsFinished || button == nullptr ||
        me == nullptr) {
        return;
    }
    // An invalid button is ignored up to level 2 only: at level 2 the click ends here, at level 3
    // it goes on to the popups.
    if (button->Level <= 2 && !button->IsValid()) return;
    // The popups only read the player's status.
    const IGameStatusProvider* status = &me->StatusProvider();
    if (button->IsFusionExist()) {
        const std::string id = !button->Info.id.empty() ? button->Info.id : button->EntityId;
        GameInfoPopups::OpenPaused(*gameManager, [&](std::function<void()> onClosed) {
            GameInfoPopups::Get().OpenFusionRecipe(status, id, std::move(onClosed));
        });
        return;
    }
    if (!button->ItemId.empty()) {
        UserDataRecords::ItemInfo item;
        // With a record the popup gets the guid of the player's own item; without one it gets the
        // bare id and the guid stays empty.
        if (const GamePlayer::ItemInfo* record = me->GetItemInfo(button->ItemId)) {
            item.gd = record->guid;
            item.id = record->id;
        } else {
            item.id = button->ItemId;
        }
        GameInfoPopups::OpenPaused(*gameManager, [&](std::function<void()> onClosed) {
            GameInfoPopups::Get().OpenItemInformation(status, item, std::move(onClosed));
        });
        return;
    }
    const std::string id = !button->Info.id.empty() ? button->Info.id : button->EntityId;
    const MasterBuilding master = MasterData::GetBuilding(id);
    // Fusion buildings have their records looked up by id alone, other buildings by id and level.
    const bool fusion = master.ByteBuffer() != nullptr && master.Type() == MasterBuildingType::Fusion;
    const GamePlayerBuildingInfo record =
        fusion ? me->GetFusionBuildingInfo(id) : me->GetBuildingInfo(id, button->Level);
    // The popup takes the saved form of a building, so it is filled from the battle record's
    // enhancement and modules.
    UserDataRecords::BuildingInfo saved;
    saved.id = id;
    saved.eh = record.enhance;
    saved.m1 = record.module1;
    saved.m2 = record.module2;
    // A fusion building already standing shows the modules of its first ingredient, taken from
    // that building's record at level 3, in place of those set above. A fusion only on offer has
    // no entity and keeps its own.
    if (const auto* building = dynamic_cast<const GameBuilding*>(button->Entity.Get());
        building != nullptr && building->BuildingType() == MasterBuildingType::Fusion) {
        const GamePlayerBuildingInfo first = me->GetBuildingInfo(building->Fusion1, 3);
        saved.m1 = first.module1;
        saved.m2 = first.module2;
    }
    const int level = record.level;
    GameInfoPopups::OpenPaused(*gameManager, [&](std::function<void()> onClosed) {
        GameInfoPopups::Get().OpenBuildingInformation(status, saved, level, std::move(onClosed));
    });
}

// Destroy
// ------------------------------------------------------------------------------------------------------

int GameManagementPanel::DestroyRefund(int price, bool isUnderConstruction, int collect, float returnRatio) {
    // Under construction, the setting's ratio applies: price 150 at 0.5 gives 75. A finished
    // building uses collect as a percentage: 150 at 30 gives 45. Halves go to the even number, so
    // 5 at 0.5 is 2.5 and gives 2.
    if (isUnderConstruction) return platform::RoundHalfToEven(static_cast<float>(price) * returnRatio);
    if (collect < 1) return 0;
    return platform::RoundHalfToEven(static_cast<float>(price) * static_cast<float>(collect) * 0.01f);
}

// Removable magics and blueprints go at once; any other building goes through the question in
// AskDestroy. The selection is cancelled only after something was really removed, so a refused
// removal keeps the ring open.
void GameManagementPanel::OnClickDestroy() {
    GameEntity* entity = page != nullptr ? page->SelectedEntity.Get() : nullptr;
    if (entity == nullptr) return;
    if (entity->EntityType() == MasterEntityType::Magic) {
        auto* magic = dynamic_cast<GameMagic*>(entity);
        if (magic == nullptr || !magic->canRemove) return;
        magic->Die(false);
        CancelSelection();
        return;
    }
    auto* building = dynamic_cast<GameBuilding*>(entity);
    if (building == nullptr) return;
    if (building->IsBluePrint) {
        GamePlayer* me = page->Player();
        if (me != nullptr && me->DestroyBuilding(building)) CancelSelection();
        return;
    }
    AskDestroy(*building);
}

void GameManagementPanel::AskDestroy(GameBuilding& building) {
    GlobalUIManager* stack = GlobalUIManager::Instance();
    if (stack == nullptr || gameManager == nullptr) return;
    // The refund is worked out for the question's text only. The removal itself is left to
    // DestroyBuilding, which is not given this number.
    const int refund = DestroyRefund(building.Price, building.IsBuilding, building.Collect(),
                                     MasterData::GamePlaySetting().BuildingReturnPrice());
    const std::string name = Localization::GetName(building.Id);
    // A refund below 1 picks the question that does not mention one.
    const std::string message =
        refund < 1 ? Localization::Format("building_destroy_question_p1", {name})
                   : Localization::Format("building_destroy_recycle_question_p2", {name, refund});
    // The answer acts on the building asked about, and only while it is still that building: its slot
    // may have been reused, or it may have died, while the question was open.
    const platform::Ref<GameManagementPanel> self(this);
    const platform::Ref<GameBuilding> asked(&building);
    const int askedId = building.EntityId;
    stack->OpenPopup(UIClass::Of<Common2Popup>(), [self, asked, askedId, message](UIPopup* popup) {
        GameManagementPanel* panel = self.Get();
        auto* question = dynamic_cast<Common2Popup*>(popup);
        if (panel == nullptr || question == nullptr || panel->gameManager == nullptr) return;
        // The battle pauses only once the popup exists and is the expected kind, so a popup that
        // fails to open cannot leave the battle paused.
        panel->gameManager->Pause();
        const platform::Ref<GameManager> battle(panel->gameManager);
        question->Set(Localization::Get("remove_building"), message, [self, asked, askedId] {
            GameManagementPanel* confirmed = self.Get();
            GameBuilding* target = asked.Get();
            if (confirmed == nullptr || confirmed->page == nullptr || target == nullptr) return;
            if (!target->IsValid || target->IsDead || target->EntityId != askedId) return;
            GamePlayer* me = confirmed->page->Player();
            if (me == nullptr || !me->DestroyBuilding(target)) return;
            // The player may have selected something else by the time of the answer, and that
            // selection is left alone.
            if (confirmed->page->SelectedEntity.Get() == target) confirmed->CancelSelection();
        });
        // The resume hangs on the popup's closing, not on the confirm answer, so declining also
        // lets the battle go on. It holds the manager directly because the panel may be gone by
        // then, and a finished battle is not resumed.
        question->SubscribeClosed([battle] {
            GameManager* manager = battle.Get();
            if (manager != nullptr && !manager->IsFinished) manager->Resume();
        });
    });
}

// Layout
// -------------------------------------------------------------------------------------------------------

// The upgrade button is the build rings' button template, made first on the ring.
GameBuildComponent* GameManagementPanel::MakeUpgradeButton(const nlohmann::ordered_json& params) {
    const std::string path = params.value("upgradeButtonTemplate", std::string());
    if (path.empty()) return nullptr;
    platform::GameObject* parentObject = LayoutObject(*this, params, "upgradeButtonParent");
    // Without a named parent the button goes directly under the panel.
    platform::Transform* parent = parentObject != nullptr ? &parentObject->GetTransform() : &GetTransform();
    const GlobalResourceManager::Template made =
        GlobalResourceManager::Instance()->Load<GlobalResourceManager::Template>(path);
    platform::GameObject* copy = made ? made.Instantiate(parent) : nullptr;
    GameBuildComponent* button = copy != nullptr ? copy->GetComponent<GameBuildComponent>() : nullptr;
    if (button == nullptr) {
        // A copy without the build component is removed again, so that no unusable object stays on
        // the ring.
        if (copy != nullptr) platform::Object::Destroy(copy);
        GlobalLogger::LogError(LogCategory::UI,
                               "GameManagementPanel: \"" + path + "\" makes no build button.");
        return nullptr;
    }
    copy->SetName("Upgrade");
    copy->GetTransform().SetAsFirstSibling();
    // The button starts hidden and appears when ChooseButtons offers it for one of the player's
    // ordinary buildings.
    copy->SetActive(false);
    return button;
}

// The ring is made and named before ReadFields runs, because the fields are found by layout paths
// that may lead into the ring. If no ring can be made, the error is logged and the remaining
// fields are still read.
void GameManagementPanel::ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* panel = object.AddComponent<GameManagementPanel>();
    if (panel == nullptr) return;
    // The ring is an interface template of its own, so the battle scene names no interface class.
    if (const std::string ring = params.value("ring", std::string()); !ring.empty()) {
        const GlobalResourceManager::Template made =
            GlobalResourceManager::Instance()->Load<GlobalResourceManager::Template>(ring);
        if (platform::GameObject* copy = made ? made.Instantiate(&panel->GetTransform()) : nullptr) {
            copy->SetName("Ring");
        } else {
            GlobalLogger::LogError(LogCategory::UI, "GameManagementPanel: \"" + ring + "\" makes no ring.");
        }
    }
    panel->ReadFields(params);
}

// Resolves the references first and binds the clicks afterwards, since bind needs the toggles
// already set. The upgrade button is not bound here; Initialize subscribes to its own events.
void GameManagementPanel::ReadFields(const nlohmann::ordered_json& params) {
    mainPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "mainPanel");
    controlPanel = LayoutRef<GameControlPanel>(*this, params, "controlPanel");
    upgradeButton = LayoutRef<GameBuildComponent>(*this, params, "upgradeButton");
    // The template is used only when the layout does not give an upgrade button directly.
    if (!upgradeButton) upgradeButton = MakeUpgradeButton(params);
    targetModeToggle = LayoutRef<ToggleUIComponent>(*this, params, "targetModeToggle");
    targetModeImage = LayoutRef<platform::Image>(*this, params, "targetModeImage");
    targetModeText = LayoutRef<LocalizationText>(*this, params, "targetModeText");
    repairToggle = LayoutRef<ToggleUIComponent>(*this, params, "repairToggle");
    attackWallToggle = LayoutRef<ToggleUIComponent>(*this, params, "attackWallToggle");
    destroyToggle = LayoutRef<ToggleUIComponent>(*this, params, "destroyToggle");
    aimToggle = LayoutRef<ToggleUIComponent>(*this, params, "aimToggle");
    cancelAimToggle = LayoutRef<ToggleUIComponent>(*this, params, "cancelAimToggle");
    signalToggle = LayoutRef<ToggleUIComponent>(*this, params, "signalToggle");
    signalGaugeToggle = LayoutRef<ToggleUIComponent>(*this, params, "signalGaugeToggle");
    signalGauge = LayoutRef<platform::Image>(*this, params, "signalGauge");
    magicRepairToggle = LayoutRef<ToggleUIComponent>(*this, params, "magicRepairToggle");
    magicRepairPrice = LayoutObject(*this, params, "magicRepairPrice");
    textMagicRepairPrice = LayoutRef<platform::Text>(*this, params, "textMagicRepairPrice");
    chargeToggle = LayoutRef<ToggleUIComponent>(*this, params, "chargeToggle");
    searchToggle = LayoutRef<ToggleUIComponent>(*this, params, "searchToggle");
    infoToggle = LayoutRef<ToggleUIComponent>(*this, params, "infoToggle");
    cancelInteractionToggle = LayoutRef<ToggleUIComponent>(*this, params, "cancelInteractionToggle");

    // Each ring button's control is on its object, or on a child named "Button" (a button whose off look
    // must not be pressable). Ring buttons do nothing while the battle is paused or finished.
    subscriptions.clear();
    const platform::Ref<GameManagementPanel> self(this);
    using Handler = void (*)(GameManagementPanel&);
    // Toggles that are missing or have no button are passed over, so their handlers are never
    // reached. The pause and finish tests sit in this one place, which is why the ring handlers do
    // not repeat them; a handler called from elsewhere runs without them.
    const auto bind = [&](ToggleUIComponent* toggle, Handler handler) {
        if (toggle == nullptr) return;
        platform::Button* control = toggle->GetGameObject().GetComponent<platform::Button>();
        if (control == nullptr) {
            if (platform::Transform* child = toggle->GetTransform().Find("Button")) {
                control = child->GetGameObject().GetComponent<platform::Button>();
            }
        }
        if (control == nullptr) return;
        subscriptions.push_back(control->OnClick().Subscribe([self, handler] {
            GameManagementPanel* panel = self.Get();
            if (panel == nullptr || panel->gameManager == nullptr || panel->gameManager->IsPaused ||
                panel->gameManager->IsFinished) {
                return;
            }
            handler(*panel);
        }));
    };
    // The ring's click passes false, the not-reversed direction of the mode change.
    bind(targetModeToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickTargetMode(false); });
    bind(repairToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickRepair(); });
    bind(attackWallToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickAttackWall(); });
    bind(destroyToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickDestroy(); });
    bind(aimToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickAim(); });
    bind(cancelAimToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickCancelAim(); });
    bind(signalToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickSignal(); });
    bind(magicRepairToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickMagicRepair(); });
    bind(chargeToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickCharge(); });
    bind(searchToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickSearch(); });
    // Calls the version without a parameter, for monster caves. The version that takes a build
    // button is reached through the upgrade button's info event.
    bind(infoToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickInfo(); });
    bind(cancelInteractionToggle.Get(), [](GameManagementPanel& panel) { panel.OnClickCancelInteraction(); });
}
