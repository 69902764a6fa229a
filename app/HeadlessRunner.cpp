#include "HeadlessRunner.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/BasicSceneScreen.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameResultData.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/manager/IGameResultPopups.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/KeyedText.h"
#include "battle/manager/StandInStage.h"
#include "battle/skills/SkillContent.h"
#include "foundation/ShellServices.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/ResultCode.h"
#include "playerdata/UserData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Every run sees the same wall clock: 2024-01-01 00:00 UTC.
constexpr std::int64_t kClockUtcMs = 1'704'067'200'000;

std::FILE* output = stdout;

void Print(const std::string& line) {
    std::fprintf(output, "[%5lld] %s\n", static_cast<long long>(platform::Time::FrameCount()), line.c_str());
}

std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text.empty() ? "none" : text;
}

std::string Describe(const HeadlessOptions& options, const GameSetting& setting) {
    std::string text = std::string(MasterSchema::EnumNameMasterPlayContentsType(setting.playContents)) + " " +
                       MasterSchema::EnumNameMasterGameModeType(setting.gameMode) + " " +
                       MasterSchema::EnumNameMasterDifficultyType(setting.difficulty);
    switch (setting.playContents) {
    case MasterPlayContentsType::Expedition:
        text += ", expedition " + std::to_string(options.expeditionArea) + ":" + std::to_string(options.expeditionLevel) +
                " game " + std::to_string(setting.gameIndex);
        break;
    case MasterPlayContentsType::Operation: text += ", operation level " + std::to_string(options.operationLevel); break;
    default:
        text += ", planet " + options.planet + (options.special ? " special stage " : " stage ") +
                std::to_string(options.stage);
        break;
    }
    return text + ", seed " + std::to_string(setting.seed) + ", challenge modes " + Join(options.challenges) +
           ", boosters " + Join(options.boosters);
}

// The folder of a run without a named data folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "base-defense-headless-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// What a headless player sees of the lobby: every popup or shop means the battle was refused or failed;
// the lobby opening again means the battle was left.
struct Outcome {
    bool failed = false;
    bool left = false;
};

class RunnerLobby final : public IBattleLobby {
public:
    explicit RunnerLobby(Outcome& outcome) : outcome_(outcome) {}
    void OnLeaveForBattle() override {}
    void CloseForBattle() override {}
    void OpenLobbyPage(bool openExpedition) override {
        outcome_.left = true;
        Print(std::string("lobby opens") + (openExpedition ? " on the expedition page" : ""));
    }
    void EndStageSelectionCover() override {}
    void OpenOperationStagePopup(MasterOperationContentsType operation) override {
        Print(std::string("lobby shows the operation ") + MasterSchema::EnumNameMasterOperationContentsType(operation));
    }
    void OpenExpeditionStagePopup(int area) override { Print("lobby shows expedition area " + std::to_string(area)); }
    void OpenCommonPopup(const std::string& title, const std::string& message, const std::string& sound) override {
        outcome_.failed = true;
        Print("popup " + title + ": " + message);
        if (!sound.empty()) ShellServices::Play(sound);
    }

private:
    Outcome& outcome_;
};

std::string Counts(const std::array<std::int32_t, 3>& counts) {
    return std::to_string(counts[0]) + "/" + std::to_string(counts[1]) + "/" + std::to_string(counts[2]);
}

// The result as the result popup would show it, kept for the summary: the record and the battle's counts.
struct ResultSummary {
    std::vector<std::string> lines;
};

// The popups of the finish, closed at once (the result without a replay); each is printed.
class RunnerPopups final : public IGameResultPopups {
public:
    explicit RunnerPopups(ResultSummary& summary) : summary_(summary) {}
    void OpenStarCollecting(const MasterStage& stage, const Counts& counts, const Counts& prevCounts,
                            std::function<void()> onClosed) override {
        Print("popup stars of stage " + std::to_string(stage.StageNumber()) + ": " + ::Counts(prevCounts) + " to " +
              ::Counts(counts) + " (Easy/Normal/Hard)");
        if (onClosed) onClosed();
    }
    void OpenMedalCollecting(bool wildMedal, std::int32_t newChallengeMedals, std::function<void()> onClosed) override {
        Print(std::string("popup medals: wild ") + (wildMedal ? "yes" : "no") + ", challenge +" +
              std::to_string(newChallengeMedals));
        if (onClosed) onClosed();
    }
    void OpenResult(GameResultType result, GameManager& manager, const GameResultData& data,
                    std::function<void(const GameSetting&)>, std::function<void()> onExit) override {
        Print(std::string("popup result: ") + ResultName(result));
        summary_.lines = Describe(result, manager, data);
        if (onExit) onExit();
    }

    static const char* ResultName(GameResultType result) {
        switch (result) {
        case GameResultType::Succeeded: return "Succeeded";
        case GameResultType::Failed: return "Failed";
        case GameResultType::Surrendered: return "Surrendered";
        default: return "None";
        }
    }

private:
    static std::vector<std::string> Describe(GameResultType result, const GameManager& manager,
                                             const GameResultData& data) {
        std::string rewards;
        for (const ElementInfo& element : data.rewards) {
            rewards += (rewards.empty() ? "" : ", ") + std::string(MasterSchema::EnumNameMasterElementType(element.type)) +
                       (element.id && !element.id->empty() ? " " + *element.id : "") + " " + std::to_string(element.amount);
        }
        return {
            std::string("result: ") + ResultName(result) + ", score " + std::to_string(data.curScore.sc) +
                ", stage time " + Fixed(manager.StageTime) + " s, play time " + Fixed(manager.PlayTime) + " s",
            "kills: herd " + std::to_string(manager.KillHerdUnitCount) + ", small " +
                std::to_string(manager.KillSmallUnitCount) + ", large " + std::to_string(manager.KillLargeUnitCount) +
                ", fusion " + std::to_string(manager.KillFusionUnitCount) + "; buildings lost " +
                std::to_string(manager.DestroyedAllyBuildingCount),
            "stars (Easy/Normal/Hard): before " + ::Counts(data.prevStarCounts) + ", after " + ::Counts(data.starCounts),
            "rewards: " + (rewards.empty() ? std::string("none") : rewards),
            std::string("medals: wild ") + (data.wildMedal ? "yes" : "no") + ", challenge " +
                std::to_string(data.challengeMedal) + " (before " + std::to_string(data.prevChallengeMedal) + ")",
        };
    }
    ResultSummary& summary_;
};

class RunnerPlatform final : public IBattlePlatform {
public:
    explicit RunnerPlatform(Outcome& outcome) : outcome_(outcome) {}
    void OpenShopPopup(ShopType tab) override {
        outcome_.failed = true;
        Print(std::string("shop opens on ") + (tab == ShopType::Life ? "lives" : tab == ShopType::HyperCell ? "hyper cells" : "currency"));
    }
    void SetUserState(const std::string&, const std::string&, int) override {}
    void SetUserStateGame() override {}

private:
    Outcome& outcome_;
};

// The battle's state as the run reports it; a line for every change.
struct Observed {
    bool scene = false;
    bool stage = false;
    bool active = false;
    bool landing = false;
    bool land = false;
    bool paused = false;
    int speed = 0;
    bool timeOver = false;
    bool finished = false;

    void Report(const GameManager* manager) {
        const bool sceneNow = platform::SceneManager::GetSceneByName("Game") != nullptr;
        if (sceneNow != scene) Print(std::string("scene Game ") + (sceneNow ? "loaded" : "unloaded"));
        scene = sceneNow;
        if (manager == nullptr) return;
        const IGameStage* current = manager->Stage.Get();
        if ((current != nullptr) != stage) Print(current != nullptr ? "stage created" : "stage removed");
        stage = current != nullptr;
        if (GameManager::IsActivate && !active && current != nullptr) {
            const platform::Rect& range = manager->PlayRange;
            Print(std::string("battle started: ") + MasterSchema::EnumNameMasterStageType(manager->StageType) +
                  " stage on " + manager->PlanetId + ", time limit " + std::to_string(current->timeLimit) +
                  " s, play range (" + Fixed(range.x) + ", " + Fixed(range.y) + ", " + Fixed(range.width) + ", " +
                  Fixed(range.height) + ")");
        } else if (!GameManager::IsActivate && active) {
            Print("battle stopped");
        }
        active = GameManager::IsActivate;
        Change(landing, manager->IsLanding, "landing", "landing over");
        Change(land, manager->IsLand, "landed", "lifted off");
        Change(paused, manager->IsPaused, "paused", "resumed");
        Change(timeOver, manager->IsTimeOver(), "time over", "back within the time limit");
        if (manager->TimeIndex != speed) Print("speed x" + Fixed(manager->GetGameTimeScale()));
        speed = manager->TimeIndex;
        if (manager->IsFinished && !finished) {
            Print(std::string("finished: ") + RunnerPopups::ResultName(manager->ResultType()));
        }
        finished = manager->IsFinished;
    }
private:
    static void Change(bool& was, bool now, const char* on, const char* off) {
        if (now != was) Print(now ? on : off);
        was = now;
    }
};

// The scripted player: it lands on the stage's first landing point (or the one asked for) once the battle
// waits for it, and whenever the resource allows, builds deck slot 0 on the free buildable cell nearest
// the core (the lower row, then the left cell, on a tie). Every choice follows from the battle's state.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(std::optional<OrvAsset::Point> landing) : landing_(landing) {}

    // False once it cannot go on: the stage has no landing point.
    bool Step(GameManager& manager) {
        // A stopped battle that starts again (the next game of an expedition) is landed on anew.
        if (!GameManager::IsActivate) landed_ = false;
        if (!GameManager::IsActivate || manager.IsFinished) return true;
        if (!manager.IsLand && !manager.IsLanding) return Land(manager);
        if (manager.IsLand) BuildWhileAffordable(manager);
        return true;
    }
    int Builds() const { return builds_; }

private:
    bool Land(GameManager& manager) {
        const IGameStage* stage = manager.Stage.Get();
        // A battle whose stage is not made yet is still starting.
        if (landed_ || stage == nullptr) return true;
        std::optional<OrvAsset::Point> point = landing_;
        if (!point) {
            const std::vector<OrvAsset::Point> points = stage->LandingPoints();
            if (!points.empty()) point = points.front();
        }
        if (!point) {
            Print("no landing point");
            return false;
        }
        landed_ = true;
        Print("landing at (" + std::to_string(point->x) + ", " + std::to_string(point->y) + ")");
        manager.Land(*point);
        return true;
    }

    void BuildWhileAffordable(GameManager& manager) {
        auto* player = dynamic_cast<GamePlayer*>(manager.Player.Get());
        const IGameStage* stage = manager.Stage.Get();
        if (player == nullptr || stage == nullptr || player->CoreEntity() == nullptr) return;
        const GamePlayer::BuildingInfo record = player->GetBuildingInfo(kSlot, 1);
        if (record.id.empty()) return;
        while (player->Resource >= static_cast<float>(player->GetBuildPrice(record))) {
            const std::optional<OrvAsset::Point> cell = NearestFreeCell(manager, *stage, *player->CoreEntity());
            if (!cell) return;
            int price = 0;
            if (player->Build(kSlot, *cell, price) == nullptr) return;
            ++builds_;
            Print("build " + record.id + " at (" + std::to_string(cell->x) + ", " + std::to_string(cell->y) +
                  ") for " + std::to_string(price) + ", resource left " + Fixed(player->Resource));
        }
    }

    static std::optional<OrvAsset::Point> NearestFreeCell(const GameManager& manager, const IGameStage& stage,
                                                          const GameEntity& core) {
        const platform::Vector3 at = core.GetTransform().Position();
        const OrvAsset::Point origin = IGameStage::GetGridPoint(at.x, at.y, 1);
        std::optional<OrvAsset::Point> best;
        std::int64_t bestDistance = 0;
        for (const OrvAsset::Point& point : stage.GroundPoints()) {
            if (!manager.CanBuildAt(point)) continue;
            const std::int64_t dx = static_cast<std::int64_t>(point.x) - origin.x;
            const std::int64_t dy = static_cast<std::int64_t>(point.y) - origin.y;
            const std::int64_t distance = dx * dx + dy * dy;
            const bool better = !best || distance < bestDistance ||
                                (distance == bestDistance && (point.y < best->y || (point.y == best->y && point.x < best->x)));
            if (better) {
                best = point;
                bestDistance = distance;
            }
        }
        return best;
    }

    // The deck slot it builds (a variable, so it never reads as the empty text id).
    static constexpr int kSlot = 0;
    std::optional<OrvAsset::Point> landing_;
    bool landed_ = false;
    int builds_ = 0;
};

} // namespace

int RunHeadlessBattle(const HeadlessOptions& options, bool dataDirGiven, int frameCap, std::FILE* out) {
    output = out != nullptr ? out : stdout;
    std::unique_ptr<ScratchFolder> scratch;
    if (!dataDirGiven) {
        scratch = std::make_unique<ScratchFolder>();
        if (scratch->Path().empty()) {
            std::fprintf(stderr, "game: cannot make a scratch data folder\n");
            return 1;
        }
        platform::Storage::SetPersistentDataPath(scratch->Path());
        platform::Preferences::ResetShared();
    }
    platform::Clock::SetSource(std::make_shared<platform::FakeClock>(kClockUtcMs, 0));
    platform::Random::InitState(options.seed);
    PlayerDataServices::SetText(std::make_unique<KeyedText>());

    std::string error;
    const std::optional<GameSetting> setting = options.BuildSetting(error);
    if (!setting) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }
    if (!GameScene::Register(&error)) {
        std::fprintf(stderr, "game: the battle scene cannot be read: %s\n", error.c_str());
        return 1;
    }
    if (!GameTemplates::RegisterBundled(&error)) {
        std::fprintf(stderr, "game: the battle templates cannot be read: %s\n", error.c_str());
        return 1;
    }
    // The skill classes and templates, so the bundled skill texts give skills.
    if (!SkillContent::RegisterBundledTemplates(&error)) {
        std::fprintf(stderr, "game: the skill templates cannot be read: %s\n", error.c_str());
        return 1;
    }
    StandInStage::RegisterTemplates();

    HeadlessShell shell([](const std::string& key) { Print("sound " + key); });
    Outcome outcome;
    BattleServices::SetScreen(std::make_unique<BasicSceneScreen>());
    BattleServices::SetLobby(std::make_unique<RunnerLobby>(outcome));
    BattleServices::SetPlatform(std::make_unique<RunnerPlatform>(outcome));
    ResultSummary summary;
    BattleServices::SetResultPopups(std::make_unique<RunnerPopups>(summary));
    UserData::Load();
    const UserData* user = UserData::Data();
    Print("player level " + std::to_string(user->Level()) + ", gold " + std::to_string(user->Gold()) + ", lives " +
          std::to_string(user->Life()) + ", hyper cells " + std::to_string(user->HyperCell()));
    Print("launch " + Describe(options, *setting));

    int code = 0;
    const char* ending = nullptr;
    if (!GameManager::CheckPlay(*setting)) {
        Print("refused");
        code = 1;
        ending = "refused";
    } else {
        GameManager::Launch(*setting, 0.0f, [&setting](bool accepted) {
            if (!accepted) return;
            const ResultCode charged = UserData::Data()->PlayGame(*setting);
            Print("launch accepted, costs charged: " + std::to_string(static_cast<int>(charged)));
        }, nullptr);
    }

    platform::Engine& engine = platform::Engine::Instance();
    Observed observed;
    ScriptedPlayer scripted(options.landing);
    // An expedition plays the rest of its chain of three games; each game gets the whole frame budget.
    const int games = setting->playContents == MasterPlayContentsType::Expedition ? std::max(3 - setting->gameIndex, 1) : 1;
    const long long frames =
        frameCap > 0 ? frameCap : (static_cast<long long>(options.timeLimit) + 120) * 60 * games;
    int gameIndex = setting->gameIndex;
    for (long long frame = 0; ending == nullptr && frame < frames; ++frame) {
        if (outcome.failed) {
            ending = "failed";
            break;
        }
        engine.Step(kFrame);
        GameManager* manager = platform::FindObjectOfType<GameManager>();
        observed.Report(manager);
        if (outcome.failed) continue;
        if (outcome.left) {
            ending = "left the battle";
            break;
        }
        if (GameManager::LastGameSetting.gameIndex != gameIndex) {
            const GameSetting& next = GameManager::LastGameSetting;
            gameIndex = next.gameIndex;
            Print("next game " + std::to_string(next.gameIndex) + ", seed " + std::to_string(next.seed) +
                  ", resource " + std::to_string(next.resource) + ", power " + std::to_string(next.power) +
                  ", drones " + std::to_string(next.drone));
        }
        if (manager == nullptr || manager->IsFinished) continue;
        if (!scripted.Step(*manager)) {
            ending = "no landing point";
        } else if (GameManager::IsActivate && manager->PlayTime >= static_cast<float>(options.timeLimit)) {
            ending = "time limit reached";
        }
    }
    if (ending == nullptr) ending = outcome.failed ? "failed" : "did not end in time";
    if (outcome.failed || std::string(ending) == "did not end in time" || std::string(ending) == "no landing point") {
        code = 1;
    }

    const GameManager* manager = platform::FindObjectOfType<GameManager>();
    Print(std::string("summary: ") + ending + ", " + std::to_string(platform::Time::FrameCount()) + " frames, " +
          std::to_string(scripted.Builds()) + " buildings ordered" +
          (manager != nullptr ? ", play time " + Fixed(manager->PlayTime) + " s, stage time " +
                                    Fixed(manager->StageTime) + " s, result " + RunnerPopups::ResultName(manager->ResultType())
                              : std::string()));
    for (const std::string& line : summary.lines) Print("summary " + line);
    std::fflush(output);
    platform::Engine::Reset();
    BattleServices::Reset();
    // The battle's scene is gone with the engine: a next battle of this process starts from a stopped one.
    GameManager::IsActivate = false;
    return code;
}
