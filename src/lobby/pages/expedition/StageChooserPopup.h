#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/GameSetting.h"
#include "shell/ui/UIPopup.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Component;
class ScrollRect;
class Text;
} // namespace platform
class DeckSelectPanel;
class ToggleUIComponent;

// What the expedition and operation stage choosers share: a full-screen popup with its own cover for
// the scene change, a list of levels that scrolls to the selected one, the cost line, the deck chooser,
// and Play through the ready popup to a launch that charges once the battle accepts it.
class StageChooserPopup : public UIPopup {
public:
    platform::Ref<OrvAsset::UITransitionComponent> sceneChangePanel;
    platform::Ref<platform::ScrollRect> stageScroll;
    platform::Ref<ToggleUIComponent> togglePlay;
    platform::Ref<ToggleUIComponent> togglePlayCost;
    platform::Ref<ToggleUIComponent> togglePlayCostHyperCell;
    platform::Ref<platform::Text> textPlayCostHyperCell;
    platform::Ref<DeckSelectPanel> deckSelectPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Hands the record to the battle: accepted, the play is charged; refused, the popup takes input again.
    // Also the ready popup's Play.
    void Launch(const GameSetting& setting);
    // Entering the battle hides the cover and then closes the lobby; coming back shows it at once.
    void OnSceneChange(bool isIn);
    void OnClickClose();
    virtual void FocusStage() = 0;
    virtual GameSetting GetGameSetting() const = 0;

    float ScrollPosition() const { return scrollPosition_; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnBeginShow() override;
    bool OnBackKey() override;

    // Shows what one play of the record costs; the gold part only where the popup has one.
    void ShowCost(const GameSetting& setting, const platform::Ref<ToggleUIComponent>& toggleGold,
                  const platform::Ref<platform::Text>& textGold);
    // The ready popup on the record, whose Play launches it.
    void OpenReadyPopup(const GameSetting& setting);
    // Scrolls the list just enough to show the level's button.
    void Focus(platform::Component* button);

    std::vector<platform::Subscription> buttonHandlers_;

private:
    platform::Routine LayoutRoutine();

    platform::Subscription readyHandler_;
    // A new popup opens at the top of its list.
    float scrollPosition_ = 1.0f;
};
