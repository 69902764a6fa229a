#pragma once

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Image;
class RectTransform;
class Text;
} // namespace platform
class ContentsArt;
class LocalizationText;
class PlanetComponent;
class SwipePanel;
class ToggleUIComponent;

// The planet carousel of the command page: the planets of one play contents on a swipe panel, and
// under it the centred planet's name, lock state, clear mark, trophy and stars. Each change of the
// centred planet is written to the player's record at once, with the lobby's colour and clouds.
class PlanetPanel : public OrvAsset::UIComponent {
public:
    static constexpr int kNoNumber = INT_MAX;
    // The art shown for a planet that is not open yet.
    static constexpr const char* kUpdateArtId = "update";

    platform::Ref<SwipePanel> swipePanel;
    // Holds the art no slot shows; hidden.
    platform::Ref<platform::RectTransform> planetRoot;
    std::vector<platform::Ref<PlanetComponent>> planetComponents;
    platform::Ref<ToggleUIComponent> leftArrow;
    platform::Ref<ToggleUIComponent> rightArrow;
    platform::Ref<LocalizationText> textTitle;
    platform::Ref<OrvAsset::UITransitionComponent> lockedPanel;
    platform::Ref<OrvAsset::UITransitionComponent> updatePanel;
    platform::Ref<ToggleUIComponent> toggleClearMark;
    platform::Ref<ToggleUIComponent> toggleTrophy;
    platform::Ref<ToggleUIComponent> toggleTrophyEmpty;
    platform::Ref<platform::Image> iconTrophy;
    platform::Ref<ToggleUIComponent> toggleStar;
    platform::Ref<platform::Text> textStar;
    platform::Ref<ToggleUIComponent> togglePlay;

    void Set(MasterPlayContentsType contents, int planetNumber);
    void Refresh(int index, bool force);
    void MoveTo(int planetNumber);
    void OnRefresh(SwipePanel& panel);
    void OnClickPrevious();
    void OnClickNext();
    // The empty view when the index is outside the list.
    ::MasterPlanet GetMaster(int index) const;
    // The one art instance of that id under parent, or none when the id is empty or has no art.
    ContentsArt* SetArt(const std::string& planetId, platform::RectTransform* parent);
    void ReturnArt(ContentsArt* art);
    // Taps on the arrows' buttons reach OnClickPrevious and OnClickNext.
    void BindArrows();

    const std::string& PlanetId() const { return planetId_; }
    int Index() const { return index_; }
    MasterPlayContentsType ContentsType() const { return contentsType_; }
    const std::vector<::MasterPlanet>& MasterPlanets() const { return masterPlanets_; }

protected:
    void Awake() override;

private:
    std::string planetId_;
    int index_ = 0;
    MasterPlayContentsType contentsType_ = MasterPlayContentsType::Main;
    int prevPlanetNumber_ = kNoNumber;
    bool isFirstSet_ = false;
    std::map<std::string, platform::Ref<ContentsArt>, std::less<>> artMap_;
    // Ids whose art template is missing, so it is looked for once.
    std::set<std::string, std::less<>> missingArt_;
    std::vector<::MasterPlanet> masterPlanets_;
    platform::Subscription refreshSubscription_;
    std::vector<platform::Subscription> arrowClicks_;
};
