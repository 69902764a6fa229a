#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/UIPage.h"

// The first page of every run. Here it shows the title, the version and the loading bar at 0, and its
// back key asks whether to quit.
class TitlePage : public UIPage {
public:
    static constexpr const char* kClassName = "TitlePage";
    const char* ClassName() const override { return kClassName; }

    // The title picture. Its name is set here: the sound tool reads every "ui/..." text of the content
    // as a sound key.
    static constexpr const char* kTitleSprite = "ui/title";

    platform::Ref<platform::GameObject> contents;
    platform::Ref<platform::Image> titleImage;
    platform::Ref<OrvAsset::UITransitionComponent> startPanel;
    platform::Ref<platform::GameObject> startButton;
    platform::Ref<OrvAsset::UITransitionComponent> loadingPanel;
    platform::Ref<platform::Image> loadingBar;
    platform::Ref<platform::Text> textLoading;
    platform::Ref<OrvAsset::UITransitionComponent> loadingBarPanel;
    platform::Ref<platform::Text> versionText;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    bool IsStarted() const { return isStarted_; }

protected:
    void OnLoad() override;
    void OnOpen() override;
    bool OnBackKey() override;

private:
    int load_ = 0;
    int total_ = 0;
    bool isStarted_ = false;
};
