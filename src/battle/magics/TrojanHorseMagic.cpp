/*
 * Works as a portal that throws monsters onto the map. Activate clears the state, Process wakes
 * the horse by comparing the stage clock with the first monster time, and Create launches a bullet
 * whose callback makes the unit on landing. The toggles mirror IsActivated, a running
 * summoningTime and IsDestroyed. targetPoints is scratch space that Create refills.
 */
#include "battle/magics/TrojanHorseMagic.h"

#include <cstdlib>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/SummonPlacement.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "platform/render/ParticleSystem.h"

// Only hp is set; the other stats keep Property's defaults. The two-argument call reaches the base
// overload through the header's using declaration.
void TrojanHorseMagic::Configure(int hitPoints) {
    Property made;
    made.hp = hitPoints;
    Configure(made, std::string());
}

bool TrojanHorseMagic::CanBeTarget() const { return GameMagic::CanBeTarget() && IsActivated && !IsDestroyed; }

void TrojanHorseMagic::Activate() {
    GameMagic::Activate();
    IsDestroyed = false;
    IsActivated = false;
    summoningTime = 0.0f;
    SetToggle(toggleActivated, false);
    SetToggle(toggleSummoning, false);
    SetToggle(toggleDestroyed, false);
}

void TrojanHorseMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (!IsActivated && stage != nullptr && manager->StageTime >= stage->GetFirstMonsterTime()) {
        IsActivated = true;
        SetToggle(toggleActivated, true);
    }
    // Testing for a positive time first makes the toggle go off once: 0.05 left with a step of 0.1
    // gives -0.05, and later frames skip the block.
    if (summoningTime > 0.0f) {
        summoningTime -= deltaTime;
        if (summoningTime <= 0.0f) SetToggle(toggleSummoning, false);
    }
}

void TrojanHorseMagic::Die(bool isSuicide) {
    (void)isSuicide;
    // Once: a shot still flying at the fallen horse plays nothing more.
    if (!IsValid || IsDestroyed) return;
    // GameMagic::Die is not called, so the base's own handling of a death does not run and
    // IsDestroyed alone marks the fall.
    PlaySound(sfxDie);
    if (platform::ParticleSystem* particle = fxDie.Get()) {
        particle->GetGameObject().SetActive(true);
        particle->Play();
    }
    IsDestroyed = true;
    SetToggle(toggleDestroyed, true);
}

// Appends the cells of the square around gridPoint that pass the test. rangeMin applies to each
// axis separately: with range 10 and rangeMin 1, dx and dy skip 0, so the horse's whole row and
// column are left out and at most 400 cells remain.
void TrojanHorseMagic::CollectTargets(bool standable) {
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr) return;
    for (int dx = -range; dx <= range; ++dx) {
        if (std::abs(dx) < rangeMin) continue;
        for (int dy = -range; dy <= range; ++dy) {
            if (std::abs(dy) < rangeMin) continue;
            const OrvAsset::Point point = gridPoint + OrvAsset::Point(dx, dy);
            if (standable ? manager->CanStandAt(point) : stage->IsGroundTile(point)) targetPoints.push_back(point);
        }
    }
}

void TrojanHorseMagic::Create(const MasterMonster& master, bool isShield, bool isResourceEmpty, platform::Vector2 spawn,
                              float clipDuration, float clipTime, std::function<void(GameUnit*)> onCreated) {
    (void)spawn;
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // A clip of 2 s that stands at 0.5 s keeps the summoning display on for another 1.5 s.
    summoningTime = clipDuration - clipTime;
    if (summoningTime > 0.0f) SetToggle(toggleSummoning, true);
    targetPoints.clear();
    CollectTargets(true);
    // With no standable cell any ground tile will do, and without one of those the landing is cell
    // (0, 0).
    if (targetPoints.empty()) CollectTargets(false);
    const OrvAsset::Point cell = targetPoints.empty() ? OrvAsset::Point(0, 0) : OrvAsset::CollectionExtension::Random(targetPoints);
    const platform::Vector2 landing = cell.ToVector();
    platform::Transform* fire = firePositions.empty() ? nullptr : firePositions.front().Get();
    // The callback runs after Create has returned, so it captures its data by value; the manager
    // is captured as a plain pointer.
    SummonPlacement::Launch(*manager, *this, fire, bulletId, landing, launches,
                            [manager, master, isShield, isResourceEmpty, landing, onCreated](GameBullet&) {
                                GameUnit* unit = manager->CreateUnit(master, isShield, isResourceEmpty,
                                                                     {landing.x, landing.y, 0.0f}, false);
                                if (onCreated) onCreated(unit);
                            });
}
