/*
 * Applies changes to the running map and keeps the points units can walk or build on in step with
 * its tiles and blockers. Ground points live in both a set, for lookup, and a list, so a point
 * must enter or leave the two together. Sealing only changes a portal's timer here; the frame step
 * counts it down and ends the seal. The field object list is gathered afresh on every call from
 * the wall tiles, the boss, the field magic and the stage property.
 */
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/magics/GameMagic.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/tilemap/Tilemap.h"

// What items and ships change on the running map (portal seals, bridges, path blockers), and the field
// objects the stage information popup lists.

void GameStage::SealingPortal(GameMagic* magic, OrvAsset::Point point, int seconds) {
    for (const MonsterOutLocationInfoPtr& out : monsterOutLocationList) {
        if (out->locationInfo->point != point) continue;
        out->sealMagic = magic;
        // Added, not assigned: a portal with 5 seconds left and sealed for 10 stays shut for 15.
        // OnGenerate drops generations while this is above zero.
        out->remainTime += static_cast<float>(seconds);
        out->duration += static_cast<float>(seconds);
        return;
    }
}

void GameStage::SetWalkableTile(OrvAsset::Point point) {
    platform::Tilemap* ground = GroundTilemap();
    const platform::Vector3Int cell = PointToLocalPosition(point);
    // Only a cell that already has a ground tile can be opened; elsewhere the call changes
    // nothing.
    if (ground == nullptr || !ground->HasTile(cell)) return;
    ground->SetColliderType(cell, platform::TileColliderType::None);
    // The list holds each point once, as the set does.
    if (GroundPointSet.insert(point).second) groundPoints.push_back(point);
}

void GameStage::SetPathBlocker(OrvAsset::Point point, bool isEnabled, bool isBuildable) {
    const auto blocker = SpaceshipStage.pathBlockers.find(point);
    if (blocker != SpaceshipStage.pathBlockers.end()) {
        if (platform::GameObject* object = blocker->second.Get()) object->SetActive(isEnabled);
    }
    if (isEnabled) {
        // Blocking a point also ends building on it, so isBuildable counts only when the blocker
        // is lifted.
        if (GroundPointSet.erase(point) > 0) std::erase(groundPoints, point);
        BuildablePointSet.erase(point);
        return;
    }
    if (GroundPointSet.insert(point).second) groundPoints.push_back(point);
    if (isBuildable) BuildablePointSet.insert(point);
}

namespace {

bool IsFieldObject(const std::string& id) { return MasterData::GetFieldObject(id).ByteBuffer() != nullptr; }

// The item id of a magic's template, read from a copy made and destroyed at once.
std::string TemplateItemId(const std::string& magicId) {
    const auto maker = BattleServices::Shell().LoadMagicPrefab(magicId);
    if (!maker) return {};
    platform::GameObject* copy = maker.Instantiate(nullptr);
    if (copy == nullptr) return {};
    const GameMagic* magic = copy->GetComponent<GameMagic>();
    // Copied into a string of its own, because the component goes away with the object on the next
    // line.
    std::string itemId = magic != nullptr ? magic->itemId : std::string();
    platform::Object::DestroyImmediate(copy);
    return itemId;
}

} // namespace

std::vector<std::string> GameStage::GetFieldObjectSet() const {
    InsertionOrderedSet<std::string> ids;
    if (const platform::Tilemap* wall = WallTilemap()) {
        for (const platform::Vector3Int& cell : wall->UsedCells()) {
            if (cell.z != 0) continue;
            const auto* tile = wall->GetTile<ObjectTile>(cell);
            if (tile == nullptr || !tile->m_Item.id.starts_with("mg")) continue;
            const std::string& id = tile->m_Item.id;
            if (IsFieldObject(id)) {
                ids.insert(id);
                continue;
            }
            // Only an id with no field object record of its own pays for a template copy; the
            // copy's item id may have one.
            const std::string itemId = TemplateItemId(id);
            if (!itemId.empty() && IsFieldObject(itemId)) ids.insert(itemId);
        }
    }
    if (bossMonsterId == "bx_master_chef") ids.insert("mg_table");
    if (!fieldMagicId.empty()) {
        ids.insert(fieldMagicId);
        if (fieldMagicId == "mg_mystic_field") ids.insert("mg_mystic_barrier");
    }
    if (!property.empty()) {
        const MasterStageProperty record = MasterData::GetStageProperty(property);
        const std::string object = record.Obj().value_or("");
        if (record.ByteBuffer() != nullptr && !object.empty()) ids.insert(object);
    }
    return {ids.begin(), ids.end()};
}
