#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/records/JsonError.h"

namespace platform {

// Bounds on the shape of outside text, checked while it is read: entries of one array, keys of one
// object, arrays and objects open at once. Passing one throws JsonLimitError.
struct JsonLimits {
    std::size_t maxEntries = 0;
    std::size_t maxKeys = 0;
    std::size_t maxDepth = 0;
};

namespace detail {

// Thrown where the text is not what the cursor takes, or a value does not fit its member; the reader
// then starts again on the JSON library's tree, which says exactly what is wrong.
struct JsonFastMiss {};

// A pull reader over JSON text. What it takes, the JSON library's parser takes too, with the same
// values (its number kinds, its UTF-8 check); for anything else it gives up with JsonFastMiss.
class JsonCursor {
public:
    JsonCursor(std::string_view text, const JsonLimits* limits);

    // The next character after white space; '\0' at the end.
    char Peek();
    bool TakeNull();
    bool TakeBool(bool& value);
    // The next value, which must be a string.
    void String(std::string& out);
    // The next value, which must be a number, as the library's tree would hold it.
    nlohmann::ordered_json Number();
    // Objects and arrays. NextKey reads the separator and the key (the view lives until the cursor reads on)
    // and false at the end of the object; NextElement likewise for arrays.
    void BeginObject();
    bool NextKey(std::string_view& key);
    void BeginArray();
    bool NextElement();
    // Passes over the next value, checked all the same; SkipSpan gives its text.
    void Skip();
    std::string_view SkipSpan();
    // Nothing but white space may follow the value read.
    void End();
    [[noreturn]] static void Miss();

private:
    struct Level {
        bool first = true;
        std::size_t count = 0;
    };
    void SkipWhitespace();
    void Open();
    void Close();
    bool NextMember(char close);
    void Expect(char c);
    void Literal(std::string_view word);
    // The string token at the cursor: true when it held no escape (then out is untouched and view set).
    bool StringToken(std::string& out, std::string_view& view);
    void Utf8Sequence(unsigned char lead);
    void Escape(std::string& out);
    unsigned Hex4();
    [[noreturn]] static void Exceeded(const std::string& problem);
    nlohmann::ordered_json OutOfRangeNumber(std::size_t start) const;

    std::string_view text_;
    std::size_t at_ = 0;
    const JsonLimits* limits_;
    std::vector<Level> levels_;
    std::string keyScratch_;
};

} // namespace detail
} // namespace platform
