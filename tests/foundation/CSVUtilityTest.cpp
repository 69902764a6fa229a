#include "foundation/CSVUtility.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using Table = CSVUtility::Table;

TEST(CSVUtilityTest, ScansCellsQuotesAndLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        Table rows;
    };
    const Case cases[] = {
        {"two rows", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"quotes and doubled quotes", "\"x,\"\"y\"\"\",z\n", {{"x,\"y\"", "z"}}},
        {"quote inside a cell", "a\"b,c\"d\n", {{"ab,cd"}}},
        {"empty cells", ",,\n", {{"", "", ""}}},
        {"empty line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"empty text", "", {}},
        {"a line feed only", "\n", {{""}}},
        {"CR LF", "a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"lone CR stays", "a\rb\n", {{"a\rb"}}},
        {"line break in quotes", "\"1\r\n2\",3\n", {{"1\n2", "3"}}},
        {"byte-order mark", "\xEF\xBB\xBFid,en\n", {{"id", "en"}}},
        {"UTF-8 cells", "\xED\x95\x9C,\xE6\x97\xA5\n", {{"\xED\x95\x9C", "\xE6\x97\xA5"}}},
        // The last line counts even without its line break.
        {"no final line break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"no final line break after CR", "a\r", {{"a\r"}}},
        {"trailing comma, no break", "a,", {{"a", ""}}},
        // A row cut off inside an open quote is dropped.
        {"open quote at the end", "a\n\"b,c", {{"a"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSVUtility::Parse(c.text), c.rows) << c.name;
}

TEST(CSVUtilityTest, ReadsFilesAndGivesNothingForAMissingOne) {
    TempFolder dir;
    WriteRawFile(dir / "text.csv", "\xEF\xBB\xBF\"#map\nText\",\"string\nid\"\r\n,a\r\n,b");
    auto rows = CSVUtility::Read(dir / "text.csv");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, (Table{{"#map\nText", "string\nid"}, {"", "a"}, {"", "b"}}));

    EXPECT_FALSE(CSVUtility::Read(dir / "missing.csv").has_value());
    WriteRawFile(dir / "empty.csv", "");
    EXPECT_EQ(CSVUtility::Read(dir / "empty.csv"), Table{});

    // Invalid UTF-8 reads as U+FFFD instead of reaching the cells raw.
    WriteRawFile(dir / "bad.csv", "a\xFF"
                                  "b\n");
    EXPECT_EQ(*CSVUtility::Read(dir / "bad.csv"), (Table{{"a\xEF\xBF\xBD"
                                                          "b"}}));

    std::filesystem::create_directory(dir / "folder.csv");
    EXPECT_THROW(CSVUtility::Read(dir / "folder.csv"), CSVUtility::ReadError);
}
