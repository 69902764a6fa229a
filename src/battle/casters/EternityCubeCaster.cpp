/*
 * Runs the boss's three attacks, each started by a named animation event. The install shot and the
 * square shot do their work where the bullet ends, through an end callback; the zone runs as a
 * routine and fires its blast when its border has closed. Both routines outlive the call that
 * starts them, so they fetch the manager or scene objects again after a wait. The flood keeps its
 * rings and visited cells in members, which have to be emptied before another flood can cover the
 * same ground. The attacks also share one list of target cells, cleared at the end of a cast.
 */
#include "battle/casters/EternityCubeCaster.h"

#include "battle/casters/BossCasterSteps.h"

#include <algorithm>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Time.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/render/LineRenderer.h"

using platform::Vector2;

namespace {


OrvAsset::Point CellAt(const platform::Vector3& at) { return IGameStage::GetGridPoint(at.x, at.y, 1); }

// Made once: a temporary of this length would allocate for every cell of a flood.
const std::string kInstallMagic = "mg_bx_eternity_cube_install";

// A corner of the zone: dead once it is gone, dead, or handed out again as another magic.
struct Corner {
    platform::Ref<GameMagic> magic;
    int entityId = -1;
    // A default Corner has no magic and so counts as dead. The id test matters because a pooled
    // object can be alive and valid and yet no longer be this corner.
    bool IsDead() const {
        const GameMagic* corner = magic.Get();
        return corner == nullptr || corner->EntityId != entityId || corner->IsDead || !corner->IsValid;
    }
};

// Gives a defined result even when lower is above upper, where std::clamp would not. That happens
// when the zone is wider than the play range: with limits 10 and 6, the value 8 gives 10 and 12
// gives 6.
int Clamp(int value, int lower, int upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

} // namespace

Caster_EternityCube::Caster_EternityCube() {
    // Registers once for the class, at the first construction. The strings are the names the
    // animation events are looked up by, so renaming a method must leave them as they are.
    static const bool registered = (platform::AnimationEvents::Register<Caster_EternityCube, GameSkillCaster>()
                                        .Method("FireInstallBullet", &Caster_EternityCube::FireInstallBullet)
                                        .Method("Zone", &Caster_EternityCube::Zone)
                                        .Method("FireSquare", &Caster_EternityCube::FireSquare),
                                    true);
    (void)registered;
}

// The centre cell is not counted: size 5 gives 2. Integer division makes an even size act like the
// odd one below it, so 6 also gives 2, and sizes of 0 or less end at 0.
int Caster_EternityCube::HalfSide() const { return std::max(0, (p.zoneSize - 1) / 2); }

// The order left top, right top, left bottom, right bottom is shared with Lines() and with the
// position arrays in ZoneRoutine, which are matched by index. Change one and the others must
// follow.
std::array<platform::GameObject*, 4> Caster_EternityCube::Markers() const {
    return {zoneLeftTop.Get(), zoneRightTop.Get(), zoneLeftBottom.Get(), zoneRightBottom.Get()};
}

std::array<platform::LineRenderer*, 4> Caster_EternityCube::Lines() const {
    return {zoneLineLeftTop.Get(), zoneLineRightTop.Get(), zoneLineLeftBottom.Get(), zoneLineRightBottom.Get()};
}

void Caster_EternityCube::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    // A flood stopped with the boss's last life would leave its cells marked as visited.
    installPoints.clear();
    installNextPoints.clear();
    installPointSet.clear();
    CoverGround();
    // The authored line serves as a pattern and stays hidden itself. Without one, no copies are
    // made and the zone runs with no border drawn.
    if (platform::LineRenderer* line = zoneLine.Get()) {
        line->GetGameObject().SetActive(false);
        // Configure can run again on the same caster; the copies from the first time are then kept
        // rather than made twice.
        if (zoneLines.empty()) {
            platform::Transform* parent = line->GetTransform().Parent();
            for (platform::Ref<platform::LineRenderer>* slot :
                 {&zoneLineLeftTop, &zoneLineRightTop, &zoneLineLeftBottom, &zoneLineRightBottom}) {
                platform::GameObject* object = platform::GameObject::Create(line->GetGameObject().Name(), parent);
                auto* copy = object->AddComponent<platform::LineRenderer>();
                copy->SetUseWorldSpace(line->UseWorldSpace());
                copy->SetStartWidth(line->StartWidth());
                copy->SetEndWidth(line->EndWidth());
                copy->SetStartColor(line->StartColor());
                copy->SetEndColor(line->EndColor());
                object->SetActive(false);
                *slot = copy;
                // Holds the same four lines as the named slots, as a list for the check above and
                // for hiding them at the end of a zone.
                zoneLines.push_back(copy);
            }
        }
    }
    for (platform::GameObject* marker : Markers()) {
        if (marker != nullptr) marker->SetActive(false);
    }
}

void Caster_EternityCube::OnFinishCast() {
    GameParamCaster::OnFinishCast();
    // The install shot leaves its shuffled stand cells in this list, so it has to be emptied
    // before a later cast gathers its own.
    targetPoints.clear();
    fireIndex = 0;
}

GameBullet* Caster_EternityCube::FireWithFeedback(const std::string& bulletId, const GameAttackInfo& record, Vector2 at,
                                                  GamePlayerCastListeners::HitAction onHit,
                                                  GamePlayerCastListeners::EndAction onEnd) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return nullptr;
    GameBullet* bullet = manager->FireBullet(bulletId, record, at, false);
    // Listening starts once the bullet exists, and is skipped when both callbacks are empty.
    // Callers pass {} for the one they do not need.
    if (bullet != nullptr && (onHit || onEnd)) bulletListeners.Listen(*bullet, std::move(onHit), std::move(onEnd));
    return bullet;
}

void Caster_EternityCube::FireInstallBullet() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || entity.Get() == nullptr) return;
    AddStandPoints(targetPoints);
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::SimpleShuffle(targetPoints, draw);
    const IGamePlayer* player = manager->Player.Get();
    const GameEntity* core = player != nullptr ? player->CoreEntity() : nullptr;
    // The fallback when there is no cell to stand on: the core's cell, or the zero point without a
    // core.
    OrvAsset::Point target = core != nullptr ? core->gridPoint : OrvAsset::Point::zero;
    if (!targetPoints.empty()) {
        target = targetPoints[0];
        manager->GetConnectedGrounds(targetPoints[0], connectedPoints);
        // Kept as a number because connectedPoints is filled again for the candidates below. For
        // the same reason the candidates are collected before the first of those floods.
        const size_t firstSize = connectedPoints.size();
        // The second and the third are each measured against the first; a cell on the first's ground has
        // the first's size, so only a cell elsewhere needs a flood of its own.
        std::vector<OrvAsset::Point> candidates;
        for (size_t i = 1; i < 3 && i < targetPoints.size(); ++i) {
            if (std::find(connectedPoints.begin(), connectedPoints.end(), targetPoints[i]) == connectedPoints.end()) {
                candidates.push_back(targetPoints[i]);
            }
        }
        for (const OrvAsset::Point cell : candidates) {
            // The comparison is with the first size, not with the best so far: sizes 10, 25 and 14
            // choose the third cell, since 14 is also above 10.
            if (manager->GetConnectedGrounds(cell, connectedPoints).size() > firstSize) target = cell;
        }
        connectedPoints.clear();
    }
    // The flood starts from the cell where the bullet ended, read at that moment, not from the
    // target chosen here.
    FireWithFeedback("bt_bx_eternity_cube_install", BossCasterSteps::PlayerRecord(*this, 0, MasterAttackType::Physics, 0, 0), CasterHelpers::CellPosition(target), {},
                     [this](GameBullet& bullet) { StartRoutine(InstallRoutine(CellAt(bullet.GetTransform().Position()))); });
}

void Caster_EternityCube::CoverGround() {
    const GameManager* manager = gameManager.Get();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr || stage->GroundPoints().empty()) return;
    const std::vector<OrvAsset::Point>& ground = stage->GroundPoints();
    OrvAsset::Point low = ground.front(), high = ground.front();
    for (const OrvAsset::Point& cell : ground) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // The margin of one is needed because the flood marks a neighbour as visited before testing
    // whether it can be stood on. Ground from x 0 to 9 thus needs room from -1 to 10.
    installPointSet.Cover(low - OrvAsset::Point::one, high + OrvAsset::Point::one);
}

platform::Routine Caster_EternityCube::InstallRoutine(OrvAsset::Point start) {
    if (installPointSet.empty()) CoverGround();
    installPoints.push_back(start);
    while (true) {
        // Fetched anew for each ring, as the manager may have gone during the wait.
        GameManager* manager = gameManager.Get();
        if (installPoints.empty() || manager == nullptr) {
            installPoints.clear();
            // The visited cells must be forgotten here, or the next flood would skip them.
            installPointSet.clear();
            co_return;
        }
        const EternityCubeParams params = p;
        // By index, so a cell appended while the ring is walked is still taken in this pass, as a queue
        // would take it.
        for (size_t i = 0; i < installPoints.size(); ++i) {
            const OrvAsset::Point cell = installPoints[i];
            // The insert comes first, so a blocked cell is marked too and not tested again from
            // another side. A cell that fails gets no magic and passes on no neighbours; this is
            // what stops the flood at the edge of the ground and makes it end.
            if (!installPointSet.insert(cell) || !manager->CanStandAt(cell)) continue;
            // Run before the call returns: a reference keeps the step within std::function's own room.
            CreateMagic<AreaBuffMagic>(CasterHelpers::CellPosition(cell), kInstallMagic, [&params](AreaBuffMagic& area) {
                area.buffMoveValue = params.installMove;
                area.recoverValue = params.installRecover;
                area.duration = 1.0f;
                area.RemainTime = static_cast<float>(params.installDuration);
            });
            // Repeats are let in here and dropped by the insert in the next pass. On open ground
            // the 4 cells around the start add 16 entries: 4 are the start again, and the other 12
            // cover 8 new cells.
            for (const OrvAsset::Point next : {cell.Up(), cell.Down(), cell.Left(), cell.Right()}) installNextPoints.push_back(next);
        }
        installPoints.clear();
        // Swapping after the clear hands over the next ring and leaves an empty list for the one
        // after, with both buffers reused.
        installPoints.swap(installNextPoints);
        co_await platform::WaitForSeconds{installGap};
    }
}

void Caster_EternityCube::Zone() { StartRoutine(ZoneRoutine()); }

platform::Routine Caster_EternityCube::ZoneRoutine() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) co_return;
    AddBuildingPoints(targetPoints, 1);
    OrvAsset::Point centre = targetPoints.empty()
                                 ? OrvAsset::Point::zero
                                 : targetPoints[static_cast<size_t>(GameManager::Random(0, static_cast<int>(targetPoints.size())))];
    const int h = HalfSide();
    const platform::Rect range = manager->PlayRange;
    // Holds the centre h cells inside the play range so that the corners stay within it: for a
    // range of 0 to 20 and h of 2, the centre lies between 2 and 18.
    centre.x = Clamp(centre.x, platform::RoundHalfToEven(range.XMin()) + h, platform::RoundHalfToEven(range.XMax()) - h);
    centre.y = Clamp(centre.y, platform::RoundHalfToEven(range.YMin()) + h, platform::RoundHalfToEven(range.YMax()) - h);
    const Vector2 c = CasterHelpers::CellPosition(centre);
    const float hf = static_cast<float>(h);
    const std::array<Vector2, 4> at{{{c.x - hf, c.y + hf}, {c.x + hf, c.y + hf}, {c.x - hf, c.y - hf}, {c.x + hf, c.y - hf}}};
    std::array<Corner, 4> corners;
    // If a corner cannot be created its entry stays dead, so the loop below never starts and the
    // zone goes straight to the clean-up without a blast.
    for (size_t i = 0; i < 4; ++i) {
        if (auto* corner = manager->CreateMagic<GameMagic>(TeamType::Monster, {at[i].x, at[i].y, 0.0f}, "mg_bx_eternity_cube_zone")) {
            corners[i] = {corner, corner->EntityId};
        }
    }
    const std::array<platform::GameObject*, 4> markers = Markers();
    const std::array<platform::LineRenderer*, 4> lines = Lines();
    for (size_t i = 0; i < 4; ++i) {
        if (markers[i] != nullptr) markers[i]->SetActive(true);
        if (lines[i] != nullptr) {
            lines[i]->GetGameObject().SetActive(true);
            lines[i]->SetPositionCount(2);
            // Both ends start on the corner, giving a line of no length. Point 0 stays there while
            // point 1 is moved each frame.
            lines[i]->SetPosition(0, {at[i].x, at[i].y, 0.0f});
            lines[i]->SetPosition(1, {at[i].x, at[i].y, 0.0f});
        }
    }
    const Vector2 pLT = at[0], pRT = at[1], pLB = at[2], pRB = at[3];
    // A copy, so the time and damage of a running zone hold even if the caster is configured again
    // meanwhile.
    const EternityCubeParams params = p;
    const float zoneTime = static_cast<float>(params.zoneTime);
    float elapsed = 0.0f;
    while (std::none_of(corners.begin(), corners.end(), [](const Corner& corner) { return corner.IsDead(); })) {
        elapsed += platform::Time::DeltaTime();
        // The share of the way covered: 1 second of a zoneTime of 4 gives 0.25. A zoneTime of 0
        // counts as complete, which avoids the division.
        const float a = zoneTime > 0.0f ? std::min(elapsed / zoneTime, 1.0f) : 1.0f;
        const std::array<platform::GameObject*, 4> markersNow = Markers();
        const std::array<platform::LineRenderer*, 4> linesNow = Lines();
        // Each marker runs along one side to the next corner: left top goes down, left bottom
        // right, right bottom up and right top left. At a = 1 the four lines together close the
        // square.
        const std::array<Vector2, 4> moved{{{pLT.x, pLT.y + a * (pLB.y - pLT.y)},
                                            {pRT.x + a * (pLT.x - pRT.x), pRT.y},
                                            {pLB.x + a * (pRB.x - pLB.x), pLB.y},
                                            {pRB.x, pRB.y + a * (pRT.y - pRB.y)}}};
        for (size_t i = 0; i < 4; ++i) {
            if (markersNow[i] != nullptr) markersNow[i]->GetTransform().SetPosition({moved[i].x, moved[i].y, 0.0f});
            if (linesNow[i] != nullptr) linesNow[i]->SetPosition(1, {moved[i].x, moved[i].y, 0.0f});
        }
        // Waiting before the time test lets the closed border show for a frame before the blast.
        // The corners are tested at the top of the loop, so a death during this last wait does not
        // hold the blast back.
        co_await platform::NextFrame{};
        if (elapsed >= zoneTime) {
            FireWithFeedback("bt_bx_eternity_cube_zone", BossCasterSteps::PlayerRecord(*this, 0, MasterAttackType::Energy, params.zoneDmg, 999), c,
                             [this](GameBullet& bullet, GameEntity& hit) { OnHitZone(bullet, hit); }, {});
            break;
        }
    }
    // Reached both after the blast and after a corner's death. The test keeps Die from hitting a
    // pooled object that now serves as another magic.
    for (const Corner& corner : corners) {
        if (!corner.IsDead()) corner.magic.Get()->Die(true);
    }
    for (platform::GameObject* marker : Markers()) {
        if (marker != nullptr) marker->SetActive(false);
    }
    for (const platform::Ref<platform::LineRenderer>& line : zoneLines) {
        if (platform::LineRenderer* drawn = line.Get()) drawn->GetGameObject().SetActive(false);
    }
}

void Caster_EternityCube::OnHitZone(GameBullet&, GameEntity& target) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    // The longer stun wins: 1 second left and a zoneStun of 2.5 give 2.5, while 4 seconds left
    // stay 4.
    const float stun = p.zoneStun;
    // No added step: the stun carries no actor.
    manager->FindOrAddEffect<StunEffect>(&target, "ef_stun",
                                         [stun](StunEffect& effect) { effect.remainTime = std::max(effect.remainTime, stun); });
}

void Caster_EternityCube::FireSquare() {
    if (gameManager.Get() == nullptr || entity.Get() == nullptr) return;
    // Refills for the first square of a cast or when the list has run out; in between, the shots
    // work through what is left.
    if (fireIndex == 0 || targetPoints.empty()) AddBuildingPoints(targetPoints, 1);
    const OrvAsset::Point target =
        targetPoints.empty() ? OrvAsset::Point::zero
                             : targetPoints[static_cast<size_t>(GameManager::Random(0, static_cast<int>(targetPoints.size())))];
    // Removing the cells around this target spreads the squares of one cast apart.
    ExceptInnerPoints(targetPoints, target, 2);
    FireWithFeedback("bt_bx_eternity_cube_square", BossCasterSteps::PlayerRecord(*this, 1, MasterAttackType::Energy, 0, 0), CasterHelpers::CellPosition(target), {},
                     [this](GameBullet& bullet) { OnDestroySquare(bullet); });
    ++fireIndex;
}

void Caster_EternityCube::OnDestroySquare(GameBullet& bullet) {
    const EternityCubeParams params = p;
    // Going through the cell and back snaps the area to the grid, wherever in the cell the bullet
    // ended.
    CreateMagic<AreaNoAttackMagic>(CasterHelpers::CellPosition(CellAt(bullet.GetTransform().Position())), "mg_bx_eternity_cube_square",
                                   [params](AreaNoAttackMagic& area) { area.RemainTime = params.squareDuration; });
}
