#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/GlobalLogger.h"

// A cache of loaded assets by identifier that remembers failures: the first request for an id tries
// each path variant in turn (index 0 up to the highest) and stores what it found, or nothing, so a
// missing asset is sought, and logged, once until the cache is cleared. T reads as false for no asset.
template <class T> class ManagedResourceCache {
public:
    using PathOf = std::function<std::string(const std::string& id, int index)>;
    using Loader = std::function<T(const std::string& path)>;

    T Load(const std::string& id, const PathOf& pathOf, int highestIndex, const Loader& load, std::string_view kind) {
        if (const auto found = entries_.find(id); found != entries_.end()) return found->second;
        T asset{};
        for (int index = 0; index <= highestIndex && !asset; ++index) {
            const std::string path = pathOf(id, index);
            if (path.empty()) {
                GlobalLogger::LogError(LogCategory::Resource, "Invalid path(null or empty for resource<" +
                                                                  std::string(kind) + ">(" + id + ").");
                break;
            }
            asset = load(path);
        }
        if (!asset) GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + pathOf(id, 0) + ").");
        entries_[id] = asset;
        return asset;
    }

    bool Contains(const std::string& id) const { return entries_.contains(id); }
    size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }
    // Forgets the id's entry, found or not, so the next request seeks it again; nothing without one.
    void Unload(const std::string& id) { entries_.erase(id); }

private:
    std::map<std::string, T> entries_;
};
