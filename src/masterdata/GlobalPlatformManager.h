#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/LeaderBoardService.h"
#include "masterdata/RankingData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"

// The platforms one build of the game can be made for.
enum class PlatformType : int {
    None = 0,
    Android = 1,
    iOS = 10,
    Window = 100,
};

// The stores one build of the game can be made for.
enum class StoreType : int {
    None = 0,
    GooglePlayStore = 1,
    PortalStore = 2,
    AppleAppStore = 10,
    Steam = 100,
};

// Where the player is, as the game service shows it.
enum class UserStateType : int {
    None = 0,
    Title = 1,
    Lobby = 2,
    Game = 3,
};

// The process-wide manager of the build's platform settings and of the game-service side (login,
// user id and name, achievements, rankings, user state). The desktop build has no game service: the
// manager is ready at once and stays logged out, and the operations that need a login do nothing.
class GlobalPlatformManager {
public:
    using LoginCallback = std::function<void(bool logined)>;

    static constexpr const char* NOTI_CHANNEL_ID = "default";
    static constexpr const char* NOTI_CHANNEL_NAME = "Game";
    static constexpr const char* NOTI_CHANNEL_DESCRIPTION = "Game Notifications";
    static constexpr const char* NOTI_SMALL_ICON_NANE = "noti_icon_small";
    static constexpr const char* NOTI_LARGE_ICON_NANE = "noti_icon_large";
    static constexpr int NOTI_LIFE_IS_FULL = 1;
    static constexpr int NOTI_HYPERCELL_IS_FULL = 2;
    static constexpr int NOTI_HOUR_REWARD_READY = 3;

    // The manager of the process; its start routine runs on the first access.
    static GlobalPlatformManager& Instance();
    // The start routine, once: logs the build's environment and marks the manager initialised.
    void Initialize();

    // The store this build is made for: the GAME_STORE_TYPE build setting, None (the desktop build
    // without a store) by default.
    static StoreType BuildStore();
    PlatformType Platform() const { return platform; }
    StoreType Store() const { return store; }

    // The build's version code (the GAME_VERSION_CODE build setting); a setter may replace it.
    static std::string BuildVersionCode();
    const std::string& VersionCode() const { return versionCode; }
    void SetVersionCode(std::string code) { versionCode = std::move(code); }

    // Whether the start routine has run (it has nothing to wait for).
    bool IsInitialized() const { return initialized; }
    bool IsLogined() const { return logined; }
    // The game service's name of the player; none while logged out.
    std::string GameServiceUserName() const { return logined ? userName : std::string(); }

    // Calls back with true when logged in. Otherwise a callback still pending hears false; without a
    // store that offers accounts (the desktop build) the login fails at once and the new callback
    // hears false too.
    void Login(LoginCallback onResult);
    // Whether the player is logged in to the game service. Logged out on a purchase store, the game
    // service's id becomes the local player id; logged in, the achievements known this run are
    // forgotten. Asked on pause, resume, focus loss and after a failed login.
    bool CheckUserLogin(const std::string& localPlayerId);
    // Answers true only when logged in on a store with accounts; the login state stays.
    void Logout(LoginCallback onEnd);
    // Local notifications, on the three purchase stores only: a scheduled one of the id is replaced,
    // a shown one is taken out of the tray and nothing is sent.
    void AddNotification(const std::string& title, const std::string& text, std::int64_t fireTime, int id);
    void CancelNotification(int id);
    bool HasNotifications() const;

    // The game service's board names; empty where the store keeps no board for the key.
    std::string GetLeaderBoardName(int gameMode, int difficulty) const;
    std::string GetLeaderBoardName(int gameMode, int difficulty, const std::string& planetId, bool isSpecial,
                                   int stageNumber) const;
    std::string GetLeaderBoardName(const TotalRankingSearchData& key) const;
    std::string GetLeaderBoardName(const StageRankingSearchData& key) const;

    // Submissions and queries answer at once. No board is reached in this build: a submission answers
    // no result, a query its key with total 0, rank 0 and no entries. A development build may install
    // a stand-in service, which then answers the queries.
    using SubmitCallback = std::function<void(std::optional<RankingUpdateData>)>;
    template <class Key, class Entry> using EntriesCallback = ILeaderBoardService::EntriesCallback<Key, Entry>;
    template <class Key, class Entry> using RankedEntriesCallback =
        ILeaderBoardService::RankedEntriesCallback<Key, Entry>;
    // Queries go to the service from now on (none: back to the empty answers).
    void InstallLeaderBoardService(std::shared_ptr<ILeaderBoardService> service) { leaderBoards_ = std::move(service); }
    void SummitLeaderBoardData(const TotalRankingSearchData& key, const TotalRankingData& entry,
                               const SubmitCallback& onResult);
    void SummitLeaderBoardData(const StageRankingSearchData& key, const StageRankingData& entry,
                               const SubmitCallback& onResult);
    void GetLeaderBoardEntries(const StageRankingSearchData& key, int start, int count,
                               const EntriesCallback<StageRankingSearchData, StageRankingData>& onResult);
    void GetLeaderBoardEntries(const TotalRankingSearchData& key, int start, int count,
                               const EntriesCallback<TotalRankingSearchData, TotalRankingData>& onResult);
    void GetLeaderBoardEntriesAroundMe(const StageRankingSearchData& key, int prev, int next,
                                       const RankedEntriesCallback<StageRankingSearchData, StageRankingData>& onResult);
    void GetLeaderBoardEntriesAroundMe(const TotalRankingSearchData& key, int prev, int next,
                                       const RankedEntriesCallback<TotalRankingSearchData, TotalRankingData>& onResult);
    void GetLeaderBoardEntriesFriends(const StageRankingSearchData& key,
                                      const RankedEntriesCallback<StageRankingSearchData, StageRankingData>& onResult);
    void GetLeaderBoardEntriesFriends(const TotalRankingSearchData& key,
                                      const RankedEntriesCallback<TotalRankingSearchData, TotalRankingData>& onResult);

    // The game service's own screen of a board, by its name ("rank_wild", "rank_challenge",
    // "rank_endless"). No service shows one in this build; the name asked for last is kept.
    void ShowLeaderBoardUI(const std::string& name) { lastLeaderBoardUI = name; }
    std::string lastLeaderBoardUI;

    // A player's picture from the cache, which nothing fills: none. Answers before it returns.
    void GetAvatar(const std::string& userId, const std::function<void(platform::SpritePtr)>& onFinish) const;
    // Raised with the new state when the login changes; a login never happens in this build.
    platform::Event<bool>& OnLoginStateChanged() { return *onLoginStateChanged_; }

    // Unlocks an achievement while logged in (reported as unlocked); false otherwise.
    void UnlockAchievement(std::int32_t type, const std::function<void(bool)>& onEnd);

    // The player's place for the game service; nothing to tell on the desktop.
    void SetUserState(UserStateType state) { (void)state; }
    // Submits the total rankings while logged in; nothing otherwise.
    void SummitAllTotalRankings();
    // The record's achievements become known as unlocked.
    void OnAfterUserDataLoad(const std::vector<std::int32_t>& achievements);
    bool IsAchievementUnlocked(std::int32_t id) const { return unlockedAchievements.contains(id); }

    // Back to a fresh manager of the build.
    static void ResetForTests();

    // The platform this build is made for: the desktop.
    PlatformType platform = PlatformType::Window;
    StoreType store = BuildStore();
    std::string versionCode = BuildVersionCode();
    // Whether the game runs on a phone or tablet; never in the desktop build.
    bool mobileDevice = false;
    bool initialized = false;
    bool logined = false;
    // Set by the title page from the partner's open id.
    std::string gameServiceUserId;
    std::string userName;
    std::set<std::int32_t> unlockedAchievements;

    std::map<std::string, platform::SpritePtr> userAvatarMap;

private:
    LoginCallback pendingLogin_;
    std::shared_ptr<ILeaderBoardService> leaderBoards_;
    bool initializing_ = false;
    // Shared, so that a manager can be replaced whole.
    std::shared_ptr<platform::Event<bool>> onLoginStateChanged_ = std::make_shared<platform::Event<bool>>();
};
