#pragma once

#include "battle/manager/BattleServices.h"

#include <memory>
#include <optional>
#include <string>

// A scene cover that shows nothing: it changes scenes for real (on the application's persistent
// routine host) and only keeps whether a cover is up and how it is labelled. The headless runner and
// the tests use it until the shell's own cover exists.
class BasicSceneScreen : public ISceneScreen {
public:
    struct State {
        ScreenType type = ScreenType::In;
        MasterPlayContentsType contentsType = MasterPlayContentsType::None;
        std::optional<std::string> contentsId;
        bool exists = false;
        bool draped = false;
    };

    BasicSceneScreen();

    const State& Current() const { return *state_; }

    void SetType(ScreenType type) override { state_->type = type; }
    void SetContents(MasterPlayContentsType contentsType, std::optional<std::string> contentsId) override;
    bool HasCurrentScreen() override { return state_->exists; }
    void Create() override;
    void SetDraped() override { state_->draped = true; }
    void SetRevealed() override { state_->draped = false; }
    // Ends in the next frame, as a cover's animation would.
    void Drape(std::function<void()> onEnd) override;
    platform::Routine Reveal() override;
    void Destroy() override;
    void AddSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) override;
    void UnloadSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) override;

private:
    std::shared_ptr<State> state_;
};
