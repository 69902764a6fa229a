/*
 * Pins how a Parameter finds its row by id and reads the row's text as string, integer, float or
 * vector. A Parameter keeps what it has found, even a miss, so the tests swap the table under a
 * living object to show the old answer and build a new object to see the new one.
 */
#include "playerdata/Parameter.h"
#include "playerdata/PlayerDataFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ParameterTest = PlayerDataTest;
using V = Parameter::Vector4;

TEST_F(ParameterTest, AnIdWithoutARowReadsAsNothingAndIsLookedUpOnce) {
    // The table has a row, but for another id, so it is the row that is missing and not the table.
    LoadMaster(R"({ Parameter: [{ Id: "p_other", Value: "1" }] })");
    const Parameter parameter("p_missing");
    EXPECT_EQ(parameter.StringValue(), std::nullopt);
    EXPECT_EQ(parameter.IntValue(), 0);
    EXPECT_EQ(parameter.FloatValue(), 0.0f);
    EXPECT_EQ(parameter.VectorValue(), V{});

    LoadMaster(R"({ Parameter: [{ Id: "p_missing", Value: "7" }] })");
    EXPECT_EQ(parameter.StringValue(), std::nullopt) << "the miss is kept, the table is not asked again";
    // A new object finds the row, so the miss belongs to the one object and not to the id.
    EXPECT_EQ(Parameter("p_missing").IntValue(), 7);
}

TEST_F(ParameterTest, ValuesAreWorkedOutOnceAndKept) {
    LoadMaster(R"({ Parameter: [{ Id: "p", Value: "1.5" }] })");
    const Parameter parameter("p");
    EXPECT_EQ(parameter.FloatValue(), 1.5f);
    LoadMaster(R"({ Parameter: [{ Id: "p", Value: "9" }] })");
    EXPECT_EQ(parameter.FloatValue(), 1.5f);
    // The string and integer are first asked for after the swap, yet they come from the old text
    // "1.5" and not from "9".
    EXPECT_EQ(parameter.StringValue(), "1.5");
    EXPECT_EQ(parameter.IntValue(), 0) << "the kept text, which is no integer";
}

TEST_F(ParameterTest, IntegerTexts) {
    // No value is kept apart from zero. The limits of a 32-bit int are read and one above the
    // upper limit is refused rather than wrapped; the lowest value is written as a subtraction
    // because 2147483648 is no int literal.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"4.5", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Parameter::ParseInteger(text), expected) << text;
}

TEST_F(ParameterTest, FloatTextsAndTheirFallbacks) {
    struct Case {
        const char* text;
        float expected;
        const char* why;
    };
    // The first reading that succeeds wins. "1,5" is already a number once its separator is
    // dropped, giving 15, so the later reading with ',' as the point, which would give 1.5, is not
    // reached.
    const Case cases[] = {
        {"1.5", 1.5f, ""},
        {" -0.25 ", -0.25f, "white space and sign"},
        {"1,234.5", 1234.5f, "thousands separator"},
        {"1,5", 15.0f, "a separator anywhere in the integer part, as the culture reads it"},
        {"2e3", 2000.0f, ""},
        {"2E-1", 0.2f, ""},
        {".5", 0.5f, ""},
        {"5.", 5.0f, ""},
        {",5", 0.5f, "no number with separators: read again with ',' as the point"},
        {"1 5", 1.5f, "nor with the ',' change: read again with ' ' as the point"},
        {"abc", 0.0f, ""},
        {"", 0.0f, ""},
        {"1e", 0.0f, "an exponent needs digits"},
        {"1.2.3", 0.0f, ""},
    };
    for (const Case& c : cases) {
        // The text is pasted into the JSON unescaped, so a case must not contain quotes or
        // backslashes.
        LoadMaster(std::string(R"({ Parameter: [{ Id: "p", Value: ")") + c.text + R"(" }] })");
        EXPECT_EQ(Parameter("p").FloatValue(), c.expected) << c.text << " " << c.why;
    }
}

TEST_F(ParameterTest, VectorTexts) {
    // Each part keeps its position: "1/x/3" leaves 0 in the second place instead of moving the 3
    // forward, and a fifth part is dropped.
    const std::pair<const char*, V> cases[] = {
        {"2/3", {2, 3, 0, 0}}, {"1/x/3", {1, 0, 3, 0}},          {"1/2/3/4/5", {1, 2, 3, 4}}, {"", {}},
        {"//7", {0, 0, 7, 0}}, {" 1.5 / -2 ", {1.5f, -2, 0, 0}},
    };
    for (const auto& [value, expected] : cases) {
        LoadMaster(std::string(R"({ Parameter: [{ Id: "p", Value: ")") + value + R"(" }] })");
        EXPECT_EQ(Parameter("p").VectorValue(), expected) << value;
    }
}

TEST_F(ParameterTest, AuthoredDataSetsTheIdOnly) {
    LoadMaster(R"({ Parameter: [{ Id: "p", Value: "3" }] })");
    auto parameter = std::make_shared<Parameter>();
    // The 99 in the authored data is ignored, and the value still comes from the table row.
    platform::FromJsonText(R"({"id":"p","intValue":99})", *parameter);
    EXPECT_EQ(parameter->Id(), "p");
    EXPECT_EQ(parameter->IntValue(), 3);
}

} // namespace
