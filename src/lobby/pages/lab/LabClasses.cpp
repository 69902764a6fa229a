#include "lobby/pages/lab/LabClasses.h"

#include <string>

#include "foundation/LayoutClasses.h"
#include "foundation/ObjectTemplate.h"
#include "lobby/pages/lab/TechComponent.h"
#include "lobby/pages/lab/TechPanel.h"
#include "lobby/pages/lab/TechPopup.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

void ReadColor(const Json& params, const char* key, platform::Color& color) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() < 3) return;
    const auto channel = [&found](std::size_t i, float fallback) {
        return i < found->size() && (*found)[i].is_number() ? (*found)[i].get<float>() : fallback;
    };
    color = platform::Color{channel(0, 1.0f), channel(1, 1.0f), channel(2, 1.0f), channel(3, 1.0f)};
}

void ReadVector2(const Json& params, const char* key, platform::Vector2& vector) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number())
        return;
    vector = platform::Vector2{(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// Runs a member of the component behind a button of the layout while the component exists.
template <class T>
void Bind(T& owner, const Json& params, const char* key, void (T::*handler)(), std::vector<platform::Subscription>& out) {
    platform::Button* button = LayoutRef<platform::Button>(owner, params, key);
    if (button == nullptr) return;
    const platform::Ref<T> self = &owner;
    out.push_back(button->OnClick().Subscribe([self, handler] {
        if (T* shown = self.Get()) (shown->*handler)();
    }));
}

struct Wiring : platform::Component {
    std::vector<platform::Subscription> clicks;
};

void MakeTechComponent(platform::GameObject& object, const Json& params) {
    auto* node = object.AddComponent<TechComponent>();
    if (node == nullptr) return;
    node->id = params.value("id", "");
    node->testName = LayoutRef<platform::Text>(*node, params, "testName");
    node->image = LayoutRef<platform::Image>(*node, params, "image");
    node->iconTag = LayoutRef<platform::Image>(*node, params, "iconTag");
    ReadColor(params, "colorDisabled", node->colorDisabled);
    ReadColor(params, "colorAvailable", node->colorAvailable);
    ReadColor(params, "colorActivated", node->colorActivated);
    // Lines are children of the node made before its picture, so they are drawn under it.
    node->lines = LayoutRefList<platform::Image>(*node, params, "lines");
    auto* wiring = object.AddComponent<Wiring>();
    Bind(*node, params, "button", &TechComponent::OnClickButton, wiring->clicks);
}

void MakeTechPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<TechPanel>();
    if (panel == nullptr) return;
    panel->isForInfo = params.value("isForInfo", false);
    panel->scroll = LayoutRef<platform::ScrollRect>(*panel, params, "scroll");
    // The tree is one authored node layout that the lab and the technology popup both show.
    if (const auto tree = params.find("treeTemplate"); tree != params.end() && tree->is_string()) {
        platform::ScrollRect* view = panel->scroll.Get();
        platform::Transform* parent = view != nullptr && view->Content() != nullptr ? &view->Content()->GetTransform()
                                                                                   : &object.GetTransform();
        OrvAsset::ObjectTemplate<platform::GameObject>::FromPath(tree->get<std::string>()).Instantiate(parent);
    }
    panel->textTechPrice = LayoutRefList<platform::Text>(*panel, params, "textTechPrice");
    panel->navigation = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "navigation");
    ReadVector2(params, "navigationViewMargin", panel->navigationViewMargin);
    ReadVector2(params, "navigationMargin", panel->navigationMargin);
    panel->infoPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "infoPanel");
    panel->textInfoTitle = LayoutRef<LocalizationText>(*panel, params, "textInfoTitle");
    panel->textInfoDesc = LayoutRef<LocalizationText>(*panel, params, "textInfoDesc");
    panel->toggleResearch = LayoutRef<ToggleUIComponent>(*panel, params, "toggleResearch");
    panel->toggleReset = LayoutRef<ToggleUIComponent>(*panel, params, "toggleReset");
    auto* wiring = object.AddComponent<Wiring>();
    Bind(*panel, params, "buttonBackground", &TechPanel::OnClickTechBackground, wiring->clicks);
}

} // namespace

void LabClasses::Register() {
    platform::ObjectLayout::RegisterClassAfterChildren("TechComponent", &MakeTechComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("TechPanel", &MakeTechPanel);
    UiLayouts::RegisterElement<TechPopup>();
}
