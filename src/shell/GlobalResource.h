#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/records/JsonField.h"
#include "playerdata/UserConfig.h"
#include "shell/text/CommonButtonData.h"
#include "shell/text/FontSetData.h"
#include "shell/text/StaticLocalizationData.h"

// What the whole program needs of authored content, in <content>/ui/GlobalResource.json: the content
// keys of the master-data buffer, the built-in text table and the default font set, the templates of
// the two scene covers, and the buttons' default curves. Read once, with the table and the font set it
// names.
class GlobalResource {
public:
    std::string masterData;
    std::string sceneScreenIn;
    std::string sceneScreenOut;
    std::string staticLocalizationDataKey;
    std::string defaultFontSetKey;
    CommonButtonDataRecord commonButtonData;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("masterData", &GlobalResource::masterData),
                               platform::JsonField("sceneScreenIn", &GlobalResource::sceneScreenIn),
                               platform::JsonField("sceneScreenOut", &GlobalResource::sceneScreenOut),
                               platform::JsonField("staticLocalizationData", &GlobalResource::staticLocalizationDataKey),
                               platform::JsonField("defaultFontSet", &GlobalResource::defaultFontSetKey),
                               platform::JsonField("commonButtonData", &GlobalResource::commonButtonData));
    }

    const std::string& MasterData() const { return masterData; }
    const std::string& SceneScreenIn() const { return sceneScreenIn; }
    const std::string& SceneScreenOut() const { return sceneScreenOut; }
    const StaticLocalizationData& GetStaticLocalizationData() const { return staticLocalizationData_; }
    const FontSetData& DefaultFontSet() const { return defaultFontSet_; }
    // The buttons' default press, release and click curves.
    const CommonButtonData& GetCommonButtonData() const { return commonButtonData_; }

    static constexpr const char* RESOURCE = "ui/GlobalResource";
    // The asset, read on first use; null (the reason logged) while it or what it names cannot be read.
    static const GlobalResource* Instance();
    static void ResetForTests();

private:
    StaticLocalizationData staticLocalizationData_;
    FontSetData defaultFontSet_;
    CommonButtonData commonButtonData_;
};

// Release builds: only Real counts as a release.
enum class BuildStateType : int { None = 0, Dev = 1, Real = 9 };
class BuildStateTypeCheck {
public:
    static bool Check(BuildStateType type) { return type == BuildStateType::Real; }
};
