/*
 * Switches the page between command modes and handles the buttons that start them. A change runs
 * through SetCommand, which clears highlights and marks, undoes the old mode in LeaveCommand and
 * sets up the new one in EnterCommand. Handlers that mark entities therefore switch first and fill
 * the marks and highlightedEntities afterwards. The current choices of entity, card, skill, item
 * and product are shared members, and the selection handlers cancel competing ones before they
 * switch.
 */
#include "battle/interface/GamePage.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameStage.h"
#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"

// The setter -----------------------------------------------------------------------------------------------

void GamePage::SetCommand(CommandType value) {
    // Leaving or entering a mode calls into panels, and a call that comes back here during the
    // change is dropped, not queued. The outer change thus finishes with its own value. Setting
    // the current mode again does nothing either, so its marks are not refreshed by that.
    if (value == command || commandSignalLock) return;
    commandSignalLock = true;
    const CommandType old = command;
    // The new value is stored before the old mode is left, so code called from LeaveCommand
    // already reads the new command. That is why the old one is passed as an argument.
    command = value;
    // Layers are restored and the list emptied before the new mode starts, since the handlers
    // append their entities right after SetCommand returns.
    ClearHighlight();
    lastTouchPoint = OrvAsset::Point::max;
    ClearEffectorMarks();
    LeaveCommand(old);
    EnterCommand(value);
    commandSignalLock = false;
}

void GamePage::ClearEffectorMarks() {
    GameEffector* effector = Effector();
    if (effector == nullptr) return;
    effector->ClearGridValidMark();
    effector->ClearGridInvalidMark();
    effector->ClearTargetMark();
    effector->ClearSelectionMark();
    effector->ClearFocusEmptyMark();
    effector->ClearFocusValidMark();
    effector->ClearFocusInvalidMark();
}

void GamePage::LeaveCommand(CommandType old) {
    switch (old) {
    case CommandType::SelectWall:
    case CommandType::FusionBuilding:
        CancelEntitySelection();
        break;
    case CommandType::UseSkill:
        if (GameSkillPanel* skills = skillPanel.Get()) skills->OnClickSkill(nullptr);
        if (gameManager != nullptr) gameManager->ClearSlow();
        if (GameEffector* effector = Effector()) effector->HideSkillIndicator();
        if (hudSkill) hudSkill->Hide();
        break;
    case CommandType::SetLandmark:
        if (GameItemPanel* items = itemPanel.Get()) items->SetLandmarkButton(false);
        if (GameCamera* camera = Camera()) camera->SetGrayscale(false);
        break;
    case CommandType::UseCard:
        CancelCardSelection();
        // A handler that wants a card to stay chosen must store it after SetCommand, because
        // leaving UseCard empties SelectedBuildingCard.
        break;
    case CommandType::UseSpecialProduct:
        // The product markers belong to the choice: leaving it releases them all, or each new choice
        // would stack one more marker on the same entity.
        ClearSpecialProductIndicators();
        break;
    case CommandType::Sketch:
        LeaveSketch();
        break;
    default:
        break;
    }
}

void GamePage::LeaveSketch() {
    // The sketch panel's preview belongs to the sketch issue; the tool panel and frame go, the battle resumes.
    if (GameSketchToolPanel* tools = sketchToolPanel.Get()) tools->Hide();
    if (hudSketch) hudSketch->Hide();
    if (gameManager != nullptr) gameManager->Resume();
}

void GamePage::EnterCommand(CommandType mode) {
    bool marker = false;
    bool overlay = false;
    switch (mode) {
    case CommandType::SelectWall:
    case CommandType::FusionBuilding:
        if (GameUIManager* ui = UI()) ui->HideIndicator();
        marker = overlay = true;
        break;
    case CommandType::UseSkill:
        if (hudSkill) hudSkill->Show();
        marker = true;
        break;
    case CommandType::UseSpecialProduct:
        marker = true;
        break;
    case CommandType::SetLandmark:
        if (GameItemPanel* items = itemPanel.Get()) items->SetLandmarkButton(true);
        if (GameCamera* camera = Camera()) camera->SetGrayscale(true);
        break;
    case CommandType::Sketch:
        if (GameSketchToolPanel* tools = sketchToolPanel.Get()) tools->Show();
        if (hudSketch) hudSketch->Show();
        // Pairs with the Resume in LeaveSketch, so the battle runs on whichever command replaces
        // Sketch.
        if (gameManager != nullptr) gameManager->Pause();
        break;
    default:
        break;
    }
    // Both flags are applied for every mode, so a mode that does not set them switches them off
    // and LeaveCommand need not. Going from SelectWall to UseSkill, for example, keeps the cancel
    // indicator on and turns the overlay off.
    if (platform::GameObject* cancel = cancelIndicator.Get()) cancel->SetActive(marker);
    if (GameUIManager* ui = UI()) ui->SetOverlay(overlay);
}

void GamePage::RestoreCommand() {
    // Other stored modes fall back to BuildOrSignal. UseCard and SelectWall, for instance, lost
    // their card or entity in LeaveCommand when the sketch was opened, so there would be nothing
    // left to act on.
    if (storedCommand == CommandType::Land || storedCommand == CommandType::SetLandmark) {
        SetCommand(storedCommand);
    } else {
        SetCommand(CommandType::BuildOrSignal);
    }
}

// Cancels ----------------------------------------------------------------------------------------------------

void GamePage::CancelEntitySelection() {
    // The Cancel methods in this group drop the choice and its marks but do not change the
    // command, so LeaveCommand and the handlers can call them without starting another switch.
    SelectedEntity = nullptr;
    IsSelected = false;
    SelectedPoint = OrvAsset::Point::max;
    if (GameUIManager* ui = UI()) ui->HideIndicator();
    if (GameEffector* effector = Effector()) effector->ClearSelectionMark();
}

void GamePage::CancelCardSelection() {
    if (GameCardComponent* card = SelectedBuildingCard.Get()) card->SetSelected(false);
    SelectedBuildingCard = nullptr;
    // Must follow the reset above: with no card chosen the refresh takes the branch that clears
    // the target points.
    RefreshCardTargetPoints();
}

void GamePage::CancelSkillSelection() {
    if (GameSkillComponent* skill = SelectedSkill.Get()) skill->IsSelected(false);
    SelectedSkill = nullptr;
}

void GamePage::CancelItemSelection() {
    if (GameItemComponent* item = SelectedItem.Get()) item->IsSelected(false);
    SelectedItem = nullptr;
}

void GamePage::CancelSpecialProductSelection() {
    if (GameSpecialProductComponent* product = SelectedSpecialProduct.Get()) product->IsSelected(false);
    SelectedSpecialProduct = nullptr;
}

// Button handlers ---------------------------------------------------------------------------------------------

void GamePage::OnSelectSkill(GameSkillComponent* button) {
    // A second click on the chosen skill becomes null and so acts as a deselect that returns to
    // BuildOrSignal. The comparison has to come before CancelSkillSelection, which empties
    // SelectedSkill.
    if (button != nullptr && button == SelectedSkill.Get()) button = nullptr;
    CancelSkillSelection();
    CancelSpecialProductSelection();
    if (button == nullptr || !button->IsValid()) {
        SetCommand(CommandType::BuildOrSignal);
        return;
    }
    button->IsSelected(true);
    SelectedSkill = button;
    CancelEntitySelection();
    // Going from one skill straight to another, the command is already UseSkill and this call
    // returns at once; only the selection has changed.
    SetCommand(CommandType::UseSkill);
}

void GamePage::OnSelectSpecialProduct(GameSpecialProductComponent* button) {
    // Same toggle as for skills: the chosen product clicked again counts as no product, and the
    // test must precede the cancel below.
    if (button != nullptr && button == SelectedSpecialProduct.Get()) button = nullptr;
    CancelSkillSelection();
    CancelSpecialProductSelection();
    if (button == nullptr || !button->IsValid()) {
        SetCommand(CommandType::BuildOrSignal);
        return;
    }
    button->IsSelected(true);
    SelectedSpecialProduct = button;
    CancelEntitySelection();
    SetCommand(CommandType::UseSpecialProduct);
    if (gameManager == nullptr) return;
    GameUIManager* ui = UI();
    GameEffector* effector = Effector();
    const GameEntity::TeamType team = GameEntity::TeamType::Player;
    // Runs after the switch, which would have wiped the target marks. One pass does two jobs: the
    // player's entities that already carry a product get an indicator, and buildings whose grid
    // point can take one get a target mark. An entity can get both.
    gameManager->ForEachEntity([&](GameEntity& entity) {
        if (entity.Team != team) return;
        if (entity.IsSpecialProductAdded() && ui != nullptr) {
            if (GameSpecialProductIndicator* marker = ui->CreateSpecialProductIndicator(entity)) {
                // The game object is kept so that ClearSpecialProductIndicators can find the
                // indicator again when the mode is left.
                specialProductIndicators.emplace_back(&marker->GetGameObject());
            }
        }
        if (auto* building = dynamic_cast<GameBuilding*>(&entity);
            building != nullptr && Player() != nullptr && effector != nullptr &&
            Player()->CanUseSpecialProduct(building->gridPoint)) {
            effector->SetTargetMark(entity);
        }
    });
}

void GamePage::OnSelectCard(GameCardComponent* button) {
    // A card that is already selected is switched off and then treated as no card, so the code
    // below goes back to BuildOrSignal.
    if (button != nullptr && button->isSelected) {
        button->SetSelected(false);
        button = nullptr;
    }
    const GameCardPanel* cards = cardPanel.Get();
    if (cards != nullptr && cards->IsBuildingCardValid() && button != nullptr) {
        CancelEntitySelection();
        CancelSkillSelection();
        CancelSpecialProductSelection();
        SetCommand(CommandType::UseCard);
    } else {
        SetCommand(CommandType::BuildOrSignal);
    }
    // Stored after SetCommand, because leaving UseCard would clear it, and before
    // RefreshCardTargetPoints, which reads it to decide whether to show cells.
    SelectedBuildingCard = button;
    if (button != nullptr) button->SetSelected(true);
    RefreshCardTargetPoints();
    if (GameEffector* effector = Effector()) {
        effector->SetItemValidPoints(nullptr);
        effector->SetItemInvalidPoints(nullptr);
    }
}

void GamePage::OnSelectItem(GameItemComponent* button) {
    CancelItemSelection();
    const bool landmarkStage = gameManager != nullptr && MasterData::IsLandmarkStage(gameManager->StageType);
    if (button == nullptr || !button->IsValid()) {
        // Without a usable item a landmark stage falls back to choosing landmarks, while other
        // stages stay in UseItem.
        SetCommand(landmarkStage ? CommandType::SetLandmark : CommandType::UseItem);
    } else {
        button->IsSelected(true);
        SelectedItem = button;
        if (GameItemPanel* items = itemPanel.Get()) {
            // The landing button needs a landmark stage and more than two landmarks: with 2 it is
            // off, with 3 it is on.
            items->SetLandingButton(landmarkStage && landmarks.size() > 2);
        }
        CancelLand();
        SetCommand(CommandType::UseItem);
    }
    // Comes after SelectedItem is settled, since it shows the item's cells when one is chosen and
    // the landing points when none is.
    RefreshItemTargetPoints();
    if (GameEffector* effector = Effector()) {
        effector->SetItemValidPoints(nullptr);
        effector->SetItemInvalidPoints(nullptr);
    }
}

void GamePage::OnClickAttackWall() {
    GameEntity* selected = SelectedEntity.Get();
    if (selected == nullptr || selected->Team != GameEntity::TeamType::Player || gameManager == nullptr) return;
    // The switch empties highlightedEntities and the marks, so the selected entity and its targets
    // are added after it.
    SetCommand(CommandType::SelectWall);
    GameEffector* effector = Effector();
    highlightedEntities.emplace_back(selected);
    if (effector != nullptr) effector->SetSelectionMark(*selected);
    gameManager->ForEachEntity([&](GameEntity& entity) {
        const auto* building = dynamic_cast<const GameBuilding*>(&entity);
        const bool neutral = building != nullptr && building->BuildingType() == MasterBuildingType::Neutral;
        const auto* magic = dynamic_cast<const GameMagic*>(&entity);
        const bool magicTarget = magic != nullptr && magic->CanBeTarget();
        // The candidates are neutral buildings and magics that can be targeted; the next test
        // keeps those in range of the selected entity and visible through the fog of war.
        if (!neutral && !magicTarget) return;
        if (!GameManager::CheckRange(*selected, entity) || !gameManager->CheckFogOfWarView(entity)) return;
        highlightedEntities.emplace_back(&entity);
        if (effector != nullptr) effector->SetTargetMark(entity);
    });
    // Moves the finished list to the overlay layer in one go; ClearHighlight puts the layers back
    // at the next change of command.
    SetHighlight();
}

void GamePage::OnClickFusionBuilding() {
    auto* selected = dynamic_cast<GameBuilding*>(SelectedEntity.Get());
    if (selected == nullptr || selected->Team != GameEntity::TeamType::Player || gameManager == nullptr ||
        Player() == nullptr) {
        return;
    }
    // The list belongs to the level 3 record of the selected building's id. Partners must match it
    // in id and themselves be level 3, fully built and targetable.
    const std::vector<std::string> fusionList = Player()->GetBuildingInfo(selected->idTag, 3).fusionList;
    SetCommand(CommandType::FusionBuilding);
    GameEffector* effector = Effector();
    gameManager->ForEachEntity([&](GameEntity& entity) {
        auto* building = dynamic_cast<GameBuilding*>(&entity);
        if (building == nullptr || building->Team != GameEntity::TeamType::Player || !building->CanBeTarget()) return;
        if (building->Level != 3 || !building->IsBuildCompleted()) return;
        if (std::find(fusionList.begin(), fusionList.end(), building->idTag) == fusionList.end()) return;
        highlightedEntities.emplace_back(building);
        if (effector != nullptr) effector->SetTargetMark(*building);
    });
    highlightedEntities.emplace_back(selected);
    if (effector != nullptr) effector->SetSelectionMark(*selected);
    SetHighlight();
}

void GamePage::OnClickSketch() {
    if (gameManager != nullptr && (gameManager->IsHelpBubbleExist() || gameManager->AutoGuide_GameSketch)) {
        // The count goes down only while the guide flag is set, so the flag is tested here before
        // the next line clears it.
        if (gameManager->AutoGuide_GameSketch) --gameManager->AutoGuideCount;
        gameManager->AutoGuide_GameSketch = false;
        gameManager->RemoveHelpBubble("guide_game_sketch");
        if (UserData* data = UserData::Data()) data->WriteElementCheck("guide_game_sketch");
    }
    if (command == CommandType::Sketch) {
        RestoreCommand();
    } else {
        // Saved before SetCommand overwrites command; a second click on the sketch button reads it
        // in RestoreCommand.
        storedCommand = command;
        SetCommand(CommandType::Sketch);
    }
}

void GamePage::OnClickCreateDrone() {
    // Leaving the sketch resumes the battle, so the IsPaused test below does not fail merely
    // because the sketch was open.
    if (command == CommandType::Sketch) RestoreCommand();
    if (gameManager == nullptr || gameManager->IsPaused || Player() == nullptr) return;
    if (Player()->CreateDrone()) {
        ShellServices::Play("ui/sfx_create_drone");
    } else if (float(Player()->Drones.size()) < Player()->DroneCountMax) {
        // Creation failed although there was room, which is reported as a lack of resources. With
        // a maximum of 5, a failure at 4 drones gives the alert, while at 5 nothing is shown or
        // played.
        if (GameDronePanel* drones = dronePanel.Get()) drones->PlayPriceAlert();
        ShellServices::Play("ui/sfx_need_resource");
    }
}

// Highlights and markers ------------------------------------------------------------------------------------

void GamePage::SetHighlight() {
    for (const auto& entity : highlightedEntities) {
        // An entry that no longer resolves to an entity is skipped, here and when the layers are
        // restored.
        if (GameEntity* found = entity.Get()) found->SetLayer(overlayLayerId, overlayLayerOrder);
    }
}

void GamePage::ClearHighlight() {
    for (const auto& entity : highlightedEntities) {
        if (GameEntity* found = entity.Get()) found->RestoreLayer();
    }
    highlightedEntities.clear();
}

void GamePage::ClearGuideHighlight() {
    isBuildingHighlighted = false;
    isRegionHighlighted = false;
}

void GamePage::RefreshCardTargetPoints() {
    GameEffector* effector = Effector();
    if (effector == nullptr) return;
    const GameCardPanel* cards = cardPanel.Get();
    const GameStage* stage = Stage();
    if (cards == nullptr || !cards->IsBuildingCardValid() || !SelectedBuildingCard || stage == nullptr) {
        effector->SetItemTargetPoints(nullptr);
        return;
    }
    std::vector<platform::Vector3> points;
    for (const OrvAsset::Point& point : stage->BuildablePointSet) {
        // BuildablePointSet gives the candidates, and CanBuildAt sorts out those that cannot be
        // built on at this moment.
        if (gameManager->CanBuildAt(point)) points.push_back({float(point.x), float(point.y), 0.0f});
    }
    effector->SetItemTargetPoints(&points);
}

void GamePage::ClearSpecialProductIndicators() {
    for (const auto& marker : specialProductIndicators) {
        platform::GameObject* shown = marker.Get();
        if (auto* indicator = shown != nullptr ? shown->GetComponent<GameSpecialProductIndicator>() : nullptr) {
            // Markers are deactivated, not destroyed, and the list is then emptied, so the next
            // choice of a product starts without old entries.
            indicator->Deactivate();
        }
    }
    specialProductIndicators.clear();
}
