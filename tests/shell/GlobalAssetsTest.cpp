/*
 * Checks the static text table and the two bundled assets, GlobalResource and GlobalConfig, in
 * both their good and failing forms. The table test needs no files and fills its rows by hand. The
 * asset tests start and end with storage and both assets reset, because the instances are kept
 * between calls. The failing case points storage at a temporary folder and adds broken files one
 * by one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "shell/GlobalConfig.h"
#include "shell/GlobalResource.h"
#include "support/TempFolder.h"

namespace {

class GlobalAssetsTest : public ::testing::Test {
protected:
    // Other suites read the bundled assets and keep them: each test here starts from none read.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Storage is reset along with the assets because a test may have moved the data path to its
    // own folder.
    static void Reset() {
        platform::Storage::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
    }
};

TEST(StaticLocalizationDataTest, TheFirstEntryOfAKeyAnswersInItsLanguagesColumn) {
    StaticLocalizationData data;
    // Both rows share a key, and the second has other text, so an answer from it would show up as
    // a mismatch.
    data.textDatas = {{"quit", "ko", "en", "es", "ja", "ru", "zh"}, {"quit", "second", "", "", "", "", ""}};
    // None and the value 7 have no column: a known key then gives an empty text, while an unknown
    // key gives nullopt whatever the language.
    const std::pair<LanguageType, const char*> cases[] = {
        {LanguageType::Korean, "ko"},   {LanguageType::English, "en"}, {LanguageType::Spanish, "es"},
        {LanguageType::Japanese, "ja"}, {LanguageType::Russian, "ru"}, {LanguageType::Chinese, "zh"},
        {LanguageType::None, ""},       {static_cast<LanguageType>(7), ""},
    };
    for (const auto& [language, text] : cases) EXPECT_EQ(data.GetText(language, "quit"), text) << int(language);
    EXPECT_EQ(data.GetText(LanguageType::English, "Quit"), std::nullopt);  // ordinal: case counts
    EXPECT_EQ(data.GetText(LanguageType::None, "missing"), std::nullopt);
    EXPECT_TRUE(BuildStateTypeCheck::Check(BuildStateType::Real));
    EXPECT_FALSE(BuildStateTypeCheck::Check(BuildStateType::Dev));
    EXPECT_FALSE(BuildStateTypeCheck::Check(BuildStateType::None));
}

TEST_F(GlobalAssetsTest, TheBundledAssetsReadWithTheTableAndFontsTheyName) {
    const GlobalResource* resource = GlobalResource::Instance();
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource, GlobalResource::Instance());  // read once
    EXPECT_FALSE(resource->GetStaticLocalizationData().textDatas.empty());
    EXPECT_EQ(resource->GetStaticLocalizationData().GetText(LanguageType::English, "name_bd_basic_cannon"), "Basic Cannon");
    EXPECT_FALSE(resource->DefaultFontSet().Get(LanguageType::Chinese).font.empty());
    const GlobalConfig* config = GlobalConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->RedeemCode().ContentType, "application/json");
    EXPECT_TRUE(config->RedeemCode().ClientId.empty());
}

TEST_F(GlobalAssetsTest, AMissingOrBrokenAssetAnswersNoneWithTheReasonLogged) {
    TempFolder content;
    // The folder is still empty, so the first read fails because there is no file.
    platform::Storage::SetApplicationDataPath(content.Path());
    platform::LogCapture log;
    EXPECT_EQ(GlobalConfig::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ui/GlobalConfig: cannot be read"));
    std::filesystem::create_directories(content / "ui");
    // The file itself parses, but its table reference climbs out of the content folder and is
    // refused as a key.
    std::ofstream(content / "ui/GlobalResource.json") << R"({"staticLocalizationData": "../outside", "defaultFontSet": "x"})";
    EXPECT_EQ(GlobalResource::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "../outside: not a content key"));
    std::ofstream(content / "ui/GlobalConfig.json") << R"({"termsUrl": 3})";
    // GlobalConfig already failed once above. The new error about termsUrl shows that a failed
    // read is not kept and the next call tries again.
    EXPECT_EQ(GlobalConfig::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "termsUrl"));
}

}  // namespace
