#pragma once

#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/ui/BackKeyListener.h"
#include "shell/widgets/ElementPanel.h"

// One planet of the clear-reward track: not received, receivable or received, with an information
// panel of its rewards that the back key closes.
class ClearRewardComponent : public OrvAsset::UIComponent, public IBackKeyListener {
public:
    enum class StateType : int { NotReceived = 0, Receivable = 1, Received = 2 };

    platform::Ref<platform::GameObject> rootNotReceived, rootReceivable, rootReceived;
    platform::Ref<OrvAsset::UITransitionComponent> infoPanel, overlay;
    platform::Ref<ElementPanel> elementPanel;
    platform::Ref<platform::Text> textNumber;

    int Number() const { return number_; }
    StateType State() const { return state_; }
    void Set(int number, StateType state);
    void ShowInfo(const std::vector<ElementInfo>& rewards);

    void OnClickReceive() { onReceive.Invoke(this); }
    void OnClickInfo();
    void OnClickHideInfo();
    bool OnBackKey() override;

    platform::Event<ClearRewardComponent*>& OnReceive() { return onReceive; }
    platform::Event<ClearRewardComponent*>& OnInfo() { return onInfo; }

protected:
    void OnDestroy() override;

private:
    int number_ = 0;
    StateType state_ = StateType::NotReceived;
    bool listening_ = false;
    platform::Event<ClearRewardComponent*> onReceive, onInfo;
    std::vector<platform::Subscription> elementClicks_;
};

// The command page's track of one-time planet clear rewards: three planets around the next reward to
// take, the middle one receivable once its planet is cleared on Normal.
class ClearRewardPanel : public OrvAsset::UIComponent {
public:
    struct PlanetInfo {
        std::string id;
        int number = 0;
        bool isCleared = false;
        bool isReceived = false;
    };

    std::vector<platform::Ref<ClearRewardComponent>> components;
    std::vector<platform::Ref<platform::GameObject>> lines;

    void Set(MasterPlayContentsType type);
    void Refresh();
    void CleanUp() { contentsType = MasterPlayContentsType::None; }

    MasterPlayContentsType ContentsType() const { return contentsType; }
    const std::vector<PlanetInfo>& ClearInfos() const { return clearInfos; }

    void OnReceive(ClearRewardComponent* component);
    void OnInfo(ClearRewardComponent* component);

private:
    void Initialize();
    // The rewards of the planet of this contents type with the component's number; false without one.
    bool GerRewards(const ClearRewardComponent& component, std::string& planetId, std::vector<ElementInfo>& rewards) const;

    bool isInitialized = false;
    MasterPlayContentsType contentsType = MasterPlayContentsType::None;
    std::vector<PlanetInfo> clearInfos;
    std::vector<platform::Subscription> subscriptions;
};
