/*
 * Fills one building button either from a building record, for a build or an upgrade, or from a
 * building already standing, and then keeps its looks current. Both Set overloads write picture,
 * labels and toggles; Refresh afterwards rewrites a label only when its number differs from the
 * remembered one. The toggles double as state that later conditions read back, so they are written
 * before they are tested. Clicks leave through onClick and onInfo, while a held press goes to the
 * page. Set has to come before Refresh and SetBuildInfo, which work on what it leaves behind.
 */
#include "battle/interface/GameBuildComponent.h"

#include "battle/entities/GameEntity.h"
#include "battle/entities/GameEntityTypes.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GamePage.h"
#include "foundation/CurveRecord.h"
#include "platform/records/JsonRecord.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kPlayerTeam = static_cast<int>(GameEntityTypes::TeamType::Player);

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* look = toggle.Get()) look->SetIsOn(on);
}

// A toggle the layout does not provide counts as off, so every condition built on it takes its off
// branch.
bool IsOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* look = toggle.Get();
    return look != nullptr && look->IsOn();
}

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void ShowPicture(const platform::Ref<platform::Image>& picture, platform::SpritePtr sprite) {
    platform::Image* image = picture.Get();
    if (image == nullptr) return;
    // Read before the move below, which leaves the pointer empty. Without a sprite the image is
    // disabled rather than drawn blank.
    const bool shown = sprite != nullptr;
    image->SetSprite(std::move(sprite));
    image->SetEnabled(shown);
}

void ShowObject(const platform::Ref<platform::Image>& picture, bool shown) {
    if (platform::Image* image = picture.Get()) image->GetGameObject().SetActive(shown);
}

// All or nothing: a missing key, a length other than 4 or a single non-numeric channel gives the
// whole fallback, never a mix of both colours.
platform::Color ColorOf(const Json& params, const char* key, platform::Color fallback) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 4) return fallback;
    for (const Json& channel : *found) {
        if (!channel.is_number()) return fallback;
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(), (*found)[3].get<float>()};
}

} // namespace

bool GameBuildComponent::IsFusionExist() const { return IsOn(toggleFusionExist); }
bool GameBuildComponent::IsFusionAble() const { return IsOn(toggleFusionAble); }

// Looked up on first use and kept by reference. It may still return null, so callers check it.
platform::Selectable* GameBuildComponent::Selectable() {
    if (!selectable) selectable = GetComponent<platform::Selectable>();
    return selectable.Get();
}

GamePage* GameBuildComponent::Page() const { return page.Get(); }

void GameBuildComponent::Awake() {
    silentListeners.push_back(onClick.Subscribe([](GameBuildComponent*) {}));
    silentListeners.push_back(onInfo.Subscribe([](GameBuildComponent*) {}));
    if (auto* button = GetComponent<platform::Button>()) {
        controlClick = button->OnClick().Subscribe([this] { OnClickButton(); });
    }
}

void GameBuildComponent::OnDisable() {
    // Ends the press here, because a flag left set would make SetIndicator ignore the next press
    // after the button is enabled again.
    isIndicating = false;
    ShowObject(imageOver, false);
}

// Filling ----------------------------------------------------------------------------------------------------

void GameBuildComponent::Set(GamePage* owner, const GamePlayerBuildingInfo& info,
                             const GamePlayerBuildingInfo& prevInfo, int slotIndex) {
    page = owner;
    Info = info;
    PrevInfo = prevInfo;
    ItemId.clear();
    SlotIndex = slotIndex;
    Level = info.level;
    Entity = nullptr;
    EntityId.clear();
    // A running alert has the label mid-flash; its colour is not the label's own.
    if (platform::Text* label = textPrice.Get(); label != nullptr && !priceAlert.IsRunning()) {
        priceColor = label->GetColor();
    }
    GamePlayer* player = owner != nullptr ? owner->Player() : nullptr;

    // Without a master buffer there is no level or price to show, so the price label is emptied
    // and the five looks below go off.
    if (info.master.ByteBuffer() != nullptr) {
        ShowPicture(image, GlobalResourceManager::Instance()->LoadBuildingUISprite(kPlayerTeam, info.id, info.level));
        // An upgrade is priced from both records, a plain build from the offered one alone;
        // without a player the price is 0.
        const int price = player == nullptr ? 0
                          : IsUpgrade()     ? player->GetUpgradePrice(info, prevInfo)
                                            : player->GetBuildPrice(info);
        // Refresh compares with what the label shows now.
        prevPrice = price;
        SetText(textPrice, platform::Format("{0}", price));
        SetOn(toggleUpgrade, IsUpgrade());
        SetOn(toggleFusionExist, false);
        SetOn(toggleFusionAble, false);
        // A record at level 3 with an empty PrevInfo lights the maximum look. Level 1 with an
        // empty PrevInfo is a plain build and does not, nor does an upgrade to any level.
        SetOn(toggleMax, info.level > 1 && !IsUpgrade());
        SetOn(toggleBuild, IsUpgrade());
    } else {
        ShowPicture(image, nullptr);
        SetText(textPrice, {});
        for (const auto* look : {&toggleUpgrade, &toggleFusionExist, &toggleFusionAble, &toggleMax, &toggleBuild}) {
            SetOn(*look, false);
        }
    }
    // Has to follow the branches above, since it reads the toggles they write. The price is hidden
    // for a slot with no id, at maximum level and where a fusion exists.
    SetOn(togglePrice, !info.id.empty() && !IsOn(toggleMax) && !IsOn(toggleFusionExist));

    const int count = player != nullptr ? player->GetBuildingCount(info) : 0;
    SetOn(toggleCount, count > 0);
    prevCount = count;
    SetText(textCount, platform::Format("x{0}", count));

    ShowObject(imageOver, false);
    SetOn(toggleEmpty, !IsValid());
    // Enabling the component matters as well as the control: SetIndicator accepts a press only
    // while both the component is enabled and the control is interactable.
    const bool pressable = !info.id.empty() || IsOn(toggleUpgrade);
    if (platform::Selectable* control = Selectable()) control->SetInteractable(pressable);
    SetEnabled(pressable);
}

void GameBuildComponent::Set(GamePage* owner, GameEntity* entity) {
    page = owner;
    Info = {};
    // With both records cleared IsUpgrade() is false, so in this mode SetBuildInfo shows progress
    // only while the fusion-exist look is on.
    PrevInfo = {};
    // An entity that is no longer valid is treated like none at all: its id, level and reference
    // are not kept.
    const bool present = entity != nullptr && entity->IsValid;
    ItemId = present ? entity->itemId : std::string();
    Level = present ? entity->Level : 0;
    SlotIndex = 0;
    if (platform::Text* label = textPrice.Get(); label != nullptr && !priceAlert.IsRunning()) {
        priceColor = label->GetColor();
    }
    Entity = present ? entity : nullptr;
    EntityId = present ? entity->Id : std::string();
    GamePlayer* player = owner != nullptr ? owner->Player() : nullptr;

    int fusionPrice = 0;
    if (!present) {
        ShowPicture(image, nullptr);
        SetText(textPrice, {});
        for (const auto* look : {&toggleUpgrade, &toggleFusionExist, &toggleFusionAble, &toggleMax, &toggleBuild}) {
            SetOn(*look, false);
        }
    } else {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        ShowPicture(image, !ItemId.empty() ? resources->LoadItemSprite(ItemId)
                                           : resources->LoadBuildingUISprite(kPlayerTeam, EntityId, Level));
        SetOn(toggleUpgrade, false);
        // Fusion is judged on the level 3 record of this building id, whatever level the entity
        // itself has. Without a player the record is empty, so neither fusion look comes on.
        const GamePlayerBuildingInfo last =
            player != nullptr ? player->GetBuildingInfo(EntityId, 3) : GamePlayerBuildingInfo{};
        const bool exist = !last.fusionList.empty();
        const bool able = player != nullptr && player->IsFusionAble(last);
        SetOn(toggleFusionExist, exist);
        SetOn(toggleFusionAble, able);
        // Maximum means that no fusion is listed and none is possible. A listed fusion that the
        // player cannot make yet lights only the exist and build looks, with a price of 0.
        SetOn(toggleMax, !exist && !able);
        SetOn(toggleBuild, exist);
        fusionPrice = able && player != nullptr ? player->GetFusionPrice() : 0;
        prevPrice = fusionPrice;
        SetText(textPrice, platform::Format("{0}", fusionPrice));
    }
    // Reads toggleMax after it was set above; a fusion price of 0 keeps the price hidden.
    SetOn(togglePrice, present && !IsOn(toggleMax) && fusionPrice > 0);
    SetOn(toggleCount, false);
    ShowObject(imageOver, false);
    SetOn(toggleEmpty, !IsValid());
    if (platform::Selectable* control = Selectable()) {
        control->SetInteractable(IsOn(toggleUpgrade) || IsOn(toggleFusionAble));
    }
    // The component is switched off although the control may stay interactable. SetIndicator then
    // refuses a press, so no preview opens, while a click on the control still reaches
    // OnClickButton.
    SetEnabled(false);
}

// Per frame --------------------------------------------------------------------------------------------------

void GameBuildComponent::Refresh(bool activated, int price, int count) {
    // Repaints only on a change. The flag starts as true and Set does not reset it, so a dimmed
    // button stays dimmed through a refill until a Refresh activates it.
    if (activated != isActivated) {
        isActivated = activated;
        RefreshImage();
    }
    if (price >= 0 && price != prevPrice) {
        prevPrice = price;
        SetText(textPrice, platform::Format("{0}", price));
    }
    SetOn(toggleCount, count > 0);
    // The remembered count is not touched at 0, where the label is merely hidden. Going from 2 to
    // 0 and back to 2 therefore needs no new text: the label still reads x2.
    if (count >= 1 && count != prevCount) {
        prevCount = count;
        SetText(textCount, platform::Format("x{0}", count));
    }
}

void GameBuildComponent::RefreshImage() {
    const platform::Color color = isActivated ? platform::Color::White() : dimmedColor;
    if (platform::Image* picture = image.Get()) picture->SetColor(color);
    for (const auto& fusion : imageFusion) {
        if (platform::Image* picture = fusion.Get()) picture->SetColor(color);
    }
}

// The ratio is the share of construction done. At 0.4 the fill is 0.4 and the build look is on; at
// 1.0 the build look goes off and the upgrade look comes on, but only for an upgrade without an
// existing fusion. With neither upgrade nor fusion both looks are off and the fill is left as it
// was.
void GameBuildComponent::SetBuildInfo(float buildRatio) {
    if (IsUpgrade() || IsOn(toggleFusionExist)) {
        SetOn(toggleUpgrade, IsUpgrade() && !IsOn(toggleFusionExist) && buildRatio >= 1.0f);
        if (platform::Image* fill = imageBuildRatio.Get()) fill->SetFillAmount(buildRatio);
        SetOn(toggleBuild, buildRatio < 1.0f);
    } else {
        SetOn(toggleUpgrade, false);
        SetOn(toggleBuild, false);
    }
}

void GameBuildComponent::PlayPriceAlert() {
    // Fades back to the colour last captured by Set, not to the label's current one, which may be
    // mid-flash when alerts follow each other quickly.
    priceAlert.Play(textPrice.Get(), priceAlertCurve, priceAlertColor, priceColor);
}

void GameBuildComponent::PlayBuildAlert() {
    buildAlert.Play(imageBuildRatio.Get(), buildAlertCurve, buildAlertColor, platform::Color::White());
}

// Input ------------------------------------------------------------------------------------------------------

void GameBuildComponent::OnClickButton() { onClick.Invoke(this); }
void GameBuildComponent::OnRightClickButton() { onInfo.Invoke(this); }

platform::Subscription GameBuildComponent::SubscribeClick(std::function<void(GameBuildComponent*)> handler) {
    return onClick.Subscribe(std::move(handler));
}

platform::Subscription GameBuildComponent::SubscribeInfo(std::function<void(GameBuildComponent*)> handler) {
    return onInfo.Subscribe(std::move(handler));
}

void GameBuildComponent::OnPointerDown(platform::PointerEventData& data) {
    if (data.button == 0) SetIndicator(true);
}
// Releasing any button, or leaving the button's area, ends the press; only button 0 starts one.
void GameBuildComponent::OnPointerUp(platform::PointerEventData&) { SetIndicator(false); }
void GameBuildComponent::OnPointerEnter(platform::PointerEventData&) {}
void GameBuildComponent::OnPointerExit(platform::PointerEventData&) { SetIndicator(false); }

void GameBuildComponent::OnPointerClick(platform::PointerEventData& data) {
    if (data.button == 1) OnRightClickButton();
}

// isIndicating pairs the two calls to the page: a press asks for one preview however often it is
// repeated, and a release without an accepted press does nothing, so it cannot hide a preview this
// button did not ask for.
void GameBuildComponent::SetIndicator(bool pressed) {
    platform::Selectable* control = Selectable();
    if (pressed) {
        if (!IsActiveAndEnabled() || isIndicating || control == nullptr || !control->IsInteractable()) return;
        isIndicating = true;
        if (GamePage* owner = page.Get()) owner->OnPointerEnter(*this);
        ShowObject(imageOver, true);
        return;
    }
    if (!isIndicating) return;
    isIndicating = false;
    // The preview goes with the press, even when the button stopped being pressable meanwhile.
    if (GamePage* owner = page.Get()) owner->HideBuildingPreview();
    ShowObject(imageOver, false);
}

// Layout -----------------------------------------------------------------------------------------------------

void GameBuildComponent::ReadLayout(platform::GameObject& object, const Json& params) {
    auto* button = object.AddComponent<GameBuildComponent>();
    if (button == nullptr) return;
    button->image = LayoutRef<platform::Image>(*button, params, "image");
    button->imageOver = LayoutRef<platform::Image>(*button, params, "imageOver");
    // Passing the field's present value as the fallback keeps the default from the class when the
    // layout gives no usable colour.
    button->dimmedColor = ColorOf(params, "dimmedColor", button->dimmedColor);
    button->toggleEmpty = LayoutRef<ToggleUIComponent>(*button, params, "toggleEmpty");
    button->togglePrice = LayoutRef<ToggleUIComponent>(*button, params, "togglePrice");
    button->textPrice = LayoutRef<platform::Text>(*button, params, "textPrice");
    button->toggleBuild = LayoutRef<ToggleUIComponent>(*button, params, "toggleBuild");
    button->imageBuildRatio = LayoutRef<platform::Image>(*button, params, "imageBuildRatio");
    button->toggleCount = LayoutRef<ToggleUIComponent>(*button, params, "toggleCount");
    button->toggleUpgrade = LayoutRef<ToggleUIComponent>(*button, params, "toggleUpgrade");
    button->toggleMax = LayoutRef<ToggleUIComponent>(*button, params, "toggleMax");
    // Entries that are not strings, or whose path leads to no image, are skipped, so this list can
    // be shorter than the authored one and its positions need not match.
    if (const auto paths = params.find("imageFusion"); paths != params.end() && paths->is_array()) {
        for (const Json& path : *paths) {
            if (!path.is_string()) continue;
            platform::Transform* found = button->GetTransform().Find(path.get<std::string>());
            if (auto* picture = found != nullptr ? found->GetGameObject().GetComponent<platform::Image>() : nullptr) {
                button->imageFusion.emplace_back(picture);
            }
        }
    }
    button->toggleFusionExist = LayoutRef<ToggleUIComponent>(*button, params, "toggleFusionExist");
    button->toggleFusionAble = LayoutRef<ToggleUIComponent>(*button, params, "toggleFusionAble");
    button->textCount = LayoutRef<platform::Text>(*button, params, "textCount");
    OrvAsset::ReadCurveParameter("GameBuildComponent", params, "priceAlertCurve", button->priceAlertCurve);
    button->priceAlertColor = ColorOf(params, "priceAlertColor", button->priceAlertColor);
    OrvAsset::ReadCurveParameter("GameBuildComponent", params, "buildAlertCurve", button->buildAlertCurve);
    button->buildAlertColor = ColorOf(params, "buildAlertColor", button->buildAlertColor);
}
