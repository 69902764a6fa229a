#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// One analytics parameter value: an integer, a float or a text.
using AnalyticsValue = std::variant<int64_t, float, std::string>;

// One analytics parameter.
struct TrackingData {
    std::string name;
    AnalyticsValue value;
};

// A parameter map that keeps the order in which names were first added; setting a name again replaces its
// value in place.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    void Set(std::string_view name, AnalyticsValue value);
    const AnalyticsValue* Find(std::string_view name) const;
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> entries_;
};

enum class AnalyticsEventType {
    Custom,
    TutorialStart,
    TutorialComplete,
    TutorialSkip,
    LevelStart,
    LevelComplete,
    LevelFail,
    LevelSkip,
    LevelQuit,
    AchievementUnlocked,
    ItemAcquired,
    ItemSpent,
    AdOffer,
    AdStart,
    AdSkip,
    AdComplete,
    InAppPurchase,
};

// One event as handed to the analytics service. Fields that an event type does not use stay empty.
struct AnalyticsEvent {
    AnalyticsEventType type = AnalyticsEventType::Custom;
    // The custom event's name, the tutorial, level or achievement id.
    std::string name;
    std::optional<int64_t> levelIndex;

    // Economy and purchase events.
    std::string currencyType;
    std::string transactionContext;
    float amount = 0.0f;
    std::string itemId;
    std::string itemType;
    std::string transactionId;

    // Ad events.
    bool rewarded = false;
    std::string placementId;

    AnalyticsParameters parameters;
};

// Where analytics events go. The game has no analytics service; the logger records them by default.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // May throw; the logger catches failures where the events say so.
    virtual void Send(const AnalyticsEvent& event) = 0;
};

// Keeps the latest events (a bounded number, so a long session does not grow without end).
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    static constexpr size_t kKept = 1024;

    void Send(const AnalyticsEvent& event) override;
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};
