/*
 * Gives the game one access point for store-dependent services: login, local notifications,
 * achievements, leaderboards and avatars. Instance initializes the shared manager on first use,
 * which logs the environment. After that the store value decides most answers, such as whether
 * notifications exist and how a board is named, while logined gates achievements. Leaderboard
 * queries go to leaderBoards_ when it is set and otherwise answer at once with empty results.
 * Callbacks are tested before the manager calls them itself, so an empty one is allowed there.
 */
#include "masterdata/GlobalPlatformManager.h"

#include "foundation/GlobalLogger.h"
#include "platform/device/Notifications.h"
#include "platform/scene/Singleton.h"

#include <cstdio>
#include <cstdlib>

#ifndef GAME_STORE_TYPE
// BuildStore puts this word directly after StoreType::, so a build must define it as a bare
// enumerator such as Steam, not as a quoted string.
#define GAME_STORE_TYPE None
#endif

GlobalPlatformManager& GlobalPlatformManager::Instance() {
    GlobalPlatformManager& manager = platform::Singleton<GlobalPlatformManager>::Instance();
    // Testing initializing_ as well lets code that runs during Initialize call Instance without
    // starting it a second time.
    if (!manager.initializing_ && !manager.initialized) manager.Initialize();
    return manager;
}

namespace {

const char* BuildPlatformName(PlatformType platform) {
    switch (platform) {
    case PlatformType::Android: return "Android";
    case PlatformType::iOS: return "iOS";
    case PlatformType::Window: return "Window";
    default: return "None";
    }
}

const char* StoreName(StoreType store) {
    switch (store) {
    case StoreType::GooglePlayStore: return "GooglePlayStore";
    case StoreType::PortalStore: return "PortalStore";
    case StoreType::AppleAppStore: return "AppleAppStore";
    case StoreType::Steam: return "Steam";
    default: return "None";
    }
}

// Decided at compile time from the target; whatever is neither Windows nor Apple reports the Linux
// name.
const char* RuntimePlatformName() {
#if defined(_WIN32)
    return "WindowsPlayer";
#elif defined(__APPLE__)
    return "OSXPlayer";
#else
    return "LinuxPlayer";
#endif
}

// The system's language as the locale names it ("en_US.UTF-8" gives "en_US").
std::string SystemLanguage() {
    // Same precedence as POSIX locale lookup: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    // An empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        std::string language(value);
        // Cuts the encoding and the modifier, so "de_DE@euro" gives "de_DE". Without either,
        // find_first_of returns npos and the whole value stays.
        language = language.substr(0, language.find_first_of(".@"));
        // "C" and "POSIX" name no language, so the search moves on to the next variable; "C.UTF-8"
        // is caught too, because its suffix is already gone.
        if (!language.empty() && language != "C" && language != "POSIX") return language;
    }
    return "Unknown";
}

}  // namespace

void GlobalPlatformManager::Initialize() {
    if (initializing_ || initialized) return;
    // Set before the first log line, so that a nested call returns at the guard above.
    initializing_ = true;
    const auto environment = [](const std::string& line) {
        GlobalLogger::LogAlways(LogCategory::Service, "<Environment> " + line);
    };
    // The macros here and on the next line are joined to the text by literal concatenation, so
    // they must be defined as string literals.
    environment("Identifier : " GAME_APPLICATION_ID);
    environment("Application Version : " GAME_APPLICATION_VERSION);
    environment(std::string("Application Platform : ") + RuntimePlatformName());
    environment("System Language : " + SystemLanguage());
    environment(std::string("Build Platform : ") + BuildPlatformName(platform));
    environment(std::string("Build Store : ") + StoreName(store));
    GlobalLogger::LogAlways(LogCategory::Service, "[GlobalPlatformManager] initialization finished.");
    initialized = true;
}

StoreType GlobalPlatformManager::BuildStore() {
    return StoreType::GAME_STORE_TYPE;
}

std::string GlobalPlatformManager::BuildVersionCode() {
    return GAME_VERSION_CODE;
}

// With a login the answer is true at once. With a store the callback is kept in pendingLogin_ and
// not called here; with StoreType::None it gets false before the call returns.
void GlobalPlatformManager::Login(LoginCallback onResult) {
    GlobalLogger::Log(LogCategory::Service, "Login");
    if (logined) {
        if (onResult) onResult(true);
        return;
    }
    // One request can wait at a time, so an earlier one is answered with false. The exchange
    // empties the member before the callback runs, so a callback that calls Login again does not
    // find itself still pending.
    if (LoginCallback pending = std::exchange(pendingLogin_, {})) pending(false);
    if (store != StoreType::None) {
        // The store's account answers later.
        pendingLogin_ = std::move(onResult);
        return;
    }
    GlobalLogger::LogError(LogCategory::Service,
                           "User game service login failed. isLogined:" + std::string(logined ? "True" : "False"));
    if (onResult) onResult(false);
}

namespace {

// Steam is not among these, so it gets no notifications here and names its boards differently.
bool IsPurchaseStore(StoreType store) {
    return store == StoreType::GooglePlayStore || store == StoreType::PortalStore || store == StoreType::AppleAppStore;
}

// Game modes and difficulties as the boards name them.
const char* ModeName(int mode) {
    switch (mode) {
    case 1: return "standard";
    case 2: return "challenge";
    case 3: return "endless";
    default: return nullptr;
    }
}

const char* DifficultyName(int difficulty) {
    switch (difficulty) {
    case 1: return "easy";
    case 2: return "normal";
    case 3: return "hard";
    default: return nullptr;
    }
}

// Standard on Hard, Challenge and Endless on any difficulty.
bool HasBoard(int mode, int difficulty) {
    if (mode == 1) return difficulty == 3;
    return (mode == 2 || mode == 3) && DifficultyName(difficulty) != nullptr;
}

}  // namespace

// With a login the achievement set is emptied, so OnAfterUserDataLoad has to come after this call
// or its entries are lost. Without one, the purchase stores take the local player id as the
// service user id, and other stores leave that id as it is.
bool GlobalPlatformManager::CheckUserLogin(const std::string& localPlayerId) {
    if (logined) unlockedAchievements.clear();
    else if (IsPurchaseStore(store)) gameServiceUserId = localPlayerId;
    return logined;
}

void GlobalPlatformManager::Logout(LoginCallback onEnd) {
    GlobalLogger::Log(LogCategory::Service, "Logout");
    const bool account = IsPurchaseStore(store) || store == StoreType::Steam;
    // True needs both a login and a store with accounts; StoreType::None gives false.
    if (onEnd) onEnd(logined && account);
}

bool GlobalPlatformManager::HasNotifications() const { return IsPurchaseStore(store); }

void GlobalPlatformManager::AddNotification(const std::string& title, const std::string& text, std::int64_t fireTime,
                                            int id) {
    if (!HasNotifications()) return;
    platform::Notifications& device = platform::Notifications::Device();
    // A scheduled notification with this id is cancelled and replaced by the new one. A delivered
    // one is removed and the call ends there, without sending anything.
    switch (device.GetStatus(id)) {
    case platform::Notifications::Status::Scheduled: device.CancelScheduled(id); break;
    case platform::Notifications::Status::Delivered: device.RemoveDelivered(id); return;
    default: break;
    }
    platform::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.text = text;
    notification.fireTime = fireTime;
    notification.smallIcon = NOTI_SMALL_ICON_NANE;
    notification.largeIcon = NOTI_LARGE_ICON_NANE;
    notification.channel = NOTI_CHANNEL_ID;
    device.Send(notification);
}

void GlobalPlatformManager::CancelNotification(int id) {
    if (!HasNotifications()) return;
    platform::Notifications& device = platform::Notifications::Device();
    // Unlike AddNotification, both states end the same way: the entry is gone. An id in another
    // state is left alone.
    switch (device.GetStatus(id)) {
    case platform::Notifications::Status::Scheduled: device.CancelScheduled(id); break;
    case platform::Notifications::Status::Delivered: device.RemoveDelivered(id); break;
    default: break;
    }
}

std::string GlobalPlatformManager::GetLeaderBoardName(int gameMode, int difficulty) const {
    // These stores have one endless and one challenge board shared by all difficulties, and a
    // standard board for difficulty 3 alone. Mode 1 with difficulty 2 therefore gives an empty
    // name, which stands for no board.
    if (IsPurchaseStore(store)) {
        if (gameMode == 3) return "rank_endless";
        if (gameMode == 2) return "rank_challenge";
        if (gameMode == 1 && difficulty == 3) return "rank_wild";
        return {};
    }
    if (store == StoreType::Steam && HasBoard(gameMode, difficulty)) {
        // Steam has a board per difficulty: mode 2 with difficulty 1 gives "t_easy_challenge".
        return std::string("t_") + DifficultyName(difficulty) + "_" + ModeName(gameMode);
    }
    return {};
}

std::string GlobalPlatformManager::GetLeaderBoardName(int gameMode, int difficulty, const std::string& planetId,
                                                      bool isSpecial, int stageNumber) const {
    // Stage boards exist on Steam alone; other stores get the empty name.
    if (store != StoreType::Steam || !HasBoard(gameMode, difficulty)) return {};
    char number[16];
    // Pads to at least two digits, so 3 becomes "03" while 100 stays "100". The 16 characters hold
    // any 32-bit int with its sign and terminator.
    std::snprintf(number, sizeof(number), "%02d", stageNumber);
    // Planet "p1", not special, stage 3, mode 1 and difficulty 3 give "s_p1_m_03_hard_standard".
    return "s_" + planetId + "_" + (isSpecial ? "s" : "m") + "_" + number + "_" + DifficultyName(difficulty) + "_" +
           ModeName(gameMode);
}

void GlobalPlatformManager::UnlockAchievement(std::int32_t type, const std::function<void(bool)>& onEnd) {
    // No report reaches a service: a login never exists in this build.
    const bool unlocked = logined && unlockedAchievements.insert(type).second;
    if (onEnd) onEnd(unlocked);
}

void GlobalPlatformManager::SummitAllTotalRankings() {
    // The desktop build has no leaderboards; a login never succeeds there.
    if (!logined) return;
}

std::string GlobalPlatformManager::GetLeaderBoardName(const TotalRankingSearchData& key) const {
    // The casts rely on the enums having the integer values 1 to 3 that ModeName and
    // DifficultyName switch on.
    return GetLeaderBoardName(static_cast<int>(key.gameMode), static_cast<int>(key.difficulty));
}

std::string GlobalPlatformManager::GetLeaderBoardName(const StageRankingSearchData& key) const {
    return GetLeaderBoardName(static_cast<int>(key.gameMode), static_cast<int>(key.difficulty), key.planetId,
                              key.isSpecial, key.stageNumber);
}

// Without a game service nothing reaches a board, whatever the login, score or board name.
void GlobalPlatformManager::SummitLeaderBoardData(const TotalRankingSearchData&, const TotalRankingData&,
                                                  const SubmitCallback& onResult) {
    if (onResult) onResult(std::nullopt);
}

void GlobalPlatformManager::SummitLeaderBoardData(const StageRankingSearchData&, const StageRankingData&,
                                                  const SubmitCallback& onResult) {
    if (onResult) onResult(std::nullopt);
}

void GlobalPlatformManager::GetLeaderBoardEntries(
    const StageRankingSearchData& key, int start, int count,
    const EntriesCallback<StageRankingSearchData, StageRankingData>& onResult) {
    // When leaderBoards_ is set it takes over the whole request, the callback included. Otherwise
    // the callback gets the same key with an empty list before this call returns, so callers must
    // cope with an answer that arrives immediately.
    if (leaderBoards_) return leaderBoards_->GetEntries(key, start, count, onResult);
    if (onResult) onResult(key, 0, {});
}

void GlobalPlatformManager::GetLeaderBoardEntries(
    const TotalRankingSearchData& key, int start, int count,
    const EntriesCallback<TotalRankingSearchData, TotalRankingData>& onResult) {
    if (leaderBoards_) return leaderBoards_->GetEntries(key, start, count, onResult);
    if (onResult) onResult(key, 0, {});
}

void GlobalPlatformManager::GetLeaderBoardEntriesAroundMe(
    const StageRankingSearchData& key, int prev, int next,
    const RankedEntriesCallback<StageRankingSearchData, StageRankingData>& onResult) {
    if (leaderBoards_) return leaderBoards_->GetEntriesAroundMe(key, prev, next, onResult);
    // This callback takes two numbers before the list, and both are 0 when there is no
    // leaderBoards_.
    if (onResult) onResult(key, 0, 0, {});
}

void GlobalPlatformManager::GetLeaderBoardEntriesAroundMe(
    const TotalRankingSearchData& key, int prev, int next,
    const RankedEntriesCallback<TotalRankingSearchData, TotalRankingData>& onResult) {
    if (leaderBoards_) return leaderBoards_->GetEntriesAroundMe(key, prev, next, onResult);
    if (onResult) onResult(key, 0, 0, {});
}

void GlobalPlatformManager::GetLeaderBoardEntriesFriends(
    const StageRankingSearchData& key, const RankedEntriesCallback<StageRankingSearchData, StageRankingData>& onResult) {
    if (leaderBoards_) return leaderBoards_->GetEntriesFriends(key, onResult);
    if (onResult) onResult(key, 0, 0, {});
}

void GlobalPlatformManager::GetLeaderBoardEntriesFriends(
    const TotalRankingSearchData& key, const RankedEntriesCallback<TotalRankingSearchData, TotalRankingData>& onResult) {
    if (leaderBoards_) return leaderBoards_->GetEntriesFriends(key, onResult);
    if (onResult) onResult(key, 0, 0, {});
}

// Answers from the cache before returning and starts no download; an unknown user gives a null
// sprite.
void GlobalPlatformManager::GetAvatar(const std::string& userId,
                                      const std::function<void(platform::SpritePtr)>& onFinish) const {
    const auto cached = userAvatarMap.find(userId);
    if (onFinish) onFinish(cached != userAvatarMap.end() ? cached->second : nullptr);
}

void GlobalPlatformManager::OnAfterUserDataLoad(const std::vector<std::int32_t>& achievements) {
    // Adds to what is already there, and duplicates collapse in the set.
    unlockedAchievements.insert(achievements.begin(), achievements.end());
}

void GlobalPlatformManager::ResetForTests() {
    // Assigns over the shared object in place, so references obtained from Instance remain valid
    // but see the fresh state, pending login and achievements included.
    Instance() = GlobalPlatformManager();
}
