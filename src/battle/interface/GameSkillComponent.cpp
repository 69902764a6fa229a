/*
 * Draws one skill slot and passes its clicks on as events. Set binds the slot to a page and a
 * skill record, loads the picture and stores the cool-down length; after that IsActivated,
 * IsSelected and RemainTime store the changing state and push it into the widgets. Any widget
 * reference may be empty, so each is checked before use. Button clicks come through the
 * subscription made in SetButton and right clicks through OnPointerClick, and both hand this
 * component to the subscribers.
 */
#include "battle/interface/GameSkillComponent.h"

#include <algorithm>
#include <string>

#include "battle/entities/GamePlayerSkillInfo.h"
#include "battle/interface/GamePage.h"
#include "platform/math/Rounding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResourceManager.h"

namespace {

void Show(platform::Image* image, bool on) {
    if (image != nullptr) image->GetGameObject().SetActive(on);
}

void Write(platform::Text* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

} // namespace

GameSkillComponent::GameSkillComponent() {
    // Both events hold an empty handler from construction on, so raising one before the panel
    // subscribes still finds a handler to call.
    idleClick = onClick.Subscribe([](GameSkillComponent*) {});
    idleInfo = onInfo.Subscribe([](GameSkillComponent*) {});
}

void GameSkillComponent::SetButton(platform::Button* control) {
    button = control;
    // Released before the null check, so passing null detaches the slot from its former button.
    // The new handler looks the component up through a Ref at each click, and a click after the
    // component is gone does nothing.
    buttonClick.Release();
    if (control == nullptr) return;
    const platform::Ref<GameSkillComponent> self(this);
    buttonClick = control->OnClick().Subscribe([self] {
        if (GameSkillComponent* shown = self.Get()) shown->OnClickButton();
    });
}

platform::Button* GameSkillComponent::Button() const { return button.Get(); }

bool GameSkillComponent::IsValid() const { return Info != nullptr && !Info->id.empty(); }

// Tests the master record where IsValid tests the id, so the two can differ. Set relies on this
// one before it reads the power and the cool-down.
bool GameSkillComponent::HasSkill() const { return Info != nullptr && Info->master.ByteBuffer() != nullptr; }

GamePage* GameSkillComponent::Page() const { return page.Get(); }

void GameSkillComponent::IsActivated(bool value) {
    isActivated = value;
    if (platform::Image* picture = image.Get()) picture->SetColor(value ? platform::Color::White() : dimmedColor);
}

void GameSkillComponent::IsSelected(bool value) {
    isSelected = value;
    Show(imageSelected.Get(), value);
}

// Rewrites the label only when the whole second changes; displayRemainTime remembers what it
// shows. With a cool-down of 8 and 2.3 seconds left, the fill is 0.2875 and the label rounds up to
// 3, staying there until 2.0 is reached. Negative input counts as 0.
void GameSkillComponent::RemainTime(float value) {
    value = std::max(value, 0.0f);
    remainTime = value;
    platform::Image* fill = imageRemainTime.Get();
    // Leaves before the division below: no cool-down length means a full fill, while a slot that
    // has one drops to a fill of 0 once its time is up.
    if (coolTime <= 0.0f) {
        if (fill != nullptr) fill->SetFillAmount(1.0f);
        if (displayRemainTime != -1) Write(textRemainTime.Get(), {});
        displayRemainTime = -1;
        return;
    }
    if (fill != nullptr) fill->SetFillAmount(value / coolTime);
    if (value == 0.0f) {
        if (displayRemainTime != -1) Write(textRemainTime.Get(), {});
        displayRemainTime = -1;
        return;
    }
    const int seconds = platform::CeilToInt(value);
    if (seconds == displayRemainTime) return;
    displayRemainTime = seconds;
    Write(textRemainTime.Get(), std::to_string(seconds));
}

void GameSkillComponent::Set(GamePage* owner, GamePlayerSkillInfo* info, int slotIndex) {
    page = owner;
    Info = info;
    SlotIndex = slotIndex;
    IsActivated(isActivated);
    IsSelected(isSelected);
    platform::Image* picture = image.Get();
    platform::Image* fill = imageRemainTime.Get();
    if (HasSkill()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        const platform::SpritePtr sprite = resources != nullptr ? resources->LoadSkillSprite(info->id) : nullptr;
        if (picture != nullptr) picture->SetSprite(sprite);
        if (fill != nullptr) fill->SetSprite(sprite);
        Show(picture, true);
        Show(fill, true);
        Write(textPower.Get(), std::to_string(info->Power()));
        coolTime = info->CoolTime();
    } else {
        if (picture != nullptr) picture->SetSprite(nullptr);
        if (fill != nullptr) fill->SetSprite(nullptr);
        Show(picture, false);
        Show(fill, false);
        Write(textPower.Get(), {});
        coolTime = 0.0f;
    }
    // The label is emptied directly because RemainTime, seeing -1, takes it as already empty.
    // coolTime must be set by now, since RemainTime picks its branch by it.
    Write(textRemainTime.Get(), {});
    displayRemainTime = -1;
    RemainTime(0.0f);
}

void GameSkillComponent::PlayTimeAlert() {
    timeAlert.Play(textRemainTime.Get(), priceAlertCurve, priceAlertColor, platform::Color::White());
}

void GameSkillComponent::PlayPriceAlert() {
    priceAlert.Play(textPower.Get(), priceAlertCurve, priceAlertColor, platform::Color::White());
}

void GameSkillComponent::OnClickButton() { onClick.Invoke(this); }

void GameSkillComponent::OnRightClickButton() { onInfo.Invoke(this); }

platform::Subscription GameSkillComponent::SubscribeClick(std::function<void(GameSkillComponent*)> handler) {
    return onClick.Subscribe(std::move(handler));
}

platform::Subscription GameSkillComponent::SubscribeInfo(std::function<void(GameSkillComponent*)> handler) {
    return onInfo.Subscribe(std::move(handler));
}

void GameSkillComponent::OnPointerClick(platform::PointerEventData& data) {
    if (data.button == 1) OnRightClickButton();
}
