#pragma once

#include <deque>
#include <map>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "lobby/pages/LobbyNotice.h"
#include "lobby/pages/LobbyProgressRecount.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/pages/PartnerLoginBridge.h"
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
class UserData;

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
    // Whether a tutorial runs now; installed by the tutorials, none (false) without them.
    using TutorialQuery = std::function<bool()>;
    static void SetTutorialQuery(TutorialQuery query) { tutorialQuery_ = std::move(query); }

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
    void Enqueue(std::function<void()> entry);
    // Queues a notice behind the others; a keyed notice already waiting is not queued again.
    void Enqueue(LobbyNotice notice);
    const std::deque<LobbyNotice>& QueuedNotices() const { return actionQueue_; }
    // A notice's popup is open and its close runs the next entry: an arming meanwhile waits for it.
    bool IsChainRunning() const { return chainRunning_; }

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

    // Paid-order delivery: asks the partner for the paid orders not given yet and queues each.
    void checkPayOrder();
    void DealPayOrderCallback(const std::string& json);
    void PartnerAdsPreCallBack(const std::string& json);
    void ProcessTransaction(const PartnerOrder& order);
    void OnPurchaseCompleted(const std::string& productId);
    void OrderSucToSDK(const PartnerOrder& order);
    void UpdateOrderReturn(const std::string& json);
    // A report answered "try again" is sent again after 2, 4, 8 and 16 s, then given up.
    static constexpr int kOrderReportRounds = 5;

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

    // The notice steps of a refresh, after the recount.
    void QueueUnlocks(UserData& user);
    bool QueuePlanetNotices(UserData& user);
    void QueueDailyNotices(UserData& user);
    void RunNotice(LobbyNotice notice);
    // A notice popup has closed: the chain goes on, serving any arming that came meanwhile.
    void ContinueChain();
    // Opens a notice popup of class T filled by fill; its close goes on with the chain (after then,
    // when given). A popup that cannot open goes on at once.
    template <class T> void OpenNotice(std::function<void(T&)> fill, std::function<void()> then = {});

    platform::Routine ResendOrderReport(std::string orderId, float delay);
    void SendOrderReport(const std::string& orderId);

    static inline TutorialStarter tutorialStarter_;
    static inline TutorialQuery tutorialQuery_;
    std::vector<platform::Subscription> clickHandlers_;

    platform::Ref<UIPage> currentPage_;
    std::deque<LobbyNotice> actionQueue_;
    bool isActionQueueReady_ = false;
    bool chainRunning_ = false;
    std::unique_ptr<PartnerLoginBridge> jo_;
    std::map<std::string, int> orderReportRounds_;
    LobbyProgressRecount::Counters planetCheckInfos_;
    platform::MaterialPtr createdCloudMaterial_;
    platform::Vector3 cloudColor_{};
    bool isCloudColorDimmed_ = false;
    platform::Vector3 cloudColorTarget_{};
    float cloudPositionTarget_ = 0.0f;
};
