#pragma once

#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/math/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/PlayerDataEnums.h"

namespace platform {
class Image;
class Text;
}

// One node of the technology tree: bound by its authored id to a master technology, tinted by its
// state, with the connector lines it owns taking the same tint.
class TechComponent : public OrvAsset::UIComponent {
public:
    // Shows the name only while the node has no picture.
    platform::Ref<platform::Text> testName;
    std::string id;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> iconTag;
    platform::Color colorDisabled = platform::Color::White();
    platform::Color colorAvailable = platform::Color::White();
    platform::Color colorActivated = platform::Color::White();
    std::vector<platform::Ref<platform::Image>> lines;

    const std::string& Id() const { return id; }
    // The look from the master row; a node whose id has no row keeps its authored look.
    void Initialize();
    // None keeps the current tint; the lines always follow the picture's colour.
    void Set(TechStateType state);
    void OnClickButton();
    platform::Event<TechComponent*>& OnClick() { return onClick_; }

private:
    platform::Event<TechComponent*> onClick_;
};
