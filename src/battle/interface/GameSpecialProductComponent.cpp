/*
 * Draws one special product with its stock, selection and sale state, and raises separate events
 * for choosing it, asking for information and selling it. Set binds a record and resets the
 * display to an empty, unselected stock; later calls to Count update the number and play the gain
 * effect when it rises. The two buttons and the right click each lead to an event that carries
 * this component. Widgets may be missing, in which case the stored state still changes.
 */
#include "battle/interface/GameSpecialProductComponent.h"

#include <string>

#include "battle/interface/GamePage.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/widgets/ToggleUIComponent.h"

GameSpecialProductComponent::GameSpecialProductComponent() {
    // Each event keeps an empty handler for as long as its idle subscription is held, so it can be
    // raised before anyone outside has subscribed.
    idleClick = onClick.Subscribe([](GameSpecialProductComponent*) {});
    idleInfo = onInfo.Subscribe([](GameSpecialProductComponent*) {});
    idleSell = onSell.Subscribe([](GameSpecialProductComponent*) {});
}

void GameSpecialProductComponent::SetButton(platform::Button* control) {
    // Releasing first means a null control simply detaches the old button, and a new one does not
    // leave two buttons raising the same event.
    buttonClick.Release();
    if (control == nullptr) return;
    const platform::Ref<GameSpecialProductComponent> self(this);
    buttonClick = control->OnClick().Subscribe([self] {
        if (GameSpecialProductComponent* shown = self.Get()) shown->OnClickButton();
    });
}

void GameSpecialProductComponent::SetSellButton(platform::Button* control) {
    sellClick.Release();
    if (control == nullptr) return;
    const platform::Ref<GameSpecialProductComponent> self(this);
    // The Ref is resolved at click time, so a button that outlives the component calls nothing.
    sellClick = control->OnClick().Subscribe([self] {
        if (GameSpecialProductComponent* shown = self.Get()) shown->OnClickSell();
    });
}

bool GameSpecialProductComponent::IsValid() const { return Info != nullptr && !Info->id.empty(); }

GamePage* GameSpecialProductComponent::Page() const { return page.Get(); }

void GameSpecialProductComponent::Count(int value) {
    // Compared with the old count before it is overwritten, so only a rise plays the effect: 2 to
    // 5 plays it once, not three times, while 5 to 3 and 3 to 3 play nothing.
    if (value > count) PlayFxGet();
    count = value;
    if (platform::Text* label = textCount.Get()) label->SetText(std::to_string(value));
    if (platform::Image* picture = image.Get()) {
        // Below 1 the picture is dimmed, so a stock of 0 stays visible but greyed and a stock of 1
        // already shows in full colour.
        picture->SetColor(value < 1 ? dimmedColor : platform::Color::White());
    }
}

void GameSpecialProductComponent::IsSelected(bool value) {
    isSelected = value;
    if (ToggleUIComponent* look = toggleSelect.Get()) look->SetIsOn(value);
}

void GameSpecialProductComponent::Set(GamePage* owner, GamePlayer::SpecialProductInfo* info) {
    page = owner;
    Info = info;
    if (platform::Image* picture = image.Get()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        // The id is read only after the null test. No record, an empty id or no resource manager
        // all clear the sprite, so a reused component does not keep the previous product's
        // picture.
        const bool named = info != nullptr && !info->id.empty() && resources != nullptr;
        picture->SetSprite(named ? resources->LoadSpecialProductSprite(info->id) : nullptr);
    }
    if (ToggleUIComponent* sale = toggleSale.Get()) {
        const UserData* data = UserData::Data();
        // Decided at the moment of Set; Count and IsSelected leave it alone, so content unlocked
        // afterwards shows at the next Set. Without user data the toggle is off.
        sale->SetIsOn(data != nullptr && data->IsUnlockedContents(UserData::ContentsType::Skill));
    }
    // The stock starts again from nothing, so filling is no gain.
    count = 0;
    // Goes through the setter to write the "0" and dim the picture.
    Count(0);
    IsSelected(false);
    // Switched off last, so an effect still showing from the previous product does not carry over;
    // PlayFxGet switches it on again at the next gain.
    if (platform::ParticleSystem* fx = fxGet.Get()) fx->GetGameObject().SetActive(false);
}

void GameSpecialProductComponent::PlayCountAlert() {
    countAlert.Play(textCount.Get(), countAlertCurve, countAlertColor, platform::Color::White());
}

void GameSpecialProductComponent::PlayFxGet() {
    // Counted before the null test, so the number covers every gain, even on a component without
    // an effect.
    ++fxGetPlays;
    platform::ParticleSystem* fx = fxGet.Get();
    if (fx == nullptr) return;
    // Activated before Play because the object stays inactive from Set until the first gain.
    fx->GetGameObject().SetActive(true);
    fx->Play();
}

void GameSpecialProductComponent::OnClickButton() { onClick.Invoke(this); }

void GameSpecialProductComponent::OnRightClickButton() { onInfo.Invoke(this); }

void GameSpecialProductComponent::OnClickSell() { onSell.Invoke(this); }

platform::Subscription
GameSpecialProductComponent::SubscribeClick(std::function<void(GameSpecialProductComponent*)> handler) {
    return onClick.Subscribe(std::move(handler));
}

platform::Subscription
GameSpecialProductComponent::SubscribeInfo(std::function<void(GameSpecialProductComponent*)> handler) {
    return onInfo.Subscribe(std::move(handler));
}

platform::Subscription
GameSpecialProductComponent::SubscribeSell(std::function<void(GameSpecialProductComponent*)> handler) {
    return onSell.Subscribe(std::move(handler));
}

void GameSpecialProductComponent::OnPointerClick(platform::PointerEventData& data) {
    // Button 1 is the right one; other buttons are ignored here, and the ordinary click arrives
    // through the subscription from SetButton.
    if (data.button == 1) OnRightClickButton();
}
