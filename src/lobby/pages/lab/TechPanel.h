#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/MinMaxFloat.h"
#include "foundation/UIComponent.h"
#include "foundation/UITransitionComponent.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/PlayerDataEnums.h"

namespace platform {
class ScrollRect;
class Text;
}
class LocalizationText;
class TechComponent;
class ToggleUIComponent;

// The lab's technology tree: hand-placed nodes under a scroll view, tinted by the state map the
// owner applies, an information panel at the clicked node (name, description with the values, and in
// the lab the research or reset control) and a home marker held at the view's edge while the tree's
// origin is out of sight. Read-only in the technology popup (isForInfo).
class TechPanel : public OrvAsset::UIComponent {
public:
    bool isForInfo = false;
    platform::Ref<platform::ScrollRect> scroll;
    std::vector<platform::Ref<platform::Text>> textTechPrice;
    // Authored, read by nothing: the tree does not zoom.
    OrvAsset::MinMaxFloat techZoomRange{0.5f, 1.0f};
    float techZoomGap = 0.1f;
    platform::Ref<OrvAsset::UITransitionComponent> navigation;
    platform::Vector2 navigationViewMargin;
    platform::Vector2 navigationMargin;
    platform::Ref<OrvAsset::UITransitionComponent> infoPanel;
    platform::Ref<LocalizationText> textInfoTitle;
    platform::Ref<LocalizationText> textInfoDesc;
    platform::Ref<ToggleUIComponent> toggleResearch;
    platform::Ref<ToggleUIComponent> toggleReset;

    // First call only: collects the nodes under the panel and hooks their clicks.
    void Initialize();
    void Set(const std::map<std::string, TechStateType>& states);
    // The map that a list of researched ids makes.
    void Set(std::span<const std::string> researchedIds);
    void HideInfoPanel();
    // Opens the information at the node; none, or the selected node again, closes it.
    void OnClickTech(TechComponent* tech);
    void OnClickTechBackground() { OnClickTech(nullptr); }
    void OnScroll();
    void OnZoom() {}

    const std::map<std::string, TechStateType>& TechStates() const { return techStates_; }
    TechComponent* Selected() const { return selected_.Get(); }
    const std::vector<platform::Ref<TechComponent>>& Techs() const { return techs_; }
    // The state of an id in the last map; None for an id the map does not hold (it is never added).
    TechStateType StateOf(const std::string& techId) const;

private:
    std::map<std::string, TechStateType> techStates_;
    platform::Ref<TechComponent> selected_;
    bool isInitialized_ = false;
    std::vector<platform::Ref<TechComponent>> techs_;
    std::vector<platform::Subscription> clicks_;
    platform::Subscription scrolled_;
};
