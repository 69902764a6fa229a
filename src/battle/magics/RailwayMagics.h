#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/magics/GameCarriage.h"
#include "battle/magics/GameMagic.h"
#include "foundation/Pool.h"
#include "platform/scene/Event.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {
class Animator;
}

// One end of a railway crossing. The exit end (sub type 1) finds the other end when play starts; a signal
// to it runs a train from it past the other end: a head, body carriages for a set time and a tail. The head
// kills small and herd monsters and hits every other monster once per crossing by a share of its maximum
// hp, stunning it until the crossing ends.
class RailwayMagic : public GameMagic {
public:
    // The mark that a monster was hit in the running crossing.
    static constexpr int LARGE_HIT_MARK = 200;
    static constexpr int MAX_HITS = 8;

    platform::Ref<ToggleComponent> toggleCrossing;
    platform::Ref<GameCarriage> head;
    float headOffset = 0.0f;
    platform::Ref<GameCarriage> tail;
    float tailOffset = 0.0f;
    platform::Ref<GameCarriage> bodyTemplate;
    float bodyOffset = 0.0f;
    double moveSpeed = 22.0;     // local units per second
    float positionOffset = 3.0f; // local units
    Parameter duration;          // seconds
    Parameter largeMonsterHpDmg; // percent of maximum hp
    platform::Ref<platform::Transform> start;
    platform::Ref<platform::Transform> destination;

    // Run-time.
    bool IsOut = false;
    bool IsCrossing = false;
    std::unique_ptr<OrvAsset::Pool<GameCarriage>> bodyPool;
    std::vector<platform::Ref<GameCarriage>> carriages;
    MagicRef<RailwayMagic> targetRailway;
    float positionMin = 0.0f;
    float positionMax = 0.0f;
    float distance = 0.0f;
    bool isCreating = false;
    bool isTailCreating = false;
    double creation = 0.0;
    int carriageIndex = 0;
    std::array<platform::RaycastHit2D, MAX_HITS> raycastResults{};
    std::vector<int> largeMonsters;

    bool IsPermanent() const override { return true; }
    void Initialize(GameManager& manager) override;
    void SetSubType(int subType) override { IsOut = subType == 1; }
    void OnStartPlay();
    void OnSignal() override;
    void OnCrossing(bool on);
    void Process(float deltaTime) override;
    void CreateCarriage();

private:
    void HitUnderHead(GameCarriage& carriage, GameManager& manager);
    void EndCrossing(GameManager& manager);

    platform::Subscription startPlay;
};

// A wall shown (blocking) or hidden (open) that swaps on every signal through its animation; the animation
// calls Refresh when the change is complete.
class TransformWallMagic : public GameMagic {
public:
    platform::Ref<platform::Animator> animator;
    std::string animationParam;
    std::string shownState, hiddenState;

    bool isHidden = false;

    bool IsPermanent() const override { return true; }
    bool UseDieAnimation() const override { return true; }
    void SetSubType(int subType) override { isHidden = subType != 0; }
    void Activate() override;
    void OnSignal() override;
    void Refresh();
    void Deactivate() override;

    static void RegisterAnimationEvents();
};
