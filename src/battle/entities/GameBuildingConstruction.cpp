/*
 * Carries a building from activation through construction to completion, and then through its
 * shields, death and removal. Activate takes away the hp and shield that construction will give
 * back; Build then counts remainBuildTime down by the frame time, and GrowBuild and CompleteBuild
 * return what was withheld. IsBluePrint and IsBuilding mark the stage, and a change of stage is
 * followed by RefreshMaterial and SetCollider, which keep the look and the occupied cells in step.
 * Death can be put off by the lander shield, which restores hp, or by the core shield, which
 * delays the real Die until Process has run its time out.
 */
#include "battle/entities/GameBuilding.h"

#include <algorithm>
#include <cmath>

#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameTimeGauge.h"
#include "battle/manager/IGameWallExtraObject.h"
#include "foundation/MathUtil.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// A tech that is not in the master data gives 0, so a shield built on it lasts no time.
float TechValue(const char* id) {
    const MasterTech tech = MasterData::GetTech(std::string(id));
    return tech.ByteBuffer() != nullptr ? static_cast<float>(tech.Value()) : 0.0f;
}

} // namespace

void GameBuilding::PlayEffect(const std::string& effectId) const {
    GameManager* manager = Manager();
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    if (effector != nullptr) effector->Play(effectId, GetTransform().Position());
}

void GameBuilding::AddInvincibility(float seconds, bool merge) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The time is assigned, not added to what an effect has left.
    const auto setTime = [seconds](ImmortalEffect& effect) { effect.remainTime = seconds; };
    if (merge) {
        manager->FindOrAddEffect<ImmortalEffect>(this, "ef_invincibility", setTime);
    } else {
        manager->AddEffect<ImmortalEffect>(this, "ef_invincibility", setTime);
    }
}

// Activation ---------------------------------------------------------------------------------------------

void GameBuilding::ShowCheckBoard() {
    const platform::Vector3 at = GetTransform().Position();
    const int x = platform::RoundHalfToEven(at.x);
    const int y = platform::RoundHalfToEven(at.y);
    // Cells (3, -1) and (2, 4) have matching parity and take sprite1, while (2, 3) takes sprite2.
    // Halves round to the even cell, so a building at x 2.5 counts as column 2 and one at 3.5 as
    // column 4.
    const bool sameParity = (x & 1) == (y & 1);
    for (const CheckBoardSprite& cell : checkBoardSprites) {
        if (platform::SpriteRenderer* renderer = cell.renderer.Get()) {
            renderer->SetSprite(sameParity ? cell.sprite1 : cell.sprite2);
        }
    }
}

void GameBuilding::Activate() {
    GameEntity::Activate();
    ShowCheckBoard();
    if (buildTime > 0.0f) {
        ModifyHp(-remainBuildHp, false);
        ModifyShield(-remainBuildShield, false);
        // The totals are measured from what is missing after the withdrawal, not copied from the
        // remainders, so GrowBuild scales against the real gap. With hpMax 500, full hp and 400 to
        // withhold, hp drops to 100 and buildHp is 400.
        buildHp = property.hpMax - property.hp;
        buildShield = property.shieldMax - property.shield;
    }
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // A building with no construction to run reports its start and its completion back to back,
    // since Build returns early for it and would never report them.
    if (IsBuildCompleted()) {
        manager->OnBuildStart(*this);
        manager->OnBuildComplete(this);
    }
    if (wallExtraType != MasterWallExtraType::None) WallExtraObject = manager->CreateWallExtraObject(this);
}

// Construction -------------------------------------------------------------------------------------------

bool GameBuilding::Build(float deltaTime) {
    if (IsBuildCompleted()) {
        BuildRatio = 1.0f;
        return true;
    }
    GameManager* manager = Manager();
    remainBuildTime -= deltaTime;
    // The gauge is made on the first step that leaves time to run, so a build finished in one step
    // never shows one.
    if (remainBuildTime > 0.0f && !buildTimeGauge && manager != nullptr) {
        if (GameUIManager* ui = manager->UIManager()) buildTimeGauge = ui->CreateBuildTimeGauge(GetTransform().Position());
    }
    if (IGameTimeGauge* gauge = buildTimeGauge.Get()) gauge->Refresh(buildTime - remainBuildTime, buildTime);
    // The last step may overshoot: 10 seconds of build with -0.1 left gives 1.01, which
    // CompleteBuild sets back to exactly 1.
    BuildRatio = OrvAsset::MathUtil::Approximately(buildTime, 0.0f) ? 1.0f : (buildTime - remainBuildTime) / buildTime;

    // Moving on to Activated makes this a single grant, given on the first step even when that
    // step also finishes the build.
    if (buildingShield == EffectActivationType::CanActive) {
        buildingShield = EffectActivationType::Activated;
        AddInvincibility(TechValue("tc_build_shield"), true);
    }
    // Tested before StartBuild, so a blueprint that finishes on its first step never enters the
    // building stage; CompleteBuild reports its start instead.
    if (remainBuildTime <= 0.0f) {
        CompleteBuild();
        return true;
    }
    if (IsBluePrint) StartBuild();
    GrowBuild();
    return false;
}

void GameBuilding::StartBuild() {
    IsBluePrint = false;
    IsBuilding = true;
    RefreshMaterial();
    SetCollider(true, false);
    if (GameManager* manager = Manager()) manager->OnBuildStart(*this);
    ShellServices::Play("ui/sfx_build");
}

void GameBuilding::GrowBuild() {
    // hp and shield follow the remaining time down to what is still withheld
    const auto step = [this](int total, int& remain) {
        if (buildTime <= 0.0f) return 0;
        // The target comes from the total and the time left, so rounding does not pile up over the
        // frames. With 300 hp over 10 seconds and 7 left, 210 should still be withheld; if 240
        // was, 30 is restored now.
        const int target = platform::RoundHalfToEven(remainBuildTime * static_cast<float>(total) / buildTime);
        if (target >= remain) return 0;
        const int restored = remain - target;
        remain = target;
        return restored;
    };
    const int hp = step(buildHp, remainBuildHp);
    const int shield = step(buildShield, remainBuildShield);
    Restore(hp, shield);
}

// Construction gives back what it withheld: not a repair, so no recovery block or mark applies.
void GameBuilding::Restore(int hp, int shield) {
    if (hp > 0) {
        // Adds just the withheld amount and does not fill up to hpMax, so damage taken during
        // construction stays lost. The sum is made in 64 bits so that it cannot wrap before it is
        // saturated.
        property.hp = platform::SaturateToInt(static_cast<std::int64_t>(property.hp) + hp);
        OnEntityHpChanged();
    }
    if (shield > 0) {
        property.shield = platform::SaturateToInt(static_cast<std::int64_t>(property.shield) + shield);
        OnEntityShieldChanged();
    }
}

void GameBuilding::CompleteBuild() {
    // Whatever the last GrowBuild left is paid out here, so the parts add up to the amount
    // withheld.
    Restore(remainBuildHp, remainBuildShield);
    remainBuildHp = remainBuildShield = 0;
    GameManager* manager = Manager();
    // Kept before the flags are cleared, because the late OnBuildStart below depends on it.
    const bool wasBluePrint = IsBluePrint;
    IsBluePrint = IsBuilding = false;
    // A landed air drop is complete too: left marked, it would never act, be repaired or count as built.
    IsAirDrop = false;
    if (wasBluePrint && manager != nullptr) manager->OnBuildStart(*this);
    BuildRatio = 1.0f;
    RefreshMaterial();
    SetCollider(true, false);
    ReleaseBuildTimeGauge();
    if (manager != nullptr) manager->OnBuildComplete(this);
    PlayEffect("ingame_build_complete");
    if (!sfxBuilt.empty()) ShellServices::Play(sfxBuilt);
    ShellServices::Play("ui/sfx_build_complete");
}

void GameBuilding::ReleaseBuildTimeGauge() {
    if (IGameTimeGauge* gauge = buildTimeGauge.Get()) gauge->Deactivate();
    // Dropping the reference makes a second call harmless: completion releases the gauge, and
    // OnInvalidate may come later.
    buildTimeGauge = nullptr;
}

// Shields and death --------------------------------------------------------------------------------------

void GameBuilding::Process(float deltaTime) {
    GameEntity::Process(deltaTime);
    if (!isCoreShieldActivated) return;
    // Pinned every frame, so neither damage nor healing alters the protected dying. When the time
    // is up, Die goes through because coreShield is no longer CanActive.
    property.hp = 1;
    property.shield = 0;
    coreShieldTime -= deltaTime;
    if (coreShieldTime > 0.0f) return;
    isCoreShieldActivated = false;
    Die(false);
}

void GameBuilding::Die(bool isSuicide) {
    if (!IsValid || IsDead) return;
    // The first death that is not a suicide is turned into a countdown; a suicide, or a later
    // call, goes straight to the base Die.
    if (isSuicide || coreShield != EffectActivationType::CanActive) {
        GameEntity::Die(isSuicide);
        return;
    }
    coreShield = EffectActivationType::Activated;
    coreShieldTime = TechValue("tc_core_shield");
    isCoreShieldActivated = true;
    property.hp = 1;
    property.shield = 0;
    AddInvincibility(coreShieldTime, false);
}

void GameBuilding::OnEntityAfterHpDmg(int dmg) {
    GameEntity::OnEntityAfterHpDmg(dmg);
    if (property.hp > 0 || landerShield != EffectActivationType::CanActive || isLanderShieldActivated) return;
    isLanderShieldActivated = true;
    const MasterTech tech = MasterData::GetTech(std::string("tc_lander_shield"));
    const int share = tech.ByteBuffer() != nullptr ? tech.Value2() : 0;
    const int hpMax = property.hpMax;
    // The share is a percentage of hpMax, rounded up and held between 1 and hpMax: 25 percent of
    // 250 is 62.5 and gives 63, and a share of 0 still leaves 1 hp.
    property.hp = std::min(std::max(platform::CeilToInt(static_cast<float>(hpMax * (share * 0.01))), 1), hpMax);
    OnEntityHpChanged();
    AddInvincibility(TechValue("tc_lander_shield"), true);
}

void GameBuilding::OnDie(bool isSuicide) {
    GameEntity::OnDie(isSuicide);
    GameManager* manager = Manager();
    const IGamePlayer* player = manager != nullptr ? manager->Player.Get() : nullptr;
    // A cancelled blueprint and the player's core leave without the common destruction effect and
    // sound.
    if (IsBluePrint || (player != nullptr && player->CoreEntity() == this)) return;
    if (buildingType == MasterBuildingType::Neutral) {
        ShellServices::Play("ui/sfx_wall_destroy");
    } else {
        PlayEffect("ingame_destroy_building");
        ShellServices::Play("ui/sfx_destroy");
    }
}

// Removal and the grid -----------------------------------------------------------------------------------

void GameBuilding::OnInvalidate() {
    GameEntity::OnInvalidate();
    ReleaseBuildTimeGauge();
}

void GameBuilding::OnRemoved() {
    GameEntity::OnRemoved();
    if (GameManager* manager = Manager()) manager->RemoveWallExtraObject(this);
    WallExtraObject = nullptr;
    // Comes last, since the calls above still use this building.
    platform::Object::Destroy(&GetGameObject());
}

void GameBuilding::SetCollider(bool isEnabled, bool skipPathUpdate) {
    GameEntity::SetCollider(isEnabled, skipPathUpdate);
    GameManager* manager = Manager();
    if (!IsValid || manager == nullptr) return;
    if (isEnabled) {
        manager->OccupyGridPoint(*this);
    } else if (!IsBluePrint) {
        manager->ReleaseGridPoint(*this);
    }
}

void GameBuilding::OnUpdateGridPoint() {
    GameManager* manager = Manager();
    // A blueprint holds its cells with the collider off, so it must claim them again when its grid
    // point changes.
    if (manager != nullptr && (isColliderOn || IsBluePrint)) manager->OccupyGridPoint(*this);
}
