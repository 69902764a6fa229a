/*
 * Fills the guide's side list from its layout and keeps it in step with the page shown. Initialize
 * collects the page buttons below a category and subscribes to their clicks; a click passes the
 * button object's name to the popup's Set, which then calls OnSelect on its categories to recolour
 * the titles. Apart from that path, a page button works out at its first enable whether the
 * player's progress keeps it hidden.
 */
#include "popups/GuideCategory.h"

#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "popups/GuidePopup.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = nlohmann::ordered_json;

// Keeps the page buttons' click subscriptions for as long as their category lives.
class GuideCategoryClicks : public platform::Component {
public:
    std::vector<platform::Subscription> clicks;
};

std::string String(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Takes the colour only from an array of exactly four numbers. Anything else, such as [1, 0, 0]
// with no fourth channel, gives the whole fallback and never a mix of the two.
platform::Color ColorOf(const Json& params, const char* key, platform::Color fallback) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 4) return fallback;
    for (const auto& channel : *found)
        if (!channel.is_number()) return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(), (*found)[3].get<float>()};
}

void ReadPageButton(GuidePageButton& w, const Json& p) {
    w.button = LayoutRef<platform::Button>(w, p, "button");
    // A layout that names no button uses the one on the page button's own object.
    if (!w.button) w.button = w.GetGameObject().GetComponent<platform::Button>();
    w.toggleHidden = LayoutRef<ToggleUIComponent>(w, p, "toggleHidden");
    w.openPlanetId = String(p, "openPlanetId");
    w.openClearAll = p.value("openClearAll", false);
    w.textTitle = LayoutRef<platform::Text>(w, p, "textTitle");
    // The field's current value is the fallback, so a layout without the key keeps the colour
    // declared in the class.
    w.selectedColor = ColorOf(p, "selectedColor", w.selectedColor);
}

void ReadCategory(GuideCategory& w, const Json& p) {
    w.id = String(p, "id");
    w.pages = LayoutObject(w, p, "pages");
}

} // namespace

void GuidePopup::RegisterClasses() {
    platform::ObjectLayout::RegisterClassAfterChildren("GuidePageButton", [](platform::GameObject& object, const Json& p) {
        if (GuidePageButton* made = object.AddComponent<GuidePageButton>()) ReadPageButton(*made, p);
    });
    platform::ObjectLayout::RegisterClassAfterChildren("GuideCategory", [](platform::GameObject& object, const Json& p) {
        if (GuideCategory* made = object.AddComponent<GuideCategory>()) ReadCategory(*made, p);
    });
}

// Compares cleared stages with a target. With 7 cleared on a planet of 5 main stages and 10 in
// total, the button shows, but openClearAll keeps it hidden because 7 < 10.
bool GuidePageButton::ComputeHidden() const {
    if (openPlanetId.empty()) return false;
    // Without master data no planet can be told cleared.
    if (!MasterData::IsLoaded()) return true;
    const MasterPlanet planet = MasterData::GetPlanet(openPlanetId);
    if (!planet.ByteBuffer()) return true;
    const UserData* player = UserData::Data();
    // Without a player the count is 0, which hides the button for any target above zero.
    const int cleared = player != nullptr ? player->GetPlanetInfo(openPlanetId).ec : 0;
    return cleared < (openClearAll ? planet.TotalStageCount() : planet.MainStageCount());
}

void GuidePageButton::OnEnable() {
    OrvAsset::UIComponent::OnEnable();
    // Enabling can repeat, for example when SetExpand switches the list off and on, but the first
    // answer stays. Set leaves the flag alone, so a value given before the first enable is
    // overwritten here.
    if (decided_) return;
    decided_ = true;
    Set(ComputeHidden());
}

void GuidePageButton::Set(bool isHidden) {
    isHidden_ = isHidden;
    // A hidden button's object stays active: it only stops taking presses and turns its toggle on.
    if (platform::Button* b = button.Get()) b->SetInteractable(!isHidden);
    if (ToggleUIComponent* toggle = toggleHidden.Get()) toggle->SetIsOn(isHidden);
}

void GuidePageButton::SetIsSelected(bool value) {
    isSelected_ = value;
    if (platform::Text* title = textTitle.Get()) title->SetColor(value ? selectedColor : platform::Color::White());
}

void GuideCategory::Initialize(GuidePopup& popup) {
    guidePopup_ = &popup;
    // A repeated call starts from empty lists, so no button is listed twice or answers a press
    // twice.
    pageButtons.clear();
    auto* clicks = GetGameObject().GetComponent<GuideCategoryClicks>();
    if (clicks == nullptr) clicks = GetGameObject().AddComponent<GuideCategoryClicks>();
    if (clicks != nullptr) clicks->clicks.clear();
    const platform::Ref<GuideCategory> self = this;
    for (GuidePageButton* found : GetGameObject().GetComponentsInChildren<GuidePageButton>(true)) {
        pageButtons.emplace_back(found);
        platform::Button* pressed = found->button.Get();
        // A page button without a Button stays in the list, so OnSelect can still highlight it.
        if (pressed == nullptr || clicks == nullptr) continue;
        const platform::Ref<GuidePageButton> page = found;
        clicks->clicks.push_back(pressed->OnClick().Subscribe([self, page] {
            GuideCategory* category = self.Get();
            const GuidePageButton* target = page.Get();
            if (category != nullptr && target != nullptr) category->OnClickPage(target->GetGameObject());
        }));
    }
}

void GuideCategory::SetExpand(bool expand) {
    if (platform::GameObject* list = pages.Get()) list->SetActive(expand);
}

void GuideCategory::OnClickPage(const platform::GameObject& pressed) {
    if (GuidePopup* popup = guidePopup_.Get()) popup->Set(pressed.Name(), true);
}

void GuideCategory::OnSelect(const std::string& pageId) {
    // Visits all the buttons, so the earlier selection is cleared in the same pass; an id that
    // matches none leaves nothing selected.
    for (const auto& ref : pageButtons) {
        if (GuidePageButton* page = ref.Get()) page->SetIsSelected(page->GetGameObject().Name() == pageId);
    }
}
