/*
 * Decides whether a battle may start and moves the game from the lobby to the battle scene.
 * CheckPlay tests the user's data against a setting and opens a popup for each refusal; Launch
 * does not call it, so a caller has to ask first. Launch itself checks only for the master record
 * and then starts LaunchRoutine, which reports success, waits and adds the scene. LastGameSetting
 * is at its default after a failed launch and holds the setting once the routine runs. The onStart
 * callback is only stored here, not called.
 */
#include "battle/manager/GameManager.h"

#include <cctype>

#include "battle/manager/BattleServices.h"
#include "foundation/GlobalLogger.h"
#include "foundation/MathUtil.h"
#include "foundation/ShellServices.h"
#include "foundation/WrappingMath.h"
#include "platform/math/Random.h"
#include "platform/records/TextFormat.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/ResultCode.h"
#include "playerdata/UserData.h"

namespace {

constexpr const char* kWarningSound = "ui/sfx_warning";
constexpr const char* kErrorSound = "ui/sfx_error";

// A refusal shown with the warning sound before the popup.
bool Refuse(const std::string& message) {
    // The result is always false, so a check can show its message and leave in a single return.
    ShellServices::Play(kWarningSound);
    BattleServices::Lobby().OpenCommonPopup(LocalizedText("alert"), message, "");
    return false;
}

std::string LowerCase(std::string text) {
    // std::tolower is undefined for negative characters, hence the step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The master record that names the battle's contents exists.
bool HasContentsRecord(const GameSetting& setting) {
    // Any one of the three operation records is enough for Operation. Contents not listed here
    // count as having no record, so a new kind needs its own case before Launch accepts it.
    switch (setting.playContents) {
    case MasterPlayContentsType::Main:
    case MasterPlayContentsType::Sub: return setting.masterStage.ByteBuffer() != nullptr;
    case MasterPlayContentsType::Expedition: return setting.masterExpedition.ByteBuffer() != nullptr;
    case MasterPlayContentsType::Operation:
        return setting.HasOperation<MasterDeepExpedition>() || setting.HasOperation<MasterStrongholdDefense>() ||
               setting.HasOperation<MasterTrojanHorse>();
    default: return false;
    }
}

std::string ArrayText(bool present, const char* type) {
    // Only the presence of a list is written: "MasterBooster[]" when it is set, even if empty, and
    // nothing otherwise.
    return present ? std::string(type) + "[]" : std::string();
}

std::string OperationText(const GameSetting::Operation& operation) {
    // The numbers follow the order of the alternatives in GameSetting::Operation, so reordering
    // that type means changing these cases too. Index 0 gives an empty text.
    switch (operation.index()) {
    case 1: return "MasterDeepExpedition";
    case 2: return "MasterStrongholdDefense";
    case 3: return "MasterTrojanHorse";
    default: return "";
    }
}

} // namespace

bool GameManager::CheckPlay(const GameSetting& setting) {
    const UserData* user = UserData::Data();
    // Every test below reads the user's data, so missing data ends the check with the DataError
    // code. After that, the first test to fail decides which message is shown.
    if (user == nullptr) {
        BattleServices::Lobby().OpenCommonPopup(
            LocalizedText("alert"), LocalizedFormat("error_alert_p1", static_cast<int>(ResultCode::DataError)),
            kErrorSound);
        return false;
    }
    if (user->IsBuildingDeckEmpty(user->BuildingDeckIndex())) return Refuse(LocalizedText("building_deck_empty"));
    const int limit = UserData::INVENTORY_CAPACITY;
    // One free slot is required: with a limit of 100, 99 modules pass and 100 are refused. The
    // message shows the limit itself.
    if (static_cast<int>(user->ModuleInfos().size()) > limit - 1) {
        return Refuse(LocalizedFormat("module_inventory_is_full_p1", limit));
    }
    if (static_cast<int>(user->ItemInfos().size()) > limit - 1) {
        return Refuse(LocalizedFormat("item_inventory_is_full_p1", limit));
    }
    // A list that was not set and a list without entries are refused alike.
    if (setting.gameMode == MasterGameModeType::Challenge &&
        (!setting.challengeModes || setting.challengeModes->empty())) {
        return Refuse(LocalizedText("need_challenge_mode_set"));
    }
    // Asked last, after the tests that have messages of their own. Missing hyper cells or life
    // open the shop, missing gold only an alert, and a code without its own case is shown as a
    // number.
    const ResultCode code = user->CheckPlayGame(setting);
    switch (code) {
    case ResultCode::Success: return true;
    case ResultCode::NotEnoughGold:
        BattleServices::Lobby().OpenCommonPopup(LocalizedText("alert"), LocalizedText("not_enough_gold"),
                                                kWarningSound);
        return false;
    case ResultCode::NotEnoughHyperCell:
        BattleServices::Platform().OpenShopPopup(IBattlePlatform::ShopType::HyperCell);
        return false;
    case ResultCode::NotEnoughLife:
        BattleServices::Platform().OpenShopPopup(IBattlePlatform::ShopType::Life);
        return false;
    default:
        BattleServices::Lobby().OpenCommonPopup(
            LocalizedText("alert"), LocalizedFormat("error_alert_p1", static_cast<int>(code)), kErrorSound);
        return false;
    }
}

void GameManager::Launch(const GameSetting& setting, float delay, std::function<void(bool)> onResult,
                         std::function<void(GameManager&)> onStart) {
    // Reset before anything can fail, so a refused launch does not leave the previous battle's
    // setting behind.
    LastGameSetting = GameSetting::Default();
    OnStartCallback = std::move(onStart);
    if (!HasContentsRecord(setting)) {
        GlobalLogger::LogError(LogCategory::Game, "[GameManager] Launch failed: the contents have no master record. " +
                                                      ToString(setting));
        ShowLaunchError();
        // Cleared before onResult runs: if that callback launches again, the new onStart is not
        // wiped afterwards.
        OnStartCallback = nullptr;
        if (onResult) onResult(false);
        return;
    }
    ShellServices::Main(LaunchRoutine(setting, delay, std::move(onResult)));
}

// The setting is taken by value because the routine goes on after Launch has returned, when a
// reference could have ended.
platform::Routine GameManager::LaunchRoutine(GameSetting setting, float delay, std::function<void(bool)> onResult) {
    // Input stays off through the delay and the scene change, until onEnd turns it on again.
    BattleServices::Shell().SetInteractable(false);
    BattleServices::Shell().StopBGM();
    LastGameSetting = setting;
    // Sent before the delay, so true means that the launch was accepted, not that the scene is
    // loaded.
    if (onResult) onResult(true);
    // Waits in real time, so a slowed or stopped time scale does not stretch the delay.
    co_await platform::WaitForSecondsRealtime{delay};

    BattleServices::Lobby().OnLeaveForBattle();
    BattleServices::Screen().SetType(ISceneScreen::ScreenType::In);
    // The screen gets its contents label before the scene change is requested.
    LabelSceneScreen(setting);
    ISceneScreen::SceneChange change;
    change.onBefore = [] {
        BattleServices::Lobby().CloseForBattle();
        BattleServices::Shell().ClearLaunchCaches();
        GlobalLogger::Instance().Flush();
    };
    change.onEnd = [] { BattleServices::Shell().SetInteractable(true); };
    // The battle's start routine reveals the cover once the stage stands.
    BattleServices::Screen().AddSceneAsync("Game", false, std::move(change));
}

void GameManager::ShowLaunchError() {
    BattleServices::Lobby().OpenCommonPopup(LocalizedText("alert"),
                                            LocalizedFormat("error_alert_p1", LAUNCH_ERROR_CODE), kErrorSound);
}

void GameManager::LabelSceneScreen(const GameSetting& setting) {
    // Stays unset for a Main or Sub setting without a stage record. With one it is the planet id;
    // for other contents it is the mode's name in lower case, such as "challenge".
    std::optional<std::string> contentsId;
    if (setting.playContents == MasterPlayContentsType::Main || setting.playContents == MasterPlayContentsType::Sub) {
        if (setting.masterStage.ByteBuffer() != nullptr) contentsId = setting.masterStage.PlanetId();
    } else {
        contentsId = LowerCase(MasterSchema::EnumNameMasterGameModeType(setting.gameMode));
    }
    BattleServices::Screen().SetContents(setting.playContents, std::move(contentsId));
}

int GameManager::RandomGameSeed() {
    // The lower bound is one above the smallest int, whose negation would overflow.
    return platform::Random::Range(-2147483647, 2147483647);
}

int GameManager::TodayGameSeed(int level) {
    // Whole minutes keep the number small enough for 32 bits: 86,400,000 milliseconds give 1440,
    // and level 5 makes that 1445. Levels therefore get different seeds from the same time, and
    // the addition wraps at the end of the int range.
    const auto minutes = static_cast<std::int32_t>(OrvAsset::MathUtil::LocalTodayEpochTimeSpanMillis() / 60'000);
    return OrvAsset::Wrapping::Add(minutes, level);
}

std::string ToString(const GameSetting& setting) {
    using namespace MasterSchema;
    // Meant for log lines, as in Launch. The stage and expedition appear as fixed type names and
    // the lists only as present or not, so the text carries no record contents.
    return platform::Format("PlayContents: {0}, GameMode: {1}, Difficulty: {2}, Seed: {3}, ",
                            EnumNameMasterPlayContentsType(setting.playContents),
                            EnumNameMasterGameModeType(setting.gameMode),
                            EnumNameMasterDifficultyType(setting.difficulty), setting.seed) +
           platform::Format("MasterStage: {0}, ChallengeModes: {1}, ", "MasterStage",
                            ArrayText(setting.challengeModes.has_value(), "MasterChallengeMode")) +
           platform::Format("MasterExpedition: {0}, MasterOperation: {1}, ", "MasterExpedition",
                            OperationText(setting.masterOperation)) +
           platform::Format("GameIndex: {0}, Boosters: {1}, ", setting.gameIndex,
                            ArrayText(setting.boosters.has_value(), "MasterBooster")) +
           platform::Format("Resource: {0}, Power: {1}, Drone: {2}", setting.resource, setting.power,
                            setting.drone);
}
