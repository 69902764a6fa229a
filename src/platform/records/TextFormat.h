#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// A calendar date and time of day, without time zone, as the interface texts show it.
struct FormatDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // 1970-01-01 00:00:00 plus the given milliseconds (negative counts back), pure calendar arithmetic.
    static FormatDateTime FromUnixMilliseconds(std::int64_t milliseconds);

    bool operator==(const FormatDateTime&) const = default;
};

// Character types would otherwise print as their codes; they are refused instead.
template <class T>
inline constexpr bool kIsFormatChar =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <class T>
concept FormatCharType = kIsFormatChar<std::remove_cv_t<T>>;

// The integer types a format argument takes: all but bool and the character types.
template <class T>
concept FormatIntegral = std::is_integral_v<T> && !std::is_same_v<T, bool> && !FormatCharType<T>;

// One argument of a composite format. Integers keep their width so that hexadecimal output of a negative
// value shows the two's complement of its own type, as the original runtime does. A float stays a float:
// its shortest round-trip text ("0.1") differs from that of the same value widened to double.
class FormatArg {
public:
    // In the order of value_'s alternatives.
    enum class Kind { Bool, Int, UInt, Float, Double, String, DateTime };

    FormatArg(bool value) : value_(value) {}
    template <FormatIntegral T>
    FormatArg(T value)
        : value_(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value)),
          bits_(static_cast<int>(sizeof(T) * 8)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string(value != nullptr ? value : "")) {}
    FormatArg(char* value) : FormatArg(static_cast<const char*>(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(const FormatDateTime& value) : value_(value) {}

    // Any other pointer would otherwise print as a bool.
    template <FormatCharType T> FormatArg(T) = delete;
    template <class T> FormatArg(T*) = delete;

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool AsBool() const { return std::get<bool>(value_); }
    std::int64_t AsInt() const { return std::get<std::int64_t>(value_); }
    std::uint64_t AsUInt() const { return std::get<std::uint64_t>(value_); }
    float AsFloat() const { return std::get<float>(value_); }
    double AsDouble() const { return std::get<double>(value_); }
    const std::string& AsString() const { return std::get<std::string>(value_); }
    const FormatDateTime& AsDateTime() const { return std::get<FormatDateTime>(value_); }
    // Width in bits of the integer type the value came from (64 for non-integers).
    int IntegerBits() const { return bits_; }

private:
    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string, FormatDateTime> value_;
    int bits_ = 64;
};

// .NET composite formatting in the invariant culture: "{index[,alignment][:format]}", "{{" and "}}".
// Numbers take the standard formats N, F, D, G, P, E, X and R (precision 0..99; no currency C) and custom
// formats; dates take the standard letters d D f F g G m M o O r R s t T u y Y and custom patterns. Bools
// and strings ignore the format part, as they do in the original runtime.
//
// Rounding follows .NET Core 3.0 and later: standard formats round the exact binary value, ties to even
// (2.5 with "F0" -> "2", 0.125 with "F2" -> "0.12"); custom formats first take 15 significant digits of a
// double (7 of a float) and then round half away from zero on those digits (1.25 with "0.#" -> "1.3",
// 0.35 with "0.#" -> "0.4" although 0.35 is stored just below). A negative floating-point value that rounds
// to zero keeps its sign ("-0", "-0.00") in standard and custom formats; integers never print "-0".
//
// A bad format text (unbalanced brace, index out of range, unknown standard format letter, a format the
// value's type does not accept) is given back unchanged and one warning goes to platform::Log. Nothing
// throws.
std::string Format(std::string_view format, std::span<const FormatArg> args);

inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

template <class T>
concept FormatArgument = std::is_constructible_v<FormatArg, const T&>;

template <FormatArgument... Args> std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return Format(format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return Format(format, std::span<const FormatArg>(list));
    }
}

// value.ToString(format): the same engine as one composite item "{0:format}". An empty format gives the
// value's plain text. A bad format gives back the format text unchanged, with one warning.
std::string FormatValue(const FormatArg& value, std::string_view format);

std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
template <FormatIntegral T> std::string FormatNumber(T value, std::string_view format) {
    return FormatValue(FormatArg(value), format);
}

} // namespace platform
