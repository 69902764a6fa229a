#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/PlayerDataEnums.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class GameBuildComponent;
class GameBuilding;
class GameControlPanel;
class GameEntity;
class GameMagic;
class LocalizationText;
class TargetModeResourceAsset;
class ToggleUIComponent;

// The ring of actions around a selected entity on the map: it chooses the buttons once per selected
// entity (by its kind, team and, for a field device, its interactions), keeps the upgrade button's
// price and availability current every frame, and carries out each button.
class GameManagementPanel : public GamePanel {
public:
    platform::Ref<GameControlPanel> controlPanel;
    platform::Ref<GameBuildComponent> upgradeButton;
    platform::Ref<ToggleUIComponent> targetModeToggle;
    platform::Ref<platform::Image> targetModeImage;
    platform::Ref<LocalizationText> targetModeText;
    // Read by name when the layout names none.
    const TargetModeResourceAsset* targetModeResourceAsset = nullptr;
    platform::Ref<ToggleUIComponent> repairToggle;
    platform::Ref<ToggleUIComponent> attackWallToggle;
    platform::Ref<ToggleUIComponent> destroyToggle;
    platform::Ref<ToggleUIComponent> aimToggle;
    platform::Ref<ToggleUIComponent> cancelAimToggle;
    platform::Ref<ToggleUIComponent> signalToggle;
    platform::Ref<ToggleUIComponent> signalGaugeToggle;
    platform::Ref<platform::Image> signalGauge;
    platform::Ref<ToggleUIComponent> magicRepairToggle;
    platform::Ref<platform::GameObject> magicRepairPrice;
    platform::Ref<platform::Text> textMagicRepairPrice;
    platform::Ref<ToggleUIComponent> chargeToggle;
    platform::Ref<ToggleUIComponent> searchToggle;
    platform::Ref<ToggleUIComponent> infoToggle;
    platform::Ref<ToggleUIComponent> cancelInteractionToggle;

    int selectedEntityId = -1;
    bool isUpgradable = false;
    int upgradePrice = 0;
    bool isFusionExist = false;
    std::function<float()> landmarkProgressFunc;
    std::function<void()> onLandmarkSignal;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Process(float deltaTime) override;
    bool IsTransitioning() const override;
    void SetLandmarkSignal(std::function<float()> progress, std::function<void()> signal) override;
    void RefreshTargetMode();

    void OnClickUpgrade(GameBuildComponent* button);
    void OnClickInfo(GameBuildComponent* button);
    void OnClickTargetMode(bool reverse);
    void OnClickRepair();
    void OnClickAttackWall();
    void OnClickAim();
    void OnClickCancelAim();
    void OnClickSignal();
    void OnClickMagicRepair();
    void OnClickCharge();
    void OnClickSearch();
    // Information about a field device.
    void OnClickInfo();
    void OnClickCancelInteraction();
    void OnClickCreateDrone();
    void OnClickDestroy();

    // What a destroyed building pays back: under construction its price x returnRatio, once complete its
    // price x collect % (nothing below 1 %), rounded half to even.
    static int DestroyRefund(int price, bool isUnderConstruction, int collect, float returnRatio);

    // The scene's maker: the panel, its ring made from the "ring" template below it, and the objects by path
    // below the panel (the upgrade button made from its template when no path names one), the ring's
    // buttons bound to their handlers.
    static void ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params);

private:
    GamePlayer* Me() const;
    GameEntity* Selected() const;
    void ChooseButtons(GameEntity& entity);
    void ChooseMagicButtons(GameMagic& magic);
    void SetUpUpgrade(GameBuilding& building);
    void RefreshUpgrade(GameEntity& entity);
    void HideAllButtons();
    void Aim(GameEntity& target);
    void CancelAim(GameEntity& target);
    void AskDestroy(GameBuilding& building);
    void CancelSelection();
    void ReadFields(const nlohmann::ordered_json& params);
    GameBuildComponent* MakeUpgradeButton(const nlohmann::ordered_json& params);

    std::vector<platform::Subscription> subscriptions;
    platform::Subscription upgradeClick;
    platform::Subscription upgradeInfo;
};
