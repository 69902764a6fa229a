#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/records/JsonCursor.h"
#include "platform/records/JsonError.h"
#include "platform/records/JsonField.h"

// Records with named fields stored as JSON: save file, preferences, parameter records, authored assets.
// Their bytes are a file format, so writing is compact, keys come in declaration order, and the same
// record always gives the same text.
//
// A record declares its fields once:
//
//     struct BuildingInfo {
//         std::string id;
//         int level = 1;
//         static constexpr auto JsonFields() {
//             return std::make_tuple(platform::JsonField("id", &BuildingInfo::id),
//                                    platform::JsonField("lv", &BuildingInfo::level));
//         }
//     };
//
// JsonFields() must be constexpr: duplicate keys are refused at compile time.
//
// Member types: bool, integers, float, double, std::string (an empty one is unset and written as null),
// enums (as their underlying integer), std::optional (null when empty), std::vector, std::map keyed by
// std::string, an integer or an enum (a JSON object with the keys as decimal text), nested records,
// nlohmann::ordered_json (kept as is), and any type with ADL free functions
//     nlohmann::ordered_json ToJsonValue(const T&);
//     void FromJsonValue(const nlohmann::ordered_json&, T&);   // may throw JsonError
// which take precedence over everything else.
//
// Writing numbers: a float is written as the shortest text that reads back as the same float (0.1f gives
// 0.1, not 0.10000000149011612); doubles likewise. Integral values keep a ".0" (1.0f gives 1.0), which
// keeps them floats for readers that tell the two apart; FloatToJson is the one place that decides.
// NaN and infinities are written as null.
// Strings that are not valid UTF-8 get U+FFFD for the bad bytes rather than failing the whole write.
//
// Reading is strict about types and lenient about shape:
// - absent keys keep the value the member already holds; unknown keys are ignored;
// - null gives "" for a string, nullopt for an optional, an empty vector or map, a default-constructed
//   nested record, 0 for float and double, and is kept as null for ordered_json; null for bool, an
//   integer or an enum is an error, as is a top-level value that is not an object where a record is read;
// - an integer member takes a JSON integer in its range, or an integral-valued float (3.0, 1e3) in range;
//   3.5, out-of-range values and anything not a number are errors;
// - a float member takes any number within float range;
// - vectors and maps are replaced as a whole; nested records are read into the value already held.
// Errors throw JsonError naming the key path and the reason, e.g. "buildings[3].lv: expected integer, got
// string", or the byte where the text stops being JSON; they never quote a value or a piece of the text,
// since a save's text is the player's data and errors are logged.
// Text nested deeper than 512 levels is refused as malformed.
// FromJsonText reads straight from the text (JsonCursor) and builds no tree; only where that gives up (a
// key given twice, any error) does it read the library's tree of the text, so results and errors are
// the tree's. The tree's parse looks each key of an object up among the keys before it, so a text that
// falls back with one map of many thousands of keys reads slowly (see bench/platform).

namespace platform {

template <class T>
concept JsonRecord = requires {
    T::JsonFields();
};

namespace detail {

using Json = nlohmann::ordered_json;

// Where a value sits in the document. Lives on the stack while reading, so a read that succeeds builds no
// path text at all.
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
};

[[noreturn]] void ThrowAt(const JsonPath* path, std::string_view message);
[[noreturn]] void ThrowExpected(const JsonPath* path, std::string_view expected, const Json& found);

Json FloatToJson(float value);
Json DoubleToJson(double value);
bool ReadBool(const Json& json, const JsonPath* path);
float ReadFloat(const Json& json, const JsonPath* path);
double ReadDouble(const Json& json, const JsonPath* path);
void ReadString(const Json& json, std::string& out, const JsonPath* path);
std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max, const JsonPath* path);
std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max, const JsonPath* path);
Json ParseText(std::string_view text);

// Only the ADL candidates count: these never match a call.
void ToJsonValue() = delete;
void FromJsonValue() = delete;

template <class T>
concept CustomJson = requires(const T& value, T& out, const Json& json) {
    { ToJsonValue(value) } -> std::convertible_to<Json>;
    FromJsonValue(json, out);
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class K>
concept MapKey = std::is_same_v<K, std::string> || Integer<K> || std::is_enum_v<K>;

template <class T> constexpr bool UnsupportedType = false;

template <JsonRecord T> constexpr bool HasUniqueKeys() {
    return std::apply(
        [](const auto&... field) {
            const std::string_view keys[] = {std::string_view{}, field.key...};
            for (std::size_t i = 1; i < std::size(keys); ++i)
                for (std::size_t j = i + 1; j < std::size(keys); ++j)
                    if (keys[i] == keys[j]) return false;
            return true;
        },
        T::JsonFields());
}

template <class K> std::string MapKeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return std::to_string(key);
}

template <class K> K ParseMapKey(std::string_view text, const JsonPath* path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_enum_v<K>) {
        return static_cast<K>(ParseMapKey<std::underlying_type_t<K>>(text, path));
    } else {
        K value{};
        const char* end = text.data() + text.size();
        auto [ptr, error] = std::from_chars(text.data(), end, value);
        if (error == std::errc::result_out_of_range) ThrowAt(path, "integer key out of range");
        if (error != std::errc{} || ptr != end) ThrowAt(path, "expected integer key");
        return value;
    }
}

// Object entries in insertion order. Appending here skips nlohmann's linear search for an existing key,
// which would make writing a large map quadratic; callers only append keys known to be distinct.
inline Json::object_t::Container& ObjectEntries(Json& object) {
    return object.get_ref<Json::object_t&>();
}

template <class T> Json WriteValue(const T& value);

// A record's text field that holds nothing is unset, and an unset reference is null in the files this
// writes (saves, the partner's copy, preferences); a field that must tell "" from unset is a
// std::optional<std::string>. List elements and map values are written as they are.
template <class T> Json WriteField(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.empty()) return Json(nullptr);
    }
    return WriteValue(value);
}

template <class T> Json WriteValue(const T& value) {
    if constexpr (CustomJson<T>) {
        return ToJsonValue(value);
    } else if constexpr (JsonRecord<T>) {
        static_assert(HasUniqueKeys<T>(), "a record declares the same JSON key twice");
        Json object = Json::object();
        auto& entries = ObjectEntries(object);
        entries.reserve(std::tuple_size_v<decltype(T::JsonFields())>);
        std::apply(
            [&](const auto&... field) {
                (entries.emplace_back(field.key, WriteField(value.*field.member)), ...);
            },
            T::JsonFields());
        return object;
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || Integer<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleToJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsOptional<T>::value) {
        return value ? WriteValue(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        // Element type named so that std::vector<bool>'s proxies convert.
        for (const typename T::value_type& element : value)
            array.push_back(WriteValue(element));
        return array;
    } else if constexpr (IsMap<T>::value) {
        static_assert(MapKey<typename T::key_type>, "map keys must be std::string, an integer or an enum");
        Json object = Json::object();
        auto& entries = ObjectEntries(object);
        entries.reserve(value.size());
        for (const auto& [key, element] : value)
            entries.emplace_back(MapKeyText(key), WriteValue(element));
        return object;
    } else {
        static_assert(UnsupportedType<T>,
                      "type has no JSON form: add JsonFields() or ToJsonValue/FromJsonValue");
    }
}

// Writing straight to text, with the bytes the tree's compact dump would give: no tree is built. The
// sink grows its string and writes into it, with none of the per-character bookkeeping of append.
class TextSink {
public:
    explicit TextSink(std::string& out) : out_(out), size_(out.size()) {}
    ~TextSink() { out_.resize(size_); }
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    // Room for n more characters at the end; Advance(n) takes what was written there.
    char* Room(std::size_t n) {
        if (size_ + n > out_.size()) out_.resize(std::max(size_ + n, 2 * out_.size() + 256));
        return out_.data() + size_;
    }
    void Advance(std::size_t n) { size_ += n; }
    void Put(char c) {
        *Room(1) = c;
        ++size_;
    }
    void Put(std::string_view text) {
        std::char_traits<char>::copy(Room(text.size()), text.data(), text.size());
        size_ += text.size();
    }

private:
    std::string& out_;
    std::size_t size_;
};

void AppendJson(TextSink& out, const Json& json);
void AppendText(TextSink& out, std::string_view text);
void AppendSigned(TextSink& out, std::int64_t value);
void AppendUnsigned(TextSink& out, std::uint64_t value);

template <class T> void WriteText(const T& value, TextSink& out);

template <class T> void WriteFieldText(const T& value, TextSink& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.empty()) {
            out.Put("null");
            return;
        }
    }
    WriteText(value, out);
}

template <class T> void WriteText(const T& value, TextSink& out) {
    if constexpr (CustomJson<T>) {
        AppendJson(out, ToJsonValue(value));
    } else if constexpr (JsonRecord<T>) {
        static_assert(HasUniqueKeys<T>(), "a record declares the same JSON key twice");
        out.Put('{');
        bool first = true;
        const auto field = [&](const auto& one) {
            if (!first) out.Put(',');
            first = false;
            AppendText(out, one.key);
            out.Put(':');
            WriteFieldText(value.*one.member, out);
        };
        std::apply([&](const auto&... fields) { (field(fields), ...); }, T::JsonFields());
        out.Put('}');
    } else if constexpr (std::is_same_v<T, Json>) {
        AppendJson(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Put(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>)
            AppendSigned(out, value);
        else
            AppendUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendText(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendJson(out, FloatToJson(value));
    } else if constexpr (std::is_same_v<T, double>) {
        AppendJson(out, DoubleToJson(value));
    } else if constexpr (std::is_enum_v<T>) {
        WriteText(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteText(*value, out);
        else
            out.Put("null");
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        bool first = true;
        for (const typename T::value_type& element : value) {
            if (!first) out.Put(',');
            first = false;
            WriteText(element, out);
        }
        out.Put(']');
    } else if constexpr (IsMap<T>::value) {
        out.Put('{');
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) out.Put(',');
            first = false;
            AppendText(out, MapKeyText(key));
            out.Put(':');
            WriteText(element, out);
        }
        out.Put('}');
    } else {
        static_assert(UnsupportedType<T>,
                      "type has no JSON form: add JsonFields() or ToJsonValue/FromJsonValue");
    }
}

template <class T> void ReadValue(const Json& json, T& out, const JsonPath* path);

template <class Record, class Owner, class Member>
void ReadField(const Json& object, Record& record, const JsonField<Owner, Member>& field,
               const JsonPath* parent) {
    auto found = object.find(field.key);
    if (found == object.end()) return;
    JsonPath here{parent, field.key};
    ReadValue(*found, record.*field.member, &here);
}

template <class T> void ReadValue(const Json& json, T& out, const JsonPath* path) {
    if constexpr (CustomJson<T>) {
        try {
            FromJsonValue(json, out);
        } catch (const JsonError& error) {
            ThrowAt(path, error.what());
        } catch (const nlohmann::json::exception& error) {
            ThrowAt(path, error.what());
        }
    } else if constexpr (JsonRecord<T>) {
        if (json.is_null()) {
            out = T{};
            return;
        }
        if (!json.is_object()) ThrowExpected(path, "object", json);
        std::apply([&](const auto&... field) { (ReadField(json, out, field, path), ...); }, T::JsonFields());
    } else if constexpr (std::is_same_v<T, Json>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(json, path);
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<T>(
                ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), path));
        else
            out = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max(), path));
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadFloat(json, path);
    } else if constexpr (std::is_same_v<T, double>) {
        out = ReadDouble(json, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(json, out, path);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadValue(json, raw, path);
        out = static_cast<T>(raw);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        if (!out) out.emplace();
        ReadValue(json, *out, path);
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_array()) ThrowExpected(path, "array", json);
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonPath here{path, {}, i, true};
            typename T::value_type element{};
            ReadValue(json[i], element, &here);
            out.push_back(std::move(element));
        }
    } else if constexpr (IsMap<T>::value) {
        static_assert(MapKey<typename T::key_type>, "map keys must be std::string, an integer or an enum");
        out.clear();
        if (json.is_null()) return;
        if (!json.is_object()) ThrowExpected(path, "object", json);
        for (const auto& [keyText, elementJson] : json.items()) {
            JsonPath here{path, keyText};
            auto key = ParseMapKey<typename T::key_type>(keyText, &here);
            typename T::mapped_type element{};
            ReadValue(elementJson, element, &here);
            out.insert_or_assign(std::move(key), std::move(element));
        }
    } else {
        static_assert(UnsupportedType<T>,
                      "type has no JSON form: add JsonFields() or ToJsonValue/FromJsonValue");
    }
}


// Reading straight from the text. Whatever it reads, reading the library's tree of the same text would
// read too, into the same values; where that is not sure (a key given twice, an error of any kind) it
// gives up with JsonFastMiss and the caller reads the tree instead, so every result and every error is
// the tree's.
template <class T> void FastRead(JsonCursor& in, T& out);

template <JsonRecord T> struct FastFields {
    static constexpr auto kFields = T::JsonFields();
    static constexpr std::size_t kCount = std::tuple_size_v<decltype(kFields)>;
    using Reader = void (*)(JsonCursor&, T&);

    template <std::size_t I> static void ReadOne(JsonCursor& in, T& out) {
        FastRead(in, out.*(std::get<I>(kFields).member));
    }
    template <std::size_t... I> static constexpr auto Keys(std::index_sequence<I...>) {
        return std::array<std::string_view, kCount>{std::get<I>(kFields).key...};
    }
    template <std::size_t... I> static constexpr auto Readers(std::index_sequence<I...>) {
        return std::array<Reader, kCount>{&ReadOne<I>...};
    }
    static constexpr auto kKeys = Keys(std::make_index_sequence<kCount>{});
    static constexpr auto kReaders = Readers(std::make_index_sequence<kCount>{});

    // Files hold the keys in declaration order, so the one after the last found is tried first.
    static std::size_t Find(std::string_view key, std::size_t hint) {
        if (hint < kCount && kKeys[hint] == key) return hint;
        for (std::size_t i = 0; i < kCount; ++i)
            if (kKeys[i] == key) return i;
        return kCount;
    }
};

// The tree of the next value, for members read from a tree.
inline Json FastTree(JsonCursor& in) {
    const std::string_view span = in.SkipSpan();
    return Json::parse(span.begin(), span.end());
}

template <class T> void FastRead(JsonCursor& in, T& out) {
    if constexpr (CustomJson<T>) {
        ReadValue(FastTree(in), out, nullptr);
    } else if constexpr (JsonRecord<T>) {
        using Fields = FastFields<T>;
        if (in.TakeNull()) {
            out = T{};
            return;
        }
        in.BeginObject();
        std::bitset<Fields::kCount> seen;
        std::size_t hint = 0;
        std::string_view key;
        while (in.NextKey(key)) {
            const std::size_t index = Fields::Find(key, hint);
            if (index == Fields::kCount) {
                in.Skip();
                continue;
            }
            // The tree keeps only the last of a key given twice.
            if (seen.test(index)) JsonCursor::Miss();
            seen.set(index);
            Fields::kReaders[index](in, out);
            hint = index + 1;
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        out = FastTree(in);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.TakeBool(out)) JsonCursor::Miss();
    } else if constexpr (Integer<T>) {
        const char c = in.Peek();
        if (c != '-' && (c < '0' || c > '9')) JsonCursor::Miss();
        if constexpr (std::is_signed_v<T>)
            out = static_cast<T>(ReadSigned(in.Number(), std::numeric_limits<T>::min(),
                                            std::numeric_limits<T>::max(), nullptr));
        else
            out = static_cast<T>(ReadUnsigned(in.Number(), std::numeric_limits<T>::max(), nullptr));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (in.TakeNull()) {
            out = 0;
            return;
        }
        const char c = in.Peek();
        if (c != '-' && (c < '0' || c > '9')) JsonCursor::Miss();
        if constexpr (std::is_same_v<T, float>)
            out = ReadFloat(in.Number(), nullptr);
        else
            out = ReadDouble(in.Number(), nullptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.TakeNull())
            out.clear();
        else
            in.String(out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        FastRead(in, raw);
        out = static_cast<T>(raw);
    } else if constexpr (IsOptional<T>::value) {
        if (in.TakeNull()) {
            out.reset();
            return;
        }
        if (!out) out.emplace();
        FastRead(in, *out);
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (in.TakeNull()) return;
        in.BeginArray();
        while (in.NextElement()) {
            typename T::value_type element{};
            FastRead(in, element);
            out.push_back(std::move(element));
        }
    } else if constexpr (IsMap<T>::value) {
        static_assert(MapKey<typename T::key_type>, "map keys must be std::string, an integer or an enum");
        out.clear();
        if (in.TakeNull()) return;
        in.BeginObject();
        std::string_view keyText;
        while (in.NextKey(keyText)) {
            auto key = ParseMapKey<typename T::key_type>(keyText, nullptr);
            typename T::mapped_type element{};
            FastRead(in, element);
            out.insert_or_assign(std::move(key), std::move(element));
        }
    } else {
        static_assert(UnsupportedType<T>,
                      "type has no JSON form: add JsonFields() or ToJsonValue/FromJsonValue");
    }
}

// Reads the whole text into out, or gives up (JsonFastMiss, or a JsonError of a conversion).
template <class T> void FastReadText(std::string_view text, T& out, const JsonLimits* limits) {
    JsonCursor in(text, limits);
    if constexpr (JsonRecord<T> && !CustomJson<T>) {
        if (in.Peek() != '{') JsonCursor::Miss();
    }
    FastRead(in, out);
    in.End();
}

// Checks the text against the limits alone, where reading it straight gave up: JsonLimitError when it
// passes one; text that is not JSON is left to the tree.
void CheckLimits(std::string_view text, const JsonLimits& limits);

} // namespace detail

template <class T> nlohmann::ordered_json ToJson(const T& value) {
    return detail::WriteValue(value);
}

// Compact, keys in declaration order: the bytes of ToJson(value)'s compact dump, written without the tree.
template <class T> std::string ToJsonText(const T& value) {
    // The last text's length as a start, so a large record is written without growing its buffer.
    static std::size_t lastSize = 0;
    std::string text;
    text.reserve(lastSize + lastSize / 8);
    {
        detail::TextSink sink(text);
        detail::WriteText(value, sink);
    }
    lastSize = text.size();
    return text;
}

// On error `out` may be partly read; TryFromJsonText leaves it untouched instead.
template <class T> void FromJson(const nlohmann::ordered_json& json, T& out) {
    if constexpr (JsonRecord<T> && !detail::CustomJson<T>) {
        if (!json.is_object()) detail::ThrowExpected(nullptr, "object", json);
    }
    detail::ReadValue(json, out, nullptr);
}

// As FromJson of the text's tree, mostly without building the tree. With limits, text that passes one
// is refused with JsonLimitError, checked in the same pass.
template <class T> void FromJsonText(std::string_view text, T& out, const JsonLimits* limits = nullptr) {
    T held = out;
    try {
        detail::FastReadText(text, out, limits);
        return;
    } catch (const JsonLimitError&) {
        throw;
    } catch (const detail::JsonFastMiss&) {
    } catch (const JsonError&) {
    }
    out = std::move(held);
    if (limits) detail::CheckLimits(text, *limits);
    FromJson(detail::ParseText(text), out);
}

template <class T> T FromJsonText(std::string_view text, const JsonLimits* limits = nullptr) {
    T out{};
    FromJsonText(text, out, limits);
    return out;
}

// Reads into a copy of `out` and only then replaces it, so a failed read changes nothing.
template <class T>
bool TryFromJsonText(std::string_view text, T& out, std::string* error = nullptr,
                     const JsonLimits* limits = nullptr) {
    try {
        T read = out;
        FromJsonText(text, read, limits);
        out = std::move(read);
        return true;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return false;
    }
}

} // namespace platform
