/*
 * Drives one item slot of the HUD: it draws the item's picture, count and state, and passes
 * presses on as events carrying the slot itself. Set stores the item info and then redraws
 * everything from it through IsActivated, IsSelected and Count. Left presses arrive through the
 * wired buttons, right presses through OnPointerClick. The slot does not act on a press itself;
 * that is left to whoever subscribes to its events.
 */
#include "battle/interface/GameItemComponent.h"

#include <string>

#include "battle/entities/GamePlayerSkillInfo.h"
#include "battle/interface/GamePage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResourceManager.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// Layouts may leave out an image, so null is accepted and ignored.
void Show(platform::Image* image, bool on) {
    if (image != nullptr) image->GetGameObject().SetActive(on);
}

} // namespace

GameItemComponent::GameItemComponent() {
    // Gives each event a handler that does nothing, in place before any listener subscribes.
    idleClick = onClick.Subscribe([](GameItemComponent*) {});
    idleInfo = onInfo.Subscribe([](GameItemComponent*) {});
    idleReset = onReset.Subscribe([](GameItemComponent*) {});
}

void GameItemComponent::SetButton(platform::Button* control) {
    button = control;
    // The old subscription goes first, so a replaced button no longer clicks this slot; passing
    // null just disconnects it.
    buttonClick.Release();
    if (control == nullptr) return;
    const platform::Ref<GameItemComponent> self(this);
    buttonClick = control->OnClick().Subscribe([self] {
        if (GameItemComponent* shown = self.Get()) shown->OnClickButton();
    });
}

// Unlike the main button, this one is not stored: after wiring, only its subscription is needed.
void GameItemComponent::SetResetButton(platform::Button* control) {
    resetClick.Release();
    if (control == nullptr) return;
    const platform::Ref<GameItemComponent> self(this);
    resetClick = control->OnClick().Subscribe([self] {
        if (GameItemComponent* shown = self.Get()) shown->OnClickReset();
    });
}

platform::Button* GameItemComponent::Button() const { return button.Get(); }

// Weaker than HasItem: an info with an id but no master record is valid, yet is drawn as an empty
// slot.
bool GameItemComponent::IsValid() const { return Info != nullptr && !Info->id.empty(); }

bool GameItemComponent::HasItem() const { return Info != nullptr && Info->master.ByteBuffer() != nullptr; }

GamePage* GameItemComponent::Page() const { return page.Get(); }

void GameItemComponent::IsActivated(bool value) {
    isActivated = value;
    // White leaves the sprite's own colours unchanged; an inactive slot is tinted with
    // dimmedColor.
    if (platform::Image* picture = image.Get()) picture->SetColor(value ? platform::Color::White() : dimmedColor);
    if (platform::GameObject* holder = rootCount.Get()) holder->SetActive(value);
}

void GameItemComponent::IsSelected(bool value) {
    isSelected = value;
    Show(imageSelected.Get(), value);
}

void GameItemComponent::Count(int value) {
    count = value;
    if (platform::Text* label = textCount.Get()) label->SetText("x" + std::to_string(value));
}

void GameItemComponent::Set(GamePage* owner, GamePlayerItemInfo* info, int slotIndex, bool isExtra) {
    page = owner;
    SlotIndex = slotIndex;
    IsExtra = isExtra;
    // The page, index and extra flag must be set before this call, because the redraw reads
    // IsExtra for the button and the reset toggle.
    Set(info);
    if (ToggleUIComponent* extra = toggleExtra.Get()) extra->SetIsOn(IsExtra);
}

void GameItemComponent::Set(GamePlayerItemInfo* info) {
    Info = info;
    // HasItem looks at Info, so it has to follow the assignment above.
    const bool hasItem = HasItem();
    platform::Image* picture = image.Get();
    int uses = 0;
    if (hasItem) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        if (picture != nullptr) picture->SetSprite(resources != nullptr ? resources->LoadItemSprite(info->id) : nullptr);
        uses = info->master.Count();
    } else if (picture != nullptr) {
        picture->SetSprite(nullptr);
    }
    // An empty extra slot stays pressable, so that an item can be put into it.
    if (platform::Button* control = button.Get()) control->SetInteractable(hasItem || IsExtra);
    Show(picture, hasItem);
    Show(imageEmpty.Get(), !hasItem);
    Count(uses);
    // Also hides the count's holder on an empty slot, so the "x0" written just before does not
    // show.
    IsActivated(hasItem);
    // Applies the stored flag again, so refilling a slot keeps its selection.
    IsSelected(isSelected);
    // Resetting is offered only on an extra slot whose info has an id. IsValid is used rather than
    // HasItem, so an item without a master record can still be taken out.
    if (ToggleUIComponent* reset = toggleReset.Get()) reset->SetIsOn(IsExtra && IsValid());
}

void GameItemComponent::PlayPriceAlert() {
    priceAlert.Play(textCount.Get(), priceAlertCurve, priceAlertColor, platform::Color::White());
}

void GameItemComponent::OnClickButton() { onClick.Invoke(this); }

void GameItemComponent::OnRightClickButton() { onInfo.Invoke(this); }

void GameItemComponent::OnClickReset() { onReset.Invoke(this); }

platform::Subscription GameItemComponent::SubscribeClick(std::function<void(GameItemComponent*)> handler) {
    return onClick.Subscribe(std::move(handler));
}

platform::Subscription GameItemComponent::SubscribeInfo(std::function<void(GameItemComponent*)> handler) {
    return onInfo.Subscribe(std::move(handler));
}

platform::Subscription GameItemComponent::SubscribeReset(std::function<void(GameItemComponent*)> handler) {
    return onReset.Subscribe(std::move(handler));
}

void GameItemComponent::OnPointerClick(platform::PointerEventData& data) {
    // Button 1 is the right button here. Other buttons are ignored, since ordinary clicks already
    // come through SetButton's subscription and would otherwise be reported twice.
    if (data.button == 1) OnRightClickButton();
}
