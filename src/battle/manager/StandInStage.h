#pragma once

#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameStageGenerator.h"
#include "platform/records/JsonRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform {
class Tilemap;
class TileBase;
} // namespace platform

// Stand-ins for the stage subsystem until it exists: a stage read from a JSON fixture (a rectangle of
// ground, landing points, a time limit, whether its mission counts as done, a final monster and timed
// spawns), the templates of every authored stage of the master data built from it, and a generator
// that makes one from the fixture's generated layout.

struct StandInStageSpawn {
    float time = 0.0f; // seconds of stage time
    std::string monster;
    int count = 1;

    bool operator==(const StandInStageSpawn&) const = default;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("time", &StandInStageSpawn::time),
                               platform::JsonField("monster", &StandInStageSpawn::monster),
                               platform::JsonField("count", &StandInStageSpawn::count));
    }
};

struct StandInStageLayout {
    // The ground cells as grid points: the lower left one, then the width and height in cells.
    std::vector<int> ground{-10, -5, 21, 11};
    std::vector<std::vector<int>> landing;
    int timeLimit = 300;
    bool missionComplete = true;
    bool finalMonster = false;
    // The stage type of a generated stage (authored ones take theirs from the master data).
    MasterStageType type = MasterStageType::Protection;
    std::vector<StandInStageSpawn> spawns;

    static constexpr auto JsonFields() {
        using L = StandInStageLayout;
        return std::make_tuple(platform::JsonField("ground", &L::ground), platform::JsonField("landing", &L::landing),
                               platform::JsonField("timeLimit", &L::timeLimit),
                               platform::JsonField("missionComplete", &L::missionComplete),
                               platform::JsonField("finalMonster", &L::finalMonster),
                               platform::JsonField("type", &L::type), platform::JsonField("spawns", &L::spawns));
    }
};

// The fixture: a default layout, changes per stage template name ("n01_stage_05"), and the layout of
// generated stages (over the default too).
class StandInStageFixture {
public:
    // The reason in error, and none, when the text is not a fixture.
    static std::optional<StandInStageFixture> Parse(std::string_view text, std::string* error = nullptr);
    // <content>/battle/standin_stages.json, read once; an empty fixture (the defaults) when it cannot be read.
    static const StandInStageFixture& Bundled();

    StandInStageLayout Authored(const std::string& templateName) const;
    StandInStageLayout Generated() const;

private:
    nlohmann::ordered_json document_;
};

// A wave sequence of timed spawns.
class StandInMonsterSequence final : public IGameMonsterSequence {
public:
    explicit StandInMonsterSequence(std::vector<StandInStageSpawn> spawns) : spawns(std::move(spawns)) {}
    std::unique_ptr<IGameMonsterSequence> Clone() const override {
        return std::make_unique<StandInMonsterSequence>(spawns);
    }
    std::vector<StandInStageSpawn> spawns;
};

class StandInStage final : public IGameStage {
public:
    // Registers a stand-in template for every Main and Sub stage of the loaded master data.
    static void RegisterTemplates(const StandInStageFixture& fixture = StandInStageFixture::Bundled());

    // Sets the stage up before it wakes.
    void Configure(const StandInStageLayout& layout);

    bool missionCompleted = false;
    bool cleanedUp = false;
    int nonRepeatableMagicActivations = 0;
    float sequenceTime = 0.0f;
    // Monsters whose spawn time has come (the battle has no unit factory to make them yet).
    int spawnedMonsters = 0;
    // Runs at the end of every Process, for stage rules a test plays out.
    std::function<void(float deltaTime)> onProcess;
    // With recordEntityEvents, what the registry told the stage, in order: "create 3", "die 3 suicide",
    // "invalidated 3".
    bool recordEntityEvents = false;
    std::vector<std::string> entityEvents;
    // Every location type is a square of this side.
    int locationSize = 1;

    const StandInStageLayout& Layout() const { return layout_; }

    // For every battle with contents, the real player is made outside the map.
    void Initialize(GameManager& manager) override;

    platform::Rect Bounds() const override;
    const std::vector<OrvAsset::Point>& GroundPoints() const override { return groundPoints_; }
    const platform::Tilemap* GroundTilemap() const override;
    const platform::Tilemap* WallTilemap() const override { return nullptr; }
    bool IsGroundTile(OrvAsset::Point point) const override;
    bool IsBuildableTile(OrvAsset::Point point) const override { return IsGroundTile(point); }
    bool IsLandingTile(OrvAsset::Point point) const override;
    std::vector<OrvAsset::Point> LandingPoints() const override;
    void Process(float deltaTime) override;
    bool IsMissionCompleted() const override { return missionCompleted; }
    bool IsFinalMonsterExist() const override { return layout_.finalMonster; }
    void CreateFinalMonster(std::function<void()> onCreated) override;
    void ActivateAllNonRepeatableStageMagics() override { ++nonRepeatableMagicActivations; }
    void CleanUp() override { cleanedUp = true; }
    IGameMonsterSequence* GetMonsterSequence(MasterDifficultyType difficulty) override;
    void SetMonsterSequence(std::unique_ptr<IGameMonsterSequence> sequence) override;
    IGameStage* Copy(platform::Transform& parent) const override;
    void OnCreateEntity(GameEntity& entity) override;
    void OnDieEntity(GameEntity& entity, bool isSuicide) override;
    void OnInvalidatedEntity(GameEntity& entity) override;
    int GetLocationSize(int) const override { return locationSize; }

protected:
    void Awake() override;

private:
    void BuildGround();

    bool awake_ = false;
    StandInStageLayout layout_;
    std::vector<OrvAsset::Point> groundPoints_;
    std::unique_ptr<IGameMonsterSequence> sequence_;
    platform::Ref<platform::Tilemap> ground_;
    size_t nextSpawn_ = 0;
};

// Builds a stand-in stage from the fixture's generated layout, one frame after it is asked.
class StandInStageGenerator final : public IGameStageGenerator {
public:
    void Generate(const GameStageGenerationParam& param, platform::Transform& parent, Callback onGenerated) override;
};
