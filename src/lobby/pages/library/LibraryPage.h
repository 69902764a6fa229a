#pragma once

#include <vector>

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPage.h"

class LibraryEncyclopediaWindow;
class LibraryProgressWindow;
class LibraryStoryWindow;
class ToggleUIComponent;

// The lobby's library: the player's progress over the planets, the story timeline and the
// encyclopedia, one tab each.
class LibraryPage : public UIPage {
public:
    static constexpr const char* kClassName = "LibraryPage";
    const char* ClassName() const override { return kClassName; }

    enum class TabType : int { Progress = 0, Story = 1, Encyclopedia = 2 };

    platform::Ref<LibraryProgressWindow> progressWindow;
    platform::Ref<LibraryStoryWindow> storyWindow;
    platform::Ref<LibraryEncyclopediaWindow> encyclopediaWindow;
    platform::Ref<ToggleUIComponent> toggleProgress;
    platform::Ref<ToggleUIComponent> toggleStory;
    platform::Ref<ToggleUIComponent> toggleEncyclopedia;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    TabType Tab() const { return tab_; }
    OrvAsset::UITransitionComponent* CurrentPanel() const { return currentPanel_.Get(); }
    void ChangePanel(TabType tab);
    void Refresh();
    void OnClickProgressTab() { ChangePanel(TabType::Progress); }
    void OnClickStoryTab() { ChangePanel(TabType::Story); }
    void OnClickEncyclopediaTab() { ChangePanel(TabType::Encyclopedia); }
    // Run when the title page enters the lobby: every window rebuilds its lists at its next refresh.
    void CleanUp();

protected:
    void OnLoad() override;
    void OnOpen() override;
    bool OnBackKey() override;

private:
    OrvAsset::UITransitionComponent* Window(TabType tab) const;

    TabType tab_ = TabType::Progress;
    platform::Ref<OrvAsset::UITransitionComponent> currentPanel_;
    platform::Subscription lobbyEntered_;
    std::vector<platform::Subscription> clicks_;
};
