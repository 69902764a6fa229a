#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

    static GlobalPlatformManager& Instance();

    // The store this build is made for: the GAME_STORE_TYPE build setting, None (the desktop build
    // without a store) by default.
    static StoreType BuildStore();
    PlatformType Platform() const { return platform; }
    StoreType Store() const { return store; }

    // The build's version code (the GAME_VERSION_CODE build setting); a setter may replace it.
    static std::string BuildVersionCode();
    const std::string& VersionCode() const { return versionCode; }
    void SetVersionCode(std::string code) { versionCode = std::move(code); }

    // Whether the platform services have initialised: at once on the desktop.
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
    bool initialized = true;
    bool logined = false;
    // Set by the title page from the partner's open id.
    std::string gameServiceUserId;
    std::string userName;
    std::set<std::int32_t> unlockedAchievements;

private:
    LoginCallback pendingLogin_;
};
