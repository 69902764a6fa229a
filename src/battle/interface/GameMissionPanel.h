#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "masterdata/Master.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

namespace platform {
class GameObject;
}
class LocalizationText;

// The stage's mission as banners: when a battle begins, the stage type's icon, category and description,
// then a mark on every mission target of the map; and the mission-complete and time-over banners when
// the page relays them. It counts nothing itself.
class GameMissionPanel : public GamePanel {
public:
    using Action = std::function<void()>;

    platform::Ref<OrvAsset::UITransitionComponent> descriptionPanel;
    platform::Ref<platform::Image> descriptionIcon;
    platform::Ref<LocalizationText> textDescriptionStage;
    platform::Ref<LocalizationText> textDescription;
    // Real seconds.
    float descriptionDuration = 2.0f;
    platform::Ref<OrvAsset::UITransitionComponent> completePanel;
    // Battle seconds.
    float completeDuration = 2.0f;
    platform::Ref<OrvAsset::UITransitionComponent> timeOverPanel;
    float timeOverDuration = 1.0f;
    // The stage the description was last considered for: a restart of it shows none.
    MasterStage prevStage;

    // The layout class: "mainPanel", the fields above by path below the panel and the three durations.
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void ReadLayout(const nlohmann::ordered_json& params);

    void OnAfterTutorialCheck() override;
    void OnMissionComplete() override { ShowComplete(); }
    void OnMissionFailed() override { ShowTimeOver(); }

    void ShowDescription(Action onEnd = {});
    void ShowComplete(Action onEnd = {});
    void ShowTimeOver(Action onEnd = {});
    // The effector's mission-target effect at every entity of the battle with this id or master id.
    void ShowMissionTargetFx(const std::string& id);

    // The target of a stage type's mission; empty for a type without one.
    static std::string MissionTargetId(MasterStageType type);
    // The battle's: the master stage's landmark when it names one, else by the stage type.
    static std::string MissionTargetId(const GameManager& manager);

private:
    platform::Routine DescriptionRoutine(Action onEnd);
    platform::Routine BannerRoutine(platform::Ref<OrvAsset::UITransitionComponent> banner, float duration,
                                    Action onEnd);
    void ShowBanner(bool complete, Action onEnd);
};
