/*
 * Gives tests of field magics a battle with a fake stage and fake bullets, so that what a magic
 * fires or builds can be read back from plain lists. FieldMagicTest starts the base battle, swaps
 * in a GroundStage and registers bullet templates made of RecordingBullets. A test lays out cells
 * with SetGround and lets a magic act; firings land in the static shots list and building requests
 * in the stage's built list. Bullets do not move or hit by themselves, so a test calls Hit or End
 * on a recorded one to drive its listeners.
 */
#pragma once

#include "battle/magics/MagicFixture.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/GridPointOrder.h"
#include "platform/scene/Transform.h"

// A bullet that stays where it was fired and notes every firing; a test raises its hit and its end.
class RecordingBullet final : public GameBullet {
public:
    struct Shot {
        GameAttackInfo record;
        platform::Vector2 target;
        RecordingBullet* bullet;
    };
    // Shared by every bullet and kept in firing order. The entries hold plain pointers that own
    // nothing, so the fixture empties the list both before and after a test.
    static inline std::vector<Shot> shots;

    void Fire(const AttackInfo& record, GameEntity*, platform::Vector2 targetPosition, platform::Vector2,
              bool) override {
        // In use from here until End, which is the only place in this class that gives the bullet
        // back.
        SetUsing(true);
        attackInfo = record;
        GetTransform().SetPosition({targetPosition.x, targetPosition.y, 0.0f});
        shots.push_back({record, targetPosition, this});
    }
    void Process(float) override {}
    // Only raises the event; any damage seen by a test comes from what the listeners do.
    void Hit(GameEntity& entity) { OnBulletHit().Invoke(*this, entity); }
    void End() {
        // Listeners run while the bullet still counts as in use; the flag drops only after they
        // return.
        OnBulletDestroy().Invoke(*this);
        SetUsing(false);
    }
};

// Wave clips as the stage's sequence lists them.
class ClipListSequence final : public IGameMonsterSequence {
public:
    struct Clip {
        std::string location;
        std::string id;
        int count = 0;
        bool isShield = false;
        double time = 0.0;
    };
    std::vector<Clip> clips;

    // Copies the clip list by value, so later changes to either sequence do not show in the other.
    std::unique_ptr<IGameMonsterSequence> Clone() const override { return std::make_unique<ClipListSequence>(*this); }
    void ForEachClip(const std::function<void(const ClipInfo&)>& visit) const override {
        // Clips are visited in list order and are not sorted by time.
        for (const Clip& clip : clips) visit({clip.location, clip.id, clip.count, clip.isShield, clip.time});
    }
};

// A stage of the given ground cells that notes the buildings it is asked to build.
class GroundStage final : public IGameStage {
public:
    // The wave sequence of every difficulty; none unless a test sets it.
    std::unique_ptr<ClipListSequence> sequence;
    float firstMonsterTime = 0.0f;

    std::vector<OrvAsset::Point> ground;
    std::set<OrvAsset::Point, GridPointOrder> groundSet;
    std::vector<std::tuple<platform::Vector2, MasterNeutralBuildingType, MasterWallExtraType>> built;

    void SetGround(std::vector<OrvAsset::Point> points) {
        ground = std::move(points);
        // Built from the member, because the parameter has just been moved from. A repeated cell
        // stays twice in ground but once in the set.
        groundSet = {ground.begin(), ground.end()};
    }
    GameBuilding* CreateBuilding(platform::Vector2 position, MasterNeutralBuildingType type,
                                 MasterWallExtraType extraType) override {
        // The request is the whole result: callers get null back, so no building ever stands on
        // this stage.
        built.emplace_back(position, type, extraType);
        return nullptr;
    }
    // Empty unless a test sets it.
    platform::Rect bounds;
    platform::Rect Bounds() const override { return bounds; }
    const std::vector<OrvAsset::Point>& GroundPoints() const override { return ground; }
    const platform::Tilemap* GroundTilemap() const override { return nullptr; }
    const platform::Tilemap* WallTilemap() const override { return nullptr; }
    bool IsGroundTile(OrvAsset::Point point) const override { return groundSet.contains(point); }
    // Every ground cell is buildable here, whatever stands on it.
    bool IsBuildableTile(OrvAsset::Point point) const override { return IsGroundTile(point); }
    bool IsLandingTile(OrvAsset::Point) const override { return false; }
    void Process(float) override {}
    bool IsMissionCompleted() const override { return false; }
    bool IsFinalMonsterExist() const override { return false; }
    void CreateFinalMonster(std::function<void()>) override {}
    void ActivateAllNonRepeatableStageMagics() override {}
    void CleanUp() override {}
    // The stage keeps ownership, and each difficulty gets the same object, or null while no
    // sequence is set.
    IGameMonsterSequence* GetMonsterSequence(MasterDifficultyType) override { return sequence.get(); }
    float GetFirstMonsterTime() const override { return firstMonsterTime; }
    void SetMonsterSequence(std::unique_ptr<IGameMonsterSequence>) override {}
    IGameStage* Copy(platform::Transform&) const override { return nullptr; }
    void OnCreateEntity(GameEntity&) override {}
    void OnDieEntity(GameEntity&, bool) override {}
    void OnInvalidatedEntity(GameEntity&) override {}
    int GetLocationSize(int) const override { return 1; }
};

// A started battle whose stage is a GroundStage while the test runs, with the field effects and the
// recording bullets "bt_drop" and "bt_wave".
class FieldMagicTest : public MagicTest {
protected:
    void SetUp() override {
        // Has to run first, since the lines below use the manager.
        MagicTest::SetUp();
        for (const char* id : {"ef_field_weather", "ef_field_music", "ef_field_blizzard", "ef_field_moon_light"}) {
            RegisterEffect<StatusEffect>(id);
        }
        for (const char* id : {"bt_drop", "bt_wave"}) {
            GameTemplates::Register(GameTemplates::Kind::Bullet, id,
                                    [](platform::GameObject& root) { root.AddComponent<RecordingBullet>(); });
        }
        RecordingBullet::shots.clear();
        // Held in a Ref so that TearDown can put the same stage back before the base fixture
        // cleans up.
        original = manager->Stage;
        stage = platform::GameObject::Create("GroundStage", &manager->GetTransform())->AddComponent<GroundStage>();
        manager->Stage = stage;
    }
    void TearDown() override {
        manager->Stage = original;
        RecordingBullet::shots.clear();
        MagicTest::TearDown();
    }

    // The cells shot at with an attack type (rocks and meteors Physics, quake waves Energy).
    static std::vector<OrvAsset::Point> Cells(MasterAttackType type) {
        // Keeps firing order and repeats, so a cell shot at twice appears twice. The cell comes
        // from the aimed target, not from where the bullet is now.
        std::vector<OrvAsset::Point> cells;
        for (const auto& shot : RecordingBullet::shots) {
            if (shot.record.attType == type) cells.push_back(IGameStage::GetGridPoint(shot.target.x, shot.target.y, 1));
        }
        return cells;
    }

    // A field value that names a parameter row: P("mg_trap_ten") gives an object whose one key,
    // id, holds "mg_trap_ten".
    static nlohmann::ordered_json P(const std::string& id) { return {{"id", id}}; }

    GroundStage* stage = nullptr;
    platform::Ref<IGameStage> original;
};
