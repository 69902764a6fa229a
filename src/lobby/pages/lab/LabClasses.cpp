/*
 * Teaches the object layouts to build the lab: technology nodes and tree, rocket rows, skin panels
 * and window, popups and page. Register ties class names to the Make functions and has to run
 * before a layout that uses those names is built. A Make function adds its component, looks up the
 * component's parts from the node's parameters and, where there is something to click, connects a
 * button through Bind. The resulting subscriptions live in a Wiring component on the same object,
 * so they share its lifetime.
 */
#include "lobby/pages/lab/LabClasses.h"

#include <string>

#include "foundation/LayoutClasses.h"
#include "foundation/ObjectTemplate.h"
#include "lobby/pages/lab/TechComponent.h"
#include "lobby/pages/lab/TechPanel.h"
#include "lobby/pages/lab/LabPage.h"
#include "lobby/pages/lab/PlayerSkinPanel.h"
#include "lobby/pages/lab/PlayerSkinPopup.h"
#include "lobby/pages/lab/PlayerSkinWindow.h"
#include "lobby/pages/lab/RocketUpgradeComponent.h"
#include "lobby/pages/lab/RocketUpgradePopup.h"
#include "lobby/pages/lab/TechPopup.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "platform/ui/RecyclingList.h"
#include "shell/widgets/StatusComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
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

// Overwrites the color only when the key holds an array of at least three entries; otherwise the
// caller's value stands. A missing alpha or a non-numeric channel becomes 1, so [0.2, 0.5, 0]
// gives an opaque color and ["x", 0, 0] gives full red.
void ReadColor(const Json& params, const char* key, platform::Color& color) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() < 3) return;
    const auto channel = [&found](std::size_t i, float fallback) {
        return i < found->size() && (*found)[i].is_number() ? (*found)[i].get<float>() : fallback;
    };
    color = platform::Color{channel(0, 1.0f), channel(1, 1.0f), channel(2, 1.0f), channel(3, 1.0f)};
}

// Stricter than ReadColor: the array must hold exactly two numbers, or the vector keeps its value.
// [10, 20] is taken, while [10, 20, 0] and [10, "20"] are ignored as a whole.
void ReadVector2(const Json& params, const char* key, platform::Vector2& vector) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number())
        return;
    vector = platform::Vector2{(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// Runs a member of the component behind a button of the layout (the component's own button when the
// key names none) while the component exists.
template <class T>
void Bind(T& owner, const Json& params, const char* key, void (T::*handler)(), std::vector<platform::Subscription>& out) {
    // The component's own button is tried only when the key is absent. A key that is present but
    // leads to no button binds nothing.
    platform::Button* button = params.contains(key) ? LayoutRef<platform::Button>(owner, params, key)
                                                    : owner.GetGameObject().template GetComponent<platform::Button>();
    if (button == nullptr) return;
    // The click handler keeps a Ref, not the reference it was given, so a click after the
    // component's end finds null and does nothing.
    const platform::Ref<T> self = &owner;
    out.push_back(button->OnClick().Subscribe([self, handler] {
        if (T* shown = self.Get()) (shown->*handler)();
    }));
}

// Holds the click subscriptions on behalf of components that the Make functions connect from
// outside, so that they last as long as the object does.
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
    // Each of the three colors may be left out of the layout; the component's own default then
    // remains.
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
    // Resolved before the tree is made, because the scroll view's content is the tree's preferred
    // parent.
    panel->scroll = LayoutRef<platform::ScrollRect>(*panel, params, "scroll");
    // The tree is one authored node layout that the lab and the technology popup both show.
    if (const auto tree = params.find("treeTemplate"); tree != params.end() && tree->is_string()) {
        platform::ScrollRect* view = panel->scroll.Get();
        // The tree goes under the scroll view's content so that it scrolls. Without a scroll view,
        // or with one that has no content, it hangs directly on the panel's object.
        platform::Transform* parent = view != nullptr && view->Content() != nullptr ? &view->Content()->GetTransform()
                                                                                   : &object.GetTransform();
        OrvAsset::ObjectTemplate<platform::GameObject>::FromPath(tree->get<std::string>()).Instantiate(parent);
    }
    panel->textTechPrice = LayoutRefList<platform::Text>(*panel, params, "textTechPrice");
    panel->navigation = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "navigation");
    // The margins keep the panel's defaults unless the layout gives a pair of numbers.
    ReadVector2(params, "navigationViewMargin", panel->navigationViewMargin);
    ReadVector2(params, "navigationMargin", panel->navigationMargin);
    panel->infoPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "infoPanel");
    panel->textInfoTitle = LayoutRef<LocalizationText>(*panel, params, "textInfoTitle");
    panel->textInfoDesc = LayoutRef<LocalizationText>(*panel, params, "textInfoDesc");
    panel->toggleResearch = LayoutRef<ToggleUIComponent>(*panel, params, "toggleResearch");
    panel->toggleReset = LayoutRef<ToggleUIComponent>(*panel, params, "toggleReset");
    auto* wiring = object.AddComponent<Wiring>();
    // With no "buttonBackground" key, the click comes from a button on the panel's own object.
    Bind(*panel, params, "buttonBackground", &TechPanel::OnClickTechBackground, wiring->clicks);
}

// A rocket row: its kind by name ("Hp" ... "StartResource") and its parts by path.
void MakeRocketUpgradeComponent(platform::GameObject& object, const Json& params) {
    auto* row = object.AddComponent<RocketUpgradeComponent>();
    if (row == nullptr) return;
    const std::string kind = params.value("type", "");
    // Walks the enum by number and compares names, which relies on the values running without gaps
    // from 0 and on StartResource being the last. A kind added after it would not be found unless
    // this bound moves too. A name that matches nothing leaves the row's type at its default.
    for (int value = 0; value <= static_cast<int>(MasterRocketUpgradeType::StartResource); ++value) {
        const auto type = static_cast<MasterRocketUpgradeType>(value);
        if (kind == MasterSchema::EnumNameMasterRocketUpgradeType(type)) row->type = type;
    }
    row->textName = LayoutRef<LocalizationText>(*row, params, "textName");
    row->textLevel = LayoutRef<LocalizationText>(*row, params, "textLevel");
    row->toggleLevel0 = LayoutRef<ToggleUIComponent>(*row, params, "toggleLevel0");
    row->textNeedLevel = LayoutRef<LocalizationText>(*row, params, "textNeedLevel");
    row->toggleNeedLevel = LayoutRef<ToggleUIComponent>(*row, params, "toggleNeedLevel");
    row->toggleMax = LayoutRef<ToggleUIComponent>(*row, params, "toggleMax");
    auto* wiring = object.AddComponent<Wiring>();
    Bind(*row, params, "button", &RocketUpgradeComponent::OnClickUpgrade, wiring->clicks);
}

void MakePlayerSkinPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<PlayerSkinPanel>();
    if (panel == nullptr) return;
    // Assigned only when the object is found, so a missing path keeps whatever root the panel
    // already has; fxBrought below is handled the same way.
    if (platform::GameObject* root = LayoutObject(*panel, params, "root")) panel->root = root;
    panel->toggleLock = LayoutRef<ToggleUIComponent>(*panel, params, "toggleLock");
    panel->textLock = LayoutRef<platform::Text>(*panel, params, "textLock");
    panel->textLockDesc = LayoutRef<LocalizationText>(*panel, params, "textLockDesc");
    panel->toggleSelected = LayoutRef<ToggleUIComponent>(*panel, params, "toggleSelected");
    panel->togglePlanetSkin = LayoutRef<ToggleUIComponent>(*panel, params, "togglePlanetSkin");
    panel->imageUI = LayoutRef<platform::Image>(*panel, params, "imageUI");
    panel->imageUISliced = LayoutRef<platform::Image>(*panel, params, "imageUISliced");
    panel->imageLander = LayoutRef<platform::Image>(*panel, params, "imageLander");
    panel->imageDrone = LayoutRef<platform::Image>(*panel, params, "imageDrone");
    panel->textName = LayoutRef<LocalizationText>(*panel, params, "textName");
    panel->toggleBonus = LayoutRef<ToggleUIComponent>(*panel, params, "toggleBonus");
    panel->textBonus = LayoutRefList<LocalizationText>(*panel, params, "textBonus");
    panel->toggleGold = LayoutRef<ToggleUIComponent>(*panel, params, "toggleGold");
    panel->textPriceGold = LayoutRef<platform::Text>(*panel, params, "textPriceGold");
    panel->toggleParts = LayoutRef<ToggleUIComponent>(*panel, params, "toggleParts");
    panel->textPriceParts = LayoutRef<platform::Text>(*panel, params, "textPriceParts");
    panel->toggleCore = LayoutRef<ToggleUIComponent>(*panel, params, "toggleCore");
    panel->textPriceCore = LayoutRef<platform::Text>(*panel, params, "textPriceCore");
    // The panel keeps the button for its own use; Bind reads the same key again further down to
    // attach the click.
    panel->button = LayoutRef<platform::Button>(*panel, params, "button");
    panel->toggleBrought = LayoutRef<ToggleUIComponent>(*panel, params, "toggleBrought");
    if (platform::GameObject* fx = LayoutObject(*panel, params, "fxBrought")) panel->fxBrought = fx;
    panel->togglePackage = LayoutRef<ToggleUIComponent>(*panel, params, "togglePackage");
    auto* wiring = object.AddComponent<Wiring>();
    Bind(*panel, params, "button", &PlayerSkinPanel::OnClickButton, wiring->clicks);
}

// One row of the skin grid. It needs no Wiring, since each PlayerSkinPanel gets its own click
// connection in MakePlayerSkinPanel.
void MakePlayerSkinView(platform::GameObject& object, const Json& params) {
    auto* view = object.AddComponent<PlayerSkinView>();
    if (view != nullptr) view->panels = LayoutRefList<PlayerSkinPanel>(*view, params, "panels");
}

// The skin window: the grid's recycling list on a scroll view ("scroll"), the row template by path
// ("playerSkinViewPrefab"), and the bonus row as an inline node ("statusRow") built under "statusParent".
void MakePlayerSkinWindow(platform::GameObject& object, const Json& params) {
    auto* window = object.AddComponent<PlayerSkinWindow>();
    if (window == nullptr) return;
    OrvAsset::LayoutClasses::ReadTransition(*window, params);
    // The member's present value serves as the fallback, so a layout without the key keeps the
    // window's default size.
    window->rowSize = params.value("rowSize", window->rowSize);
    window->viewSize = params.value("viewSize", window->viewSize);
    if (platform::ScrollRect* scroll = LayoutRef<platform::ScrollRect>(*window, params, "scroll")) {
        // The recycling list is added to the scroll view's object, not the window's, and only in
        // code: the layout just names the scroll view. Without one, scroller stays unset.
        auto* list = scroll->GetGameObject().AddComponent<platform::RecyclingList>();
        list->SetScrollRect(scroll);
        list->SetVertical(true);
        window->scroller = list;
    }
    if (const auto prefab = params.find("playerSkinViewPrefab"); prefab != params.end() && prefab->is_string()) {
        // Only the template is stored; no grid row is created at this point.
        window->playerSkinViewPrefab = OrvAsset::ObjectTemplate<PlayerSkinView>::FromPath(prefab->get<std::string>());
    }
    window->toggleCurrentSkin = LayoutRef<ToggleUIComponent>(*window, params, "toggleCurrentSkin");
    window->imageUI = LayoutRef<platform::Image>(*window, params, "imageUI");
    window->imageUISliced = LayoutRef<platform::Image>(*window, params, "imageUISliced");
    window->imageLander = LayoutRef<platform::Image>(*window, params, "imageLander");
    window->imageDrone = LayoutRef<platform::Image>(*window, params, "imageDrone");
    window->textName = LayoutRef<LocalizationText>(*window, params, "textName");
    window->lockPanel = LayoutRef<LockedContentsPanel>(*window, params, "lockPanel");
    const auto row = params.find("statusRow");
    platform::GameObject* parent = LayoutObject(*window, params, "statusParent");
    // The bonus rows need both the node and a parent to put them under. If either is missing,
    // statusMaker and statusTemplate stay as they were.
    if (row != params.end() && parent != nullptr) {
        try {
            // Checked before the maker is stored, so a node that fails the check is reported here
            // and not at the first attempt to build a row from it.
            platform::ObjectLayout::Check(*row, "statusRow");
            // The maker is kept in the window and can run after this function has returned, when
            // the parameters may be gone, so the lambda carries its own copy of the node.
            const Json node = *row;
            window->statusMaker = OrvAsset::ObjectTemplate<StatusComponent>([node](platform::Transform* under) -> StatusComponent* {
                platform::GameObject* made = platform::ObjectLayout::Build(node, under);
                // A node that builds but carries no StatusComponent yields null, the same result
                // as a failed build.
                return made != nullptr ? made->GetComponent<StatusComponent>() : nullptr;
            });
            // The first row is built at once and kept as the template; further ones can come from
            // statusMaker.
            window->statusTemplate = window->statusMaker.Instantiate(&parent->GetTransform());
        } catch (const std::runtime_error&) {
            // A faulty bonus row costs the window only its bonus rows: the maker is emptied so
            // that nothing builds from it later, and the rest of the window stands. Exceptions not
            // derived from std::runtime_error still leave the function.
            window->statusMaker = {};
        }
    }
}

} // namespace

// Ties each class name used in layouts to the function that sets it up. The names are part of the
// layout format, so renaming one here means changing each layout that uses it.
void LabClasses::Register() {
    // The lab's rocket picture plays its authored controller ("controller", a path under the content).
    platform::ObjectLayout::RegisterClass("RocketAnimator", [](platform::GameObject& object, const Json& params) {
        if (auto* animator = object.AddComponent<platform::Animator>()) {
            animator->SetController(platform::AnimatorControllerLibrary::Load(params.value("controller", "")));
        }
    });
    // Registered to run after the children because the Make functions look up their parts among
    // the nodes below them, which have to exist by then. RocketAnimator above looks up no other
    // node and does without this.
    platform::ObjectLayout::RegisterClassAfterChildren("TechComponent", &MakeTechComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("TechPanel", &MakeTechPanel);
    UiLayouts::RegisterElement<TechPopup>();
    platform::ObjectLayout::RegisterClassAfterChildren("RocketUpgradeComponent", &MakeRocketUpgradeComponent);
    UiLayouts::RegisterElement<RocketUpgradePopup>();
    platform::ObjectLayout::RegisterClassAfterChildren("PlayerSkinPanel", &MakePlayerSkinPanel);
    // The panels a view lists are themselves set up by the class registered just before, and
    // running after the children means they are ready when the view collects them.
    platform::ObjectLayout::RegisterClassAfterChildren("PlayerSkinView", &MakePlayerSkinView);
    platform::ObjectLayout::RegisterClassAfterChildren("PlayerSkinWindow", &MakePlayerSkinWindow);
    UiLayouts::RegisterElement<PlayerSkinPopup>();
    UiLayouts::RegisterElement<LabPage>();
}
