#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/records/JsonRecord.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"

// A skill record's fields, declared once per record:
//
//     struct Property {
//         int accel = 0;
//         float resetTime = 0.0f;
//         static constexpr auto Fields() {
//             return std::make_tuple(SkillField("accel", &Property::accel, kSummed),
//                                    SkillField("resetTime", &Property::resetTime));
//         }
//     };
//
// The one table drives decoding from JSON, the bonus sum, the description's lookup by name and the debug
// writer. Members are int, float, bool, std::string or a list of records with their own table (a JSON
// array of objects); only numbers can be summed.
template <class Owner, class Member> struct SkillFieldOf {
    std::string_view name;
    Member Owner::*member;
    bool summed;
};

// Marks a field that a bonus text adds to the record's own value.
inline constexpr bool kSummed = true;

template <class T> struct IsSkillRecordList : std::false_type {};
template <class T> struct IsSkillRecordList<std::vector<T>> : std::bool_constant<requires { T::Fields(); }> {};

template <class Owner, class Member>
constexpr SkillFieldOf<Owner, Member> SkillField(std::string_view name, Member Owner::*member, bool summed = false) {
    static_assert(std::is_same_v<Member, int> || std::is_same_v<Member, float> || std::is_same_v<Member, bool> ||
                      std::is_same_v<Member, std::string> || IsSkillRecordList<Member>::value,
                  "a skill field is an int, a float, a bool, a string or a list of records");
    return {name, member, summed && std::is_arithmetic_v<Member> && !std::is_same_v<Member, bool>};
}

template <class T>
concept SkillRecord = requires { T::Fields(); };

namespace skillfields {

using Json = nlohmann::ordered_json;

// Counts every record decoded from a text, so a benchmark can show that activations decode none.
std::int64_t& DecodeCount();

// One JSON value into a member; false when its type does not fit. A quoted number reads as the number.
bool ReadInto(const Json& value, int& out);
bool ReadInto(const Json& value, float& out);
bool ReadInto(const Json& value, bool& out);
bool ReadInto(const Json& value, std::string& out);
// A JSON array of objects, each read through the record's table; null reads as an empty list.
template <class T>
    requires(IsSkillRecordList<std::vector<T>>::value)
bool ReadInto(const Json& value, std::vector<T>& out);

// The object of a text, or none when the text is not JSON or not an object (deeply nested text is refused).
std::optional<Json> ParseObject(std::string_view text);

inline int SumInts(int a, int b) { return platform::SaturatingAdd(a, b); }

} // namespace skillfields

// Reads the table's fields from an object: absent keys keep what the record holds, unknown keys are
// ignored. A field of the wrong type keeps its value and names itself in badField (the first one only).
template <SkillRecord T> bool DecodeSkillFields(const skillfields::Json& object, T& record, std::string* badField = nullptr) {
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto found = object.find(field.name);
                    if (found == object.end()) return;
                    if (!skillfields::ReadInto(*found, record.*(field.member)) && ok) {
                        ok = false;
                        if (badField != nullptr) *badField = std::string(field.name);
                    }
                }(),
                ...);
        },
        T::Fields());
    return ok;
}

namespace skillfields {

template <class T>
    requires(IsSkillRecordList<std::vector<T>>::value)
bool ReadInto(const Json& value, std::vector<T>& out) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_array()) return false;
    std::vector<T> items;
    items.reserve(value.size());
    for (const Json& element : value) {
        if (!element.is_object()) return false;
        T item{};
        if (!DecodeSkillFields(element, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

} // namespace skillfields

// Adds other's summed fields into record; the other fields keep record's own values.
template <SkillRecord T> void AddSkillFields(T& record, const T& other) {
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (!field.summed) return;
                    auto& into = record.*(field.member);
                    const auto& from = other.*(field.member);
                    using Member = std::remove_cvref_t<decltype(into)>;
                    if constexpr (std::is_same_v<Member, int>) {
                        into = skillfields::SumInts(into, from);
                    } else if constexpr (std::is_same_v<Member, float>) {
                        into += from;
                    }
                }(),
                ...);
        },
        T::Fields());
}

// The value of the field of that name, exactly as written (case-sensitive); none for no such field and
// for an empty string (the record holds none).
template <SkillRecord T> std::optional<platform::FormatArg> SkillFieldValue(const T& record, std::string_view name) {
    std::optional<platform::FormatArg> value;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (value || field.name != name) return;
                    const auto& member = record.*(field.member);
                    using Member = std::remove_cvref_t<decltype(member)>;
                    if constexpr (std::is_same_v<Member, std::string>) {
                        if (!member.empty()) value.emplace(member);
                    } else if constexpr (!IsSkillRecordList<Member>::value) {
                        value.emplace(member);
                    }
                }(),
                ...);
        },
        T::Fields());
    return value;
}

// The records of the project's JSON tables (the player skill and item function data) answer the
// description by their own field table.
template <class T>
    requires(platform::JsonRecord<T> && !SkillRecord<T>)
std::optional<platform::FormatArg> SkillFieldValue(const T& record, std::string_view name) {
    std::optional<platform::FormatArg> value;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (value || field.key != name) return;
                    const auto& member = record.*(field.member);
                    using Member = std::remove_cvref_t<decltype(member)>;
                    if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
                        if (member) value.emplace(*member);
                    } else if constexpr (std::is_same_v<Member, std::string>) {
                        if (!member.empty()) value.emplace(member);
                    } else if constexpr (std::is_enum_v<Member>) {
                        value.emplace(static_cast<std::underlying_type_t<Member>>(member));
                    } else if constexpr (std::is_arithmetic_v<Member>) {
                        value.emplace(member);
                    }
                }(),
                ...);
        },
        T::JsonFields());
    return value;
}

// The record as a JSON object, fields in table order (debug output).
template <SkillRecord T> skillfields::Json WriteSkillFields(const T& record) {
    skillfields::Json object = skillfields::Json::object();
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto& member = record.*(field.member);
                    using Member = std::remove_cvref_t<decltype(member)>;
                    if constexpr (IsSkillRecordList<Member>::value) {
                        skillfields::Json items = skillfields::Json::array();
                        for (const auto& item : member) items.push_back(WriteSkillFields(item));
                        object[std::string(field.name)] = std::move(items);
                    } else {
                        object[std::string(field.name)] = member;
                    }
                }(),
                ...);
        },
        T::Fields());
    return object;
}
