#pragma once

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/UIComponent.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/widgets/SwipeComponent.h"

namespace platform {
class Button;
class GameObject;
class Transform;
} // namespace platform
class ContentsArt;
class LocalizationText;
class OperationComponent;
class SwipePanel;
class ToggleUIComponent;

// The expedition page's carousel of the three daily operations, with page dots, the art of each
// operation made once and moved between cards, and the daily state redone once a second.
class OperationPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<SwipePanel> swipePanel;
    platform::Ref<platform::GameObject> contentsRoot;
    std::vector<platform::Ref<OperationComponent>> components;
    // The page dot, made under dotParent once per operation; no dots without it.
    OrvAsset::ObjectTemplate<ToggleUIComponent> dotTemplate;
    platform::Ref<platform::GameObject> dotParent;
    platform::Ref<LocalizationText> textRemainCount;
    // The arrow buttons' bindings.
    std::vector<platform::Subscription> arrowClicks;
    // The drags of covers over the carousel, handed to it.
    std::vector<platform::Subscription> coverDrags;

    // Builds the carousel and moves it at once to the 1-based operation.
    void Set(int contentsNumber);
    void Refresh(int index, bool force);
    void OnClickPrevious();
    void OnClickNext();
    void MoveTo(int number);
    // The cards' daily state: today's operation, the shared count, the locks and the countdown; run once
    // a second while the panel is shown.
    void RefreshStates();

    // The idle art of an operation moved under root, made when none is idle; none when the id is empty or
    // its template is missing (then never looked for again).
    ContentsArt* SetArt(const std::string& contentsId, platform::Transform& root);
    void ReturnArt(const std::string& contentsId, ContentsArt* art);

    MasterOperationContentsType ContentsType() const { return contentsType_; }
    int Index() const { return index_; }
    const std::vector<platform::Ref<ToggleUIComponent>>& Dots() const { return dots_; }
    // How many art instances were made for the id.
    int ArtMade(const std::string& contentsId) const;

    // The lower-case name of an operation: deepexpedition, strongholddefense, trojanhorse.
    static std::string ContentsId(MasterOperationContentsType type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSwipeRefresh();

    MasterOperationContentsType contentsType_ = MasterOperationContentsType::None;
    int index_ = 0;
    int prevContentsNumber_ = INT_MAX;
    std::map<std::string, std::vector<platform::Ref<ContentsArt>>> artMap_;
    std::map<std::string, int> artMade_;
    std::set<std::string> missingArt_;
    std::vector<platform::Ref<ToggleUIComponent>> dots_;
    platform::Subscription swipeRefresh_;
    platform::Subscription seconds_;
};

// One operation's card: art, title, lock and used-up marks, remaining runs, the time until it opens.
class OperationComponent : public SwipeComponent {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> displayRoot;
    platform::Ref<LocalizationText> textTitle;
    platform::Ref<LocalizationText> textRemainCount;
    platform::Ref<LocalizationText> textRemainTime;
    platform::Ref<ToggleUIComponent> toggleLocked;
    platform::Ref<ToggleUIComponent> toggleCleared;

    void Set(OperationPanel* owner);
    void Refresh(int index) override;
    void RefreshState();
    void OnClickButton();

    MasterOperationContentsType Type() const { return type_; }
    ContentsArt* Art() const { return contentsArt_.Get(); }

    // Binds the button's click to OnClickButton, once its reference is set.
    void BindButton();

private:
    platform::Ref<OperationPanel> panel_;
    std::string id_;
    int lastIndex_ = INT_MAX;
    MasterOperationContentsType type_ = MasterOperationContentsType::None;
    platform::Ref<ContentsArt> contentsArt_;
    platform::Subscription click_;
};
