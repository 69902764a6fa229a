#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Event.h"
#include "shell/tutorial/TutorialStep.h"

// Opens a story picture; usually waits for ArtPopup_Close.
class TutorialArtStep : public TutorialStep {
public:
    std::string artId;
    void Activate() override;
};

// Plays a video; usually waits for VideoPopup_Close.
class TutorialVideoStep : public TutorialStep {
public:
    std::string videoName;
    void Activate() override;
};

// Opens a guide page and is done once it closes.
class TutorialGuidePopupStep : public TutorialStep {
public:
    std::string pageId;
    bool isClosed = false;
    void Activate() override;
    bool IsDone() override { return TutorialStep::IsDone() && isClosed; }
};

// Plays a cutscene in its popup and is done once it has finished (at once when it cannot be found).
class TutorialCutsceneStep : public TutorialStep {
public:
    std::string cutsceneId;
    platform::Ref<platform::GameObject> cutscene;
    bool isFinished = false;
    void Activate() override;
    bool IsDone() override;

protected:
    void CleanUp() override;

private:
    platform::Subscription finished_;
};

// Changes a device preference.
class TutorialConfigStep : public TutorialStep {
public:
    enum class ConfigType : std::int32_t { None = 0, HangerUIExpand = 1 };
    ConfigType type = ConfigType::None;
    void Activate() override;
};

// Launches the tutorial battle of a stage, at once or on the next event; done once a battle runs.
class TutorialGameLaunchStep : public TutorialStep {
public:
    bool autoStart = false;
    std::string planetId;
    bool isSpecial = false;
    std::int32_t number = 0;
    void Activate() override;
    bool IsDone() override;
    void Event(const std::string& key) override;

private:
    void Launch();
};
