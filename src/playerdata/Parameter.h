#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/records/JsonRecord.h"

// A named tunable of the master data, read lazily as text, integer, float or four-component vector.
// Each value is worked out once, on first read, and kept: a later change of master data is not seen.
// Holders share one object per tunable.
class Parameter {
public:
    // Decimal point, exponent, leading sign, leading and trailing white space, thousands separators.
    static constexpr int FloatNumberStyles = 231;

    struct Vector4 {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float w = 0.0f;

        bool operator==(const Vector4&) const = default;
    };

    Parameter() = default;
    explicit Parameter(std::string id) : id(std::move(id)) {}

    const std::string& Id() const { return id; }
    // The row's value text; none when the table has no row of the id.
    const std::optional<std::string>& StringValue() const;
    // 0 when the text is not a plain decimal integer.
    int IntValue() const;
    // 0 when no reading of the text gives a number.
    float FloatValue() const;
    // Pieces split at '/' into x, y, z, w; missing and unreadable pieces are 0.
    const Vector4& VectorValue() const;

    // Authored data sets the id only.
    static constexpr auto JsonFields() { return std::make_tuple(platform::JsonField("id", &Parameter::id)); }

    // The number readers, shared with the vector pieces. Both use the invariant culture: '.' decimal
    // point, ',' thousands separator.
    static std::optional<int> ParseInteger(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

private:
    std::string id;
    mutable std::optional<std::string> stringValue;
    mutable int intValue = 0;
    mutable float floatValue = 0.0f;
    mutable Vector4 vectorValue;
    mutable bool isCached = false;
    mutable bool isCachedIntValue = false;
    mutable bool isCachedFloatValue = false;
    mutable bool isCachedVectorValue = false;
};
