/*
 * Changes scenes without drawing a cover, keeping only flags that tell whether one would be up.
 * The work runs in routines handed to ShellServices::Main, and these share the State object with
 * the screen, so a routine still running when the screen is replaced writes to live memory.
 */
#include "battle/manager/BasicSceneScreen.h"

#include "foundation/ShellServices.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"

namespace {

using State = BasicSceneScreen::State;

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference to the caller's string could dangle after the first wait.
platform::Routine ChangeScene(std::shared_ptr<State> state, std::string scene, bool load, bool autoReveal,
                              ISceneScreen::SceneChange change) {
    state->exists = true;
    state->draped = true;
    if (change.onBefore) change.onBefore();
    std::shared_ptr<platform::AsyncOperation> operation =
        load ? platform::SceneManager::LoadSceneAsync(scene, platform::LoadSceneMode::Additive)
             : platform::SceneManager::UnloadSceneAsync(scene);
    if (operation) {
        co_await operation;
    } else {
        // A failed start is only logged: onAfter and onEnd still run, so a caller waiting for them
        // is not left hanging.
        platform::Log::Error("The scene \"" + scene + "\" could not be " + (load ? "loaded" : "unloaded") + ".");
    }
    if (change.onAfter) change.onAfter();
    // Without autoReveal both flags stay set until Reveal's routine or Destroy clears them.
    if (autoReveal) {
        state->exists = false;
        state->draped = false;
    }
    if (change.onEnd) change.onEnd();
}

platform::Routine AfterOneFrame(std::function<void()> action) {
    co_await platform::NextFrame{};
    if (action) action();
}

platform::Routine Open(std::shared_ptr<State> state) {
    state->exists = false;
    state->draped = false;
    co_return;
}

} // namespace

BasicSceneScreen::BasicSceneScreen() : state_(std::make_shared<State>()) {}

void BasicSceneScreen::SetContents(MasterPlayContentsType contentsType, std::optional<std::string> contentsId) {
    state_->contentsType = contentsType;
    state_->contentsId = std::move(contentsId);
}

void BasicSceneScreen::Create() {
    state_->exists = true;
    state_->draped = false;
}

void BasicSceneScreen::Drape(std::function<void()> onEnd) {
    state_->draped = true;
    // onEnd never runs inside this call, so callers must not rely on its effects right after Drape
    // returns.
    ShellServices::Main(AfterOneFrame(std::move(onEnd)));
}

platform::Routine BasicSceneScreen::Reveal() {
    return Open(state_);
}

void BasicSceneScreen::Destroy() {
    state_->exists = false;
    state_->draped = false;
}

void BasicSceneScreen::AddSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) {
    ShellServices::Main(ChangeScene(state_, scene, true, autoReveal, std::move(change)));
}

void BasicSceneScreen::UnloadSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) {
    ShellServices::Main(ChangeScene(state_, scene, false, autoReveal, std::move(change)));
}
