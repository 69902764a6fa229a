#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/entities/GamePlayerSkillInfo.h"
#include "battle/interface/GameTouchPanel.h"
#include "battle/manager/IGamePage.h"
#include "foundation/Point.h"
#include "masterdata/MasterStageTables.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Snapshots.h"
#include "platform/scene/Routine.h"
#include "shell/ui/UIPage.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
struct PointerEventData;
} // namespace platform
class GameBuildComponent;
class GameBuilding;
class GameCamera;
class GameCardComponent;
class GameCardPanel;
class GameCountdown;
class GameDronePanel;
class GameEffector;
class GameEntity;
class IGameMagic;
class GameItemComponent;
class GameItemPanel;
class GamePanel;
class GamePlayer;
struct GamePlayerBuildingInfo;
struct StatusBonusData;
class GameSkillComponent;
class GameSkillPanel;
class GameSketchToolPanel;
class GameSpecialProductComponent;
class GameStage;
class GameStatusPanel;
class GameUIManager;
class UIPopup;
struct GameSetting;

// The battle screen's one page: it relays the battle's hooks to the HUD panels in a fixed order and owns
// the battle's interaction state (the command mode and its selections, touches on the map, landing).
class GamePage : public UIPage, public IGamePage, public IGameTouchTarget {
public:
    static constexpr const char* kClassName = "GamePage";
    const char* ClassName() const override { return kClassName; }

    enum class CommandType : int {
        None = 0,
        Land = 1,
        BuildOrSignal = 2,
        SelectWall = 3,
        UseItem = 4,
        UseSkill = 5,
        SetLandmark = 6,
        UseSpecialProduct = 7,
        FusionBuilding = 8,
        UseCard = 9,
        Sketch = 10,
    };
    enum class TouchType : int { Down = 0, Move = 1, Up = 2, Canceled = 3 };

    static constexpr int GAME_MISSION_ALERT_TIME_1 = 180;
    static constexpr int GAME_MISSION_ALERT_TIME_2 = 120;
    static constexpr int GAME_MISSION_ALERT_TIME_3 = 60;
    static constexpr int LANDMARK_COUNT = 3;
    // The popups are opened by class name, so the page needs no popup code.
    static constexpr const char* OPTION_POPUP = "GameOptionPopup";
    static constexpr const char* SKIP_POPUP = "Common2Popup";
    static constexpr const char* STAGE_INFO_POPUP = "StageInfoPopup";

    // Whether the desktop window is in exclusive full-screen mode (focus loss pauses only then).
    static inline std::function<bool()> isExclusiveFullScreen;
    // Fills an opened option popup with the battle and hooks its replay and surrender to the page's
    // handlers; installed by whoever links the popups.
    static inline std::function<void(UIPopup&, GamePage&)> setOptionPopup;

    // Authored references ------------------------------------------------------------------------------
    std::vector<platform::Ref<platform::GameObject>> buttonPause;
    platform::Ref<platform::GameObject> buttonSkipTutorial, buttonStatistic, buttonSketch, buttonTimeScale;
    platform::Ref<GamePanel> preInformationPanel, informationPanel, resourcePanel, bonusRewardPanel;
    platform::Ref<GameCardPanel> cardPanel;
    platform::Ref<GameDronePanel> dronePanel;
    platform::Ref<GameSkillPanel> skillPanel;
    platform::Ref<GameItemPanel> itemPanel;
    platform::Ref<GameStatusPanel> statusPanel;
    platform::Ref<GamePanel> timelinePanel, damagePanel, landingMissionPanel, statisticsPanel;
    platform::Ref<GameSketchToolPanel> sketchToolPanel;
    platform::Ref<GamePanel> hintPanel, missionPanel;
    // Not on the panel list: the page gives it its set-up and frames itself, and shows it on landing.
    platform::Ref<GamePanel> specialProductPanel;
    platform::Ref<OrvAsset::UITransitionComponent> bottomPanel;
    std::vector<platform::Ref<OrvAsset::UITransitionComponent>> otherPanels, otherDelayPanels, otherDelayPanels2;
    std::vector<platform::Ref<GamePanel>> otherGamePanels, otherDelayGamePanels, otherDelayGamePanels2;
    float otherPanelDelay = 0.5f;
    float otherPanelDelay2 = 0.5f;
    platform::Ref<OrvAsset::UITransitionComponent> backgroundPanel;
    platform::Ref<platform::RectTransform> stagePanelRoot;
    platform::Ref<platform::GameObject> screenAnimator;
    int overlayLayerId = 0;
    int overlayLayerOrder = 0;
    struct FilterData {
        int type = 0; // GameCamera::FilterType
        platform::Ref<OrvAsset::UITransitionComponent> component;
    };
    std::vector<FilterData> filterDataList;
    platform::Ref<platform::GameObject> toggleScanner;
    platform::Ref<OrvAsset::UITransitionComponent> hudSkill, hudSketch;
    platform::Ref<platform::GameObject> toggleHpRecover;
    platform::Ref<platform::GameObject> fxPlayerDie;
    platform::Ref<platform::GameObject> tutorialAlert, cancelIndicator;
    platform::Ref<GameCountdown> countdown;
    platform::Ref<platform::Text> textTimeScale;
    platform::Ref<platform::Image> imageTimeScale;
    std::vector<std::string> timeScaleSprites;
    platform::Ref<platform::RectTransform> timeScaleButton, sketchButtonRect;

    // State ------------------------------------------------------------------------------------------
    GameManager* gameManager = nullptr;
    std::vector<platform::Ref<GamePanel>> gamePanels;
    platform::Ref<GamePanel> stagePanel;
    OrvAsset::Point LandPoint = OrvAsset::Point::max;
    std::vector<platform::Ref<GameBuilding>> landmarks;
    std::vector<OrvAsset::Point> landmarkPoints;
    std::optional<::MasterStage> prevStage;
    bool isDragging = false;
    OrvAsset::Point lastTouchPoint = OrvAsset::Point::max;
    bool IsTouchBlocked = false;
    std::vector<platform::Vector3> itemTouchPositions;
    int missionAlert = 0;
    CommandType storedCommand = CommandType::None;
    bool IsSelected = false;
    OrvAsset::Point SelectedPoint = OrvAsset::Point::max;
    platform::Ref<GameEntity> SelectedEntity;
    platform::Ref<GameCardComponent> SelectedBuildingCard;
    platform::Ref<GameSkillComponent> SelectedSkill;
    platform::Ref<GameItemComponent> SelectedItem;
    platform::Ref<GameSpecialProductComponent> SelectedSpecialProduct;
    std::vector<platform::Ref<GameEntity>> highlightedEntities;
    bool isBuildingHighlighted = false;
    bool isRegionHighlighted = false;
    std::vector<platform::Ref<platform::GameObject>> specialProductIndicators;
    // One blueprint per building id, made once and reused; the one shown now.
    std::map<std::string, platform::Ref<GameBuilding>> buildingPreviewMap;
    platform::Ref<GameBuilding> buildingPreview;

    // An item placed before landing: its anchor, the item, the cells it acts on and its look.
    struct ItemPreview {
        OrvAsset::Point point;
        GamePlayerItemInfo info;
        std::vector<OrvAsset::Point> targetPoints;
        platform::Ref<platform::GameObject> obj;
        // Destroys the look.
        void Remove();
    };
    // What a preview became at landing: a building or magic, or for a wall-opening item its drop item
    // and the action that item runs.
    struct ItemCreation {
        ItemPreview preview;
        platform::Ref<GameEntity> entity;
        std::string dropItem;
        std::function<void()> action;
    };
    // One preview per anchor, in placement order.
    std::vector<ItemPreview> itemPreviewMap;
    // The time over which all drops at landing fall (scaled seconds).
    float dropboxPeriod = 1.0f;
    platform::Ref<UIPopup> tutorialSkipPopup;

    // The battle's hooks (IGamePage) ---------------------------------------------------------------------
    void CreateDropBox(GameEntity& entity, std::function<void()> onEnd) override;
    void Initialize(GameManager& manager) { gameManager = &manager; }
    void Ready(GameManager& manager) override;
    void OnGameStart() override;
    void OnAfterTutorialCheck() override;
    void OnStartLand(OrvAsset::Point point) override;
    void OnFinishLand() override;
    void OnDiePlayer() override;
    void RefreshSpeed() override;
    void OnGameFinished(GameResultType result) override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;
    void OnChangeMonsterSequence() override;
    void CleanUp() override;
    void CancelLand() override;
    void OnCastSkillStart();
    void OnCastSkillFinish() override;
    std::optional<OrvAsset::Point> LandingPoint() const override;
    std::string SortingLayerName() const override;
    int SortingOrder() const override;
    void OnMissionComplete();
    void OnScreenCovered();
    void OnScreenChanged();
    void SetFilter(int filterType, bool enable);
    bool IsPaused() const;
    // The battle's real player; none before landing.
    GamePlayer* Player() const;

    // Tutorial hooks.
    void SetTutorialAlert(bool on);
    void HideAllPanel();
    void ShowResourcePanel();
    void ShowStagePanel();

    // Command modes and selection ------------------------------------------------------------------------
    CommandType Command() const { return command; }
    void SetCommand(CommandType value);
    void RestoreCommand();
    void CancelEntitySelection();
    void CancelCardSelection();
    void CancelSkillSelection();
    void CancelItemSelection();
    void CancelSpecialProductSelection();
    void OnSelectCard(GameCardComponent* button);
    void OnSelectSkill(GameSkillComponent* button);
    void OnSelectItem(GameItemComponent* button);
    void OnSelectSpecialProduct(GameSpecialProductComponent* button);
    void OnClickAttackWall();
    void OnClickFusionBuilding();
    void OnClickSketch();
    void OnClickCreateDrone();
    void SetHighlight();
    void ClearHighlight();
    void ClearGuideHighlight();
    void RefreshCardTargetPoints();
    void ClearSpecialProductIndicators();

    // Touches --------------------------------------------------------------------------------------------
    void OnTouchDown(const platform::PointerEventData& data) override;
    void OnTouchUp(const platform::PointerEventData& data) override;
    void OnTouchCancel() override;
    void OnClick(const platform::PointerEventData& data) override { (void)data; }
    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;
    void OnEndDrag(const platform::PointerEventData& data) override;
    void OnBeginZoom() override {}
    void OnEndZoom() override {}
    void OnZoom(float amount) override;
    bool IsLeftButton(const platform::PointerEventData& data) const { return (void)data, true; }
    void MoveCamera(float dx, float dy);
    void TouchGrid(const platform::PointerEventData* data, TouchType type, OrvAsset::Point point,
                   platform::Vector3 position);
    // The box around a battle boss that a tap selects it in.
    bool IsInBossBox(OrvAsset::Point point) const;
    static bool IsCameraDragMode(CommandType mode) { return ((0x14F >> static_cast<int>(mode)) & 1) != 0; }

    // Building previews -----------------------------------------------------------------------------------
    GameBuilding* LoadBuildingPreview(const GamePlayerBuildingInfo& info);
    void ShowBuildingPreview(const std::string& buildingId, int level, const StatusBonusData& bonus);
    void HideBuildingPreview();
    // A build button pressed and released.
    void OnPointerEnter(GameBuildComponent& button);
    void OnPointerExit(GameBuildComponent& button);
    // The set-up's blueprints of the deck's level-1 buildings, and the frame's step that puts a shown
    // blueprint away once nothing is selected.
    void LoadDeckPreviews();
    void ProcessBuildingPreview();

    // Landing --------------------------------------------------------------------------------------------
    bool IsLandingPoint(OrvAsset::Point point) const;
    void OnClickLandingButton();
    void OnClickLandmarkButton();
    void RefreshLandmarks();
    void RefreshItemTargetPoints();

    // Items placed before landing ------------------------------------------------------------------------
    ItemPreview* FindItemPreview(OrvAsset::Point point);
    void SelectGridForUseItem(TouchType type, OrvAsset::Point point, platform::Vector3 position);
    // The cells the item may go on now, shown as its target points.
    std::vector<OrvAsset::Point> ItemTargetPoints(const GamePlayerItemInfo& info);
    // Takes back every placement of the slot's item and refills the slot.
    void OnResetItem(GameItemComponent& button);
    // Turns every preview into its building, magic or action and starts the drops.
    void ActivateItems();
    void CreateDropBox(ItemCreation& creation, std::function<void()> onEnd);
    void CreateDropItem(ItemCreation& creation, std::function<void()> onEnd);
    // The creations of the last landing, in drop order.
    const std::vector<ItemCreation>& ItemCreations() const { return itemCreations; }

    // Buttons ----------------------------------------------------------------------------------------------
    void OnClickOption();
    void OnClickSkipTutorial();
    void OnClickStatistic();
    void OnClickTime(bool reverse);
    void OpenStageInfoPopup(std::function<void()> onClosed);
    // The same on an element's entry (a monster, else a field object of that id).
    void OpenStageInfoPopup(MasterElementType type, const std::string& id, std::function<void()> onClosed);
    // Fills an opened stage information popup with the battle's information stage and difficulty and
    // selects the entry; installed by whoever links the popups.
    static inline std::function<void(UIPopup&, GameManager&, MasterElementType, const std::string&)> setStageInfoPopup;
    // The option popup's replay and surrender.
    void OnOptionRegame(const GameSetting& setting);
    void OnOptionExit();
    // A confirmed skip of the tutorial on "n01" stage 1 or 2 counts the stage as cleared on Easy and
    // Normal, with its first-clear reward; on stage 2 a level-1 player reaches the next level.
    void ApplyTutorialSkip();

    void ReadLayout(const nlohmann::ordered_json& params) override;

protected:
    void OnOrdering(int layerId, int order) override;
    bool OnBackKey() override;
    void LateUpdate() override;

private:
    template <class F> void ForEachPanel(F&& hook) {
        // A panel's hook may change the list; the walk's copy is reused, so a frame allocates nothing.
        const auto snapshot = panelSnapshots.Take(gamePanels);
        for (const platform::Ref<GamePanel>& panel : snapshot.Items()) {
            if (GamePanel* target = panel.Get()) hook(*target);
        }
    }
    GameUIManager* UI() const;
    GameCamera* Camera() const;
    GameEffector* Effector() const;
    GameStage* Stage() const;
    void LoadStagePanel();
    void LoadBackground();
    void ProcessFocusLoss();
    void ProcessKeyScroll();
    void ProcessCountdown();
    void ProcessSelection();
    void ProcessMissionAlerts();
    void ProcessAutoGuides();
    void ProcessRepairToggle();
    void GiveMissionAlert();
    void ClearEffectorMarks();
    void LeaveCommand(CommandType old);
    void EnterCommand(CommandType mode);
    void LeaveSketch();
    void Select(GameEntity* entity, OrvAsset::Point point);
    void TouchAt(const platform::PointerEventData& data, TouchType type, bool isMove);
    void SelectGridForLand(const platform::PointerEventData* data, TouchType type, OrvAsset::Point point);
    void SelectGridForBuildOrSignal(const platform::PointerEventData* data, TouchType type, OrvAsset::Point point);
    void SelectGridForSelectWall(const platform::PointerEventData* data, TouchType type, OrvAsset::Point point);
    void SelectGridForFusionBuilding(const platform::PointerEventData* data, TouchType type,
                                     OrvAsset::Point point);
    void SelectGridForUseSkill(TouchType type, OrvAsset::Point point, platform::Vector3 position);
    void SelectGridForUseSpecialProduct(TouchType type, OrvAsset::Point point);
    void SelectGridForSetLandmark(const platform::PointerEventData* data, TouchType type, OrvAsset::Point point);
    void SelectGridForSketch(TouchType type, OrvAsset::Point point);
    void SelectGridForUseCard(TouchType type, OrvAsset::Point point);
    void CancelPlacementMarks();
    // The chosen card's building record, when both it and its template exist.
    bool CanDropCard(GamePlayerBuildingInfo& info) const;
    void FocusMarks(OrvAsset::Point point);
    // Whether the entity is one of those the wall or fusion choice offers; null is none.
    bool IsHighlighted(const GameEntity* entity) const;
    platform::Routine LandingEndRoutine();
    platform::Routine ItemCreationRoutine();
    bool IsItemPlacementValid(MasterItemType chosen, const ItemPreview* other, OrvAsset::Point anchor, int size) const;
    void ConfigureItemMagic(IGameMagic& magic, const GamePlayerItemInfo& info) const;
    // Keeps the deck items' previews for a restart of the same stage and drops every other one.
    void RestoreItemPreviews(bool sameStage);
    void RemoveExtraItem();
    void ResumeUnlessFinished();
    static void SetActiveSkip(GamePage& page, bool active);

    CommandType command = CommandType::None;
    bool commandSignalLock = false;
    std::vector<platform::Subscription> buttonSubscriptions;
    std::vector<ItemCreation> itemCreations;
    platform::Snapshots<platform::Ref<GamePanel>> panelSnapshots;
};
