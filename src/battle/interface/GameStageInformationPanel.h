#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "battle/interface/HudTemplate.h"
#include "masterdata/Master.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class Button;
class GameObject;
class Image;
} // namespace platform
class GameElementIcon;
class GameTimeIcon;
class LocalizationText;
class UIPopup;

// The battle's header: planet and stage names, the stage-type, difficulty or mode and challenge icons,
// the landing-mission mark, and a row of time icons for the coming large monsters of the wave sequence
// and the signals of the stage's magics.
class GameStageInformationPanel : public GamePanel {
public:
    platform::Ref<platform::Button> buttonStageIcon;
    float showDelay = 0.0f;
    platform::Ref<LocalizationText> textPlanet, textStage;
    platform::Ref<platform::Image> iconType, iconGameMode, iconDifficulty;
    platform::Ref<platform::GameObject> landingMission;
    std::vector<platform::Ref<platform::Image>> iconChallengeModes;
    HudTemplate<GameTimeIcon> timeIconTemplate;
    float monsterIconTime = 10.0f;

    struct MagicTimeIcon {
        // The stage magic whose signal the icon counts; empty for an icon the stage only shows.
        std::string magicId;
        bool hasData = false;
        platform::Ref<GameTimeIcon> icon;
    };
    struct MonsterInfo {
        float time = 0.0f;
        MasterMonster monster;
        int count = 0;
    };
    struct MonsterTimeIcon {
        float time = 0.0f;
        platform::Ref<GameTimeIcon> icon;
    };
    std::vector<MagicTimeIcon> magicTimeIcons;
    std::vector<MonsterInfo> monsterInfos;
    int monsterInfoIndex = 0;
    std::vector<MonsterTimeIcon> monsterTimeIcons;

    // What the header's two lines and type icon show, by the battle's contents.
    enum class IconKind { Hidden, OperationType, StageType, Tutorial, EndlessMode, StageProperty };
    struct HeaderInput {
        bool hasStage = false;
        bool isTutorial = false;
        MasterPlayContentsType contents = MasterPlayContentsType::None;
        MasterGameModeType mode = MasterGameModeType::None;
        std::string planetId;
        int stageNumber = 0;
        bool isSpecial = false;
        int operationLevel = 0;
        int expeditionArea = 0;
        int expeditionLevel = 0;
        int gameIndex = 0;
    };
    struct Header {
        // A function is evaluated again when the language changes; a fixed planet line is its name key.
        std::function<std::string()> planet;
        std::string planetKey;
        std::function<std::string()> stage;
        IconKind icon = IconKind::Hidden;
    };
    static Header HeaderOf(const HeaderInput& input);

    // Fills an opened guide popup on a page ("operation:<mode>"; empty: the battle's stage) with its
    // category list; installed by whoever links the popups.
    static inline std::function<void(UIPopup&, GameManager&, const std::string&)> setGuidePopup;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void ReadLayout(const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnStartLand() override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;
    void OnChangeMonsterSequence() override;

    void RebuildMonsterInfo();
    void OnClickStageIcon();
    void OnClickTimeIcon(GameElementIcon* icon);

private:
    void SetHeader();
    void SetModeIcons();
    void SetChallengeIcons();
    GameTimeIcon* CreateMagicIcon(const std::string& magicId, float time);
    GameTimeIcon* CreateMonsterIcon(const MonsterInfo& info);
    GameTimeIcon* CreateIcon();
    platform::Routine ShowAfterDelay();

    platform::RoutineHandle showRoutine;
    platform::Subscription stageIconClick;
};

// Before landing on operations and expeditions: the contents' picture, the stage's name and the resource
// and power carried into an expedition chain.
class GameStagePreInformationPanel : public GamePanel {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<LocalizationText> text;
    platform::Ref<class ToggleUIComponent> toggleBonusResource, toggleBonusPower;
    platform::Ref<LocalizationText> textBonusResource, textBonusPower;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void OnAfterTutorialCheck() override;
    void OnStartLand() override;
};
