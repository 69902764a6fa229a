#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPage.h"

// The page a running tutorial lives under: one of three screens (none, or a white or black screen that
// keeps touches away from all but what a step lifts above it) and the indicators it puts on objects.
class TutorialPage : public UIPage {
public:
    static constexpr const char* kClassName = "TutorialPage";
    const char* ClassName() const override { return kClassName; }

    enum class ScreenType : std::int32_t { None = 0, WhiteBlock = 1, BlackBlock = 2 };

    struct ScreenInfo {
        ScreenType type = ScreenType::None;
        std::vector<platform::Ref<platform::GameObject>> objs;
        std::vector<platform::Ref<OrvAsset::UITransitionComponent>> components;
    };
    struct IndicatorInfo {
        std::string name;
        std::string prefab;  // template path
    };
    struct IndicateObjectInfo {
        std::string indicatorName;
        std::string objectKey;
    };

    // Authored.
    std::vector<ScreenInfo> screenInfos;
    std::vector<IndicatorInfo> indicatorPrefabs;

    ScreenType Screen = ScreenType::None;
    std::map<std::string, platform::Ref<platform::GameObject>> indicators;

    void SetScreen(ScreenType type, bool immediately);
    void CreateIndicator(const std::vector<IndicateObjectInfo>& infos);
    void RemoveIndicator(const std::vector<IndicateObjectInfo>& infos);

    // The page that is open, or none; and its screen (None without one).
    static TutorialPage* Opened() { return opened_.Get(); }
    static bool IsOpen() { return Opened() != nullptr; }
    static ScreenType CurrentScreen() { return IsOpen() ? Opened()->Screen : ScreenType::None; }
    // Tests: a page taken as the open one.
    static void SetOpenedForTests(TutorialPage* page) { opened_ = page; }

    void ReadLayout(const nlohmann::ordered_json& params) override;

protected:
    void OnLoad() override;
    void OnOpen() override;
    void OnClose() override;
    bool OnBackKey() override;
    void OnDestroy() override;

private:
    static inline platform::Ref<TutorialPage> opened_;
};
