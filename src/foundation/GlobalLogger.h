#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/AnalyticsEvent.h"
#include "foundation/GameResultType.h"
#include "foundation/LogCategory.h"
#include "foundation/LoggerSources.h"

// The program's one log sink and analytics emitter. Lines are written "[Category] message" to the engine's
// log; Log and LogWarning only when every bit of their category is in the authored mask, LogAlways and
// LogError always. Game events become analytics events, sent only once Ready has found analytics allowed.
// Main thread only: the shared parameter map is cleared and refilled by every event.
class GlobalLogger {
public:
    // Everything the event operations read or call outside the foundation. A missing view reads as empty
    // (level 0, no planets, no records); a missing platform counts as a data-protection region.
    struct Sources {
        std::shared_ptr<LoggerPlayerData> player;
        std::shared_ptr<LoggerMasterData> masterData;
        std::shared_ptr<LoggerPlatform> platform;
        std::shared_ptr<LoggerApplication> application;
        // A RecordingAnalyticsSink unless replaced; none drops the events.
        std::shared_ptr<AnalyticsSink> analytics;
    };

    // The asset's category mask: it filters only Log and LogWarning.
    LogCategory logCategory = LogCategory::All;
    bool IsAnalyticsEnabled = false;

    // The asset "GlobalLogger" of the resource folder, loaded on first use. When it is missing or unreadable
    // the error is logged once and a built-in asset that shows every category is used.
    static GlobalLogger& Instance();
    // Forgets the asset, the maps and the sources, as at start-up.
    static void ResetForTests();

    static void Log(LogCategory category, std::string_view message);
    static void LogWarning(LogCategory category, std::string_view message);
    static void LogAlways(LogCategory category, std::string_view message);
    static void LogError(LogCategory category, std::string_view message);

    static void SetSources(Sources sources);
    static const Sources& GetSources();

    static AnalyticsParameters& TempEventDataMap();
    static AnalyticsParameters& DefaultDataMap();
    // Clears the shared map, adds the pairs in order and returns it.
    static AnalyticsParameters& Build(std::initializer_list<TrackingData> pairs);
    // Adds the default parameters and "language" to the map and returns it.
    static AnalyticsParameters& AddDefault(AnalyticsParameters& map);

    // Analytics follow the data-protection region; the default parameters are filled only once.
    void Ready();
    void Flush();

    // Events. Enumerations of other subsystems are passed by name, and are sent lower-cased.
    void EventLogin();
    void EventQuit();
    void EventTutorialStart(std::string_view tutorialType);
    void EventTutorialComplete(std::string_view tutorialType, float time, bool skipped);
    void EventGameStart(const LoggerBattle& game);
    void EventGameFinish(const LoggerBattle& game, int score, GameResultType result, float stageTime,
                         float playTime);
    void EventLevelUp();
    void EventUnlockAchievement(std::string_view achievementType);
    void EventChapterClear(const std::string& planetId);
    void EventMedal(const std::string& planetId, int amount);
    void EventTrophyGet(const std::string& planetId, int trophyType);
    void EventGetCurrency(std::string_view elementType, int amount, int current, const std::string& place);
    void EventUseCurrency(std::string_view elementType, int amount, int current, const std::string& place);
    void EventAdOffer(bool rewarded, const std::string& placementId, const std::string& place);
    void EventAdStart(bool rewarded, const std::string& placementId, const std::string& place);
    void EventAdSkip(bool rewarded, const std::string& placementId, const std::string& place);
    void EventAdComplete(bool rewarded, const std::string& placementId, const std::string& place);
    void IAPTransaction(const std::string& transactionId, const std::string& productId, double price,
                        const std::string& currency);

    // Level name and index of a battle: "sub_hard", stage + planet x 100 (+ 50 for a special stage).
    static std::string GetLevelName(const LoggerBattle& game);
    static int GetStageLevelIndex(const LoggerBattle& game);
    static int64_t GetUserClearedMainChapterMax();
    static int64_t GetUserClearedSubChapterMax();
    static bool GetIsClearedStageBefore(const LoggerBattle& game);

private:
    static int64_t Level();
    static int64_t ClearedChapterMax(std::string_view playContents);
    void Send(const AnalyticsEvent& event);
    void SendCaught(const AnalyticsEvent& event);
    void SetUserStat(const std::string& name, int value);
    void EventCurrency(AnalyticsEventType type, std::string_view elementType, int amount,
                       const std::string& place);
    void EventAd(AnalyticsEventType type, bool rewarded, const std::string& placementId);
};
