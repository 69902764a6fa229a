/*
 * Checks how custom text and dialogue tables become one map per language, how the two CSV files
 * reach the localization, and how DialogueFinder looks up a row of the master data. The table
 * tests hand rows held in memory straight to the readers. The file tests point the storage at a
 * temporary folder, write files there and let LoadCustomResources pass the results to a recording
 * target. A null set means that no table could be used, while an empty set is a table that was
 * read but gave no texts, and the tests keep the two apart.
 */
#include "masterdata/CustomTextLoader.h"
#include "masterdata/DialogueFinder.h"

#include "masterdata/MasterFixture.h"

#include "foundation/FileUtility.h"
#include "foundation/GlobalLogger.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::LogCapture;
using platform::LogLevel;
using Table = CSVUtility::Table;

namespace {

// A header cell holds two lines, such as a type above a column name, and the marker stands in the
// first column of its row.
const std::string kMarker = "#map\nText";
const std::string kId = "string\nid";
const std::string kReplaced = "string\nreplaced";
const std::string kEn = "string\nen";
const std::string kKo = "string\nko";

std::shared_ptr<TextDataSet> Texts(const Table& table) {
    return CustomTextLoader::ReadTextTable(table);
}

// The pointers lead into the given set, so the set must outlive the returned list.
std::vector<const TextDataSet::Map*> AllLanguages(const TextDataSet& set) {
    return {&set.dataKo, &set.dataEn, &set.dataEs, &set.dataJa, &set.dataRu, &set.dataZhCn};
}

} // namespace

TEST(CustomTextTableTest, CommentRowsAndEmptyIdsAreSkipped) {
    // The first data row is dropped for the // in its first cell, the second for its empty id,
    // though both carry texts.
    auto set = Texts({{kMarker, kId, kEn, kKo}, {"//note", "a", "x", "y"}, {"", "", "x", "y"}});
    ASSERT_NE(set, nullptr);
    for (const auto* map : AllLanguages(*set))
        EXPECT_TRUE(map->empty());
    EXPECT_EQ(CustomTextLoader::ReadTextTable(std::nullopt), nullptr);
}

// The title row puts the English column at index 2 and the marker row moves it to index 3, so
// finding "skip" in the result would mean that the earlier position was kept.
TEST(CustomTextTableTest, HeadersAreFoundIgnoringCaseAndAboveTheMarkerRow) {
    // A title row sets a column that the marker row then moves; case does not matter.
    auto set = Texts({{"title", "", "STRING\nEN"},
                      {"#MAP\ntext", "String\nID", "ignored", "string\nEn", "String\nZH_cn"},
                      {"", "a", "skip", "Ay", "\xE4\xB8\x80"},
                      {"", "b", "skip", "", "Bee"}});
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->dataEn, (TextDataSet::Map{{"a", "Ay"}, {"b", ""}})); // an empty cell still overrides
    EXPECT_EQ(set->dataZhCn, (TextDataSet::Map{{"a", "\xE4\xB8\x80"}, {"b", "Bee"}}));
    EXPECT_TRUE(set->dataKo.empty());
}

// The second row for a overwrites "first" and also names b as its replacement. The pairs are then
// applied in row order: a takes "Bee" from b, and only after that b takes "Sea" from c. Were the
// chain followed to its end, a would read "Sea".
TEST(CustomTextTableTest, LaterRowsWinAndReplacementsFollowOneStepPerPair) {
    auto set = Texts({{kMarker, kId, kReplaced, kEn, kKo},
                      {"", "a", "", "first", "1"},
                      {"", "a", "b", "second", "2"},
                      {"", "b", "c", "Bee", "Bi"},
                      {"", "c", "", "Sea", "Si"}});
    ASSERT_NE(set, nullptr);
    // a took b's texts before b itself was replaced by c.
    EXPECT_EQ(set->dataEn.at("a"), "Bee");
    EXPECT_EQ(set->dataKo.at("a"), "Bi");
    EXPECT_EQ(set->dataEn.at("b"), "Sea");
}

// The row's own text is given up as well: a appears in no language map at all, not even with
// "own", while its neighbour k is untouched.
TEST(CustomTextTableTest, AReplacementWithoutItsTargetKeepsTheMasterText) {
    auto set = Texts({{kMarker, kId, kReplaced, kEn}, {"", "a", "missing", "own"}, {"", "k", "", "kept"}});
    ASSERT_NE(set, nullptr);
    for (const auto* map : AllLanguages(*set))
        EXPECT_FALSE(map->contains("a"));
    EXPECT_EQ(set->dataEn.at("k"), "kept");
}

TEST(CustomTextTableTest, TablesWithoutMarkerOrIdAndRowsTooShort) {
    // No marker: every row is a header row, so the set is empty but still applied.
    auto unmarked = Texts({{kId, kEn}, {"a", "x"}});
    ASSERT_NE(unmarked, nullptr);
    EXPECT_TRUE(unmarked->dataEn.empty());

    LogCapture log;
    // A marker without an id column gives null, unlike the table without a marker above.
    EXPECT_EQ(Texts({{kMarker, kEn}, {"", "x"}}), nullptr);

    // The row of one cell ends before the id and the row of two cells before the English text;
    // both are dropped and the full row after them is still read.
    auto set = Texts({{kMarker, kId, kEn}, {""}, {"", "short"}, {"", "ok", "fine"}});
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->dataEn, (TextDataSet::Map{{"ok", "fine"}}));
}

// The number is parsed leniently: " -2 " gives -2, while "x" and 99999999999, which is too large
// for an int, both give 0. Those two rows therefore share the key intro 0, and the later one wins
// with "Overflow" and the speaker "Big". The second row numbered 3 replaces the first in the same
// way, and the // row with number 5 is dropped.
TEST(CustomDialogueTableTest, KeysByIdAndParsedNumber) {
    auto set = CustomTextLoader::ReadDialogueTable(Table{
        {"#list\nDialogue", kId, "int\nnumber", "string\nspeaker", "string\nportraitLeft",
         "string\nportraitRight", kEn, "string\nja"},
        {"", "intro", "3", "Captain", "cap_l", "", "Hello", "\xE3\x81\x82"},
        {"", "intro", "x", "Nobody", "", "", "Zero", ""},
        {"", "intro", " -2 ", "Neg", "", "", "Minus", ""},
        {"", "intro", "99999999999", "Big", "", "", "Overflow", ""},
        {"//", "intro", "5", "Hidden", "", "", "Comment", ""},
        {"", "intro", "3", "Captain", "cap_l2", "cap_r", "Hello again", "\xE3\x81\x82"},
    });
    ASSERT_NE(set, nullptr);
    using Key = DialogueDataSet::Key;
    EXPECT_EQ(set->dataEn, (DialogueDataSet::Map{{Key{"intro", -2}, "Minus"},
                                                 {Key{"intro", 0}, "Overflow"},
                                                 {Key{"intro", 3}, "Hello again"}}));
    EXPECT_EQ(set->speaker.at({"intro", 0}), "Big");
    EXPECT_EQ(set->portraitLeft.at({"intro", 3}), "cap_l2");
    EXPECT_EQ(set->portraitRight.at({"intro", 3}), "cap_r");
    EXPECT_EQ(set->dataJa.at({"intro", 3}), "\xE3\x81\x82");
    EXPECT_TRUE(set->dataKo.empty());

    LogCapture log;
    // The marker and the id are there, but without a number column no key can be formed, so the
    // result is null.
    EXPECT_EQ(CustomTextLoader::ReadDialogueTable(Table{{"#list\nDialogue", kId, kEn}, {"", "a", "x"}}),
              nullptr);
}

namespace {

// Counts the calls besides keeping the sets, since a null set that was handed over would otherwise
// look the same as no call at all.
struct RecordingLocalization : CustomTextTarget {
    int textCalls = 0;
    int dialogueCalls = 0;
    std::shared_ptr<const TextDataSet> text;
    std::shared_ptr<const DialogueDataSet> dialogue;

    void ApplyCustomText(std::shared_ptr<const TextDataSet> set) override {
        ++textCalls;
        text = std::move(set);
    }
    void ApplyCustomDialogue(std::shared_ptr<const DialogueDataSet> set) override {
        ++dialogueCalls;
        dialogue = std::move(set);
    }
};

class CustomResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data path is set first so that the resource folder is created below the temporary
        // folder.
        platform::Storage::SetApplicationDataPath(content.Path());
        std::filesystem::create_directories(FileUtility::ResourcePath());
        GlobalLogger::ResetForTests();
    }
    void TearDown() override {
        platform::Storage::ResetForTests();
        GlobalLogger::ResetForTests();
    }
    // As a member of the fixture it exists before SetUp and until after TearDown, so the path
    // given to the storage stays valid for the whole test.
    TempFolder content;
};

} // namespace

// The target is called once for each kind even when there is nothing to hand over, and a missing
// file is a normal case that leaves no log line.
TEST_F(CustomResourcesTest, MissingFilesHandNullSetsAndLogNothing) {
    RecordingLocalization localization;
    LogCapture log;
    CustomTextLoader::LoadCustomResources(localization);
    EXPECT_EQ(localization.textCalls, 1);
    EXPECT_EQ(localization.dialogueCalls, 1);
    EXPECT_EQ(localization.text, nullptr);
    EXPECT_EQ(localization.dialogue, nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CustomResourcesTest, BothFilesAreReadFromTheResourceFolder) {
    // Here the line breaks inside the header cells are CRLF, yet the marker and columns must still
    // be recognised. The dialogue file uses plain LF and has no line break at its end.
    WriteRawFile(FileUtility::ResourcePath() + "/text.csv",
                 "\"#map\r\nText\",\"string\r\nid\",\"string\r\nen\"\r\n,title,Custom Title\r\n");
    WriteRawFile(FileUtility::ResourcePath() + "/dialogue.csv",
                 "\"#list\nDialogue\",\"string\nid\",\"int\nnumber\",\"string\nen\"\n,intro,1,Hi");
    RecordingLocalization localization;
    CustomTextLoader::LoadCustomResources(localization);
    ASSERT_NE(localization.text, nullptr);
    EXPECT_EQ(localization.text->dataEn.at("title"), "Custom Title");
    ASSERT_NE(localization.dialogue, nullptr);
    EXPECT_EQ(localization.dialogue->dataEn.at({"intro", 1}), "Hi");
}

TEST_F(CustomResourcesTest, AnUnreadableFileIsLoggedAndStartUpGoesOn) {
    // A folder under the file's name exists but cannot be read as a file, which sets this case
    // apart from a missing file: it logs one error, and the dialogue is still handed over.
    std::filesystem::create_directory(FileUtility::ResourcePath() + "/text.csv");
    RecordingLocalization localization;
    LogCapture log;
    CustomTextLoader::LoadCustomResources(localization);
    EXPECT_EQ(localization.text, nullptr);
    EXPECT_EQ(localization.dialogueCalls, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

using DialogueFinderTest = MasterDataTest;

TEST_F(DialogueFinderTest, FindsTheFirstRowWithExactlyThatIdAndNumber) {
    {
        LogCapture log;
        EXPECT_EQ(DialogueFinder::FindDialogue("intro", 1), std::nullopt);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "[MasterData] FindDialogue failed. Master data not loaded!"));
    }
    MasterFixture::Load(R"({
        Dialogue: [{ Id: "intro", Number: 1, En: "first" }, { Id: "Intro", Number: 2, En: "case" },
                   { Id: "intro", Number: 2, En: "second" }, { Id: "intro", Number: 2, En: "duplicate" }]
    })");
    // The row with "Intro" comes earlier in the table, so a lookup that ignored case would return
    // "case" here; of the two exact matches the first one wins.
    EXPECT_EQ(DialogueFinder::FindDialogue("intro", 2)->En(), "second");
    EXPECT_EQ(DialogueFinder::FindDialogue("Intro", 2)->En(), "case");
    EXPECT_EQ(DialogueFinder::FindDialogue("intro", 3), std::nullopt);
    // The id is not trimmed, so the trailing blank prevents a match.
    EXPECT_EQ(DialogueFinder::FindDialogue("intro ", 1), std::nullopt);
}
