#pragma once

#include <vector>

#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/ui/UIPage.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
class Text;
} // namespace platform
class ClearRewardPanel;
class PlanetPanel;
class ToggleUIComponent;

// The lobby's home page: the planet carousel of the current play contents, the Select button that
// opens the centred planet's stages, and around it the ranking, attendance and pass badges, the
// clear-reward track and the version text.
class CommandPage : public UIPage {
public:
    static constexpr const char* kClassName = LobbyEntry::kCommandPage;
    const char* ClassName() const override { return kClassName; }

    platform::Ref<OrvAsset::UITransitionComponent> sceneChangePanel;
    platform::Ref<PlanetPanel> planetPanel;
    platform::Ref<platform::Text> versionText;
    platform::Ref<ToggleUIComponent> toggleAndroidLeaderBoard;
    platform::Ref<ToggleUIComponent> toggleAndroidAchievement;
    platform::Ref<platform::GameObject> achievementOverlay;
    platform::Ref<ClearRewardPanel> clearRewardPanel;
    platform::Ref<ToggleUIComponent> toggleAttendance;
    platform::Ref<ToggleUIComponent> toggleRewardPass;
    platform::Ref<platform::GameObject> seasonPass;
    platform::Ref<ToggleUIComponent> seasonPassReward;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Refresh();
    void SetPlanet(MasterPlayContentsType contents, int planetNumber);
    void MoveToPlanetNumber(int planetNumber);
    void OnTimeSeconds();
    void OnLoginStateChanged(bool logined);

    void OnClickSelect();
    void OnClickRanking();
    void OnClickAndroidLeaderBoard();
    void OnClickAndroidAchievement();
    void OnClickOverlayButton();
    void OnClickAttendance();
    void OnClickTvChannel();
    // Entering the battle hides the content and then closes the page; coming back shows it again.
    void OnSceneChange(bool entering);

protected:
    void OnLoad() override;
    void OnOpen() override;
    void OnEnable() override;
    void OnDisable() override;
    bool OnBackKey() override;

private:
    void Bind(const nlohmann::ordered_json& params, const char* key, void (CommandPage::*handler)());

    std::vector<platform::Subscription> clickHandlers_;
    platform::Subscription timeSeconds_;
    // Set by the battle's entry; the page is kept across the battle, so an opening before the way back
    // has shown the content again shows it at once.
    bool hiddenForBattle_ = false;
};
