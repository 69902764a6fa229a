#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

    static GlobalPlatformManager& Instance();

    // The store this build is made for: the GAME_STORE_TYPE build setting, None (the desktop build
    // without a store) by default.
    static StoreType BuildStore();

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
    // The player's place for the game service; nothing to tell on the desktop.
    void SetUserState(UserStateType state) { (void)state; }
    // Submits the total rankings while logged in; nothing otherwise.
    void SummitAllTotalRankings();
    // The record's achievements become known as unlocked.
    void OnAfterUserDataLoad(const std::vector<std::int32_t>& achievements);
    bool IsAchievementUnlocked(std::int32_t id) const { return unlockedAchievements.contains(id); }

    // Back to a fresh manager of the build.
    static void ResetForTests();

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
