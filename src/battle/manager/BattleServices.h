#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterStageTables.h"
#include "playerdata/UserConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "platform/scene/Routine.h"

namespace platform {
class Camera;
class GameObject;
} // namespace platform
class GameManager;
struct GameEntityCommonData;
class IGameStageGenerator;
class IGameResultPopups;
struct GameSetting;
struct StageRankingSearchData;
struct StageRankingData;
struct TotalRankingSearchData;
struct TotalRankingData;

// What the battle manager needs of the layers above it: the application shell, its scene cover, the
// lobby with its popups, and the shop and platform services. The battle cannot include those layers,
// so it asks through these interfaces; their owners install the real ones. Until then the stand-ins
// answer: the shell is started, templates come from the registered ones, the cover loads scenes without
// showing anything, nothing opens and no service is told. Sounds play through ShellServices, texts come
// from the player data's localization, achievements go to its game service.

class IBattleShell {
public:
    virtual ~IBattleShell() = default;
    // The application's start-up has finished.
    virtual bool IsInitialized() = 0;
    // Multi-touch off and the frame rate of the device preference.
    virtual void ResetEngineSetting() = 0;
    virtual void SetMultiTouchEnabled(bool enabled) = 0;
    // Releases the loaded assets nothing references any more and collects garbage.
    virtual void UnloadUnusedAssets() = 0;
    // The whole interface takes input, or ignores it.
    virtual void SetInteractable(bool interactable) = 0;
    // The interface is drawn with that camera (null: the main camera).
    virtual void SetCamera(platform::Camera* camera) = 0;
    // Returns and clears the flag that records a pause of the application.
    virtual bool ConsumeApplicationPaused() = 0;
    virtual void OpenGamePage() = 0;
    virtual void UnloadGamePage() = 0;
    virtual void StopBGM() = 0;
    // Fades the current music out and plays the clip of the key looping.
    virtual void PlayBGM(const std::string& key) = 0;
    // Before the battle loads: the template cache and the sprite caches of the resource manager.
    virtual void ClearLaunchCaches() = 0;
    // When the battle is left: the building, bullet and unit template caches.
    virtual void ClearBattleCaches() = 0;
    // The template path of an authored stage, or empty when there is none.
    virtual std::string LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial) = 0;
    virtual void SetLanguage(LanguageType language) = 0;
    // Starts the in-battle tutorial that belongs to the stage, if any.
    virtual void StartTutorialOnGame(GameManager& manager, const MasterStage& stage) = 0;
    // Ends the active tutorial, if one runs, without writing progress.
    virtual void TerminateTutorial() = 0;
    // The tutorial identifiers.
    virtual std::vector<std::int32_t> TutorialTypes() = 0;
    // A tutorial runs (the battle marks the monsters' exit for it once landed).
    virtual bool IsTutorialRunning() { return false; }

    // The battle's object templates, by team (0 None, 1 Player, 2 Monster) and id; empty when there is none.
    using Template = OrvAsset::ObjectTemplate<platform::GameObject>;
    virtual Template LoadUnitPrefab(int team, const std::string& id) = 0;
    virtual Template LoadBuildingPrefab(int team, const std::string& id) = 0;
    virtual Template LoadBulletPrefab(const std::string& id) = 0;
    // The skill template named by a skill text's "id".
    virtual Template LoadSkillPrefab(const std::string& id) = 0;
    virtual Template LoadEffectPrefab(const std::string& id) = 0;
    virtual Template LoadMagicPrefab(const std::string& id) = 0;
    virtual Template LoadWallExtraObjectPrefab(MasterWallExtraType type) = 0;
    // A battle system object ("ingame_debris", "ingame_boss_after_" + a boss id).
    virtual Template LoadGameSystemPrefab(const std::string& id) = 0;
    // The shared look and timing data of the battle's entities.
    virtual const GameEntityCommonData& EntityCommonData() = 0;
    // The authored asset of a player skin: its lander and drone templates with their names.
    struct PlayerSkinData {
        std::string landerName;
        Template landerPrefab;
        std::string droneName;
        Template dronePrefab;
        // The lander's look in its landing and escape flights; none when the skin has no animation object.
        Template animationPrefab;
    };
    // The asset of a skin id; the default skin's when the id has none.
    virtual PlayerSkinData LoadPlayerSkinDataAsset(const std::string& skinId) = 0;
};

// The template loaders and entity data of a shell that has no template store of its own: the templates
// registered in GameTemplates, and the entity data of a new asset.
class GameTemplateShell : public IBattleShell {
public:
    Template LoadUnitPrefab(int team, const std::string& id) override;
    Template LoadBuildingPrefab(int team, const std::string& id) override;
    Template LoadBulletPrefab(const std::string& id) override;
    Template LoadSkillPrefab(const std::string& id) override;
    Template LoadEffectPrefab(const std::string& id) override;
    Template LoadMagicPrefab(const std::string& id) override;
    Template LoadWallExtraObjectPrefab(MasterWallExtraType type) override;
    Template LoadGameSystemPrefab(const std::string& id) override;
    const GameEntityCommonData& EntityCommonData() override;
    // The lander is the player-team building template of the skin id, the drone the drone template of
    // that id; a skin without either falls back to DEFAULT_SKIN_ID. The animation object is the system
    // template of the id with "_anim" after it.
    PlayerSkinData LoadPlayerSkinDataAsset(const std::string& skinId) override;
    static constexpr const char* DEFAULT_SKIN_ID = "ps_default";
};

// The cover shown over every scene change.
class ISceneScreen {
public:
    enum class ScreenType { In = 0, Out = 1 };

    // The steps of one scene change; each may be empty.
    struct SceneChange {
        std::function<void()> onBefore;
        std::function<void()> onAfter;
        std::function<void()> onEnd;
    };

    virtual ~ISceneScreen() = default;
    // The look and label of the next cover.
    virtual void SetType(ScreenType type) = 0;
    virtual void SetContents(MasterPlayContentsType contentsType, std::optional<std::string> contentsId) = 0;
    virtual bool HasCurrentScreen() = 0;
    // Replaces the current cover by a new one of the current type.
    virtual void Create() = 0;
    virtual void SetDraped() = 0;
    virtual void SetRevealed() = 0;
    // Plays the covering animation of the current cover, then calls onEnd.
    virtual void Drape(std::function<void()> onEnd) = 0;
    // The routine that plays the opening animation and destroys the cover.
    virtual platform::Routine Reveal() = 0;
    virtual void Destroy() = 0;
    // Covers, calls onBefore, loads the scene additively, waits for it, reveals only when asked, calls
    // onEnd. onAfter runs once the scene is loaded.
    virtual void AddSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) = 0;
    // The same with an unload of the scene.
    virtual void UnloadSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) = 0;
};

// The lobby pages and the popups the battle opens.
class IBattleLobby {
public:
    virtual ~IBattleLobby() = default;
    // Leaving for the battle: the open stage selection, expedition and operation popups, lobby and command
    // pages show their scene-change cover at once, and the player's header page closes.
    virtual void OnLeaveForBattle() = 0;
    // Just before the battle scene loads: the lobby's pages close at once, and every popup.
    virtual void CloseForBattle() = 0;
    // The lobby hub opens and ends its scene-change cover; with the flag it asks for the expedition page.
    virtual void OpenLobbyPage(bool openExpedition) = 0;
    // An open command page and stage selection end their scene-change covers.
    virtual void EndStageSelectionCover() = 0;
    // These popups open set to the operation or area and end their scene-change covers.
    virtual void OpenOperationStagePopup(MasterOperationContentsType operation) = 0;
    virtual void OpenExpeditionStagePopup(int areaNumber) = 0;
    // The one-button message popup; soundOnStart, when not empty, plays as it starts.
    virtual void OpenCommonPopup(const std::string& title, const std::string& message,
                                 const std::string& soundOnStart) = 0;
};

// The shop and the platform services.
class IBattlePlatform {
public:
    enum class ShopType { None = 0, Currency = 1, Life = 2, HyperCell = 3 };

    virtual ~IBattlePlatform() = default;
    virtual void OpenShopPopup(ShopType tab) = 0;
    // The player's state as the game service shows it: a stage, then "in a game".
    virtual void SetUserState(const std::string& planetName, const std::string& stageKind, int stageNumber) = 0;
    virtual void SetUserStateGame() = 0;

    // The game service's leaderboards: the signed-in player's name and the two forms of a submission
    // (the service needs its login, a score of at least 1 and a board for the key). Nothing by default.
    virtual std::string GameServiceUserName() { return {}; }
    virtual void SummitLeaderBoardData(const StageRankingSearchData& key, const StageRankingData& entry) {
        (void)key, (void)entry;
    }
    virtual void SummitLeaderBoardData(const TotalRankingSearchData& key, const TotalRankingData& entry) {
        (void)key, (void)entry;
    }
};

class BattleServices {
public:
    BattleServices() = delete;

    static IBattleShell& Shell();
    static ISceneScreen& Screen();
    static IBattleLobby& Lobby();
    static IBattlePlatform& Platform();
    // The stage subsystem's generator; a stand-in that builds stand-in stages until it is installed.
    static IGameStageGenerator& StageGenerator();

    static void SetShell(std::unique_ptr<IBattleShell> service);
    static void SetScreen(std::unique_ptr<ISceneScreen> service);
    static void SetLobby(std::unique_ptr<IBattleLobby> service);
    static void SetPlatform(std::unique_ptr<IBattlePlatform> service);
    static void SetStageGenerator(std::unique_ptr<IGameStageGenerator> service);

    // The result, star and medal popups of a finished battle; the stand-in closes each at once.
    static IGameResultPopups& ResultPopups();
    static void SetResultPopups(std::unique_ptr<IGameResultPopups> service);

    // Back to the stand-ins.
    static void Reset();

    // The resource path of an authored stage template.
    static std::string StagePrefabPath(const std::string& planetId, int stageNumber, bool isSpecial);
};
