/*
 * Creates the stage-wide magics, colours and sorts the decorations, applies the Restriction
 * challenge, and handles start of play and clean-up. Filtered field magics are tied to the camera
 * by subscriptions in fieldMagicSubscriptions, which CleanUp clears. DressMap gathers the grass
 * lists and propRoot, and RefreshLowSpecMode then shows or hides them, so it must run after
 * DressMap to have anything to act on. The portal gauges, created hidden with the locations, are
 * shown by OnStartPlay and hidden again by CleanUp.
 */
#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/magics/GameFieldMagic.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameTimeGauge.h"
#include "battle/stage/GameMapDressing.h"
#include "battle/stage/GameStageTemplates.h"
#include "battle/stage/StageResources.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/render/SortingLayer.h"
#include "platform/tilemap/Tilemap.h"
#include "shell/widgets/WavySprite.h"

// Set-up of the stage-wide magics, the map's dressing, the Restriction challenge and the last switches;
// with the start of play and the clean-up, which undo or start what set-up prepared.

void GameStage::CreatePropertyMagic() {
    if (property.empty()) return;
    const MasterStageProperty record = MasterData::GetStageProperty(property);
    // A null buffer means that no record was found; the stage then goes without a property magic,
    // as it does when the record names none.
    if (record.ByteBuffer() == nullptr) return;
    const std::string magic = record.Magic().value_or("");
    if (!magic.empty()) CreateFilteredFieldMagic(magic);
}

// Creates a magic at the origin for no team, turns on its camera filter and arranges for the
// filter to go off when the magic is invalidated. Returns null, with nothing registered, if no
// magic was made.
GameFieldMagic* GameStage::CreateFilteredFieldMagic(const std::string& magicId) {
    GameManager* manager = Manager();
    GameFieldMagic* magic = manager->CreateMagic<GameFieldMagic>(GameEntity::TeamType::None, {0.0f, 0.0f, 0.0f}, magicId);
    if (magic == nullptr) return nullptr;
    if (IGameCamera* camera = manager->GameCamera()) camera->SetFilter(magic, true);
    const platform::Ref<GameManager> owner(manager);
    // The handler looks the camera up again through the manager rather than keeping a pointer to
    // it, since either may be gone when the magic ends. The cast below holds because this
    // subscription belongs to a GameFieldMagic.
    platform::Subscription subscription = magic->OnInvalidateEntity().Subscribe([owner](GameEntity& entity) {
        GameManager* m = owner.Get();
        IGameCamera* c = m != nullptr ? m->GameCamera() : nullptr;
        if (c != nullptr) c->SetFilter(static_cast<GameFieldMagic*>(&entity), false);
    });
    // Entries are keyed by the magic object. If the same object comes back from CreateMagic, its
    // old subscription is replaced, so the list keeps one entry for it.
    const auto kept = std::find_if(fieldMagicSubscriptions.begin(), fieldMagicSubscriptions.end(),
                                   [magic](const auto& entry) { return entry.first.Get() == magic; });
    if (kept != fieldMagicSubscriptions.end()) {
        kept->second = std::move(subscription);
    } else {
        fieldMagicSubscriptions.emplace_back(magic, std::move(subscription));
    }
    return magic;
}

void GameStage::RegisterStageFieldMagic() {
    RegisterFieldMagic();
    // Barriers are prepared for this one field magic; with any other id the step ends here.
    if (fieldMagicId != "mg_mystic_field") return;
    GameManager* manager = Manager();
    // The barriers wait in the magic pool, one per plain neutral wall, for the field to raise them.
    std::vector<platform::Ref<GameEntity>> walls;
    // The walls are gathered before any barrier is made, so no entity is created while the
    // entities are being walked. The neutral walls must already stand, which is why
    // CreateWallObjects runs earlier.
    manager->ForEachEntity([&walls](GameEntity& entity) {
        if (entity.NeutralBuildingType() == MasterNeutralBuildingType::NormalWall &&
            entity.WallExtraType() == MasterWallExtraType::None) {
            walls.emplace_back(&entity);
        }
    });
    const platform::Rect field = manager->FieldRange;
    for (size_t i = 0; i < walls.size(); ++i) {
        // The field's corner is just a place to create them, as they are deactivated at once.
        // Three plain walls give three waiting barriers.
        IGameMagic* barrier = manager->CreateMagic(GameEntity::TeamType::Monster, {field.XMin(), field.YMin(), 0.0f}, "mg_mystic_barrier");
        if (barrier != nullptr) barrier->Deactivate();
    }
}

void GameStage::DressMap() {
    if (platform::Tilemap* ground = GroundTilemap()) {
        const platform::Color propColor = StageResources::GroundPropColor();
        for (const platform::Vector3Int& cell : ground->UsedCells()) {
            // Cells at z 0 are the ground itself and keep their colour; tiles at other depths get
            // the prop colour.
            if (cell.z == 0) continue;
            ground->SetTileFlags(cell, platform::TileFlags::None);
            ground->SetColor(cell, propColor);
            ground->RefreshTile(cell);
        }
    }
    // The layout's grass and props take their size from their textures (grass under the floor tilemap's
    // object counts as the floor's); the props keep their own textures. Grass on the ground takes the
    // ground's material and lies on the "Ground" sorting layer, when the project has one, at order 0.
    groundGrasses.clear();
    floorGrasses.clear();
    // Null when the layout has no such object. The parent walk below then never finds a match, and
    // all grass is treated as ground grass.
    const platform::Transform* floor = GetTransform().Find("Field/Floor");
    const int groundLayer = platform::SortingLayer::NameToID("Ground");
    for (GameGrass* grass : GetGameObject().GetComponentsInChildren<GameGrass>(true)) {
        grass->Set();
        bool onFloor = false;
        // Climbs through the parents, so grass counts as the floor's at any depth below it.
        for (const platform::Transform* t = &grass->GetTransform(); t != nullptr && !onFloor; t = t->Parent()) onFloor = t == floor;
        if (onFloor) {
            floorGrasses.emplace_back(grass);
            continue;
        }
        grass->SetMaterial(GrassOnGroundMaterial());
        if (::WavySprite* sprite = grass->WavySprite()) {
            if (platform::SortingLayer::IsValid(groundLayer)) sprite->SetSortingLayer(groundLayer);
            sprite->SetOrderInLayer(0);
        }
        groundGrasses.emplace_back(grass);
    }
    for (GameProp* prop : GetGameObject().GetComponentsInChildren<GameProp>(true)) prop->Set();
    const platform::Transform* prop = GetTransform().Find("Prop");
    propRoot = prop != nullptr ? &prop->GetGameObject() : nullptr;
}

// Swaps the landing points for the mission ones and turns the cells of occupying devices into
// wall. It runs after the steps that create magics, because it finds the devices among those
// already made.
void GameStage::ApplyRestriction() {
    GameManager* manager = Manager();
    MasterChallengeMode mode;
    if (!manager->ChallengeData.IsActive() || !manager->ChallengeData.IsExist(MasterChallengeType::Restriction, mode)) return;
    // With 3 mission points and 10 landing points, the 3 replace the 10. With no mission points
    // the 10 stay and a warning is logged. With both sets empty the assignment changes nothing and
    // no warning is given.
    if (!LandingMissionPointSet.empty() || LandingPointSet.empty()) {
        LandingPointSet = LandingMissionPointSet;
    } else {
        // A layout without landing-mission points would leave a battle that can never start.
        GlobalLogger::LogWarning(LogCategory::Game, "[" + GetGameObject().Name() +
                                                        "] No landing-mission point for the Restriction challenge; the landing points stay.");
    }
    // A missing tile is logged but does not stop the step: devices are still deactivated and their
    // cells still leave the point sets.
    const StageResources::TilePtr wallTile = StageResources::LoadWallTile(planetId);
    if (wallTile == nullptr) {
        GlobalLogger::LogError(LogCategory::Resource, std::string("[GameStage] No wall tile in ") + StageResources::RESOURCE_ASSET_PATH +
                                                          planetId + ": the devices' cells stay unpainted.");
    }
    platform::Tilemap* wall = WallTilemap();
    GameManager::RefList<IGameMagic> magics;
    manager->FindAllMagics(magics);
    for (const auto& ref : magics) {
        auto* magic = dynamic_cast<GameMagic*>(ref.Get());
        if (magic == nullptr || !magic->IsValid) continue;
        // The item id takes precedence over the tag when looking up the master record; magics
        // whose record is missing or is not a Device are left alone.
        const std::string& key = !magic->itemId.empty() ? magic->itemId : magic->idTag;
        const MasterFieldObject object = MasterData::GetFieldObject(key);
        if (object.ByteBuffer() == nullptr || object.Type() != MasterFieldObjectType::Device) continue;
        // Occupancy and grid point are read before Deactivate, while the magic still holds its
        // place.
        const bool occupies = magic->ShouldOccupyGridPoint();
        const OrvAsset::Point point = magic->gridPoint;
        magic->Deactivate();
        if (!occupies) continue;
        if (wall != nullptr && wallTile != nullptr) wall->SetTile(PointToLocalPosition(point), wallTile);
        // groundPoints lists the same cells as GroundPointSet, so both must lose the point
        // together. The list is searched only if the set held it.
        if (GroundPointSet.erase(point) > 0) std::erase(groundPoints, point);
        BuildablePointSet.erase(point);
    }
}

void GameStage::FinishSetUp() {
    IsTimelineStopped = false;
    DisablePanelAutoShow = false;
    RefreshLowSpecMode();
}

// Can be called again whenever the mode changes, as it sets the state outright instead of toggling
// it. Without a manager the decorations are shown; objects that no longer exist are skipped.
void GameStage::RefreshLowSpecMode() {
    GameManager* manager = Manager();
    const bool show = manager == nullptr || !manager->IsLowSpecModeOn;
    for (const auto* grasses : {&groundGrasses, &floorGrasses}) {
        for (const platform::Ref<GameGrass>& grass : *grasses) {
            if (GameGrass* shown = grass.Get()) shown->GetGameObject().SetActive(show);
        }
    }
    if (platform::GameObject* root = propRoot.Get()) root->SetActive(show);
}

void GameStage::OnStartPlay() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // A disabled, missing or time-stopped sequence is not processed here, but the portal gauges
    // below are shown in any case.
    if (!disableMonsterSequence && !manager->IsStageTimeStopped && !IsTimelineStopped && currentMonsterSequence) {
        currentMonsterSequence->Process(0.0f);
    }
    for (const auto& out : monsterOutLocationList) {
        if (IGameTimeGauge* gauge = out->timeGauge.Get()) gauge->GetGameObject().SetActive(true);
    }
}

// Gauges are hidden while the marks are destroyed. The mark references are set to null afterwards,
// so a second call finds nothing left to destroy.
void GameStage::CleanUp() {
    propTexture.reset();
    for (const auto& out : monsterOutLocationList) {
        if (IGameTimeGauge* gauge = out->timeGauge.Get()) gauge->GetGameObject().SetActive(false);
    }
    for (platform::Ref<platform::GameObject>* mark : {&bossMark, &endlessMark, &endlessBossAfter}) {
        if (platform::GameObject* object = mark->Get()) platform::Object::Destroy(object);
        *mark = nullptr;
    }
    fieldMagicSubscriptions.clear();
    searchTargetSubscriptions.clear();
}
