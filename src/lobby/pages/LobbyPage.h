#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "lobby/pages/LobbyProgressRecount.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/ui/UIClass.h"
#include "shell/ui/UIPage.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
class RawImage;
} // namespace platform
class BadgeToggle;

// The persistent page under every lobby screen: the menu bar of seven toggles, one menu page shown at a
// time above it, the header page kept open, the clouds of the background and the lobby music. Each
// opening recounts the player's progress and arms its queue of notices, run one entry per arming.
class LobbyPage : public UIPage {
public:
    static constexpr const char* kClassName = LobbyEntry::kLobbyPage;
    const char* ClassName() const override { return kClassName; }

    static constexpr const char* HSLA_ADJUST = "_HSLAAdjust";
    static inline std::string BGM = "bgm/bgm_lobby";
    static constexpr bool& ShowFirstContents = LobbyEntry::ShowFirstContents;

    // Starts the lobby tutorial that is due, if any; installed by the tutorials, nothing without them.
    using TutorialStarter = std::function<void()>;
    static void SetTutorialStarter(TutorialStarter starter) { tutorialStarter_ = std::move(starter); }

    platform::Ref<OrvAsset::UITransitionComponent> sceneChangePanel;
    platform::MaterialPtr cloudMaterial;
    platform::Ref<platform::RawImage> cloud;
    platform::Ref<OrvAsset::UITransitionComponent> mobileGrayBackground;
    platform::Ref<platform::RawImage> mobileGrayCloud;
    float cloudColorLerp = 1.0f;
    float cloudPositionLerp = 1.0f;
    float cloudPositionGap = 0.1f;
    std::vector<platform::Ref<OrvAsset::UITransitionComponent>> lobbyPanels;
    platform::Ref<BadgeToggle> commandPageToggle;
    platform::Ref<BadgeToggle> armoryPageToggle;
    platform::Ref<BadgeToggle> hangarPageToggle;
    platform::Ref<BadgeToggle> labPageToggle;
    platform::Ref<BadgeToggle> expeditionPageToggle;
    platform::Ref<BadgeToggle> shopPageToggle;
    platform::Ref<BadgeToggle> libraryToggle;
    platform::Ref<platform::GameObject> backgroundMain;
    platform::Ref<platform::GameObject> backgroundSub;
    platform::Ref<OrvAsset::UITransitionComponent> backgroundSubMenu;
    platform::Ref<OrvAsset::UITransitionComponent> backPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Update() override;

    UIPage* CurrentPage() const { return currentPage_.Get(); }
    const platform::MaterialPtr& CreatedCloudMaterial() const { return createdCloudMaterial_; }
    platform::Vector3 CloudColorTarget() const { return cloudColorTarget_; }
    float CloudPositionTarget() const { return cloudPositionTarget_; }
    bool IsCloudColorDimmed() const { return isCloudColorDimmed_; }
    bool IsActionQueueReady() const { return isActionQueueReady_; }

    // The lobby refresh: the progress recount, the unlocks and counts that rest on it, the menu bar.
    void Refresh();
    // Runs the first queued entry, or starts the due lobby tutorial when nothing is queued.
    void NextAction();
    void Enqueue(std::function<void()> entry) { actionQueue_.push_back(std::move(entry)); }

    void OnClickCommand();
    void OnClickArmory();
    void OnClickLab();
    void OnClickHangar();
    void OnClickExpedition();
    void OnClickShop();
    void OnClickLibrary();
    void OnClickCommandMain();
    void OnClickOption();
    template <class T> void OnChangePage() { OnChangePage(UIClass::Of<T>()); }
    void OnChangePage(const UIClass& type);
    void OnChangeMenu(bool isHome, bool useBackPanel);

    void SetBackgroundColor(float x, float y, float z, bool isImmediately);
    void SetCloudPositionIndex(int index, bool isImmediately);
    void SetCloudPosition(float position, bool isImmediately);
    void SetBackgroundDimmed(bool isDimmed);
    void RefreshBackgroundColor(bool isImmediately);

    void OnSceneChange(bool isIn);
    void OnRefreshContents();

    // The music key of an opening: the plain lobby music after a tutorial stage from level 2, else the
    // second music for a draw below 0.4.
    static std::string ChooseBGM(bool afterTutorialStage, int level, float draw);

protected:
    void OnLoad() override;
    void OnOpen() override;
    // A menu page that leaves the back key unanswered goes back to the command view.
    bool OnBackKey() override;

private:
    // A menu page other than the command page may switch only from the command view.
    bool FromCommandView() const;

    // Each menu toggle's button calls its handler.
    void BindMenuButtons();

    static inline TutorialStarter tutorialStarter_;
    std::vector<platform::Subscription> clickHandlers_;

    platform::Ref<UIPage> currentPage_;
    std::deque<std::function<void()>> actionQueue_;
    bool isActionQueueReady_ = false;
    LobbyProgressRecount::Counters planetCheckInfos_;
    platform::MaterialPtr createdCloudMaterial_;
    platform::Vector3 cloudColor_{};
    bool isCloudColorDimmed_ = false;
    platform::Vector3 cloudColorTarget_{};
    float cloudPositionTarget_ = 0.0f;
};
