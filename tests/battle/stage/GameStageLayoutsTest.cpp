/*
 * Checks how a stage path becomes a stage: ContentKey turns the path into a key, Load reads the
 * file under that key, Parse turns its text into a layout or an error, and BuildStage puts the
 * result into a stage. Refused input yields a null result together with a message that names the
 * place or the reason. The content folder and the layout cache are process-wide, so the test that
 * moves them puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/StageFixture.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/tilemap/Tilemap.h"
#include "support/TempFolder.h"

using stagetest::StageTest;

TEST(GameStageLayoutsKeyTest, OnlyLayoutPathsOfPlainNamesBecomeContentKeys) {
    platform::LogCapture log;
    EXPECT_EQ(GameStageLayouts::ContentKey("Ingame/Stage/Prefab/n01/n01_stage_05"), "stage/prefab/n01/n01_stage_05");
    EXPECT_EQ(GameStageLayouts::ContentKey(GameStageLayouts::EmptyStagePrefabPath("n02")), "stage/prefab/n02/n02_stage_");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    // Between them these break the rules on parent steps, capitals, spaces, an extra folder level,
    // an empty name, an empty folder, the wrong root and an absolute path.
    const char* refused[] = {
        "Ingame/Stage/Prefab/../n01_stage_05", "Ingame/Stage/Prefab/n01/../../secret", "Ingame/Stage/Prefab/N01/n01_stage_01",
        "Ingame/Stage/Prefab/n01/n01 stage", "Ingame/Stage/Prefab/n01/a/b",        "Ingame/Stage/Prefab/n01/",
        "Ingame/Stage/Prefab//n01_stage_01",  "Ingame/Stage/Other/n01/n01_stage_01", "/etc/passwd",
    };
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        // Without this the error logged for an earlier path would satisfy the check for the next
        // one.
        log.Clear();
        EXPECT_EQ(GameStageLayouts::ContentKey(path), std::nullopt);
        EXPECT_EQ(GameStageLayouts::Load(path), nullptr);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Refused stage path"));
    }
}

TEST(GameStageLayoutsParseTest, BrokenLayoutsAreRefusedSayingWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"tilemaps": []})", "stage: a stage layout needs its settings"},
        {R"({"palette": "../n01", "stage": {}})", "palette: expected the name of a palette"},
        {R"({"palette": "no_such_palette", "stage": {}})", "palette: no palette stage/tiles/no_such_palette"},
        {R"({"timeline": "stage/../../x", "stage": {}})", "timeline: expected a content key"},
        {R"({"stage": {"type": "Bossy"}})", "stage.type: no kind named 'Bossy'"},
        {R"({"stage": {"locationInfos": [{"type": "Portal", "point": [1, 2]}]}})",
         "stage.locationInfos[0].type: no location type named 'Portal'"},
        {R"({"stage": {"locationInfos": [{"point": [1]}]}})", "stage.locationInfos[0].point: expected [x, y]"},
        {R"({"stage": {"tileExtraDataList": [{"point": [1, 1], "wallExtraType": "Diamond"}]}})",
         "stage.tileExtraDataList[0].wallExtraType: no kind named 'Diamond'"},
        {R"({"stage": {"timeLimit": "long"}})", "stage.timeLimit: expected integer"},
        {R"({"tiles": {"x": {"class": "NoSuchTile"}}, "stage": {}})", "tiles.x.class: unknown tile class"},
        {R"([1, 2])", "expected object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(GameStageLayouts::Parse(c.text, &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(GameStageLayoutsParseTest, TextThatIsNoJsonIsRefusedByPositionNeverQuoted) {
    const std::string deep = R"({"stage": {}, "scene": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
    struct Case {
        std::string text;
        std::string error;
    };
    // In the second text the stray x is the 36th byte counted from 1: the closing quote of the
    // note is byte 34 and the space byte 35. The first text nests 200000 arrays, far past the
    // limit of 512.
    const Case cases[] = {
        {deep, "malformed JSON: nested deeper than 512 levels"},
        {R"({"stage": {}, "note": "the secret" x})", "malformed JSON at byte 36: syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_EQ(GameStageLayouts::Parse(c.text, &error), nullptr);
        // Searching backwards from position 0 can match there alone, so this asks that the message
        // begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    }
}

// A layout file that is a link out of the content folder is refused by the folder's check, unread.
TEST(GameStageLayoutsLoadTest, ALayoutLinkedOutOfTheContentFolderIsNotRead) {
    TempFolder outside;
    TempFolder content;
    WriteRawFile(outside / "secret.json", "the outside secret, no layout");
    std::filesystem::create_directories(content / "stage/prefab/n01");
    std::filesystem::create_symlink(outside / "secret.json", content / "stage/prefab/n01/n01_stage_01.json");
    // The bundled path is kept to be restored below; the checks in between are EXPECTs, which do
    // not leave the test, so the restoring lines run even when one of them fails.
    const std::string bundled = platform::Storage::ApplicationDataPath();
    platform::Storage::SetApplicationDataPath(content.Path());
    // A layout cached earlier under the same key could be returned without a look at the disk, and
    // the link would go unchecked.
    GameStageLayouts::ClearCache();
    platform::LogCapture log;

    EXPECT_EQ(GameStageLayouts::Load("Ingame/Stage/Prefab/n01/n01_stage_01"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "leads outside the content folder"));
    EXPECT_FALSE(log.Contains("outside secret"));

    platform::Storage::SetApplicationDataPath(bundled);
    GameStageLayouts::ClearCache();
}

TEST_F(StageTest, APaletteLendsItsTilesToTheLayout) {
    // The bundled palette of "n01", with the layout's own "ground" in place of the palette's.
    GameStage* stage = stagetest::BuildStage(R"({
      "palette": "n01",
      "tiles": {"ground": {"class": "StairsTile", "m_SpriteMain": ["own"]}},
      "tilemaps": [{"path": "Field/Ground", "blocks": [{"origin": [0, 0], "legend": {"g": "ground", "~": "water_down"},
                                                        "rows": ["g~"]}]}],
      "stage": {}})");
    ASSERT_NE(stage, nullptr);
    // The one row starts at origin (0, 0), so g is cell (0, 0) and ~ is cell (1, 0); the first
    // shows the layout's own sprite, the second a tile that the layout does not define.
    EXPECT_EQ(stage->GroundTilemap()->GetSprite({0, 0, 0}), "own");
    EXPECT_EQ(stage->GroundTilemap()->GetTile({1, 0, 0})->Name(), "water_down");
}
