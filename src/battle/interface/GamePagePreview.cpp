/*
 * Shows a blueprint of a building, with its range, on the selected tile while the pointer is on a
 * build button. Blueprints are made inactive and kept in buildingPreviewMap under the building id;
 * LoadDeckPreviews fills the map early, and ShowBuildingPreview makes what is missing.
 * buildingPreview refers to the one now visible, so hiding switches that one off and leaves it in
 * the map for the next time.
 */
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

platform::Vector3 WorldOf(OrvAsset::Point point) {
    const platform::Vector2 at = point.ToVector();
    return {at.x, at.y, 0.0f};
}

} // namespace

// Returns null, with the map unchanged, if the id is empty, there is no manager, the prefab is not
// found or the copy has no GameBuilding.
GameBuilding* GamePage::LoadBuildingPreview(const GamePlayerBuildingInfo& info) {
    if (info.id.empty() || gameManager == nullptr) return nullptr;
    const MasterBuilding master = MasterData::GetBuilding(info.id);
    // A fusion building's prefab is named by the id alone. Otherwise the level follows in at least
    // two digits, so id tower at level 3 gives tower_03.
    const bool plain = master.ByteBuffer() != nullptr && master.Type() == MasterBuildingType::Fusion;
    const std::string name = plain ? info.id : platform::Format("{0}_{1:00}", info.id, info.level);
    const IBattleShell::Template maker =
        BattleServices::Shell().LoadBuildingPrefab(static_cast<int>(GameEntityTypes::TeamType::Player), name);
    platform::GameObject* copy = maker ? maker.Instantiate(&gameManager->GetTransform()) : nullptr;
    GameBuilding* blueprint = copy != nullptr ? copy->GetComponent<GameBuilding>() : nullptr;
    if (blueprint == nullptr) {
        // The copy has already been created under the manager, so it must be destroyed or it would
        // stay there.
        if (copy != nullptr) platform::Object::Destroy(copy);
        return nullptr;
    }
    blueprint->SetBluePrint(true);
    blueprint->SetCollider(false, true);
    copy->SetActive(false);
    // A blueprint made again for the same id replaces the earlier one.
    if (GameBuilding* old = buildingPreviewMap[info.id].Get(); old != nullptr && old != blueprint) {
        platform::Object::Destroy(&old->GetGameObject());
    }
    buildingPreviewMap[info.id] = blueprint;
    return blueprint;
}

void GamePage::ShowBuildingPreview(const std::string& buildingId, int level, const StatusBonusData& bonus) {
    const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(buildingId, level);
    // A copy, so the range of a special product on the selected entity can be added to it: 1 from
    // the bonus and 2 from the product are drawn as 3.
    StatusBonusData shown = bonus;
    if (const GameEntity* entity = SelectedEntity.Get(); entity != nullptr && entity->IsSpecialProductAdded()) {
        const MasterSpecialProduct product = MasterData::GetSpecialProduct(entity->SpecialProduct);
        if (product.ByteBuffer() != nullptr) shown.range += product.Range();
    }
    GameUIManager* ui = UI();
    if (ui != nullptr && status) ui->ShowRange(*status, shown, WorldOf(SelectedPoint));

    // The old blueprint goes off before the new one is looked up, so a failed load leaves none on
    // the tile, though the range may still be drawn.
    if (GameBuilding* old = buildingPreview.Get()) old->GetGameObject().SetActive(false);
    buildingPreview = nullptr;

    GameBuilding* blueprint = nullptr;
    // The map is keyed by id without the level, so a blueprint loaded for one level also serves
    // another; the range above follows the level asked for.
    if (const auto found = buildingPreviewMap.find(buildingId); found != buildingPreviewMap.end()) {
        blueprint = found->second.Get();
    }
    if (blueprint == nullptr) {
        if (GamePlayer* player = Player()) blueprint = LoadBuildingPreview(player->GetBuildingInfo(buildingId, level));
    }
    if (blueprint == nullptr) return;
    blueprint->GetTransform().SetPosition(WorldOf(SelectedPoint));
    blueprint->GetGameObject().SetActive(true);
    buildingPreview = blueprint;
}

// Returns to what the selection itself shows: the indicator of the selected entity, or no range if
// there is no entity.
void GamePage::HideBuildingPreview() {
    if (GameUIManager* ui = UI()) {
        if (GameEntity* entity = SelectedEntity.Get()) {
            ui->ShowIndicator(entity, entity->GetTransform().Position());
        } else {
            ui->HideRange();
        }
    }
    if (GameBuilding* shown = buildingPreview.Get()) shown->GetGameObject().SetActive(false);
    buildingPreview = nullptr;
}

void GamePage::OnPointerEnter(GameBuildComponent& button) {
    if (!button.IsValid()) {
        HideBuildingPreview();
        return;
    }
    // ItemId wins over the id in the master record when both are set.
    const std::string id = !button.ItemId.empty() ? button.ItemId : button.Info.master.Id().value_or("");
    ShowBuildingPreview(id, button.Level, button.Info.bonus);
}

void GamePage::OnPointerExit(GameBuildComponent& button) {
    (void)button;
    HideBuildingPreview();
}

void GamePage::LoadDeckPreviews() {
    GamePlayer* player = Player();
    if (player == nullptr) return;
    for (int slot = 0; slot < GamePlayer::BUILDING_SLOT_COUNT; ++slot) {
        const GamePlayerBuildingInfo info = player->GetBuildingInfo(slot, 1);
        if (info.IsEmpty()) continue;
        // Kept from an earlier set-up while its object lives.
        if (const auto found = buildingPreviewMap.find(info.id); found != buildingPreviewMap.end() && found->second) {
            continue;
        }
        LoadBuildingPreview(info);
    }
}

// Takes the blueprint down once nothing is selected, even if no pointer exit came. Unlike
// HideBuildingPreview it leaves the range and the indicator alone.
void GamePage::ProcessBuildingPreview() {
    if (IsSelected) return;
    if (GameBuilding* shown = buildingPreview.Get()) shown->GetGameObject().SetActive(false);
    buildingPreview = nullptr;
}
