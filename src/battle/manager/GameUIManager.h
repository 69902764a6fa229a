#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/GameSkillCast.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/GameUISystem.h"
#include "battle/manager/GameLandmarkIndicator.h"
#include "battle/manager/GameUISystemParts.h"
#include "foundation/Pool.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Snapshots.h"
#include "platform/math/Vector3.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Animator;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
} // namespace platform
class GameBuilding;
class GameEntity;
class GamePlayerSkillInfo;
class IGamePage;
class IGameTimeGauge;
class MasterBuildingStatus;
struct StatusBonusData;

// The battle system that owns the battle's interface: it loads and opens the battle page, keeps the
// three scene panels and relays the battle's hooks to them, hands out pooled world gauges and
// special-product indicators, places the land button, frames the field, shows the landmark
// indicators and fronts the range indicator and the skill-cast hooks. Its parts are authored in the
// battle scene; the page comes from the UI shell (GameUISystem::Shell). Without a page, panels or
// templates it still passes through a battle: nothing is shown and no gauge is handed out.
class GameUIManager : public GameSystem {
public:
    struct SkillEffectInfo {
        std::string tag;
        std::vector<platform::Ref<platform::GameObject>> objs;
    };

    // Authored references (the scene sets them; paths below the system's object).
    platform::Ref<platform::Canvas> canvas;
    std::vector<platform::Ref<platform::Canvas>> subCanvases;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    int canvasOrderOffset = 1;
    platform::Ref<OrvAsset::UITransitionComponent> buttonLand;
    platform::Ref<IGamePanel> buildPanel, managementPanel, sketchPanel;
    platform::Ref<OrvAsset::UITransitionComponent> overlayCanvas;
    platform::Ref<platform::SpriteRenderer> fieldOuterShadowTop, fieldOuterShadowBottom, fieldOuterShadowLeft,
        fieldOuterShadowRight;
    platform::Ref<platform::SpriteRenderer> fieldOuterBlackTop, fieldOuterBlackBottom, fieldOuterBlackLeft,
        fieldOuterBlackRight;
    platform::Ref<GameIndicator> indicator;
    AuthoredTemplate<GameTimeGauge> monsterTimeGaugeTemplate, buildTimeGaugeTemplate, debrisTimeGaugeTemplate,
        chargeTimeGaugeTemplate, dangerTimeGaugeTemplate;
    AuthoredTemplate<GameSpecialProductIndicator> specialProductIndicatorTemplate;
    platform::Ref<platform::GameObject> landmarkIndicatorRoot;
    AuthoredTemplate<GameLandmarkIndicator> landmarkIndicator;
    platform::Ref<platform::GameObject> skillAnimation;
    platform::Ref<platform::Animator> skillAnimator;
    platform::Ref<platform::Transform> skillCameraTransform;
    float skillCameraOrthographicSize = 7.9f;
    float skillCameraLerpTime = 0.3f;
    platform::Ref<platform::Image> imagePlanet;
    std::vector<SkillEffectInfo> skillEffectInfos;
    platform::Ref<platform::RectTransform> monsterOutIndicator;
    platform::Ref<platform::Transform> beginnerGuideRoot;

    // Properties ---------------------------------------------------------------------------------

    IGamePanel* SketchPanel() const { return sketchPanel.Get(); }
    GameIndicator* Indicator() const { return indicator.Get(); }
    // Whether the interface canvas takes input.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    // False while the build or management panel is in a transition, else while no key blocks scrolling.
    bool IsScreenScrollable() const;
    bool IsZoomAble() const { return screenZoomBlockKeys.empty(); }
    bool IsBeginnerGuideOn() const;
    // The battle page while it is loaded; none otherwise.
    virtual IGamePage* Page() const { return page; }
    const std::vector<platform::Ref<IGamePanel>>& Panels() const { return panels; }

    // Operations -----------------------------------------------------------------------------------

    // The next gauge of the matching pool, placed at the position and shown; null without a template.
    // The interaction gauge comes from the charge pool.
    virtual IGameTimeGauge* CreateMonsterTimeGauge(platform::Vector3 position);
    virtual IGameTimeGauge* CreateBuildTimeGauge(platform::Vector3 position);
    virtual IGameTimeGauge* CreateDebrisTimeGauge(platform::Vector3 position);
    virtual IGameTimeGauge* CreateInteractionTimeGauge(platform::Vector3 position);
    virtual IGameTimeGauge* CreateDangerTimeGauge(platform::Vector3 position);
    GameSpecialProductIndicator* CreateSpecialProductIndicator(GameEntity& entity);

    void ShowLandButton(OrvAsset::Point point);
    void HideLandButton();
    bool IsLandButtonShown() const;
    // Lands on the page's chosen point when it is a landing or landing-mission tile of the stage.
    void OnClickLand();
    void OnCancelLand();

    void ShowIndicator(GameEntity* entity, platform::Vector3 position);
    void HideIndicator();
    void ShowRange(const MasterBuildingStatus& status, const StatusBonusData& bonus, platform::Vector3 position);
    void HideRange();
    // Entities masked by the stencil are un-masked while the overlay is on, restored when it goes off.
    void SetOverlay(bool enabled);
    void SetBeginnerGuide(bool enabled);
    // While any key holds a block, the player can neither scroll (or zoom) the battle view. Keys are
    // compared by identity; removing a key that is not held changes nothing.
    virtual void SetScreenScrollBlock(const void* key, bool enable);
    virtual void SetScreenZoomBlock(const void* key, bool enable);
    void SetLandmarkSignal(std::function<float()> progress, std::function<void()> signal);
    void SetOrdering(const std::string& sortingLayerName, int sortingOrder);
    void RefreshLandmarks(const std::vector<platform::Ref<GameBuilding>>& landmarks, int landmarkIndex);
    // The ready step's indicators: those of an earlier battle go; on a landmark stage one per landmark
    // of the manager, at its building, number 0 and not waiting.
    void MakeLandmarkIndicators();
    GameLandmarkIndicator* LandmarkIndicator(const GameBuilding& building) const;
    void OnChangeMonsterSequence();

    // The skill cast: the player hands over each paid cast; it is kept and the fire step runs at once, so
    // a cast shows no close-up. The fire step fires the kept cast once, lets the interface take input
    // again, resumes the battle and tells the page.
    virtual void SkillAnimation(const GamePlayerSkillInfo& info, const std::shared_ptr<GameSkillCast>& cast);
    void OnSkillAnimationFire();
    void OnSkillAnimationStart();
    void OnSkillAnimationEnd();
    void SetSkillAnimationPause(bool paused);
    bool IsSkillCastPending() const { return pendingCast != nullptr; }

    // Hooks ----------------------------------------------------------------------------------------

    platform::Routine LoadRoutine() override;
    platform::Routine ReadyRoutine() override;
    void OnGameStart() override;
    void OnAfterTutorialCheck() override;
    void OnStartLand(OrvAsset::Point point) override;
    void OnFinishLand() override;
    void OnDiePlayer() override;
    void OnGameFinished(GameResultType result) override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;
    void OnChangeSpeed() override;
    void CleanUp() override;

    // Reads the system's parameters from the battle scene; false, with the key and reason, on a bad one.
    bool ReadParameters(const nlohmann::ordered_json& params, std::string* error);

protected:
    void Awake() override;
    // Keeps a cast without firing it (a close-up that is still playing).
    void HoldSkillAnimation(std::shared_ptr<GameSkillCast> cast) { pendingCast = std::move(cast); }

private:
    using GaugePool = OrvAsset::Pool<GameTimeGauge>;
    void ResolveReferences();
    void MakePools();
    void FrameField();
    void MakeBeginnerGuide();
    // While a tutorial runs: the marker on the stage's first monster exit, shown once landed.
    void ShowMonsterOutIndicator();
    void InitializePanels();
    GameTimeGauge* NextGauge(GaugePool* pool, platform::Vector3 position);
    template <class F> void ForEachPanel(F&& hook) {
        const auto snapshot = panelSnapshots.Take(panels);
        for (const platform::Ref<IGamePanel>& panel : snapshot.Items()) {
            if (IGamePanel* target = panel.Get()) hook(*target);
        }
    }

    // The object paths of the authored references, read from the scene.
    std::map<std::string, std::string> referencePaths;
    std::vector<std::string> subCanvasPaths;
    std::vector<std::pair<std::string, std::vector<std::string>>> skillEffectPaths;

    IGamePage* page = nullptr;
    bool pageLoaded = false;
    std::vector<std::pair<platform::Ref<platform::Canvas>, int>> subCanvasOrderOffsetMap;
    std::vector<platform::Ref<IGamePanel>> panels;
    platform::Snapshots<platform::Ref<IGamePanel>> panelSnapshots;
    std::unique_ptr<GaugePool> monsterTimeGaugePool, buildTimeGaugePool, debrisTimeGaugePool, chargeTimeGaugePool,
        dangerTimeGaugePool;
    std::unique_ptr<OrvAsset::Pool<GameSpecialProductIndicator>> specialProductIndicatorPool;
    // In the order of the landmarks they were made for.
    std::vector<std::pair<platform::Ref<GameBuilding>, platform::Ref<GameLandmarkIndicator>>> landmarkIndicators;
    std::set<const void*> screenScrollBlockKeys;
    std::set<const void*> screenZoomBlockKeys;
    // The paid cast waiting for the fire step.
    std::shared_ptr<GameSkillCast> pendingCast;
};
