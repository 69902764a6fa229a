#pragma once

#include <climits>
#include <string>

#include "masterdata/MasterEnums.h"
#include "platform/math/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"
#include "shell/widgets/SwipeComponent.h"

namespace platform {
class Button;
class RectTransform;
} // namespace platform
class ContentsArt;
class PlanetPanel;

// One slot of the planet carousel: the art of the planet it shows, scaled and shaded by its distance
// from the centre, and a tap that opens that planet's stages. It rebuilds only when its index changes;
// otherwise a layout only rescales and re-tints it.
class PlanetComponent : public SwipeComponent {
public:
    static constexpr int kNoIndex = INT_MAX;

    platform::Ref<platform::Button> button;
    // Parent of the art, scaled by distance.
    platform::Ref<platform::RectTransform> planetRoot;
    float scaleFactor = 500.0f; // distance at which the scale reaches 0
    float scalePower = 0.5f;
    float alphaFactor = 500.0f; // distance at which the shade reaches 0
    float alphaAdjust = 1.15f;  // shade at the centre

    void Set(PlanetPanel* panel, MasterPlayContentsType contents);
    void Refresh(int index) override;
    void RefreshVisual();
    void RefreshState();
    void OnClickButton();
    // Taps on the button reach OnClickButton.
    void BindButton();

    const std::string& Id() const { return id_; }
    const UserData::PlanetInfo& Info() const { return info_; }
    platform::Color Color() const { return color_; }
    int LastIndex() const { return lastIndex_; }
    bool IsOpen() const { return isOpen_; }
    ContentsArt* Art() const { return contentsArt_.Get(); }

private:
    void ReturnArt();

    platform::Ref<PlanetPanel> planetPanel_;
    MasterPlayContentsType contentsType_ = MasterPlayContentsType::Main;
    std::string id_;
    UserData::PlanetInfo info_;
    platform::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    int lastIndex_ = kNoIndex;
    bool isOpen_ = false;
    platform::Ref<ContentsArt> contentsArt_;
    platform::Subscription click_;
};
