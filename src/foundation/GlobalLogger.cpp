/*
 * Writes log lines filtered by a category mask and turns game happenings into analytics events and
 * player statistics. The mask is loaded from a resource on first need, and game data is reached
 * through the replaceable Sources, whose members may be absent. Most events fill one shared
 * parameter map with Build, add the common values with AddDefault and go out through Send. Ready
 * decides whether analytics are enabled and fills the common values, so it belongs after
 * SetSources and before the first event.
 */
#include "foundation/GlobalLogger.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <tuple>

#include "foundation/FileUtility.h"
#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/math/Rounding.h"
#include "platform/device/Storage.h"
#include "platform/scene/Time.h"

namespace {

// The authored asset as stored: the mask in its text form ("System, Data", "All" or a number).
struct LoggerAsset {
    std::string logCategory = "All";

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("logCategory", &LoggerAsset::logCategory));
    }
};

// The starting set holds just a recording sink. The other sources stay empty, which is why the
// code below tests each before use.
GlobalLogger::Sources DefaultSources() {
    GlobalLogger::Sources sources;
    sources.analytics = std::make_shared<RecordingAnalyticsSink>();
    return sources;
}

// The level index stays empty unless given, so an event without a stage is distinct from one with
// index 0.
AnalyticsEvent NewEvent(AnalyticsEventType type, std::string name = {},
                        std::optional<int64_t> levelIndex = {}) {
    AnalyticsEvent event;
    event.type = type;
    event.name = std::move(name);
    event.levelIndex = levelIndex;
    return event;
}

struct State {
    std::optional<GlobalLogger> instance;
    AnalyticsParameters temp;
    AnalyticsParameters defaults;
    GlobalLogger::Sources sources = DefaultSources();
};

// Built on the first call, so logging works even from another file's static initialisation.
State& Shared() {
    static State state;
    return state;
}

// Changes ASCII letters alone, independent of the locale; the bytes of multi-byte UTF-8 characters
// pass through unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

void Write(platform::LogLevel level, LogCategory category, std::string_view message) {
    std::string line = "[" + ToString(category) + "] ";
    line += message;
    platform::Log::Write(level, line);
}

bool Shown(LogCategory category) {
    // Every bit of the category must be in the mask: a message with bits 011 against a mask of 001
    // leaves 010 and is hidden. A category without bits leaves nothing over and is shown.
    return (category & ~GlobalLogger::Instance().logCategory) == LogCategory::None;
}

GlobalLogger LoadAsset() {
    GlobalLogger logger;
    const std::string path = FileUtility::ResourcePath() + "/GlobalLogger.json";
    auto bytes = platform::Storage::ReadFile(path);
    if (!bytes) {
        // Must be LogError, which skips the mask. A filtered call would ask Instance for the mask
        // while it is still being loaded and start the load again without end.
        GlobalLogger::LogError(LogCategory::Resource,
                               "GlobalLogger asset not found at " + path + "; every category is shown");
        return logger;
    }
    LoggerAsset asset;
    std::string error;
    // A view into bytes, so bytes has to stay alive until parsing is done.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!platform::TryFromJsonText(text, asset, &error)) {
        GlobalLogger::LogError(LogCategory::Resource, "GlobalLogger asset " + path + " is unreadable (" +
                                                          error + "); every category is shown");
        return logger;
    }
    // Text that does not parse leaves the logger's initial mask in place, as the two failures
    // above do.
    if (auto mask = ParseLogCategory(asset.logCategory)) {
        logger.logCategory = *mask;
    } else {
        GlobalLogger::LogError(LogCategory::Resource, "GlobalLogger asset names an unknown category \"" +
                                                          asset.logCategory + "\"; every category is shown");
    }
    return logger;
}

} // namespace

GlobalLogger& GlobalLogger::Instance() {
    State& state = Shared();
    // The result of a failed load is kept too, so the file is tried once and its error is logged
    // once, until ResetForTests empties the state.
    if (!state.instance) state.instance = LoadAsset();
    return *state.instance;
}

void GlobalLogger::ResetForTests() {
    // Also drops the loaded mask, both parameter maps and the installed sources; the next filtered
    // message reads the asset again.
    Shared() = State{};
}

void GlobalLogger::Log(LogCategory category, std::string_view message) {
    if (Shown(category)) Write(platform::LogLevel::Info, category, message);
}

void GlobalLogger::LogWarning(LogCategory category, std::string_view message) {
    if (Shown(category)) Write(platform::LogLevel::Warning, category, message);
}

void GlobalLogger::LogAlways(LogCategory category, std::string_view message) {
    // Does not consult the mask, so it works without loading the asset.
    Write(platform::LogLevel::Info, category, message);
}

void GlobalLogger::LogError(LogCategory category, std::string_view message) {
    Write(platform::LogLevel::Error, category, message);
}

void GlobalLogger::SetSources(Sources sources) {
    // Replaces the whole set, including the default recording sink: a set without an analytics
    // sink makes Send do nothing.
    Shared().sources = std::move(sources);
}

const GlobalLogger::Sources& GlobalLogger::GetSources() {
    return Shared().sources;
}

AnalyticsParameters& GlobalLogger::TempEventDataMap() {
    return Shared().temp;
}

AnalyticsParameters& GlobalLogger::DefaultDataMap() {
    return Shared().defaults;
}

AnalyticsParameters& GlobalLogger::Build(std::initializer_list<TrackingData> pairs) {
    // The returned map is shared and the next Build clears it, so a caller must put it into its
    // event before building another.
    AnalyticsParameters& map = TempEventDataMap();
    map.Clear();
    for (const auto& pair : pairs)
        map.Set(pair.name, pair.value);
    return map;
}

AnalyticsParameters& GlobalLogger::AddDefault(AnalyticsParameters& map) {
    for (const auto& [name, value] : DefaultDataMap())
        map.Set(name, value);
    const auto& application = GetSources().application;
    // Read afresh for each event instead of being kept with the defaults, so a change of language
    // shows in the next event. Without an application the value is "none".
    map.Set("language", Lower(application ? application->Language() : "None"));
    return map;
}

void GlobalLogger::Ready() {
    const auto& platform = GetSources().platform;
    // Without a platform there is no answer about consent, and analytics stay off.
    IsAnalyticsEnabled = platform && !platform->IsUnderGDPR();
    AnalyticsParameters& defaults = DefaultDataMap();
    // A repeated Ready decides consent again but keeps the store and version. If the first call
    // comes before the sources are set, "none" and an empty version therefore remain.
    if (defaults.Empty()) {
        const auto& application = GetSources().application;
        defaults.Set("store", Lower(platform ? platform->Store() : "None"));
        defaults.Set("version", application ? application->Version() : std::string());
    }
}

void GlobalLogger::Flush() {
    // SetUserStat hands values to the platform one by one; this asks it to store them.
    if (const auto& platform = GetSources().platform) platform->StoreStats();
}

int64_t GlobalLogger::Level() {
    const auto& player = GetSources().player;
    // The 0 lets events be built before a player exists.
    return player ? player->Level() : 0;
}

int64_t GlobalLogger::ClearedChapterMax(std::string_view playContents) {
    const auto& sources = GetSources();
    if (!sources.player || !sources.masterData) return 0;
    int64_t best = 0;
    for (const auto& info : sources.player->PlanetInfos()) {
        // Entries without ul do not count, nor do planets the master data does not know. If Main
        // planets 3 and 7 and Sub planet 9 pass, "Main" gives 7; with no match the result is 0.
        if (!info.ul) continue;
        auto planet = sources.masterData->FindPlanet(info.id);
        if (planet && planet->playContents == playContents) best = std::max<int64_t>(best, planet->number);
    }
    return best;
}

int64_t GlobalLogger::GetUserClearedMainChapterMax() {
    return ClearedChapterMax("Main");
}

int64_t GlobalLogger::GetUserClearedSubChapterMax() {
    return ClearedChapterMax("Sub");
}

std::string GlobalLogger::GetLevelName(const LoggerBattle& game) {
    // "Main" and "Hard" give "main_hard".
    return Lower(game.PlayContents()) + "_" + Lower(game.Difficulty());
}

int GlobalLogger::GetStageLevelIndex(const LoggerBattle& game) {
    const LoggerBattle::Stage stage = game.GetStage();
    // Stage 7 of planet 3 gives 307, or 357 when special. The indices stay distinct as long as
    // stage numbers run from 0 to 49.
    return stage.stageNumber + stage.planetNumber * 100 + (stage.isSpecial ? 50 : 0);
}

bool GlobalLogger::GetIsClearedStageBefore(const LoggerBattle& game) {
    const auto& player = GetSources().player;
    if (!player) return false;
    const LoggerBattle::Stage stage = game.GetStage();
    const auto info = player->GetStageInfo(stage.planetId, stage.isSpecial, stage.stageNumber);
    const std::string difficulty = game.Difficulty();
    // The comparison is with the exact spelling, before any lowering; a difficulty other than
    // these two reads ec.
    if (difficulty == "Normal") return info.nc;
    if (difficulty == "Hard") return info.hc;
    return info.ec;
}

void GlobalLogger::Send(const AnalyticsEvent& event) {
    // The one gate for analytics events: while disabled they are dropped, not queued for later. A
    // sink's exception passes on to the caller, unless the event came through SendCaught.
    if (!IsAnalyticsEnabled) return;
    if (const auto& sink = GetSources().analytics) sink->Send(event);
}

void GlobalLogger::SendCaught(const AnalyticsEvent& event) {
    // Used for ads and purchases, so that a failing sink is logged instead of interrupting the
    // caller. Building the event happens before this and is not covered.
    try {
        Send(event);
    } catch (const std::exception& failure) {
        LogError(LogCategory::Service, failure.what());
    }
}

// User statistics describe the player, so they follow the same consent as analytics.
void GlobalLogger::SetUserStat(const std::string& name, int value) {
    if (!IsAnalyticsEnabled) return;
    if (const auto& platform = GetSources().platform) platform->SetUserStat(name, value);
}

void GlobalLogger::EventLogin() {
    AnalyticsEvent event = NewEvent(AnalyticsEventType::Custom, "login");
    event.parameters = AddDefault(Build({{"level", Level()}}));
    Send(event);
    SetUserStat("stat_level", static_cast<int>(Level()));
}

void GlobalLogger::EventQuit() {
    const auto& application = GetSources().application;
    const float start = application ? application->GameStartTime() : 0.0f;
    const float elapsed = platform::Time::UnscaledTime() - start;
    // Whole minutes, with the rest cut off: 150.5 seconds give 2. Without an application the start
    // is 0, so the full unscaled time counts.
    const int64_t minutes = static_cast<int64_t>(platform::TruncateToInt(elapsed)) / 60;
    AnalyticsEvent event = NewEvent(AnalyticsEventType::Custom, "quit");
    event.parameters = AddDefault(Build({{"play_time", minutes}, {"level", Level()}}));
    Send(event);
    SetUserStat("stat_level", static_cast<int>(Level()));
}

void GlobalLogger::EventTutorialStart(std::string_view tutorialType) {
    AnalyticsEvent event = NewEvent(AnalyticsEventType::TutorialStart, Lower(tutorialType));
    event.parameters = AddDefault(Build({{"level", Level()}}));
    Send(event);
}

void GlobalLogger::EventTutorialComplete(std::string_view tutorialType, float time, bool skipped) {
    // A skipped and a finished tutorial differ in the event type alone; both carry the same
    // parameters, including the time spent.
    AnalyticsEvent event =
        NewEvent(skipped ? AnalyticsEventType::TutorialSkip : AnalyticsEventType::TutorialComplete,
                 Lower(tutorialType));
    event.parameters = AddDefault(Build({{"level", Level()}, {"time", time}}));
    Send(event);
}

void GlobalLogger::EventGameStart(const LoggerBattle& game) {
    AnalyticsEvent event =
        NewEvent(AnalyticsEventType::LevelStart, GetLevelName(game), GetStageLevelIndex(game));
    // "cleared" refers to the difficulty being played and separates a first clear attempt from a
    // replay. The finish event does not repeat it.
    event.parameters = AddDefault(Build({
        {"level", Level()},
        {"landing_mission", BoolText(game.IsLandingMission())},
        {"challenge", int64_t{game.ChallengeCount()}},
        {"main_chapter", GetUserClearedMainChapterMax()},
        {"sub_chapter", GetUserClearedSubChapterMax()},
        {"cleared", BoolText(GetIsClearedStageBefore(game))},
    }));
    Send(event);
}

void GlobalLogger::EventGameFinish(const LoggerBattle& game, int score, GameResultType result, float,
                                   float playTime) {
    // Success and failure are reported as such however short the battle. Other results depend on
    // playTime: a surrender at 8 is a LevelSkip, at 10 a LevelQuit.
    AnalyticsEventType type = AnalyticsEventType::LevelQuit;
    if (result == GameResultType::Succeeded) {
        type = AnalyticsEventType::LevelComplete;
    } else if (result == GameResultType::Failed) {
        type = AnalyticsEventType::LevelFail;
    } else if (playTime < 10.0f) {
        type = AnalyticsEventType::LevelSkip;
    }
    AnalyticsEvent event = NewEvent(type, GetLevelName(game), GetStageLevelIndex(game));
    event.parameters = AddDefault(Build({
        {"level", Level()},
        {"landing_mission", BoolText(game.IsLandingMission())},
        {"challenge", int64_t{game.ChallengeCount()}},
        {"score", int64_t{score}},
        {"play_time", playTime},
        {"main_chapter", GetUserClearedMainChapterMax()},
        {"sub_chapter", GetUserClearedSubChapterMax()},
    }));
    Send(event);
}

void GlobalLogger::EventLevelUp() {
    // A level-up sends no event of its own; it just refreshes the statistic that login and quit
    // also write.
    SetUserStat("stat_level", static_cast<int>(Level()));
}

void GlobalLogger::EventUnlockAchievement(std::string_view achievementType) {
    AnalyticsEvent event = NewEvent(AnalyticsEventType::AchievementUnlocked, Lower(achievementType));
    event.parameters = AddDefault(Build({
        {"level", Level()},
        {"main_chapter", GetUserClearedMainChapterMax()},
        {"sub_chapter", GetUserClearedSubChapterMax()},
    }));
    Send(event);
}

void GlobalLogger::EventChapterClear(const std::string& planetId) {
    // Shares its type with a won stage but has the planet id, in its original case, as the name
    // and no level index, which tells the two apart.
    AnalyticsEvent event = NewEvent(AnalyticsEventType::LevelComplete, planetId);
    event.parameters = AddDefault(Build({{"level", Level()}}));
    Send(event);

    const auto& masterData = GetSources().masterData;
    const auto planet = masterData ? masterData->FindPlanet(planetId) : std::nullopt;
    // The event has already gone out; a planet the master data cannot supply just leaves the
    // statistics untouched. Contents other than Main and Sub have no chapter statistic.
    if (!planet) return;
    if (planet->playContents == "Main") {
        SetUserStat("stat_main_chapter", planet->number);
    } else if (planet->playContents == "Sub") {
        SetUserStat("stat_sub_chapter", planet->number);
    }
}

void GlobalLogger::EventMedal(const std::string& planetId, int amount) {
    // The planet id goes into the name unchanged, case included, so an id of "p1" would write
    // "stat_p1_medal".
    SetUserStat("stat_" + planetId + "_medal", amount);
}

void GlobalLogger::EventTrophyGet(const std::string& planetId, int trophyType) {
    SetUserStat("stat_" + planetId + "_trophy", trophyType);
}

void GlobalLogger::EventCurrency(AnalyticsEventType type, std::string_view elementType, int amount,
                                 const std::string& place) {
    AnalyticsEvent event = NewEvent(type);
    event.currencyType = "soft";
    event.transactionContext = place;
    // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded.
    event.amount = static_cast<float>(amount);
    event.itemId = Lower(elementType);
    // Takes the default map directly, without Build or AddDefault, so these events carry neither
    // level nor language and leave the shared map alone.
    event.parameters = DefaultDataMap();
    Send(event);
}

void GlobalLogger::EventGetCurrency(std::string_view elementType, int amount, int, const std::string& place) {
    EventCurrency(AnalyticsEventType::ItemAcquired, elementType, amount, place);
}

void GlobalLogger::EventUseCurrency(std::string_view elementType, int amount, int, const std::string& place) {
    // The amount is passed on with its sign unchanged; the event type is what marks it as spent.
    EventCurrency(AnalyticsEventType::ItemSpent, elementType, amount, place);
}

void GlobalLogger::EventAd(AnalyticsEventType type, bool rewarded, const std::string& placementId) {
    AnalyticsEvent event = NewEvent(type);
    event.rewarded = rewarded;
    event.placementId = placementId;
    event.parameters = AddDefault(Build({{"level", Level()}}));
    // A failing sink must not break off the showing of an ad, so its exception ends here.
    SendCaught(event);
}

void GlobalLogger::EventAdOffer(bool rewarded, const std::string& placementId, const std::string&) {
    // The four ad events differ in their type alone and share EventAd for everything else.
    EventAd(AnalyticsEventType::AdOffer, rewarded, placementId);
}

void GlobalLogger::EventAdStart(bool rewarded, const std::string& placementId, const std::string&) {
    EventAd(AnalyticsEventType::AdStart, rewarded, placementId);
}

void GlobalLogger::EventAdSkip(bool rewarded, const std::string& placementId, const std::string&) {
    EventAd(AnalyticsEventType::AdSkip, rewarded, placementId);
}

void GlobalLogger::EventAdComplete(bool rewarded, const std::string& placementId, const std::string&) {
    EventAd(AnalyticsEventType::AdComplete, rewarded, placementId);
}

void GlobalLogger::IAPTransaction(const std::string& transactionId, const std::string& productId,
                                  double price, const std::string&) {
    // Gold, Parts and Core packs are reported by their element type; anything else by its product id.
    std::string itemType = productId;
    const auto& masterData = GetSources().masterData;
    // Without master data, or for a product it does not know, itemType stays the product id. A
    // product of type 3 gets itemType "parts", while itemId below remains the product id in every
    // case.
    if (auto type = masterData ? masterData->FindShopType(productId) : std::nullopt) {
        if (*type == 1) itemType = "gold";
        if (*type == 3) itemType = "parts";
        if (*type == 4) itemType = "core";
    }
    AnalyticsEvent event = NewEvent(AnalyticsEventType::InAppPurchase);
    event.transactionContext = "shop";
    event.amount = static_cast<float>(price);
    event.itemId = productId;
    event.itemType = itemType;
    event.transactionId = transactionId;
    event.parameters = AddDefault(Build({{"level", Level()}}));
    // An exception from the sink is logged here and does not reach the code handling the purchase.
    SendCaught(event);
}
