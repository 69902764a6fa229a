/*
 * Registers the layout readers that build the HUD's skill, item and special-product buttons and
 * the drone and skill panels. A button reader adds its component, looks up its widgets by the
 * layout's keys and hands over the click target last. The panels go through the header's
 * templates, which add the panel with its main panel first and then call ReadDronePanel or
 * ReadSkillPanel for the other references. The lookups need the components on child objects to
 * exist, which is why the readers are registered to run after the children.
 */
#include "battle/interface/GameHudButtonClasses.h"

#include "battle/interface/GameDronePanel.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GameSkillComponent.h"
#include "battle/interface/GameSkillPanel.h"
#include "battle/interface/GameSpecialProductComponent.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Chooses by whether the key is present, not by whether the lookup succeeds: with "button" given,
// the result of that path is final, even if it is null. Without the key the button on the
// element's own object is taken, which may be null too.
platform::Button* ButtonOf(const platform::Component& owner, const Json& params, const char* key) {
    if (params.contains(key)) return LayoutRef<platform::Button>(owner, params, key);
    return owner.GetGameObject().GetComponent<platform::Button>();
}

void ReadSkill(platform::GameObject& object, const Json& params) {
    auto* skill = object.AddComponent<GameSkillComponent>();
    // No component means nothing to fill in, so the element is left without the class's behaviour;
    // the other readers do the same.
    if (skill == nullptr) return;
    skill->image = LayoutRef<platform::Image>(*skill, params, "image");
    skill->imageRemainTime = LayoutRef<platform::Image>(*skill, params, "imageRemainTime");
    skill->imageSelected = LayoutRef<platform::Image>(*skill, params, "imageSelected");
    skill->textPower = LayoutRef<platform::Text>(*skill, params, "textPower");
    skill->textRemainTime = LayoutRef<platform::Text>(*skill, params, "textRemainTime");
    skill->SetButton(ButtonOf(*skill, params, "button"));
}

void ReadItem(platform::GameObject& object, const Json& params) {
    auto* item = object.AddComponent<GameItemComponent>();
    if (item == nullptr) return;
    item->toggleExtra = LayoutRef<ToggleUIComponent>(*item, params, "toggleExtra");
    item->toggleReset = LayoutRef<ToggleUIComponent>(*item, params, "toggleReset");
    item->image = LayoutRef<platform::Image>(*item, params, "image");
    item->imageEmpty = LayoutRef<platform::Image>(*item, params, "imageEmpty");
    item->imageSelected = LayoutRef<platform::Image>(*item, params, "imageSelected");
    item->rootCount = LayoutObject(*item, params, "rootCount");
    item->textCount = LayoutRef<platform::Text>(*item, params, "textCount");
    // The component subscribes to the button inside SetButton and accepts null, so a slot without
    // a button simply gets no clicks.
    item->SetButton(ButtonOf(*item, params, "button"));
    // The reset button has no fallback to the element's own button. With one, a single press would
    // both choose the slot and reset it.
    item->SetResetButton(LayoutRef<platform::Button>(*item, params, "resetButton"));
}

void ReadSpecialProduct(platform::GameObject& object, const Json& params) {
    auto* product = object.AddComponent<GameSpecialProductComponent>();
    if (product == nullptr) return;
    product->image = LayoutRef<platform::Image>(*product, params, "image");
    product->toggleSelect = LayoutRef<ToggleUIComponent>(*product, params, "toggleSelect");
    product->toggleSale = LayoutRef<ToggleUIComponent>(*product, params, "toggleSale");
    product->textCount = LayoutRef<platform::Text>(*product, params, "textCount");
    product->fxGet = LayoutRef<platform::ParticleSystem>(*product, params, "fxGet");
    product->SetButton(ButtonOf(*product, params, "button"));
    // As with the item's reset button, selling is wired only to the path named for it and does not
    // fall back to the main button.
    product->SetSellButton(LayoutRef<platform::Button>(*product, params, "sellButton"));
}

} // namespace

void GameHudButtonClasses::Register() {
    // The string is the class name that layouts refer to, so it has to stay in step with them even
    // if the C++ class is renamed.
    platform::ObjectLayout::RegisterClassAfterChildren("GameSkillComponent", &ReadSkill);
    platform::ObjectLayout::RegisterClassAfterChildren("GameItemComponent", &ReadItem);
    platform::ObjectLayout::RegisterClassAfterChildren("GameSpecialProductComponent", &ReadSpecialProduct);
    // The template parameter lets a subclass be registered under its own name. The reader then
    // finds the panel through its base type, so ReadDronePanel and ReadSkillPanel serve subclasses
    // unchanged.
    RegisterDronePanel<GameDronePanel>("GameDronePanel");
    RegisterSkillPanel<GameSkillPanel>("GameSkillPanel");
}

// "mainPanel" is missing from these keys because ReadPanel has already set it when this runs.
void GameHudButtonClasses::ReadDronePanel(GameDronePanel& panel, const Json& params) {
    panel.toggleButton = LayoutRef<ToggleUIComponent>(panel, params, "toggleButton");
    panel.imageRemainTime = LayoutRef<platform::Image>(panel, params, "imageRemainTime");
    panel.textPrice = LayoutRef<platform::Text>(panel, params, "textPrice");
    panel.textRemainTime = LayoutRef<platform::Text>(panel, params, "textRemainTime");
    panel.textReservation = LayoutRef<platform::Text>(panel, params, "textReservation");
    panel.textCount = LayoutRef<platform::Text>(panel, params, "textCount");
    panel.toggleMax = LayoutRef<ToggleUIComponent>(panel, params, "toggleMax");
    panel.SetButton(LayoutRef<platform::Button>(panel, params, "button"));
}

void GameHudButtonClasses::ReadSkillPanel(GameSkillPanel& panel, const Json& params) {
    // The paths lead to objects that must already carry the GameSkillComponent added by ReadSkill;
    // read before its children, the panel would find none.
    panel.components = LayoutRefList<GameSkillComponent>(panel, params, "components");
}
