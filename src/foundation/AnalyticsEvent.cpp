/*
 * Stores analytics parameters by linear search in insertion order and records sent events up to a
 * fixed limit.
 */
#include "foundation/AnalyticsEvent.h"

#include <algorithm>

void AnalyticsParameters::Set(std::string_view name, AnalyticsValue value) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(name), std::move(value));
}

// The pointer leads into the entry list, so adding a name or clearing invalidates it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    return it == entries_.end() ? nullptr : &it->second;
}

void RecordingAnalyticsSink::Send(const AnalyticsEvent& event) {
    // Makes room first, so the size never exceeds kKept.
    if (events_.size() >= kKept) events_.erase(events_.begin());
    events_.push_back(event);
}
