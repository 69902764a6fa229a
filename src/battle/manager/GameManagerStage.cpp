/*
 * Turns the launch settings into a playable stage, either by instantiating an authored template or
 * by asking the stage generator, and then measures the rectangles for play and camera.
 * CreateStageRoutine picks the path from GameMode. Both paths end by filling Stage, StageType,
 * PlanetId and PlanetNumber and initializing the stage. The authored path throws on failure, while
 * the generated path logs and leaves Stage empty, which CreateStageRoutine then turns into a
 * GameStartFailure. The battle state must have been reset beforehand, because the mode flags set
 * here build on cleared values and an old Stage would hide a failed generation.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GuardedRoutine.h"
#include "battle/manager/IGameLandscaper.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameStageGenerator.h"
#include "battle/manager/IGameTester.h"
#include "battle/manager/StageWaves.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Templates.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/Time.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tilemap.h"
#include "playerdata/UserData.h"

namespace {

// An absent text, an empty one and one made of whitespace alone all count as blank. The cast to
// unsigned char is needed because std::isspace has undefined behaviour for negative char values,
// which bytes outside ASCII can be.
bool IsBlank(const std::optional<std::string>& text) {
    if (!text) return true;
    for (char c : *text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Keeps what follows the last slash, so "a/b/c" gives "c". A path without a slash is returned
// whole.
std::string TemplateName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Moves the corner out by the margin and adds it twice to the size, so the centre stays put: {0,
// 0, 10, 6} grown by 2 becomes {-2, -2, 14, 10}.
platform::Rect Grow(const platform::Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

// The smallest rectangle holding every ground cell of layer 0, grown by one cell: a cell counts when its
// tile has a collider other than Grid and the wall layer has no stairs on it. Without such a cell the
// minimum stays above the maximum, so width and height come out negative.
platform::Rect GeneratedPlayRange(const IGameStage& stage) {
    // Held in 64 bits because the start values are the limits of a 32-bit int: with no matching
    // cell, maxX - minX + 2 is -4294967293, which would overflow an int.
    std::int64_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    const platform::Tilemap* ground = stage.GroundTilemap();
    const platform::Tilemap* wall = stage.WallTilemap();
    if (ground != nullptr) {
        for (const platform::Vector3Int& cell : ground->UsedCells()) {
            if (cell.z != 0 || ground->GetColliderType(cell) == platform::TileColliderType::Grid) continue;
            if (wall != nullptr && wall->GetTile<platform::StairsTile>(cell) != nullptr) continue;
            const OrvAsset::Point point = IGameStage::LocalPositionToPoint(cell.x, cell.y);
            minX = std::min<std::int64_t>(minX, point.x);
            minY = std::min<std::int64_t>(minY, point.y);
            maxX = std::max<std::int64_t>(maxX, point.x);
            maxY = std::max<std::int64_t>(maxY, point.y);
        }
    }
    // Ground points from x 3 to 7 give x 2 and width 6, so the range runs from 2 to 8, one beyond
    // the outermost points on both sides.
    return {static_cast<float>(minX - 1), static_cast<float>(minY - 1), static_cast<float>(maxX - minX + 2),
            static_cast<float>(maxY - minY + 2)};
}

// The stage time and difficulty of a generated stage, with the record's difficulty factors.
template <class Row>
void TakeDifficulty(GameStageGenerationParam& param, const Row& record, int stageTime, int difficulty) {
    // Time and difficulty come in as arguments because the records supply them differently: an
    // expedition computes its difficulty through MasterData, and a stronghold defense gives a
    // phase time. The two factors have the same accessors on the records used here, so the
    // template reads them directly.
    param.stageTime = stageTime;
    param.difficulty = difficulty;
    param.difficultyStartFactor = record.StartFactor();
    param.difficultyTimeFactor = record.TimeFactor();
}

} // namespace

// Each call gets a fresh failure text, shared with the guarded routine. StartSteps waits for the
// returned coroutine and then reads that text, where anything but an empty string means the stage
// could not be made.
OrvAsset::SafeCoroutine GameManager::CreateStage() {
    stageCreationFailure = std::make_shared<std::string>();
    return ShellServices::Main(GuardedRoutine(CreateStageRoutine(), stageCreationFailure));
}

OrvAsset::SafeCoroutine GameManager::GenerateStage(const GameStageGenerationParam& param) {
    return ShellServices::Main(GenerateStageRoutine(param));
}

// Runs in a fixed order: drop the previous reference stage, create the new stage, activate it,
// work out the landing mission, ready the helpers, and measure the ranges last.
platform::Routine GameManager::CreateStageRoutine() {
    // The manager can be destroyed while this routine is suspended, so self is tested after each
    // wait before a member is touched again.
    const platform::Ref<GameManager> self(this);
    if (GameMode == MasterGameModeType::StrongholdDefense) IsNoResourceFromMonster = true;
    if (GameMode == MasterGameModeType::DeepExpedition) IsFogOfWarStage = true;
    // Destroyed before the reference is cleared below, since afterwards nothing here could reach
    // the object kept from an earlier generation.
    if (IGameStage* reference = referenceStage.Get()) platform::Object::Destroy(&reference->GetGameObject());
    isStageGenerated = false;
    referenceStagePrefab.clear();
    referenceStage = nullptr;

    GameStageGenerationParam param;
    param.seed = LastGameSetting.seed;
    param.planetId = MasterStage.PlanetId().value_or("");
    param.gameMode = GameMode;
    param.phase = 0;
    bool generated = true;
    using W = MasterWallExtraType;
    switch (GameMode) {
    case MasterGameModeType::Expedition:
        TakeDifficulty(param, MasterExpedition, MasterExpedition.StageTime(),
                       MasterData::GetDifficulty(MasterExpedition, LastGameSetting.gameIndex));
        // The wall extras of an expedition are Resource and Power with equal factors of 1.0,
        // within the record's minimum and maximum. A deep expedition uses Gold, Parts and Core
        // instead.
        param.extraWall = GameStageGenerationExtra<W>{{MasterExpedition.WallExtraMin(), MasterExpedition.WallExtraMax()},
                                                      {{{W::Resource, 1.0f}, {W::Power, 1.0f}}}};
        break;
    case MasterGameModeType::DeepExpedition:
        TakeDifficulty(param, MasterDeepExpedition, MasterDeepExpedition.StageTime(), MasterDeepExpedition.Lv());
        param.extraWall =
            GameStageGenerationExtra<W>{{MasterDeepExpedition.WallExtraMin(), MasterDeepExpedition.WallExtraMax()},
                                        {{{W::Gold, 1.0f}, {W::Parts, 1.0f}, {W::Core, 1.0f}}}};
        break;
    case MasterGameModeType::StrongholdDefense:
        // This mode passes its phase time as the stage time and hands the whole record on as
        // additional data.
        TakeDifficulty(param, MasterStrongholdDefense, MasterStrongholdDefense.PhaseTime(), MasterStrongholdDefense.Lv());
        param.additionalData = MasterStrongholdDefense;
        break;
    case MasterGameModeType::TrojanHorse:
        TakeDifficulty(param, MasterTrojanHorse, MasterTrojanHorse.StageTime(), MasterTrojanHorse.Lv());
        param.randomPortal = true;
        param.makePortalNearSpace = true;
        break;
    // Any game mode not listed above, such as Standard, plays an authored template.
    default: generated = false; break;
    }
    if (generated) {
        OrvAsset::SafeCoroutine generation = GenerateStage(param);
        co_await generation;
        if (!self) co_return;
    } else {
        CreateAuthoredStage();
    }
    // A timed-out or failed generation returns normally after logging, so this test is what turns
    // it into a failed start.
    IGameStage* stage = Stage.Get();
    if (stage == nullptr) throw GameStartFailure("the stage could not be created");

    // A generated stage is copied from a reference that was deactivated first, so activation is
    // made explicit here. Authored stages pass through the same call.
    stage->GetGameObject().SetActive(true);
    if (PlayContents == MasterPlayContentsType::Main || PlayContents == MasterPlayContentsType::Sub) {
        const std::string planet = MasterStage.PlanetId().value_or("");
        const UserData* user = UserData::Data();
        // Without planet data or a player record, both landing mission flags keep the false that
        // ResetBattleState gave them.
        if (MasterData::GetPlanet(planet).ByteBuffer() != nullptr && user != nullptr) {
            IsLandingMissionCleared = user->GetStageInfo(planet, MasterStage.IsSpecial(), MasterStage.StageNumber()).lm;
            if (PlayContents == MasterPlayContentsType::Main && GameMode == MasterGameModeType::Standard &&
                Difficulty == MasterDifficultyType::Normal) {
                // Offered in the Standard mode of a main stage on Normal difficulty, and there
                // only while rewards are listed and the mission is still uncleared. The line above
                // must run first because this one reads its result.
                IsLandingMissionAvailable = !IsBlank(MasterStage.LandingMissionClearRewards()) && !IsLandingMissionCleared;
            }
        }
    }
    // The helpers are readied one after another, so path finding starts once the landscaper has
    // finished, and the tester comes last. A helper that does not exist is skipped.
    if (IGameLandscaper* landscaper = gameLandscaper.Get()) {
        co_await landscaper->Ready(*this);
        if (!self) co_return;
    }
    if (IGamePathFinding* pathFinding = gamePathFinding.Get()) {
        co_await pathFinding->Ready(*this);
        if (!self) co_return;
    }
    if (IGameTester* harness = tester.Get()) {
        co_await harness->Ready(*this);
        if (!self) co_return;
    }
    RecalculateAllEntities();
    // Stage is tested a second time because it may have gone during the waits above, and
    // ComputeStageRanges dereferences it without a check.
    if (!Stage) throw GameStartFailure("the stage was lost while it was readied");
    ComputeStageRanges();
}

// Chooses a template path, instantiates it under the manager and accepts it only if it holds a
// stage with playable waves. Every rejection throws, and Stage is assigned after the last check,
// so a rejected object is never published through it.
void GameManager::CreateAuthoredStage() {
    std::string path;
    const IGameTester* harness = tester.Get();
    // Two test modes bring their own template path. The other test modes, like a normal launch,
    // ask the shell by planet, stage number and special flag.
    if (harness != nullptr && harness->testMode == IGameTester::TestModeType::CUSTOM_STAGE_TEST) {
        path = harness->customStageTestSetting.stagePrefab;
    } else if (harness != nullptr && harness->testMode == IGameTester::TestModeType::BATTLE_TEST) {
        path = harness->battleTestSetting.stagePrefab;
    } else {
        path = BattleServices::Shell().LoadStagePrefab(MasterStage.PlanetId().value_or(""), MasterStage.StageNumber(),
                                                       MasterStage.IsSpecial());
    }
    if (path.empty() || !platform::Templates::Exists(path)) {
        throw GameStartFailure("no stage template for planet " + MasterStage.PlanetId().value_or("") + " stage " +
                           std::to_string(MasterStage.StageNumber()));
    }
    referenceStagePrefab = path;
    platform::GameObject* object = platform::Templates::Instantiate(path, &GetTransform());
    IGameStage* stage = object != nullptr ? object->GetComponent<IGameStage>() : nullptr;
    if (stage == nullptr) {
        // The object already stands in the scene under the manager, so it is destroyed before the
        // throw instead of being left behind.
        if (object != nullptr) platform::Object::Destroy(object);
        throw GameStartFailure("the template " + path + " holds no stage");
    }
    // An empty text means the waves can be played at this difficulty; otherwise it holds the
    // reason, which goes into the failure message.
    if (const std::string problem = UnplayableWaves(*stage, Difficulty); !problem.empty()) {
        platform::Object::Destroy(object);
        throw GameStartFailure("the stage " + path + " cannot be played: " + problem);
    }
    object->SetName(TemplateName(path));
    object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    object->GetTransform().SetRotationZ(0.0f);
    // The manager's stage fields are filled before Initialize, which receives the manager and can
    // therefore read them.
    Stage = stage;
    StageType = stage->type;
    PlanetId = stage->planetId;
    PlanetNumber = stage->planetNumber;
    stage->Initialize(*this);
}

// Takes the parameters by value, so the coroutine owns a copy that outlives the reference passed
// to GenerateStage. Waits frame by frame for the generator's answer, keeps that answer as an
// inactive reference and plays on a copy of it.
platform::Routine GameManager::GenerateStageRoutine(GameStageGenerationParam param) {
    const platform::Ref<GameManager> self(this);
    isStageGenerated = true;
    stageGenerationParam = param;
    const auto started = std::chrono::steady_clock::now();

    // Shared by the callback and the waiting loop through a shared_ptr, since the callback may run
    // after this routine has ended. The done flag is separate from the stage because the generator
    // may answer with null, which must also end the wait.
    struct Pending {
        bool done = false;
        bool abandoned = false;
        platform::Ref<IGameStage> stage;
    };
    auto pending = std::make_shared<Pending>();
    BattleServices::StageGenerator().Generate(param, GetTransform(), [pending](IGameStage* stage) {
        if (pending->abandoned) {
            // Too late: the battle was given up meanwhile.
            if (stage != nullptr) platform::Object::Destroy(&stage->GetGameObject());
            return;
        }
        pending->done = true;
        pending->stage = stage;
    });
    // Measured in unscaled time, so a paused or slowed game clock does not stretch the limit.
    const float deadline = platform::Time::UnscaledTime() + STAGE_GENERATION_TIMEOUT;
    // If the generator answers during the Generate call itself, the loop is skipped and no frame
    // is lost.
    while (!pending->done) {
        if (platform::Time::UnscaledTime() >= deadline) {
            pending->abandoned = true;
            GlobalLogger::LogError(LogCategory::Game,
                                   platform::Format("[GameManager] Stage generation gave no stage within {0} s. "
                                                    "PlanetId : {1}, Seed: {2}",
                                                    STAGE_GENERATION_TIMEOUT, param.planetId, param.seed));
            co_return;
        }
        co_await platform::NextFrame{};
        if (!self) {
            // With the manager gone nobody will take the stage, so a late answer must be destroyed
            // by the callback.
            pending->abandoned = true;
            co_return;
        }
    }
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    GlobalLogger::LogAlways(LogCategory::Game,
                            platform::Format("[GameManager] Stage Generation : {0} Millis. ", static_cast<std::int64_t>(millis)) +
                                platform::Format("PlanetId : {0}, Seed: {1}", param.planetId, param.seed));
    IGameStage* reference = pending->stage.Get();
    if (reference == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[GameManager] Stage generation gave no stage. PlanetId : " +
                                                      param.planetId);
        co_return;
    }
    // The reference stays behind, switched off, until the next CreateStageRoutine destroys it. The
    // battle changes the copy.
    referenceStage = reference;
    reference->GetGameObject().SetActive(false);
    IGameStage* stage = reference->Copy(GetTransform());
    if (stage == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[GameManager] The generated stage could not be copied.");
        co_return;
    }
    // The copy gets its own clone of the monster sequence for the current difficulty, so the two
    // stages do not share one object. A reference without such a sequence leaves the copy as it
    // is.
    if (IGameMonsterSequence* sequence = reference->GetMonsterSequence(Difficulty)) {
        stage->SetMonsterSequence(sequence->Clone());
    }
    Stage = stage;
    StageType = stage->type;
    PlanetId = stage->planetId;
    PlanetNumber = stage->planetNumber;
    stage->Initialize(*this);
}

// Requires a live Stage. The field is the stage's bounds, and the camera limits are that field
// grown by two separate offsets.
void GameManager::ComputeStageRanges() {
    FieldRange = Stage->Bounds();
    if (IsBattleTest()) {
        // A battle test uses the bare bounds for play and camera alike, with no margins.
        PlayRange = CameraInnerLimitRange = CameraOuterLimitRange = FieldRange;
        return;
    }
    CameraInnerLimitRange = Grow(FieldRange, STAGE_OUTER_CAMERA_INNER_LIMIT_OFFSET);
    CameraOuterLimitRange = Grow(FieldRange, STAGE_OUTER_CAMERA_OUTER_LIMIT_OFFSET);
    if (!isStageGenerated) {
        // An authored stage has a fixed border, which is cut from both sides. If the border were 5
        // wide, a field from 0 to 40 would be playable from 5 to 35, a width of 30.
        PlayRange = {FieldRange.x + STAGE_OUTER_WIDTH_X, FieldRange.y + STAGE_OUTER_WIDTH_Y,
                     FieldRange.width - 2.0f * STAGE_OUTER_WIDTH_X, FieldRange.height - 2.0f * STAGE_OUTER_WIDTH_Y};
        return;
    }
    // A generated stage has its play range measured from its ground cells instead of derived from
    // a fixed border.
    PlayRange = GeneratedPlayRange(*Stage);
}
