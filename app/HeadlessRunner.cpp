#include "HeadlessRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BattleContentSetup.h"
#include "RunnerObserver.h"
#include "RunnerOutput.h"
#include "RunnerServices.h"
#include "ScriptedPlayer.h"
#include "battle/manager/BasicSceneScreen.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/manager/KeyedText.h"
#include "foundation/ShellServices.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/ResultCode.h"
#include "playerdata/UserData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Every run sees the same wall clock: 2024-01-01 00:00 UTC.
constexpr std::int64_t kClockUtcMs = 1'704'067'200'000;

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
           ", boosters " + Join(options.boosters) + (options.build ? "" : ", no building");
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

} // namespace

int RunHeadlessBattle(const HeadlessOptions& options, bool dataDirGiven, int frameCap, std::FILE* out) {
    SetRunnerOutput(out);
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
    if (!RegisterBattleContent(error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }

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
    ScriptedPlayer scripted(options.landing, options.build);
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
    FlushRunnerOutput();
    platform::Engine::Reset();
    BattleServices::Reset();
    // The battle's scene is gone with the engine: a next battle of this process starts from a stopped one.
    GameManager::IsActivate = false;
    return code;
}
