#include "platform/records/JsonRecord.h"
#include "platform/records/JsonParse.h"

#include <cmath>

namespace platform::detail {

namespace {

void AppendPath(std::string& text, const JsonPath* path) {
    if (!path) return;
    AppendPath(text, path->parent);
    if (path->isIndex) {
        text += '[';
        text += std::to_string(path->index);
        text += ']';
    } else {
        if (path->parent) text += '.';
        text += path->key;
    }
}

// What was found, by kind only: errors are logged, and a value from a save is the player's data.
std::string Describe(const Json& found) {
    if (found.is_number_float()) return "fraction";
    if (found.is_number()) return "integer";
    return found.type_name();
}

// Doubles of this magnitude or more are out of reach for the integer types below.
const double kTwoTo63 = std::ldexp(1.0, 63);
const double kTwoTo64 = std::ldexp(1.0, 64);

double IntegralDouble(const Json& json, const JsonPath* path) {
    double value = json.get<double>();
    if (!std::isfinite(value) || std::trunc(value) != value) ThrowExpected(path, "integer", json);
    return value;
}

[[noreturn]] void ThrowOutOfRange(const JsonPath* path, std::string_view min, std::string_view max) {
    std::string message = "integer out of range [";
    message += min;
    message += ", ";
    message += max;
    message += ']';
    ThrowAt(path, message);
}

// nlohmann copies and prints values recursively, so a file nested deep enough would overflow the stack
// once it lands in a pass-through member; no record nests anywhere near this.
constexpr int kMaxDepth = 512;

// Counts brackets outside strings, which is exact for valid text; anything else the parser rejects.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                throw JsonError("malformed JSON: nested deeper than " + std::to_string(kMaxDepth) +
                                " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

std::string PathText(const JsonPath* path) {
    if (!path) return "(root)";
    std::string text;
    AppendPath(text, path);
    return text;
}

} // namespace

void AppendJson(TextSink& out, const Json& json) {
    out.Put(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Printable ASCII without quote or backslash is copied as it is; anything else (escapes, other bytes,
// invalid UTF-8) is left to the library, so the bytes stay its own.
void AppendText(TextSink& out, std::string_view text) {
    char* const start = out.Room(text.size() + 2);
    char* at = start;
    *at++ = '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            AppendJson(out, Json(text));
            return;
        }
        *at++ = c;
    }
    *at++ = '"';
    out.Advance(static_cast<std::size_t>(at - start));
}

void AppendSigned(TextSink& out, std::int64_t value) {
    char* const start = out.Room(24);
    out.Advance(static_cast<std::size_t>(std::to_chars(start, start + 24, value).ptr - start));
}

void AppendUnsigned(TextSink& out, std::uint64_t value) {
    char* const start = out.Room(24);
    out.Advance(static_cast<std::size_t>(std::to_chars(start, start + 24, value).ptr - start));
}

void ThrowAt(const JsonPath* path, std::string_view message) {
    std::string text = PathText(path);
    text += ": ";
    text += message;
    throw JsonError(text);
}

void ThrowExpected(const JsonPath* path, std::string_view expected, const Json& found) {
    std::string message = "expected ";
    message += expected;
    message += ", got ";
    message += Describe(found);
    ThrowAt(path, message);
}

// The one place that decides how a float looks in a file: shortest float text, held as the double it
// names, so that nlohmann's shortest double printing gives back the same short text.
Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double widened = 0.0;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

Json DoubleToJson(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

bool ReadBool(const Json& json, const JsonPath* path) {
    if (!json.is_boolean()) ThrowExpected(path, "boolean", json);
    return json.get<bool>();
}

double ReadDouble(const Json& json, const JsonPath* path) {
    if (json.is_null()) return 0.0;
    if (!json.is_number()) ThrowExpected(path, "number", json);
    return json.get<double>();
}

float ReadFloat(const Json& json, const JsonPath* path) {
    double value = ReadDouble(json, path);
    // Up to half a float step above the largest float still rounds to it; that is how the largest float
    // comes back from its own shortest text.
    constexpr double kLimit = 0x1.ffffffp127;
    if (std::fabs(value) >= kLimit) ThrowAt(path, "number out of float range");
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

void ReadString(const Json& json, std::string& out, const JsonPath* path) {
    if (json.is_null()) {
        out.clear();
        return;
    }
    if (!json.is_string()) ThrowExpected(path, "string", json);
    out = json.get_ref<const std::string&>();
}

std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max, const JsonPath* path) {
    std::int64_t value = 0;
    bool inRange = true;
    if (json.is_number_unsigned()) {
        std::uint64_t raw = json.get<std::uint64_t>();
        inRange = raw <= static_cast<std::uint64_t>(max);
        value = inRange ? static_cast<std::int64_t>(raw) : 0;
    } else if (json.is_number_integer()) {
        value = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        double raw = IntegralDouble(json, path);
        inRange = raw >= -kTwoTo63 && raw < kTwoTo63;
        value = inRange ? static_cast<std::int64_t>(raw) : 0;
    } else {
        ThrowExpected(path, "integer", json);
    }
    if (!inRange || value < min || value > max)
        ThrowOutOfRange(path, std::to_string(min), std::to_string(max));
    return value;
}

std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max, const JsonPath* path) {
    std::uint64_t value = 0;
    bool inRange = true;
    if (json.is_number_unsigned()) {
        value = json.get<std::uint64_t>();
    } else if (json.is_number_integer()) {
        std::int64_t raw = json.get<std::int64_t>();
        inRange = raw >= 0;
        value = inRange ? static_cast<std::uint64_t>(raw) : 0;
    } else if (json.is_number_float()) {
        double raw = IntegralDouble(json, path);
        inRange = raw >= 0.0 && raw < kTwoTo64;
        value = inRange ? static_cast<std::uint64_t>(raw) : 0;
    } else {
        ThrowExpected(path, "integer", json);
    }
    if (!inRange || value > max) ThrowOutOfRange(path, "0", std::to_string(max));
    return value;
}

// The parser's message ends with the token it stopped at ("; last read: '...'"), a piece of the text
// itself; only the reason before it is kept.
std::string ParseErrorReason(const Json::parse_error& error) {
    const std::string_view what = error.what();
    const std::size_t start = what.find("syntax error");
    if (start == std::string_view::npos) return "syntax error";
    return std::string(what.substr(start, what.find("; last read", start) - start));
}

Json ParseText(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw JsonError("malformed JSON at byte " + std::to_string(error.byte) + ": " +
                        ParseErrorReason(error));
    } catch (const Json::out_of_range&) {
        throw JsonError("malformed JSON: a number too large for a double");
    } catch (const Json::exception&) {
        throw JsonError("malformed JSON");
    }
}

void CheckLimits(std::string_view text, const JsonLimits& limits) {
    try {
        JsonCursor in(text, &limits);
        in.Skip();
    } catch (const JsonFastMiss&) {
        // Not JSON the cursor takes: the tree says what is wrong with it.
    }
}

} // namespace platform::detail

namespace platform {

nlohmann::ordered_json ParseJsonText(std::string_view text) {
    return detail::ParseText(text);
}

} // namespace platform
