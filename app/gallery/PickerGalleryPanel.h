#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class CompositionItemPanel;

// The deck gallery's stand-in for the hangar's item tab and the shop page: an item composition panel
// (its auto-select fills it with three owned items of one grade) and the item and module card shops.
// A new player's record gets three items and some cards to try them with.
class PickerGalleryPanel : public platform::Component {
public:
    platform::Ref<CompositionItemPanel> compositionPanel;
    platform::Ref<platform::Text> status;

    void OnClickItemShop();
    void OnClickModuleShop();
    // Shows or hides the composition panel.
    void OnClickCompose();
    // Three owned items of the first grade that has three, in the order owned.
    void AutoSelect();
    const std::vector<std::string>& Heard() const { return heard_; }

    static void Register();

protected:
    void Start() override;

private:
    void Say(const std::string& what);

    std::vector<std::string> heard_;
    std::vector<platform::Subscription> subscriptions_;
};
