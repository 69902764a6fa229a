/*
 * Tracks the live loading requests in one process-wide state and moves the overlay only when that
 * set stops being empty or becomes empty again. The state also holds the running transition, so a
 * rise can stop an unfinished hide and a close an unfinished show. While the overlay is up, Update
 * counts time until the indicator is due.
 */
#include "shell/ui/LoadingScreen.h"

#include <algorithm>
#include <mutex>

#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"
#include "shell/ResourcePaths.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/InterfaceRandom.h"

namespace {

struct Requests {
    std::mutex locker;
    std::set<LoadingScreen::Request> open;
    LoadingScreen::Request next = 1;
    OrvAsset::SafeCoroutine transition;
    float openTime = 0.0f;
};

Requests& State() {
    static Requests requests;
    return requests;
}

LoadingScreen* Overlay() {
    GlobalUIManager* manager = GlobalUIManager::Existing();
    return manager != nullptr ? manager->GetLoadingScreen() : nullptr;
}

}  // namespace

LoadingScreen::Request LoadingScreen::Open(bool showIndicatorImmediately, bool blockInteractionInTransparent) {
    Requests& state = State();
    std::lock_guard lock(state.locker);
    LoadingScreen* overlay = Overlay();
    if (state.open.empty()) {
        state.openTime = platform::Time::UnscaledTime();
        if (state.transition) state.transition.Stop();
        state.transition = {};
        if (overlay != nullptr) {
            // Raise runs before Show so that the blocker, the indicator and the timer are already
            // reset when the transition starts.
            overlay->Raise(showIndicatorImmediately, blockInteractionInTransparent);
            state.transition = overlay->Show([] { State().transition = {}; });
        }
    } else if (overlay != nullptr) {
        overlay->Nest(showIndicatorImmediately, blockInteractionInTransparent);
    }
    const Request request = state.next++;
    state.open.insert(request);
    return request;
}

void LoadingScreen::Close(Request request) {
    Requests& state = State();
    std::lock_guard lock(state.locker);
    // With requests 3 and 4 open, Close(3) leaves 4 in the set and returns here; Close(4) then
    // empties it and goes on to hide.
    if (state.open.erase(request) == 0 || !state.open.empty()) return;
    if (state.transition) state.transition.Stop();
    state.transition = {};
    LoadingScreen* overlay = Overlay();
    if (overlay == nullptr) return;
    // Equal readings mean the last request closed at the same clock reading at which the first one
    // opened, so the overlay goes down without a hide transition.
    if (platform::Time::UnscaledTime() != state.openTime) {
        state.transition = overlay->Hide([] { State().transition = {}; });
    } else {
        overlay->HideImmediately();
    }
}

bool LoadingScreen::IsShown() {
    const LoadingScreen* overlay = Overlay();
    // The qualified name is needed: a plain IsShown() would find this static function and call
    // itself without end.
    return overlay != nullptr && overlay->OrvAsset::UITransitionComponent::IsShown();
}

int LoadingScreen::OpenCount() {
    return static_cast<int>(State().open.size());
}

void LoadingScreen::ResetForTests() {
    Requests& state = State();
    state.open.clear();
    state.transition = {};
    state.openTime = 0.0f;
}

void LoadingScreen::Raise(bool showIndicatorImmediately, bool block) {
    if (blocker) blocker->SetEnabled(block);
    if (indicator) indicator->HideImmediately();
    // Starting at indicatorTime makes the next Update show the indicator; starting at 0 makes it
    // wait the full time.
    time_ = showIndicatorImmediately ? indicatorTime : 0.0f;
}

void LoadingScreen::Nest(bool showIndicatorImmediately, bool block) {
    // A nested request can only bring the indicator forward or switch blocking on. It cannot take
    // back what an earlier request asked for.
    if (showIndicatorImmediately) time_ = indicatorTime;
    if (blocker && block) blocker->SetEnabled(true);
}

void LoadingScreen::Update() {
    if (!indicator || indicator->IsShown()) return;
    time_ += platform::Time::UnscaledDeltaTime();
    if (time_ >= indicatorTime) indicator->Show();
}

void LoadingScreen::OnBeginShow() {
    CanvasTransitionComponent::OnBeginShow();
    // A count below 1 would divide by zero: one set at least.
    const int count = std::max(1, loadingSpriteCount);
    if (spriteNumber_ < 1) {
        spriteNumber_ = InterfaceRandom::Generator().Next(1, count + 1);
    } else {
        // Steps through 1 to count and wraps round: with 6 sets, 5 gives 6 and 6 gives 1.
        spriteNumber_ = spriteNumber_ % count + 1;
    }
    if (spriteAnimation) {
        std::vector<platform::SpritePtr> frames;
        for (int frame = 1; frame <= 2; ++frame) {
            frames.push_back(platform::MakeSprite(ResourcePaths::ScreenLoadingSprite(spriteNumber_, frame)));
        }
        spriteAnimation->SetSprites(std::move(frames));
    }
}
