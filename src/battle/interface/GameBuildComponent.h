#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/entities/GamePlayerBuildingInfo.h"
#include "battle/interface/ColorAlert.h"
#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"
#include "platform/math/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {
class GameObject;
class Image;
class Selectable;
class Text;
} // namespace platform
class GameEntity;
class GamePage;
class ToggleUIComponent;

// The round button of one building in the build and management rings: its picture, price, count and the
// looks of construction, upgrade, maximum level and fusion. It decides nothing: the ring feeds it each
// frame (SetBuildInfo, Refresh) and answers its click; while pressed it asks the page for a preview.
class GameBuildComponent : public OrvAsset::UIComponent,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler,
                           public platform::IPointerEnterHandler,
                           public platform::IPointerExitHandler,
                           public platform::IPointerClickHandler {
public:
    using OnClickEvent = platform::Event<GameBuildComponent*>;
    using OnInfoEvent = platform::Event<GameBuildComponent*>;

    // Authored ---------------------------------------------------------------------------------------
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> imageOver;
    platform::Color dimmedColor{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Ref<ToggleUIComponent> toggleEmpty, togglePrice;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<ToggleUIComponent> toggleBuild;
    platform::Ref<platform::Image> imageBuildRatio;
    platform::Ref<ToggleUIComponent> toggleCount, toggleUpgrade, toggleMax;
    std::vector<platform::Ref<platform::Image>> imageFusion;
    platform::Ref<ToggleUIComponent> toggleFusionExist, toggleFusionAble;
    platform::Ref<platform::Text> textCount;
    OrvAsset::FromToCurve priceAlertCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Color priceAlertColor{1.0f, 0.0f, 0.0f, 1.0f};
    OrvAsset::FromToCurve buildAlertCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Color buildAlertColor{1.0f, 0.0f, 0.0f, 1.0f};

    // State ------------------------------------------------------------------------------------------
    // The building offered (for an upgrade the next level's record) and, for an upgrade, the current one.
    GamePlayerBuildingInfo Info;
    GamePlayerBuildingInfo PrevInfo;
    // The item an item-made building came from; empty otherwise.
    std::string ItemId;
    int Level = 0;
    int SlotIndex = 0;
    // The selected building the button was filled from, and its master id.
    platform::Ref<GameEntity> Entity;
    std::string EntityId;

    bool IsActivated() const { return isActivated; }
    bool IsValid() const { return !Info.id.empty() || !ItemId.empty() || !EntityId.empty(); }
    bool IsUpgrade() const { return !PrevInfo.id.empty(); }
    // The fusion looks are the only store of the fusion state.
    bool IsFusionExist() const;
    bool IsFusionAble() const;
    platform::Selectable* Selectable();
    GamePage* Page() const;

    // A build (empty previous record) or an upgrade from prevInfo to info.
    void Set(GamePage* page, const GamePlayerBuildingInfo& info, const GamePlayerBuildingInfo& prevInfo,
             int slotIndex);
    // A selected building with no further level: its maximum or its fusion.
    void Set(GamePage* page, GameEntity* entity);
    // A price below 0 leaves the price label alone.
    void Refresh(bool isActivated, int price, int count);
    void SetBuildInfo(float buildRatio);
    void PlayPriceAlert();
    void PlayBuildAlert();
    void RefreshImage();

    void OnClickButton();
    void OnRightClickButton();
    platform::Subscription SubscribeClick(std::function<void(GameBuildComponent*)> handler);
    platform::Subscription SubscribeInfo(std::function<void(GameBuildComponent*)> handler);

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    // The secondary button is the information gesture.
    void OnPointerClick(platform::PointerEventData& data) override;

    // The layout class "GameBuildComponent": its fields by path below the button.
    static void ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params);

    // Written by the last Refresh (tests and the bench read them).
    int PrevPrice() const { return prevPrice; }
    int PrevCount() const { return prevCount; }
    bool IsIndicating() const { return isIndicating; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetIndicator(bool pressed);

    bool isActivated = true;
    platform::Ref<platform::Selectable> selectable;
    bool isIndicating = false;
    platform::Ref<GamePage> page;
    platform::Color priceColor = platform::Color::White();
    ColorAlert priceAlert, buildAlert;
    int prevPrice = 0;
    int prevCount = 0;
    OnClickEvent onClick;
    OnInfoEvent onInfo;
    // The do-nothing handlers the events start with, and the control's click.
    std::vector<platform::Subscription> silentListeners;
    platform::Subscription controlClick;
};
