#include "BattleSession.h"

#include "battle/manager/GameUIManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "BattleContentSetup.h"
#include "LaunchRefusal.h"
#include "RunnerOutput.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/manager/StandInBattleShell.h"
#include "lobby/pages/LobbyPage.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialBattleShell.h"
#include "shell/tutorial/TutorialClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "platform/device/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/device/Preferences.h"
#include "platform/math/Random.h"
#include "platform/device/Storage.h"
#include "platform/scene/Time.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/ResultCode.h"
#include "playerdata/UserData.h"
#include "playerdata/UserDataSaveState.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationServices.h"
#include "masterdata/MasterData.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "shop/pages/ShopPageClasses.h"
#include "shell/ShellClasses.h"
#include "shell/battle/BattleSceneScreen.h"
#include "shell/ui/UiLayouts.h"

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

namespace {

// How the summary heads a battle that ended and was left for the lobby, and one left before its end.
constexpr const char* kFinished = "battle over, left for the lobby";
constexpr const char* kAbandoned = "left the battle before its end";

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
           ", boosters " + Join(options.boosters) + (options.build ? "" : ", no building") +
           (options.reserve > 0 ? ", reserve " + std::to_string(options.reserve) : "") +
           (options.deck.empty() ? "" : ", deck " + Join(options.deck));
}

// The building deck in play becomes the ids, in slot order from slot 0; false, with the reason, for an id
// without a level 1 status row, one named twice or more ids than open slots.
bool UseDeck(const std::vector<std::string>& ids, std::string& error) {
    if (ids.empty()) return true;
    UserData* user = UserData::Data();
    const int deck = user->GameBuildingDeck();
    user->ClearBuildingDeck(deck);
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        const std::string& id = ids[slot];
        if (!MasterData::FindBuildingStatus(id, 1)) {
            error = "--deck: no building '" + id + "'";
            return false;
        }
        const auto before = ids.begin() + static_cast<std::ptrdiff_t>(slot);
        if (std::find(ids.begin(), before, id) != before) {
            error = "--deck: '" + id + "' named twice";
            return false;
        }
        if (user->SetBuildingSlot(deck, static_cast<int>(slot), id) != ResultCode::Success) {
            error = "--deck: slot " + std::to_string(slot + 1) + " is not open";
            return false;
        }
    }
    return true;
}

} // namespace

BattleSession::BattleSession(HeadlessOptions options, bool dataDirGiven, std::FILE* out)
    : options_(std::move(options)), dataDirGiven_(dataDirGiven), out_(out),
      scripted_(options_.landing, options_.build, options_.reserve) {}

BattleSession::~BattleSession() {
    if (!started_) return;
    platform::Engine::Reset();
    BattleServices::Reset();
    // The battle's scene is gone with the engine: a next battle of this process starts from a stopped one.
    GameManager::IsActivate = false;
}

std::function<void(const std::string&)> BattleSession::SoundListener() const {
    // Sounds come many a frame: printed only when traced.
    if (!options_.traceSound) return {};
    return [](const std::string& key) { Print("sound " + key); };
}

GameManager* BattleSession::Manager() { return platform::FindObjectOfType<GameManager>(); }

std::optional<int> BattleSession::Start() {
    SetRunnerOutput(out_);
    if (!dataDirGiven_) {
        scratch_ = std::make_unique<ScratchFolder>();
        if (scratch_->Path().empty()) {
            std::fprintf(stderr, "game: cannot make a scratch data folder\n");
            return 1;
        }
        platform::Storage::SetPersistentDataPath(scratch_->Path());
        platform::Preferences::ResetShared();
    }
    platform::Clock::SetSource(std::make_shared<platform::FakeClock>(kClockUtcMs, 0));
    platform::Random::InitState(options_.seed);
    // The headless runner prints which text was asked for: the localization in its key mode. A battle in
    // the window reads in the player's language.
    PlayerDataServices::SetText(std::make_unique<LocalizedTextService>());
    if (!useInstalledShell_) Localization::SetDebugMode(true);

    std::string error;
    setting_ = options_.BuildSetting(error);
    if (!setting_) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }
    if (!RegisterBattleContent(error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }
    if (prepare_ && !prepare_(error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }

    started_ = true;
    if (!useInstalledShell_) shell_ = std::make_unique<HeadlessShell>(SoundListener());
    // The battle launches and leaves under the interface's own cover, its templates read from the content.
    UiLayouts::Install();
    ShellClasses::Register();
    LobbyPageClasses::Register();
    HangarClasses::Register();
    ShopPageClasses::Register();
    if (options_.tutorials && !useInstalledShell_) {
        TutorialClasses::Register();
        BattleServices::SetShell(std::make_unique<WithTutorials<StandInBattleShell>>());
    }
    InstallBattleSceneScreen();
    BattleServices::SetLobby(std::make_unique<RunnerLobby>(outcome_));
    BattleServices::SetPlatform(std::make_unique<RunnerPlatform>(outcome_));
    BattleServices::SetResultPopups(std::make_unique<RunnerPopups>(summary_));
    UserData::Load();
    if (UserData::Data() == nullptr) {
        // Load logged why: a save that cannot be read, could not be moved aside, and no readable backup.
        std::fprintf(stderr,
                     "game: no player record can be had from the data folder %s: its save cannot be read and "
                     "cannot be moved aside, and no readable backup is there\n",
                     platform::Storage::PersistentDataPath().c_str());
        return 1;
    }
    if (!UseDeck(options_.deck, error) || (preparePlayer_ && !preparePlayer_(*UserData::Data(), error))) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }
    const UserData* user = UserData::Data();
    Print("player level " + std::to_string(user->Level()) + ", gold " + std::to_string(user->Gold()) + ", lives " +
          std::to_string(user->Life()) + ", hyper cells " + std::to_string(user->HyperCell()));
    if (!options_.weapon.empty()) {
        // Bought as the armory would, so an unknown or unaffordable weapon refuses the run.
        UserData* player = UserData::Data();
        const ResultCode bought = player->BuyWeapon(options_.weapon);
        const ResultCode equipped = player->SetWeapon(options_.weapon);
        Print("weapon " + options_.weapon + ": bought " + std::to_string(static_cast<int>(bought)) + ", equipped " +
              std::to_string(static_cast<int>(equipped)));
        if (equipped != ResultCode::Success) {
            std::fprintf(stderr, "game: cannot equip the weapon '%s'\n", options_.weapon.c_str());
            return 2;
        }
    }
    if (options_.lobbyTutorial) {
        // The lobby's trigger picks the tutorial; its steps walk the lobby and launch their battle.
        GlobalUIManager::Instance()->OpenPage<LobbyPage>({}, [](LobbyPage*) {
            const Tutorial::TutorialType due = Tutorial::CheckOnLobby();
            Print("lobby tutorial " + std::string(TutorialTypes::Name(due)));
            Tutorial::StartTutorial(due);
        });
        return std::nullopt;
    }
    Print("launch " + Describe(options_, *setting_));

    gameIndex_ = setting_->gameIndex;
    if (!GameManager::CheckPlay(*setting_)) {
        std::fprintf(stderr, "game: the battle is refused: %s\n",
                     LaunchRefusalReason(*setting_, *UserData::Data(), outcome_.shown).c_str());
        Print("refused");
        code_ = 1;
        ending_ = "refused";
        return std::nullopt;
    }
    const GameSetting& setting = *setting_;
    GameManager::Launch(setting, 0.0f, [&setting](bool accepted) {
        if (!accepted) return;
        const ResultCode charged = UserData::Data()->PlayGame(setting);
        Print("launch accepted, costs charged: " + std::to_string(static_cast<int>(charged)));
    }, nullptr);
    return std::nullopt;
}

long long BattleSession::FrameBudget() const {
    if (!setting_) return 0;
    // An expedition plays the rest of its chain of three games; each game gets the whole frame budget.
    const int games =
        setting_->playContents == MasterPlayContentsType::Expedition ? std::max(3 - setting_->gameIndex, 1) : 1;
    return (static_cast<long long>(options_.timeLimit) + 120) * 60 * games;
}

void BattleSession::Step(float dt) {
    if (!started_ || Finished()) return;
    platform::Engine::Instance().Step(dt);
    GameManager* manager = Manager();
    observed_.Report(manager);
    if (outcome_.failed) return;
    if (outcome_.left) {
        // The lobby opens after a finished battle's result and after a leave alike.
        ending_ = observed_.finished ? kFinished : kAbandoned;
        return;
    }
    if (GameManager::LastGameSetting.gameIndex != gameIndex_) {
        const GameSetting& next = GameManager::LastGameSetting;
        gameIndex_ = next.gameIndex;
        Print("next game " + std::to_string(next.gameIndex) + ", seed " + std::to_string(next.seed) + ", resource " +
              std::to_string(next.resource) + ", power " + std::to_string(next.power) + ", drones " +
              std::to_string(next.drone));
    }
    if (manager == nullptr || manager->IsFinished) return;
    // Once the battle page is open the player plays; without one (headless) the scripted player does.
    const GameUIManager* ui = manager->UIManager();
    const bool pageOpen = ui != nullptr && ui->Page() != nullptr;
    if (!pageOpen && !scripted_.Step(*manager)) {
        if (!scripted_.Refusal().empty()) {
            std::fprintf(stderr, "game: %s\n", scripted_.Refusal().c_str());
            ending_ = "landing refused";
        } else {
            ending_ = "no landing point";
        }
    } else if (GameManager::IsActivate && manager->PlayTime >= static_cast<float>(options_.timeLimit)) {
        ending_ = "time limit reached";
    }
}

void BattleSession::StopAfterFrames(long long frames) {
    if (!started_ || Finished()) return;
    endingText_ = frames == 1 ? "stopped after the frame asked for"
                              : "stopped after the " + std::to_string(frames) + " frames asked for";
    ending_ = endingText_.c_str();
}

void BattleSession::Leave() {
    if (!started_ || Finished() || leaving_) return;
    GameManager* manager = Manager();
    leaving_ = true;
    // A battle that is still being set up, or is finishing, has no exit of its own to take.
    if (manager == nullptr || !GameManager::IsActivate || manager->IsFinished) {
        ending_ = manager != nullptr && manager->IsFinished ? kFinished : kAbandoned;
        return;
    }
    Print("leaving the battle");
    manager->Exit();
}

int BattleSession::Finish() {
    if (!started_) return code_;
    if (ending_ == nullptr) ending_ = outcome_.failed ? "failed" : "did not end in time";
    const std::string ending = ending_;
    if (outcome_.failed || ending == "did not end in time" || ending == "no landing point") code_ = 1;
    if (ending == "landing refused") code_ = 2;

    const GameManager* manager = Manager();
    Print("summary: " + ending + ", " + std::to_string(platform::Time::FrameCount()) + " frames, " +
          std::to_string(scripted_.Builds()) + " buildings ordered" +
          (manager != nullptr ? ", play time " + Fixed(manager->PlayTime) + " s, stage time " +
                                    Fixed(manager->StageTime) + " s, result " + RunnerPopups::ResultName(manager->ResultType())
                              : std::string()));
    for (const std::string& line : summary_.lines) Print("summary " + line);
    for (const std::string& line : scripted_.Tally().Lines()) Print("summary magic " + line);
    for (const std::string& line : scripted_.Skills().Lines()) Print("summary skill " + line);
    for (const std::string& line : scripted_.Casters().Lines()) Print("summary caster " + line);
    if (options_.tutorials) {
        if (const UserData* user = UserData::Data()) {
            for (const UserData::TutorialInfo& info : user->TutorialInfos()) {
                Print("summary tutorial " + std::string(TutorialTypes::Name(static_cast<Tutorial::TutorialType>(info.t))) +
                      " progress " + std::to_string(info.p));
            }
        }
    }
    if (UserDataSaveState::LastSaveFailed()) {
        // The log said why; the files keep the progress of before the run.
        Print("summary save failed: this run's progress is not kept, the save files hold what they held before");
        code_ = 1;
    }
    FlushRunnerOutput();
    return code_;
}
