#pragma once

#include <optional>
#include <utility>
#include <vector>

// Master records keyed by their type, kept in the order they were added; a type added twice keeps its
// first record.
template <class Type, class Record> class TypedRecords {
public:
    void Add(Type type, const Record& record) {
        if (Find(type) == nullptr) entries_.emplace_back(type, record);
    }
    const Record* Find(Type type) const {
        for (const auto& entry : entries_) {
            if (entry.first == type) return &entry.second;
        }
        return nullptr;
    }
    int Count() const { return static_cast<int>(entries_.size()); }
    std::vector<Type> Types() const {
        std::vector<Type> types;
        for (const auto& entry : entries_) types.push_back(entry.first);
        return types;
    }
    std::vector<Record> Records() const {
        std::vector<Record> records;
        for (const auto& entry : entries_) records.push_back(entry.second);
        return records;
    }

private:
    std::vector<std::pair<Type, Record>> entries_;
};

// Whether the records hold the type, with its record (an empty one when not or without records).
template <class Type, class Record>
bool FindTypedRecord(const std::optional<TypedRecords<Type, Record>>& records, Type type, Record& out) {
    const Record* found = records ? records->Find(type) : nullptr;
    out = found ? *found : Record();
    return found != nullptr;
}
