#pragma once

#include <climits>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/UIComponent.h"
#include "masterdata/MasterStageTables.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserDataRecords.h"
#include "shell/widgets/SwipeComponent.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
}
class ExpeditionAreaComponent;
class LocalizationText;
class SwipePanel;
class ToggleUIComponent;

// The expedition stage popup's carousel of numbered areas, one dot per area; the shown area is stored
// for the next opening and raises OnRefresh, locked or not.
class ExpeditionAreaPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<SwipePanel> swipePanel;
    platform::Ref<platform::GameObject> contentsRoot;
    std::vector<platform::Ref<ExpeditionAreaComponent>> components;
    platform::Ref<ToggleUIComponent> leftArrow;
    platform::Ref<ToggleUIComponent> rightArrow;
    platform::Ref<OrvAsset::UITransitionComponent> lockedPanel;
    // One dot per area, made under dotParent; no dots without it.
    OrvAsset::ObjectTemplate<ToggleUIComponent> dotTemplate;
    platform::Ref<platform::GameObject> dotParent;

    void Set(int areaNumber);
    void Refresh(int index, bool force);
    void OnClickPrevious();
    void OnClickNext();
    void MoveTo(int number);

    int Index() const { return index_; }
    int AreaNumber() const { return areaNumber_; }
    int AreaCount() const { return areaCount_; }
    const std::vector<platform::Ref<ToggleUIComponent>>& Dots() const { return dots_; }
    platform::Event<ExpeditionAreaPanel*>& OnRefresh() { return onRefresh_; }

    // The highest area of the expedition rows.
    static int CountAreas();

protected:
    void Awake() override;

private:
    int index_ = 0;
    int areaNumber_ = INT_MAX;
    int areaCount_ = 0;
    std::vector<platform::Ref<ToggleUIComponent>> dots_;
    platform::Event<ExpeditionAreaPanel*> onRefresh_;
    platform::Subscription swipeRefresh_;
};

// One area of the carousel: its title, and locked while its planet is not unlocked.
class ExpeditionAreaComponent : public SwipeComponent {
public:
    platform::Ref<LocalizationText> textTitle;

    void Set(ExpeditionAreaPanel* panel);
    void Refresh(int index) override;
    void RefreshState();

    int AreaNumber() const { return areaNumber_; }
    bool IsLocked() const { return isLocked_; }

private:
    platform::Ref<ExpeditionAreaPanel> panel_;
    int areaNumber_ = 0;
    bool isLocked_ = true;
    int lastIndex_ = INT_MAX;
};

// One expedition level in the popup: playable once the area planet is open and the level before it is
// cleared (level 1 needs none), cleared at or below the area's cleared level.
class ExpeditionStageComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<LocalizationText> textLevel;
    platform::Ref<ToggleUIComponent> togglePlayable;
    platform::Ref<ToggleUIComponent> toggleSelect;
    platform::Ref<ToggleUIComponent> toggleCleared;

    void Set(const MasterExpedition& master, const UserDataRecords::PlanetInfo& planetInfo,
             const UserDataRecords::ExpeditionInfo& expeditionInfo);
    void OnClickButton() { onClick_.Invoke(this); }

    const MasterExpedition& Master() const { return master_; }
    const UserDataRecords::ExpeditionInfo& ExpeditionInfo() const { return expeditionInfo_; }
    bool IsPlayable() const { return isPlayable_; }
    bool IsCleared() const { return isCleared_; }
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value);
    platform::Event<ExpeditionStageComponent*>& OnClick() { return onClick_; }
    // The layout's button binding.
    platform::Subscription clickBinding;

private:
    MasterExpedition master_;
    UserDataRecords::ExpeditionInfo expeditionInfo_;
    bool isPlayable_ = false;
    bool isCleared_ = false;
    bool isSelected_ = false;
    platform::Event<ExpeditionStageComponent*> onClick_;
};
