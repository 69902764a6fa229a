#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/manager/BattleServices.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/Pool.h"
#include "foundation/PoolableParticle.h"
#include "battle/stage/GameMark.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class GameEntity;
class GamePathLine;
namespace platform {
class Path;
}
class GameMark;
class GameMonsterPortal;

// The battle's visual feedback: pooled particle effects by id, the resource and gold marks of killed
// monsters with the delayed credit of their resource, and the stage's monster portals. Its one rule:
// a resource mark's amount reaches the player resourceMarkTime seconds of battle time after the mark,
// in the order the marks were played, or at once when the battle ends first.
class GameEffector : public IGameEffector {
public:
    // A pending credit (pooled plain record).
    struct ResourceMarkData {
        float time = 0.0f;
        int value = 0;
        std::function<void(int)> action;
        bool isUsing = false;

        bool IsUsing() const { return isUsing; }
        void Release();
    };

    static constexpr int RESOURCE_MARK_DATA_POOL_SIZE = 16;
    static constexpr std::string_view RESOURCE_MARK_1 = "ingame_resource_mark_001";
    static constexpr std::string_view RESOURCE_MARK_2 = "ingame_resource_mark_002";
    static constexpr std::string_view RESOURCE_MARK_5 = "ingame_resource_mark_005";
    static constexpr std::string_view RESOURCE_MARK_10 = "ingame_resource_mark_010";
    static constexpr std::string_view GOLD_MARK_SMALL = "ingame_gold_mark_small";
    static constexpr std::string_view GOLD_MARK_LARGE = "ingame_gold_mark_large";

    float largeUnitShieldScale = 1.8f;
    float resourceMarkTime = 3.15f;
    // The templates of the seven mark pools.
    OrvAsset::ObjectTemplate<GameMark> gridValidMark, gridInvalidMark, targetMark, selectionMark, focusEmptyMark,
        focusValidMark, focusInvalidMark;

    // The scene class "GameEffector" in place of the manager's null effector.
    static void RegisterComponent();

    // The sum of the values of every resource mark played in this battle.
    int DroppedResourced() const { return droppedResourced; }
    float LargeUnitShieldScale() const override { return largeUnitShieldScale; }
    size_t PendingCredits() const { return resourceMarkDataList.size(); }
    const std::vector<platform::Ref<GameMonsterPortal>>& MonsterPortals() const { return monsterPortals; }
    platform::GameObject* StageFx() const { return fxStage.Get(); }

    platform::Routine LoadRoutine() override;
    platform::Routine ReadyRoutine() override;
    void Process(float deltaTime) override;
    void OnGamePreFinished(GameResultType result) override;
    void OnStageTimeOver() override;
    void CleanUp() override;

    void PlayResourceMark(MasterUnitType unitType, bool isFusion, bool isDouble, platform::Vector3 position,
                          std::function<void(int amount)> credit) override;
    void PlayGoldMark(int value, platform::Vector3 position) override;

    // One mark of each of these kinds at a time: showing one hides the one shown before.
    void SetGridValidMark(platform::Vector3 position) { SetCurrent(gridValid, position); }
    void SetGridInvalidMark(platform::Vector3 position) { SetCurrent(gridInvalid, position); }
    void SetFocusEmptyMark(platform::Vector3 position) { SetCurrent(focusEmpty, position); }
    void SetFocusValidMark(platform::Vector3 position) { SetCurrent(focusValid, position); }
    void SetFocusInvalidMark(platform::Vector3 position) { SetCurrent(focusInvalid, position); }
    void ClearGridValidMark() { ClearCurrent(gridValid); }
    void ClearGridInvalidMark() { ClearCurrent(gridInvalid); }
    void ClearFocusEmptyMark() { ClearCurrent(focusEmpty); }
    void ClearFocusValidMark() { ClearCurrent(focusValid); }
    void ClearFocusInvalidMark() { ClearCurrent(focusInvalid); }
    GameMark* CurrentGridValidMark() const { return gridValid.current.Get(); }
    // Target and selection marks add up; clearing hides every one shown.
    void SetTargetMark(GameEntity& entity);
    void SetTargetMark(platform::Vector3 position);
    void SetSelectionMark(GameEntity& entity);
    void SetSelectionMark(platform::Vector3 position);
    void ClearTargetMark();
    void ClearSelectionMark();
    int ShownTargetMarks() const;

    // A monster's route while the path guide is on; the line fades and frees itself.
    GamePathLine* ShowPath(GameEntity& entity, const std::shared_ptr<platform::Path>& path);
    static constexpr std::string_view PATH_LINE_TEMPLATE = "ingame_path_line";

    GameMonsterPortal* CreateMonsterPortal(platform::Vector3 position);
    void ClosePortals();

    // Particle effects by id: the template is loaded once (a missing one is remembered as none).
    IBattleShell::Template Load(const std::string& id);
    void Cache(const std::string& id, int count);
    void Play(const std::string& id, platform::Vector3 position) override;
    OrvAsset::PoolableParticle* PlayParticle(const std::string& id, platform::Vector3 position);
    // Forgets the loaded template; its pool stays.
    void Clear(const std::string& id);
    // Destroys every copy of the id's pool and forgets the pool.
    void ClearPool(const std::string& id);
    void ForEachEffect(const std::string& id, const std::function<void(OrvAsset::PoolableParticle&)>& action);

private:
    using MarkPool = OrvAsset::Pool<GameMark>;
    struct MarkSlot {
        std::unique_ptr<MarkPool> pool;
        platform::Ref<GameMark> current;
    };

    void MakeMarkPools();
    GameMark* NextMark(MarkSlot& slot);
    void SetCurrent(MarkSlot& slot, platform::Vector3 position);
    void ClearCurrent(MarkSlot& slot);
    static void HideAll(const MarkSlot& slot);

    using ParticlePool = OrvAsset::Pool<OrvAsset::PoolableParticle>;

    ParticlePool* FindPool(const std::string& id, int size);
    ResourceMarkData& NextResourceMarkData();
    void PayAllCredits();
    void PayFirstCredit();
    void ClearResourceMarks();

    int droppedResourced = 0;
    std::map<std::string, std::optional<IBattleShell::Template>, std::less<>> templateMap;
    std::map<std::string, std::unique_ptr<ParticlePool>, std::less<>> poolMap;
    std::vector<std::unique_ptr<ResourceMarkData>> resourceMarkDataPool;
    std::deque<ResourceMarkData*> resourceMarkDataList;
    std::vector<platform::Ref<GameMonsterPortal>> monsterPortals;
    platform::Ref<platform::GameObject> fxStage;
    std::unique_ptr<OrvAsset::Pool<GamePathLine>> pathLinePool;
    MarkSlot gridValid, gridInvalid, target, selection, focusEmpty, focusValid, focusInvalid;
};
