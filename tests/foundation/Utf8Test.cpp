#include "foundation/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8Test, EachMaximalInvalidSubsequenceBecomesOneReplacement) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a" + r + "b"},
        {"\xE2\x82", r},                     // cut-off sequence
        {"\xE2\x82z", r + "z"},              // broken by an ASCII byte
        {"\xC0\xAF", r + r},                 // overlong forms never start a sequence
        {"\xED\xA0\x80", r + r + r},         // surrogates are not text
        {"\xF4\x90\x80\x80", r + r + r + r}, // beyond U+10FFFF
        {"\x80\x80", r + r},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::DecodeLossy(c.bytes), c.text);
}
