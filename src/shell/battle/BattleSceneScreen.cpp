/*
 * Forwards the battle's cover calls to SceneScreen and holds no state of its own. SetType has to
 * come before the call that makes a cover, since the type picks its template; SetContents has to
 * come before the drape, which reads the contents.
 */
#include "shell/battle/BattleSceneScreen.h"

#include <memory>

#include "shell/cover/SceneScreen.h"

namespace {

SceneScreen::SceneSteps StepsOf(ISceneScreen::SceneChange change) {
    // The battle's three callbacks are moved over and the last step stays empty.
    return {std::move(change.onBefore), std::move(change.onAfter), std::move(change.onEnd), {}};
}

}  // namespace

void BattleSceneScreen::SetType(ScreenType type) {
    // Any type other than In becomes Out.
    SceneScreen::Type = type == ScreenType::In ? SceneScreen::ScreenType::In : SceneScreen::ScreenType::Out;
}

void BattleSceneScreen::SetContents(MasterPlayContentsType contentsType, std::optional<std::string> contentsId) {
    SceneScreen::ContentsType = contentsType;
    SceneScreen::ContentsId = std::move(contentsId);
}

bool BattleSceneScreen::HasCurrentScreen() {
    return SceneScreen::CurrentScreen() != nullptr;
}

void BattleSceneScreen::Create() {
    SceneScreen::Create();
}

void BattleSceneScreen::SetDraped() {
    if (SceneScreen* cover = SceneScreen::CurrentScreen()) cover->SetDraped();
}

void BattleSceneScreen::SetRevealed() {
    if (SceneScreen* cover = SceneScreen::CurrentScreen()) cover->SetRevealed();
}

void BattleSceneScreen::Drape(std::function<void()> onEnd) {
    if (SceneScreen* cover = SceneScreen::CurrentScreen()) {
        cover->Drape(std::move(onEnd));
    } else if (onEnd) {
        // Without a cover the end is reported here, so a caller that waits for it still goes on.
        onEnd();
    }
}

platform::Routine BattleSceneScreen::Reveal() {
    SceneScreen* cover = SceneScreen::CurrentScreen();
    if (cover == nullptr) co_return;
    // No callback is needed, as the wait below marks the end. The cover stops being the current
    // one when its reveal starts, not when it ends.
    OrvAsset::SafeCoroutine reveal = cover->Reveal(nullptr);
    co_await reveal;
}

void BattleSceneScreen::Destroy() {
    SceneScreen::Destroy();
}

void BattleSceneScreen::AddSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) {
    SceneScreen::AddSceneAsync(scene, autoReveal, StepsOf(std::move(change)));
}

void BattleSceneScreen::UnloadSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) {
    SceneScreen::UnloadSceneAsync(scene, autoReveal, StepsOf(std::move(change)));
}

void InstallBattleSceneScreen() {
    BattleServices::SetScreen(std::make_unique<BattleSceneScreen>());
}
