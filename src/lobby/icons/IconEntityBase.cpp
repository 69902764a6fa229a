/*
 * Holds the behaviour shared by entity icons of every kind, plus small helpers that tolerate
 * missing parts. ReadIconLayout fills the fields from the layout and wires the buttons; Initialize
 * then runs the setters so that the looks match the flags just read. After that, each setter
 * stores its flag and updates its look together, while a kind's Refresh draws the entity and can
 * close with EndRefresh, which chooses between picture and name.
 */
#include "lobby/icons/IconEntityBase.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserData.h"
#include "shell/text/LocalizationRef.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

// Calls SetActive only on a real change, so repeated refreshes do not switch an object that is
// already in the wanted state.
void SetActiveIf(platform::GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

void SetTextIf(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.Get()) t->SetText(value);
}

void SetTextIf(const platform::Ref<platform::Text>& text, const std::string& value, platform::Color color) {
    if (platform::Text* t = text.Get()) {
        t->SetText(value);
        t->SetColor(color);
    }
}

void SetSpriteShown(const platform::Ref<platform::Image>& image, platform::SpritePtr sprite) {
    platform::Image* i = image.Get();
    if (i == nullptr) return;
    // Tested before the move, which leaves the pointer empty.
    const bool shown = sprite != nullptr;
    i->SetSprite(std::move(sprite));
    i->SetEnabled(shown);
}

void SetToggleIf(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

// Looked up on first use and kept; an empty reference triggers the lookup again.
platform::RectTransform* IconEntityBase::rectTransform() {
    if (!rect_) rect_ = &platform::RectTransform::Of(GetGameObject());
    return rect_.Get();
}

// A slot reports its authored number wherever it sits: with slotIndex 3 it returns 3 even as the
// first child. Other icons follow their place among their siblings, so reordering them changes the
// result, and with it the default CompareTo.
int IconEntityBase::Index() const {
    return isSlot ? slotIndex : GetTransform().SiblingIndex();
}

// The flag is stored even when there is no image to show it, so IsSelected stays right for
// templates without that part.
void IconEntityBase::SetSelected(bool value) {
    isSelected_ = value;
    if (platform::Image* i = selectedImage.Get()) SetActiveIf(&i->GetGameObject(), value);
}

void IconEntityBase::SetOrganized(bool value) {
    isOrganized_ = value;
    if (platform::Image* i = organizedImage.Get()) SetActiveIf(&i->GetGameObject(), value);
}

void IconEntityBase::SetDimmed(bool value) {
    isDimmed_ = value;
    if (platform::Image* i = image.Get()) i->SetColor(value ? dimmedColor : kPlainColor);
    SetToggleIf(toggleDimmed, value);
    // Dimming turns the button off and undimming turns it on, but just for icons that ask for it;
    // for the others the button is left as it was.
    if (isInteractableNonDimmed) SetInteractable(!value);
}

bool IconEntityBase::IsInteractable() const {
    const platform::Button* b = button.Get();
    return b != nullptr && b->Interactable();
}

void IconEntityBase::SetInteractable(bool value) {
    if (platform::Button* b = button.Get()) b->SetInteractable(value);
}

// The setters are called with the values already stored because ReadIconLayout writes those fields
// directly, without touching a look. An empty function is accepted, and DeckIndex then returns 0.
void IconEntityBase::Initialize(std::function<int()> funcDeckIndex) {
    funcDeckIndex_ = std::move(funcDeckIndex);
    SetSelected(isSelected_);
    SetOrganized(isOrganized_);
    SetDimmed(isDimmed_);
}

// The two lists are always switched opposite ways; empty entries are skipped by SetActiveIf.
void IconEntityBase::SetBlocked(bool isBlocked) {
    for (const auto& object : blockedRoot) SetActiveIf(object.Get(), isBlocked);
    for (const auto& object : unblockedRoot) SetActiveIf(object.Get(), !isBlocked);
}

void IconEntityBase::RefreshCellView() {
    platform::RecyclingCell::RefreshCellView();
    Refresh();
}

// The player's record takes precedence over a provider set by the owner, and it can be null.
const IGameStatusProvider* IconEntityBase::InfoStatusProvider() const {
    return applyUserStatus ? UserData::Data() : statusProvider_;
}

void IconEntityBase::EndRefresh() {
    platform::Image* picture = image.Get();
    // An icon with no image part counts as having no picture, so its name is shown.
    const bool shown = picture != nullptr && picture->GetSprite() != nullptr;
    if (picture != nullptr) picture->SetEnabled(shown);
    platform::Text* name = testName.Get();
    if (name == nullptr) return;
    // Rewritten only when it changes, so redrawing an unchanged icon allocates nothing.
    static const std::string none;
    const std::string& text = shown ? none : LocalizationRef::GetName(ElementIdInPlace(elementIdScratch_));
    if (name->GetText() != text) name->SetText(text);
}

void IconEntityBase::ReadIconLayout(const nlohmann::ordered_json& params) {
    // A missing key or a value of another type leaves the field as it was, so the defaults in the
    // header hold for whatever the layout omits.
    const auto flag = [&params](const char* key, bool& value) {
        const auto found = params.find(key);
        if (found != params.end() && found->is_boolean()) value = found->get<bool>();
    };
    button = LayoutRef<platform::Button>(*this, params, "button");
    // A layout that names no button falls back to one on the icon's own object.
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    flag("isForInfo", isForInfo);
    flag("isForEncyclopedia", isForEncyclopedia);
    flag("openInfoOnClick", openInfoOnClick);
    flag("applyUserStatus", applyUserStatus);
    flag("disableNewIcon", disableNewIcon);
    flag("isSlot", isSlot);
    flag("isInteractableNonDimmed", isInteractableNonDimmed);
    flag("isSelected", isSelected_);
    flag("isOrganized", isOrganized_);
    flag("isDimmed", isDimmed_);
    if (const auto found = params.find("slotIndex"); found != params.end() && found->is_number_integer()) {
        slotIndex = found->get<int>();
    }
    // Accepts exactly four elements, in the order of the color's fields; an array of three keeps
    // the current color. The elements must be numbers, since get throws on other types.
    if (const auto found = params.find("dimmedColor"); found != params.end() && found->is_array() && found->size() == 4) {
        dimmedColor = {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
                       (*found)[3].get<float>()};
    }
    image = LayoutRef<platform::Image>(*this, params, "image");
    selectedImage = LayoutRef<platform::Image>(*this, params, "selectedImage");
    organizedImage = LayoutRef<platform::Image>(*this, params, "organizedImage");
    toggleOrganize = LayoutRef<ToggleUIComponent>(*this, params, "toggleOrganize");
    toggleDimmed = LayoutRef<ToggleUIComponent>(*this, params, "toggleDimmed");
    testName = LayoutRef<platform::Text>(*this, params, "testName");
    const auto objects = [this, &params](const char* key) {
        std::vector<platform::Ref<platform::GameObject>> list;
        const auto found = params.find(key);
        if (found == params.end() || !found->is_array()) return list;
        for (const auto& path : *found) {
            platform::Transform* at = path.is_string() ? GetTransform().Find(path.get<std::string>()) : nullptr;
            // A path that is not found still adds an empty reference, so the list has one entry
            // for each authored path.
            list.emplace_back(at != nullptr ? &at->GetGameObject() : nullptr);
        }
        return list;
    };
    blockedRoot = objects("blockedRoot");
    unblockedRoot = objects("unblockedRoot");
    // A press of the icon: the primary button, or the secondary as the right click.
    wiring_.clear();
    if (platform::Button* b = button.Get()) {
        // The handlers hold a reference rather than a bare this, and check it on each press in
        // case the icon is gone by then.
        platform::Ref<IconEntityBase> self(this);
        wiring_.push_back(b->OnClick().Subscribe([self] {
            if (IconEntityBase* icon = self.Get()) icon->OnClickButton(false);
        }));
        wiring_.push_back(b->OnSecondaryClick().Subscribe([self] {
            if (IconEntityBase* icon = self.Get()) icon->OnClickButton(true);
        }));
    }
    // This button is optional and reports through OnClickOrganize, apart from the icon's own
    // press.
    if (auto* organize = LayoutRef<platform::Button>(*this, params, "organizeButton")) {
        platform::Ref<IconEntityBase> self(this);
        wiring_.push_back(organize->OnClick().Subscribe([self] {
            if (IconEntityBase* icon = self.Get()) icon->OnClickOrganize();
        }));
    }
}
