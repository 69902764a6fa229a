#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/magics/GameMagic.h"
#include "foundation/FromToCurve.h"
#include "foundation/Pool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Path;
}
class GamePathLine;

// The visible portal at a monster exit. It neither acts nor can be hit: it shows the monsters' route to
// the player's core while the path guide option is on, lights up at time over and plays its closing.
// It stays an entity of the battle until the scene ends.
class GameMonsterPortal : public GameMagic {
public:
    static constexpr std::string_view MAGIC_ID = "mg_monster_portal";
    static constexpr std::string_view PATH_LINE_TEMPLATE = "ingame_path_line_portal";
    static constexpr int PATH_LINE_POOL_SIZE = 2;
    // Points closer than this (squared) are the same point of a route.
    static constexpr float SAME_POINT_SQR_DISTANCE = 1e-10f;

    // Authored with the template; found by these child names when not set.
    platform::Ref<platform::GameObject> portal;
    platform::Ref<platform::GameObject> fxLight;
    platform::Ref<platform::GameObject> fxClose;
    platform::Ref<platform::GameObject> closingPivot;
    OrvAsset::FromToCurve closingCurve = OrvAsset::FromToCurve::DefaultLinearReverse();

    // The scene classes "GameMonsterPortal" and "GamePathLine".
    static void RegisterComponents();

    bool IsClosed() const { return isClosed; }
    bool HasPathLinePool() const { return pathLinePool != nullptr; }
    GamePathLine* PathLine() const { return pathLine.Get(); }

    void Initialize(GameManager& manager) override;
    void Load();
    void Activate() override;
    void OnTick() override;
    using GameMagic::OnPathApply;
    void OnPathApply(const std::shared_ptr<platform::Path>& path);
    void ClearPath();
    bool IsSamePath(const std::shared_ptr<platform::Path>& path);
    void OnStageTimeOver();
    void Close();

    bool IsAIEntity() const override { return true; }
    bool CanBehave() const override { return false; }
    bool CanAttack() const override { return false; }
    bool CanMove() const override { return false; }

protected:
    void Start() override;
    // Starts the asynchronous search towards the target; its answer comes to OnPathApply. Tests
    // record it instead.
    virtual void SearchAIPath(GameEntity& target);

private:
    void FindParts();

    bool isClosed = false;
    std::unique_ptr<OrvAsset::Pool<GamePathLine>> pathLinePool;
    platform::Ref<GamePathLine> pathLine;
    std::optional<std::vector<platform::Vector3>> vectorPath;
};
