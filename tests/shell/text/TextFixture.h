#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "masterdata/MasterData.h"
#include "platform/device/Storage.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalResource.h"
#include "shell/text/Localization.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A content folder with a built-in text table and a default font set, a data folder for the saved
// language, and the localization as at process start around each test.
class TextFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(content_.Path() + "/ui");
        WriteRawFile(content_.Path() + "/ui/GlobalResource.json",
                     R"({"staticLocalizationData": "texts", "defaultFontSet": "fonts"})");
        WriteRawFile(content_.Path() + "/texts.json",
                     R"({"Text": [{"Id": "builtin", "Ko": "built-in ko", "En": "built-in en"},
                                  {"Id": "to_missing", "En": "built-in of the requested key"}]})");
        WriteRawFile(content_.Path() + "/fonts.json",
                     R"({"fontDatas": [{"language": 0, "font": "latin.ttf"},
                                       {"language": 6, "font": "cjk.ttc", "sizeOffset": 0.25,
                                        "positionOffset": {"x": 0.1, "y": -0.2}}]})");
        platform::Storage::SetApplicationDataPath(content_.Path());
        platform::Storage::SetPersistentDataPath(data_.Path());
        UserConfig::ResetForTests();
        GlobalResource::ResetForTests();
        MasterData::ResetForTests();
        Localization::ResetForTests();
    }
    void TearDown() override {
        Localization::ResetForTests();
        MasterData::ResetForTests();
        GlobalResource::ResetForTests();
        UserConfig::ResetForTests();
        platform::Storage::ResetForTests();
        EngineTest::TearDown();
    }

    TempFolder content_;
    TempFolder data_;
};
