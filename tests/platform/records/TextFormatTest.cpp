/*
 * Runs tables of formats and values through Format, FormatValue, FormatNumber and FormatDateTime
 * and compares the resulting text exactly. The shared helpers also require an empty log, while a
 * bad format must come back unchanged with one warning. Standard formats such as F1 and custom
 * ones such as 0.# round differently, and the tables hold ties for both. The last test cuts one
 * long format at every byte.
 */
#include "platform/records/TextFormat.h"

#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace platform;

namespace {

struct CompositeCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

struct NumberCase {
    const char* format;
    double value;
    const char* expected;
};

// A format that fails comes back as raw text with a warning, so the empty log shows that the
// result came from real formatting. A new LogCapture per row keeps rows apart.
void ExpectFormats(const std::vector<CompositeCase>& cases) {
    for (const CompositeCase& c : cases) {
        LogCapture log;
        EXPECT_EQ(Format(c.format, c.args), c.expected) << c.format;
        EXPECT_TRUE(log.Lines().empty()) << c.format;
    }
}

void ExpectNumbers(const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        LogCapture log;
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format << " of " << c.value;
        EXPECT_TRUE(log.Lines().empty()) << c.format << " of " << c.value;
    }
}

} // namespace

TEST(TextFormatTest, FormatsOfTheInterfaceTexts) {
    // In 000.# the zeros force three integer digits and # drops a zero decimal, so 5.0 gives 005
    // and 12.5 gives 012.5.
    ExpectFormats({
        {"{0}", {42}, "42"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0}:{1:00}:{2:00}", {1, 5, 7}, "1:05:07"},
        {"{0:0.#}", {1.25}, "1.3"},
        {"{0:0.#}", {3.0}, "3"},
        {"{0:F3}", {2.0 / 3.0}, "0.667"},
        {"{0:F1}", {0.25}, "0.2"},
        {"{0:000}", {7}, "007"},
        {"{0:000.#}", {5.0}, "005"},
        {"{0:0.#}x{1}", {1.5, 3}, "1.5x3"},
        {"+{0:0.#}%", {12.25}, "+12.3%"},
        {"(<size={0}>\xE2\x96\xB2</size>{1:0.#})", {30, 2.25}, "(<size=30>\xE2\x96\xB2</size>2.3)"},
        {"[{0:000.#}] {1} {2} [{3}]", {12.5, "Alpha", true, 3}, "[012.5] Alpha True [3]"},
    });
}

TEST(TextFormatTest, CompositeSyntax) {
    // In the first row {{ gives {, {0} gives 7 and }} gives }. A positive width pads on the left,
    // a negative one on the right, and 12345 in width 3 stays whole. Spaces may follow the index
    // and surround the width: 1,234 has five characters, so -6 adds one space.
    ExpectFormats({
        {"{{{0}}} }}{{", {7}, "{7} }{"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"no items", {}, "no items"},
        {"[{0,5}] [{0,-5}] [{1,3}]", {42, 12345}, "[   42] [42   ] [12345]"},
        {"[{0 , -6 :N0}]", {1234}, "[1,234 ]"},
        {"[{0,4}]", {"\xC3\xA9t\xC3\xA9"}, "[ \xC3\xA9t\xC3\xA9]"}, // padding counts characters, not bytes
        {"{0:}", {1.5}, "1.5"},
        // Strings and bools have no formats of their own: the format part is ignored.
        {"{0:N0} {1:0.#} {2:D5}", {"12.5", false, "x"}, "12.5 False x"},
    });
}

TEST(TextFormatTest, FrontEndsAgree) {
    const std::vector<FormatArg> list = {2.5, "x", -3};
    const std::string expected = "2.5 x -3";
    EXPECT_EQ(Format("{0} {1} {2}", list), expected);
    EXPECT_EQ(Format("{0} {1} {2}", {2.5, "x", -3}), expected);
    EXPECT_EQ(Format("{0} {1} {2}", 2.5, std::string("x"), -3), expected);
    EXPECT_EQ(FormatValue(FormatArg(2.5), "0.00"), "2.50");
}

// Standard formats round the exact binary value, ties to even (.NET Core 3.0 and later).
TEST(TextFormatTest, StandardNumberFormats) {
    // Without a precision N, F and P give two decimals and E gives six. P multiplies by 100 first,
    // so 12.3456 becomes 1,234.56 %. G3 keeps three digits, so 1234 needs an exponent. The empty
    // format gives the shortest text, with an exponent at 1e20 and 1e-5 but not at 0.0001.
    ExpectNumbers({
        {"N", 1234.5, "1,234.50"},
        {"n1", -1234.56, "-1,234.6"},
        {"N0", 2.5, "2"},
        {"N0", 3.5, "4"},
        {"N0", 1234567.0, "1,234,567"},
        {"F", 1.0, "1.00"},
        {"F0", 2.5, "2"},
        {"F1", 0.25, "0.2"},
        {"F1", 0.35, "0.3"},   // stored as 0.34999...
        {"F1", 0.45, "0.5"},   // stored as 0.45000...01
        {"F2", 1.005, "1.00"}, // stored as 1.00499...
        {"F3", 1.0005, "1.000"},
        {"F2", 1e21, "1000000000000000000000.00"},
        {"E", 1234.5678, "1.234568E+003"},
        {"e2", -0.000123, "-1.23e-004"},
        {"E0", 0.0, "0E+000"},
        {"G", 0.1 + 0.2, "0.30000000000000004"},
        {"G3", 1234.0, "1.23E+03"},
        {"g3", 0.000012345, "1.23e-05"},
        {"G5", 1.5, "1.5"},
        {"R", 0.1, "0.1"},
        {"P", 0.5, "50.00 %"},
        {"P1", 0.1234, "12.3 %"},
        {"P", 12.3456, "1,234.56 %"},
        {"P0", -0.5, "-50 %"},
        {"", 123456789.0, "123456789"},
        {"", 1e20, "1E+20"},
        {"", 1e-5, "1E-05"},
        {"", 0.0001, "0.0001"},
        {"", -60.0, "-60"},
    });
}

// Custom formats take 15 significant digits, then round half away from zero on them.
TEST(TextFormatTest, CustomNumberFormats) {
    // 1.0005 is stored just below the tie, but at 15 digits it reads 1.00050000000000 and rounds
    // up to 1.001. A comma after the last digit divides by 1000: 0,, turns 1234567890 into
    // 1234.56789 and then 1235. The second section gets the magnitude, so -1.25 gives (1.3).
    ExpectNumbers({
        {"0.#", 1.25, "1.3"},
        {"0.#", 0.35, "0.4"},
        {"0.###", 1.0005, "1.001"},
        {"0.##", 1.0, "1"},
        {"0", 2.5, "3"},
        {"00", 7.0, "07"},
        {"000.#", 12.34, "012.3"},
        {"0.0", 99.96, "100.0"},
        {"#", 0.0, ""},
        {"#,##0", 1234567.0, "1,234,567"},
        {"#,##0.00", -12345.678, "-12,345.68"},
        {"#,#", 123456789.0, "123,456,789"},
        {"#,##0,", 1234567.0, "1,235"},
        {"0,,", 1234567890.0, "1235"},
        {"0.0%", 0.1234, "12.3%"},
        {"0\xE2\x80\xB0", 0.0123, "12\xE2\x80\xB0"},
        {"'#'0", 5.0, "#5"},
        {"\\#0", 5.0, "#5"},
        {"0 \"units\"", 3.0, "3 units"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.00E0", 0.001234, "1.23E-3"},
        {"#;(#)", -5.0, "(5)"},
        {"#;(#)", 5.0, "5"},
        {"#;(#)", 0.0, ""},
        {"0.0;(0.0);zero", 0.0, "zero"},
        {"0.0;(0.0);zero", -1.25, "(1.3)"},
        {"0.0;(0.0);zero", -0.04, "zero"}, // rounds to zero in the negative section
        {"0;;zero", -3.0, "-3"},           // an empty section falls back to the first
    });
}

// A negative floating-point value keeps its sign when it rounds to zero; integers have no negative zero.
TEST(TextFormatTest, NegativeZero) {
    ExpectNumbers({
        {"", -0.0, "-0"},
        {"F3", -0.0, "-0.000"},
        {"N0", -0.4, "-0"},
        {"0.0", -0.04, "-0.0"},
    });
    EXPECT_EQ(FormatNumber(0, "0.0"), "0.0");
}

TEST(TextFormatTest, NonFiniteValuesIgnoreTheFormat) {
    ExpectNumbers({
        {"", std::nan(""), "NaN"},
        {"N0", std::numeric_limits<double>::infinity(), "Infinity"},
        {"0.#", -std::numeric_limits<double>::infinity(), "-Infinity"},
    });
}

// A float is formatted from its own value: shortest text of the float, 7 digits for custom formats.
TEST(TextFormatTest, FloatsKeepTheirOwnPrecision) {
    // The value has to stay a float: widened to the double of NumberCase, 0.1f would print all the
    // digits checked after the loop.
    struct Case {
        const char* format;
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {"", 0.1f, "0.1"},          {"", 1.0f / 3.0f, "0.33333334"}, {"", 16777216.0f, "16777216"},
        {"", 1e9f, "1E+09"},        {"F2", 0.125f, "0.12"}, // exact tie, to even
        {"0.00", 0.125f, "0.13"},                           // custom: half away from zero
        {"0.#", 2.35f, "2.4"},                              // 2.3499999 has 7 digits 2.350000
        {"F8", 0.1f, "0.10000000"}, {"F9", 0.1f, "0.100000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
    EXPECT_EQ(FormatNumber(static_cast<double>(0.1f), ""), "0.10000000149011612");
}

TEST(TextFormatTest, IntegerFormats) {
    struct Case {
        const char* format;
        FormatArg value;
        const char* expected;
    };
    // X writes two's complement in the width of the argument's type, so -1 gives eight digits as
    // int and four as int16_t. D5 counts digits without the sign: -42 becomes -00042. The last two
    // rows hold limits: the magnitude of the smallest int64_t does not fit in int64_t itself.
    const Case cases[] = {
        {"", -42, "-42"},
        {"D5", -42, "-00042"},
        {"d", 42u, "42"},
        {"X", 255, "FF"},
        {"x4", 255, "00ff"},
        {"X", -1, "FFFFFFFF"},
        {"X", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"x", std::int16_t{-1}, "ffff"},
        {"N0", 1234567, "1,234,567"},
        {"N", 1234, "1,234.00"},
        {"F1", 5, "5.0"},
        {"E2", 12345, "1.23E+004"},
        {"E1", 125, "1.3E+002"}, // integers round half away from zero
        {"G3", 12345, "1.23E+04"},
        {"P0", 1, "100 %"},
        {"0.#", 5, "5"},
        {"#,##0", -1234567, "-1,234,567"},
        {"0;(0);zero", 0, "zero"},
        {"0;(0);zero", -5, "(5)"},
        {"", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {"N0", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << c.format;
}

TEST(TextFormatTest, DateFormats) {
    // Single-digit parts show the padding: M gives 3 and MM gives 03. A lone letter is a standard
    // format, so d is the whole date and %d is needed for the bare day number 9.
    const FormatDateTime dt{2024, 3, 9, 14, 5, 7, 45};
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"", "03/09/2024 14:05:07"},
        {"d", "03/09/2024"},
        {"t", "14:05"},
        {"T", "14:05:07"},
        {"g", "03/09/2024 14:05"},
        {"G", "03/09/2024 14:05:07"},
        {"D", "Saturday, 09 March 2024"},
        {"s", "2024-03-09T14:05:07"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-09 14:05:07"},
        {"d/M/yy h:mm tt", "9/3/24 2:05 PM"},
        {"ddd MMM", "Sat Mar"},
        {"%d", "9"},
        {"ss.fff", "07.045"},
        {"'at' HH\\h", "at 14h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatValue(dt, c.format), c.expected) << c.format;
    // Hour 0 is written 12 on the twelve-hour clock, and FFF with zero milliseconds vanishes
    // together with its point.
    EXPECT_EQ(FormatValue(FormatDateTime{2024, 3, 9, 0, 0, 7, 0}, "h:mm:ss.FFF tt"), "12:00:07 AM");
    EXPECT_EQ(Format("{0:d} {0:t}", {dt}), "03/09/2024 14:05");
}

TEST(TextFormatTest, DateFromUnixMilliseconds) {
    EXPECT_EQ(FormatDateTime::FromUnixMilliseconds(0), (FormatDateTime{1970, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(FormatDateTime::FromUnixMilliseconds(1700000000123),
              (FormatDateTime{2023, 11, 14, 22, 13, 20, 123}));
    EXPECT_EQ(FormatDateTime::FromUnixMilliseconds(951782400000), (FormatDateTime{2000, 2, 29, 0, 0, 0, 0}));
    // Times before 1970 must round down to the previous day; truncating toward zero would put -1
    // ms on January 1.
    EXPECT_EQ(FormatDateTime::FromUnixMilliseconds(-1), (FormatDateTime{1969, 12, 31, 23, 59, 59, 999}));
}

TEST(TextFormatTest, BadFormatGivesBackTheRawTextWithOneWarning) {
    // The expected column stays empty because the loop compares with the format itself. Among the
    // causes are broken braces, missing arguments, letters the value's type does not accept and a
    // date that does not exist, February 29 of 2023.
    const std::vector<CompositeCase> cases = {
        {"{0", {1}, ""},
        {"{0}}", {1}, ""},
        {"} {0}", {1}, ""},
        {"{1}", {1}, ""},
        {"{0} {1}", {}, ""},
        {"{a}", {1}, ""},
        {"{ 0}", {1}, ""},
        {"{0,}", {1}, ""},
        {"{0,x}", {1}, ""},
        {"{0;N0}", {1}, ""},
        {"{0:{0}}", {1}, ""},
        {"{0:Q}", {1.5}, ""},
        {"{0:D}", {1.5}, ""},
        {"{0:X}", {1.5f}, ""},
        {"{0:R}", {5}, ""},
        {"{0:C}", {5}, ""},
        {"{0:F100}", {1.5}, ""},
        {"{0:N}", {FormatDateTime{}}, ""},
        {"{0:yyyy'}", {FormatDateTime{}}, ""},
        {"{0}", {FormatDateTime{2023, 2, 29}}, ""},
        {"{1000000}", {1}, ""},
        {"{0,1000000}", {1}, ""},
    };
    for (const CompositeCase& c : cases) {
        LogCapture log;
        EXPECT_EQ(Format(c.format, c.args), c.format);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.format;
        EXPECT_TRUE(log.Contains(c.format)) << c.format;
    }
    LogCapture log;
    EXPECT_EQ(FormatNumber(1.5, "D2"), "D2");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Every cut of a format that uses each feature must end cleanly (the sanitizer build checks the reads).
TEST(TextFormatTest, TruncatedFormatsNeverReadPastTheEnd) {
    const std::string full =
        "a{{b}} {0,-8:#,##0.0#;(0.0\\;);'z\"'} {1,3:yyyy'-'MM\"x\"%d\\z} {2:0.00E+00\xE2\x80\xB0}";
    const FormatDateTime dt{2024, 1, 2, 3, 4, 5, 6};
    LogCapture log;
    for (std::size_t n = 0; n <= full.size(); ++n) {
        // The copy ends where the cut does, so a read past it cannot land on the rest of the
        // format.
        std::string cut = full.substr(0, n);
        std::string text = Format(cut, {-1234.5, dt, 0.25});
        // Some cuts are valid formats, such as a{{, which gives a{; only a cut that warned must
        // come back unchanged.
        if (log.Count(LogLevel::Warning) > 0) {
            EXPECT_EQ(text, cut);
        }
        log.Clear();
    }
    // The negative section gives (1234.5;), nine characters, so width 8 adds nothing. Per mille
    // scales 0.25 to 250, hence 2.50E+02.
    EXPECT_EQ(Format(full, {-1234.5, dt, 0.25}), "a{b} (1234.5;) 2024-01x2z 2.50E+02\xE2\x80\xB0");
}
