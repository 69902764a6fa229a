/*
 * Runs a battle stage from a small JSON layout: a rectangle of ground, landing points and spawn
 * entries that are counted, not turned into monsters. A fixture is checked as a whole when parsed,
 * then read as one layout per authored stage or as the generated layout. Layouts reach a stage
 * through Configure, from a registered template or, a frame after the request, from the generator.
 * Configure resets type, time limit and waves, so stage-specific values are set after it.
 * Configure and Awake may come in either order; the later one leaves the tiles matching the
 * layout.
 */
#include "battle/manager/StandInStage.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/records/JsonParse.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Storage.h"
#include "platform/scene/Templates.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/Tilemap.h"

namespace {

std::shared_ptr<const platform::TileBase> GroundTile() {
    static const std::shared_ptr<const platform::TileBase> tile = [] {
        auto ground = std::make_shared<platform::Tile>("standin_ground");
        ground->colliderType = platform::TileColliderType::None;
        return ground;
    }();
    return tile;
}

// The rectangle of a layout as (x, y, width, height), a malformed one as empty.
std::array<int, 4> GroundRect(const StandInStageLayout& layout) {
    // An empty rectangle has no ground points and contains no point, so callers need no check of
    // their own.
    if (layout.ground.size() != 4 || layout.ground[2] < 0 || layout.ground[3] < 0) return {0, 0, 0, 0};
    return {layout.ground[0], layout.ground[1], layout.ground[2], layout.ground[3]};
}

// The part after the last slash, which is the key of the fixture's "stages" entries: "a/b/c" gives
// "c", and a path without a slash stays whole.
std::string TemplateName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The parameters are taken by value because the routine resumes after Generate has returned, when
// references to its arguments could dangle. The parent is held as a Ref and looked up only after
// the wait, since it may be gone by then; the callback then gets null.
platform::Routine GenerateNextFrame(GameStageGenerationParam param, platform::Ref<platform::GameObject> parent,
                                    IGameStageGenerator::Callback onGenerated) {
    co_await platform::NextFrame{};
    platform::GameObject* holder = parent.Get();
    if (holder == nullptr) {
        if (onGenerated) onGenerated(nullptr);
        co_return;
    }
    StandInStageLayout layout = StandInStageFixture::Bundled().Generated();
    // Set in the layout, not on the stage, because Configure takes the limit from the layout.
    layout.timeLimit = param.stageTime;
    auto* object = platform::GameObject::Create(param.planetId + "_generated", &holder->GetTransform());
    auto* stage = object->AddComponent<StandInStage>();
    stage->Configure(layout);
    stage->planetId = param.planetId;
    stage->planetNumber = MasterData::GetPlanet(param.planetId).Number();
    if (onGenerated) onGenerated(stage);
}

} // namespace

// Returns nothing on any failure and writes the reason to error if one is given; on success error
// is left untouched.
std::optional<StandInStageFixture> StandInStageFixture::Parse(std::string_view text, std::string* error) {
    StandInStageFixture fixture;
    try {
        fixture.document_ = platform::ParseJsonText(text);
        if (!fixture.document_.is_object()) throw platform::JsonError("the fixture is not an object");
        // Every layout must read, so that a mistake shows at once rather than when that stage is played.
        fixture.Generated();
        // The results are dropped here: reading each entry serves only to make a bad one throw.
        if (auto stages = fixture.document_.find("stages"); stages != fixture.document_.end()) {
            if (!stages->is_object()) throw platform::JsonError("stages: expected object");
            for (const auto& entry : stages->items()) fixture.Authored(entry.key());
        }
    } catch (const std::exception& failure) {
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
    return fixture;
}

// Reads the file once, on the first call, and keeps the outcome for the whole run. A failure is
// logged once and leaves an unfilled fixture, so callers always get a reference they can use.
const StandInStageFixture& StandInStageFixture::Bundled() {
    static const StandInStageFixture fixture = [] {
        const std::string path = platform::Storage::ApplicationDataPath() + "/battle/standin_stages.json";
        const auto bytes = platform::Storage::ReadFile(path);
        // Remains the message when there are no bytes, as Parse, which would replace it, is then
        // not called.
        std::string error = "the file cannot be read";
        std::optional<StandInStageFixture> parsed;
        if (bytes) parsed = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
        if (!parsed) {
            GlobalLogger::LogError(LogCategory::Game, "[StandInStage] " + path + ": " + error);
            return StandInStageFixture{};
        }
        return *parsed;
    }();
    return fixture;
}

// Reads "default" first and the stage's entry into the same layout after it, so the entry wins
// where both set a value: a time limit of 60 in the default and 90 in the stage gives 90. A name
// without an entry gets the default alone.
StandInStageLayout StandInStageFixture::Authored(const std::string& templateName) const {
    StandInStageLayout layout;
    if (auto found = document_.find("default"); found != document_.end()) platform::FromJson(*found, layout);
    if (auto stages = document_.find("stages"); stages != document_.end()) {
        if (auto stage = stages->find(templateName); stage != stages->end()) platform::FromJson(*stage, layout);
    }
    return layout;
}

// Layered like Authored, with the "generated" entry on top of the default.
StandInStageLayout StandInStageFixture::Generated() const {
    StandInStageLayout layout;
    if (auto found = document_.find("default"); found != document_.end()) platform::FromJson(*found, layout);
    if (auto found = document_.find("generated"); found != document_.end()) platform::FromJson(*found, layout);
    return layout;
}

// Needs the master data loaded: without a stage list it registers nothing.
void StandInStage::RegisterTemplates(const StandInStageFixture& fixture) {
    const auto& stages = MasterData::StageList();
    if (!stages) return;
    for (const MasterStage& row : *stages) {
        if (row.ContentsType() != MasterPlayContentsType::Main && row.ContentsType() != MasterPlayContentsType::Sub) {
            continue;
        }
        const std::string planet = row.PlanetId().value_or("");
        const std::string path = BattleServices::StagePrefabPath(planet, row.StageNumber(), row.IsSpecial());
        const StandInStageLayout layout = fixture.Authored(TemplateName(path));
        // The builder runs later, when the template is instantiated, so it holds its own copies of
        // the layout, row and planet id.
        platform::Templates::Register(path, [layout, row, planet](platform::GameObject& root) {
            auto* stage = root.AddComponent<StandInStage>();
            stage->Configure(layout);
            // Must follow Configure, which has just set the type from the layout; the master row's
            // type replaces it.
            stage->type = row.StageType();
            stage->planetId = planet;
            stage->planetNumber = row.PlanetNumber();
            stage->isSpecial = row.IsSpecial();
            stage->stageNumber = row.StageNumber();
        });
    }
}

void StandInStage::Configure(const StandInStageLayout& layout) {
    layout_ = layout;
    type = layout.type;
    timeLimit = layout.timeLimit;
    missionCompleted = layout.missionComplete;
    sequence_ = std::make_unique<StandInMonsterSequence>(layout.spawns);
    groundPoints_.clear();
    const auto [x, y, width, height] = GroundRect(layout);
    // Row by row from the lowest-left cell: a rectangle of 1, 1, 2, 2 gives (1,1), (2,1), (1,2),
    // (2,2).
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) groundPoints_.push_back({x + column, y + row});
    }
    // Before Awake the tiles are left to Awake; after it, nothing else would redraw them for the
    // new layout.
    if (awake_) BuildGround();
}

void StandInStage::Initialize(GameManager& manager) {
    IGameStage::Initialize(manager);
    if (manager.PlayContents == MasterPlayContentsType::None) return;
    // Outside the playable map: the lower left cell moved by one more cell down and left.
    const auto [x, y, width, height] = GroundRect(layout_);
    (void)width, (void)height;
    // A ground starting at (1, 1) puts the player at (-1, -1).
    manager.CreateRealPlayer(static_cast<float>(x - 2), static_cast<float>(y - 2));
}

void StandInStage::Awake() {
    awake_ = true;
    BuildGround();
}

// Creates the tilemap child on the first call and reuses it afterwards, clearing it so that no
// tile of an earlier layout stays.
void StandInStage::BuildGround() {
    platform::Tilemap* tilemap = ground_.Get();
    if (tilemap == nullptr) {
        auto* object = platform::GameObject::Create("Ground", &GetTransform());
        tilemap = object->AddComponent<platform::Tilemap>();
        ground_ = tilemap;
    }
    tilemap->ClearAllTiles();
    // The reverse of LocalPositionToPoint: grid point (1, 1) is tile cell (0, 0).
    for (const OrvAsset::Point& point : groundPoints_) tilemap->SetTile({point.x - 1, point.y - 1, 0}, GroundTile());
}

platform::Rect StandInStage::Bounds() const {
    const auto [x, y, width, height] = GroundRect(layout_);
    // Cells are centred on their grid points, so the field starts half a cell before the first
    // one. With x = 1 and a width of 10, the ground spans 0.5 to 10.5, and the outer width is
    // added on both sides.
    return {static_cast<float>(x) - 0.5f - GameManager::STAGE_OUTER_WIDTH_X,
            static_cast<float>(y) - 0.5f - GameManager::STAGE_OUTER_WIDTH_Y,
            static_cast<float>(width) + 2.0f * GameManager::STAGE_OUTER_WIDTH_X,
            static_cast<float>(height) + 2.0f * GameManager::STAGE_OUTER_WIDTH_Y};
}

const platform::Tilemap* StandInStage::GroundTilemap() const { return ground_.Get(); }

bool StandInStage::IsGroundTile(OrvAsset::Point point) const {
    const auto [x, y, width, height] = GroundRect(layout_);
    // The upper ends are exclusive: x = 1 with a width of 10 accepts 1 to 10 and rejects 11.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

std::vector<OrvAsset::Point> StandInStage::LandingPoints() const {
    std::vector<OrvAsset::Point> points;
    for (const std::vector<int>& landing : layout_.landing) {
        // Entries that are not exactly two numbers are skipped, by the same rule as in
        // IsLandingTile, so the two agree on the landing points.
        if (landing.size() == 2) points.push_back({landing[0], landing[1]});
    }
    return points;
}

bool StandInStage::IsLandingTile(OrvAsset::Point point) const {
    for (const std::vector<int>& landing : layout_.landing) {
        if (landing.size() == 2 && landing[0] == point.x && landing[1] == point.y) return true;
    }
    return false;
}

void StandInStage::Process(float deltaTime) {
    const GameManager* manager = Manager();
    // Stopped stage time holds back the onProcess hook as well as the waves. A stage without a
    // manager keeps running.
    if (manager != nullptr && manager->IsStageTimeStopped) return;
    sequenceTime += deltaTime;
    if (const auto* sequence = dynamic_cast<const StandInMonsterSequence*>(sequence_.get())) {
        // A loop, since one long frame can pass several entries: going from 0.9 to 1.3 counts
        // those at 1.0 and 1.2 together. It stops at the first entry not yet due, so the spawns
        // must be in time order.
        while (nextSpawn_ < sequence->spawns.size() && sequence->spawns[nextSpawn_].time <= sequenceTime) {
            spawnedMonsters += sequence->spawns[nextSpawn_].count;
            ++nextSpawn_;
        }
    }
    if (onProcess) onProcess(deltaTime);
}

// Creates no monster and calls back before it returns, so the caller must be ready for that.
void StandInStage::CreateFinalMonster(std::function<void()> onCreated) {
    if (onCreated) onCreated();
}

// The same sequence for every difficulty. The stage keeps ownership, and the pointer ends with the
// next SetMonsterSequence or Configure.
IGameMonsterSequence* StandInStage::GetMonsterSequence(MasterDifficultyType) { return sequence_.get(); }

void StandInStage::SetMonsterSequence(std::unique_ptr<IGameMonsterSequence> sequence) {
    sequence_ = std::move(sequence);
    // Counting restarts at the first entry while sequenceTime runs on, so entries already due are
    // counted in the next Process.
    nextSpawn_ = 0;
}

IGameStage* StandInStage::Copy(platform::Transform& parent) const {
    auto* object = platform::GameObject::Create(GetGameObject().Name(), &parent);
    object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    auto* copy = object->AddComponent<StandInStage>();
    // Builds the copy's ground and waves from the layout; a sequence set later through
    // SetMonsterSequence is not carried over. The fields below follow because they may differ from
    // the layout.
    copy->Configure(layout_);
    copy->type = type;
    copy->planetId = planetId;
    copy->planetNumber = planetNumber;
    copy->isSpecial = isSpecial;
    copy->stageNumber = stageNumber;
    copy->timeLimit = timeLimit;
    return copy;
}

void StandInStageGenerator::Generate(const GameStageGenerationParam& param, platform::Transform& parent,
                                     Callback onGenerated) {
    // Returns at once; the callback comes from the routine after its wait for the next frame.
    ShellServices::Main(GenerateNextFrame(param, &parent.GetGameObject(), std::move(onGenerated)));
}

// The three entity events go into one list in the order they happen, but only while
// recordEntityEvents is set, as lines such as "create 7" or "die 7 suicide".
void StandInStage::OnCreateEntity(GameEntity& entity) {
    if (recordEntityEvents) entityEvents.push_back("create " + std::to_string(entity.EntityId));
}

void StandInStage::OnDieEntity(GameEntity& entity, bool isSuicide) {
    if (recordEntityEvents) entityEvents.push_back("die " + std::to_string(entity.EntityId) + (isSuicide ? " suicide" : ""));
}

void StandInStage::OnInvalidatedEntity(GameEntity& entity) {
    if (recordEntityEvents) entityEvents.push_back("invalidated " + std::to_string(entity.EntityId));
}

std::unique_ptr<IGameMonsterSequence> IGameStageGenerator::BuildMonsterSequence(const GameStageGenerationParam&,
                                                                                std::int32_t) {
    return nullptr;
}
