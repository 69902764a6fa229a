/*
 * Reads a tunable's text from the master data and turns it into numbers on demand. The integer,
 * float and vector readers all start from StringValue, so the table is looked up at most once per
 * object. Each reader keeps its own result behind its own flag, and text that can't be read
 * becomes 0 instead of an error. The two static parsers hold no state and return none on failure,
 * which lets the callers choose the fallback.
 */
#include "playerdata/Parameter.h"

#include "masterdata/MasterData.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool IsNumberSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

} // namespace

std::optional<int> Parameter::ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign, inner spaces, separators and decimal points all fail here, so "1,000" and "2.0"
    // are no integers.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // The bound is one above the int maximum so that "-2147483648" survives until its sign is
        // applied. Stopping here also keeps a long run of digits from overflowing the accumulator.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> Parameter::ParseFloat(std::string_view text) {
    text = Trim(text);
    // The number is rebuilt without a leading plus or separators, because from_chars accepts
    // neither: "+1,234.5" is passed on as "1234.5".
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain.push_back('-');
        ++i;
    }
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            plain.push_back(text[i]);
            anyDigit = true;
        } else if (text[i] == ',' && anyDigit) {
            continue; // a thousands separator, wherever it stands in the integer part
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            anyDigit = true;
        }
    }
    // Digits on either side of the point are enough, so "5." and ".5" pass while "-" and "." do
    // not.
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
        const std::size_t digitsStart = j;
        while (j < text.size() && IsDigit(text[j]))
            exponent.push_back(text[j++]);
        // An exponent without digits is not consumed, so "1e" still has its "e" left over and is
        // refused below.
        if (j > digitsStart) {
            plain += exponent;
            i = j;
        }
    }
    if (i != text.size()) return std::nullopt;
    float value = 0.0f;
    const char* end = plain.data() + plain.size();
    auto [ptr, error] = std::from_chars(plain.data(), end, value);
    // A value too large for a float, such as "1e99", gives none, not infinity.
    if (error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

const std::optional<std::string>& Parameter::StringValue() const {
    // The flag is set whatever the lookup finds, so a missing row is remembered as none and not
    // searched for again.
    if (!isCached) {
        isCached = true;
        const MasterParameter row = MasterData::GetParameter(id);
        stringValue = row.ByteBuffer() ? row.Value() : std::nullopt;
    }
    return stringValue;
}

int Parameter::IntValue() const {
    if (!isCachedIntValue) {
        isCachedIntValue = true;
        const auto& text = StringValue();
        intValue = text ? ParseInteger(*text).value_or(0) : 0;
    }
    return intValue;
}

float Parameter::FloatValue() const {
    if (!isCachedFloatValue) {
        isCachedFloatValue = true;
        floatValue = 0.0f;
        const auto& text = StringValue();
        if (text) {
            std::optional<float> value = ParseFloat(*text);
            // Texts written with a decimal comma, or with a space for the point.
            if (!value && !text->empty()) value = ParseFloat(Replaced(*text, ',', '.'));
            // Tried only after both earlier readings fail: "1 5" stops at the inner space, then
            // reads as 1.5.
            if (!value && !text->empty()) value = ParseFloat(Replaced(*text, ' ', '.'));
            floatValue = value.value_or(0.0f);
        }
    }
    return floatValue;
}

const Parameter::Vector4& Parameter::VectorValue() const {
    if (!isCachedVectorValue) {
        isCachedVectorValue = true;
        vectorValue = {};
        const auto& text = StringValue();
        if (text && !text->empty()) {
            float* components[] = {&vectorValue.x, &vectorValue.y, &vectorValue.z, &vectorValue.w};
            std::string_view rest = *text;
            // "1/2" gives (1, 2, 0, 0) and "1//3" gives (1, 0, 3, 0); anything after the fourth
            // piece is ignored. Pieces go straight to ParseFloat, without the comma and space
            // retries of FloatValue.
            for (float* component : components) {
                const std::size_t slash = rest.find('/');
                *component = ParseFloat(rest.substr(0, slash)).value_or(0.0f);
                if (slash == std::string_view::npos) break;
                rest.remove_prefix(slash + 1);
            }
        }
    }
    return vectorValue;
}
