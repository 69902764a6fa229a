/*
 * Fills one reward or cost widget from an ElementInfo. LookOf picks the image slot and whether the
 * button takes clicks, LoadPicture fetches the sprite, and Set joins the two. CurrencyStem decides
 * which kinds count as currency-like and so steers the slot, the sprite id and the amount text
 * together. Set also stores the info that OnClickButton later hands to the popup.
 */
#include "shell/widgets/ElementComponent.h"

#include <string>

#include "platform/records/TextFormat.h"
#include "platform/ui/events/Button.h"
#include "playerdata/ElementInfoPopup.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/LocalizationText.h"

namespace {

// Interface sprites are loaded for a side: buildings for the player's, monsters for the monsters'.
constexpr int kPlayerTeam = 1;
constexpr int kMonsterTeam = 2;

// What one kind shows: the slot its picture goes to and whether its button takes clicks. Kinds with no
// slot show nothing and leave the button as it was.
struct KindLook {
    // A pointer to member names a slot without needing a widget; Set applies it to its own object.
    platform::Ref<platform::Image> ElementComponent::*slot = nullptr;
    bool clickable = true;
};

KindLook LookOf(MasterElementType type) {
    using T = MasterElementType;
    switch (type) {
    case T::Building: return {&ElementComponent::imageBuilding};
    case T::BuildingCard: return {&ElementComponent::imageBuilding, false};
    case T::Module: return {&ElementComponent::imageModule};
    case T::Skill: return {&ElementComponent::imageSkill};
    case T::Item: return {&ElementComponent::imageItem};
    case T::Monster: return {&ElementComponent::imageMonster};
    case T::SpecialProduct: return {&ElementComponent::imageSpecialProduct};
    case T::PlayerSkin: return {&ElementComponent::imagePlayerSkin};
    // Listed ahead of the default because this kind has a currency stem and would otherwise come
    // out clickable.
    case T::TVMileage: return {&ElementComponent::imageCurrency, false};
    default:
        // A kind that gains a stem in CurrencyStem gets the currency slot here without a case of
        // its own.
        return ElementComponent::CurrencyStem(type) != nullptr ? KindLook{&ElementComponent::imageCurrency}
                                                               : KindLook{};
    }
}

platform::SpritePtr LoadPicture(const ElementInfo& info, bool small) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (resources == nullptr) return nullptr;
    // Currency-like kinds are settled first: their sprite id comes from the kind, and info.id is
    // not read. The small variant affects only them.
    if (ElementComponent::CurrencyStem(info.type) != nullptr)
        return resources->LoadSprite(ElementComponent::CurrencySpriteId(info.type, small));
    const std::string id = info.id.value_or(std::string());
    switch (info.type) {
    // A plain building is drawn at level 1 whatever info.level says; the card below uses the level
    // it was given.
    case MasterElementType::Building: return resources->LoadBuildingUISprite(kPlayerTeam, id, 1);
    case MasterElementType::BuildingCard: return resources->LoadBuildingUISprite(kPlayerTeam, id, info.level);
    case MasterElementType::Module: return resources->LoadModuleSprite(id);
    case MasterElementType::Skill: return resources->LoadSkillSprite(id);
    case MasterElementType::Item: return resources->LoadItemSprite(id);
    case MasterElementType::Monster: return resources->LoadUnitUISprite(kMonsterTeam, id);
    case MasterElementType::SpecialProduct: return resources->LoadSpecialProductSprite(id);
    case MasterElementType::PlayerSkin: return resources->LoadPlayerSkinIcon(id);
    default: return nullptr;
    }
}

void Show(platform::Image* image, bool on) {
    if (image != nullptr) image->GetGameObject().SetActive(on);
}

}  // namespace

const char* ElementComponent::CurrencyStem(MasterElementType type) {
    switch (type) {
    case MasterElementType::Gold: return "gold";
    case MasterElementType::Exp: return "exp";
    case MasterElementType::Parts: return "parts";
    case MasterElementType::Core: return "core";
    case MasterElementType::DStone: return "dstone";
    case MasterElementType::SkillPoint: return "skill_point";
    case MasterElementType::TVMileage: return "tv_mileage";
    case MasterElementType::HyperCell: return "hyper_cell";
    case MasterElementType::ModuleCard: return "module_card";
    case MasterElementType::ItemCard: return "item_card";
    case MasterElementType::Life: return "life";
    case MasterElementType::BoosterResource: return "booster_resource";
    case MasterElementType::BoosterPower: return "booster_power";
    case MasterElementType::BoosterDrone: return "booster_drone";
    case MasterElementType::ManufacturingPoint: return "manufacturing_point";
    // Null marks a kind as not currency-like; the callers here test for it before they use the
    // stem.
    default: return nullptr;
    }
}

std::string ElementComponent::CurrencySpriteId(MasterElementType type, bool small) {
    const char* stem = CurrencyStem(type);
    if (stem == nullptr) return std::string();
    // SkillPoint with small set gives "icon_skill_point_s"; Gold without it gives "icon_gold".
    std::string id = std::string("icon_") + stem;
    if (small) id += "_s";
    return id;
}

void ElementComponent::Set(const ElementInfo& info) {
    info_ = info;
    const KindLook look = LookOf(info.type);
    platform::Image* slot = nullptr;
    platform::SpritePtr sprite;
    std::string amount;
    bool hasAmount = false;
    if (look.slot != nullptr) {
        slot = (this->*look.slot).Get();
        sprite = LoadPicture(info, useSmallIcon);
        // A currency amount is shown even when it is 0, a monster count only from 1 up (3 gives
        // "x3"). For other kinds the text stays empty and its object hidden.
        if (CurrencyStem(info.type) != nullptr) {
            amount = platform::Format("{0:N0}", {info.amount});
            hasAmount = true;
        } else if (info.type == MasterElementType::Monster && info.amount >= 1) {
            amount = platform::Format("x{0:N0}", {info.amount});
            hasAmount = true;
        }
        if (platform::Button* b = button.Get()) b->SetInteractable(look.clickable);
    }
    // Hiding comes first because the chosen slot may be in this list too, and the other order
    // would hide it again. A kind without a slot ends with all of these hidden.
    for (const auto& image : images) Show(image.Get(), false);
    if (slot != nullptr) {
        // A null sprite is assigned as well, so a failed load does not leave the previous
        // element's picture in the slot.
        slot->SetSprite(sprite);
        Show(slot, true);
    }
    if (LocalizationText* name = nameText.Get()) {
        // Set puts no name on the widget; it clears and hides whatever text was there before.
        name->SetText(std::string());
        name->GetGameObject().SetActive(false);
    }
    if (LocalizationText* count = countText.Get()) {
        count->SetText(amount);
        count->GetGameObject().SetActive(hasAmount);
    }
    if (platform::GameObject* mark = shield.Get()) mark->SetActive(info.isShield);
}

void ElementComponent::SetCheck(bool isEnabled) {
    // The flag is kept even when there is no mark object, so IsChecked reports what was last asked
    // for.
    checked_ = isEnabled;
    if (platform::GameObject* mark = check.Get()) mark->SetActive(isEnabled);
}

void ElementComponent::SetFxReward(bool isEnabled) {
    fxReward_ = isEnabled;
    if (platform::GameObject* effect = fxReward.Get()) effect->SetActive(isEnabled);
}

void ElementComponent::OnClickButton() { OnClickButton(nullptr); }

void ElementComponent::OnClickButton(std::function<void()> onClosed) {
    // A copy: the popup's owner may set this widget again before the popup closes.
    const ElementInfo shown = info_;
    OpenInformationPopup(shown, std::move(onClosed));
    onOpenInformation_.Invoke(*this);
}
