#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
} // namespace platform

// A HUD icon that stands for a master element (a monster, a field object): its type and id, and a click
// that hands the icon to whoever listens.
class GameElementIcon : public OrvAsset::UIComponent {
public:
    using OnClickEvent = platform::Event<GameElementIcon*>;

    MasterElementType ElementType = MasterElementType::None;
    std::string Id;

    void SetButton(platform::Button* control);
    void OnClickButton();
    [[nodiscard]] platform::Subscription SubscribeClick(std::function<void(GameElementIcon*)> handler) {
        return onClick.Subscribe(std::move(handler));
    }

protected:
    // The parts every icon reads from its layout: "button" (a path; the icon's own object's when none).
    void ReadIcon(const nlohmann::ordered_json& params);

private:
    OnClickEvent onClick;
    platform::Subscription buttonClick;
};

// A field device on the map whose guide the player has not read yet.
class GameHintIcon : public GameElementIcon {
public:
    platform::Ref<platform::Image> image;
    // The panel's handler of the click, held by the icon so that it goes with it.
    platform::Subscription hintSubscription;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
};
