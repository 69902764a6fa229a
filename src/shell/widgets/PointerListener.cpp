/*
 * Each handler plays its sound and then updates its flag. The two flags are independent: leaving
 * the element while pressed clears isEntered_, but isDown_ stays set until the up event arrives.
 */
#include "shell/widgets/PointerListener.h"

#include "foundation/ShellServices.h"

namespace {

void PlayKey(const std::string& key) {
    if (!key.empty()) ShellServices::Play(key);
}

}  // namespace

void PointerListener::OnPointerDown(platform::PointerEventData&) {
    PlayKey(sfxDown);
    isDown_ = true;
}

void PointerListener::OnPointerUp(platform::PointerEventData&) {
    PlayKey(sfxUp);
    isDown_ = false;
}

void PointerListener::OnPointerEnter(platform::PointerEventData&) {
    PlayKey(sfxEnter);
    isEntered_ = true;
}

void PointerListener::OnPointerExit(platform::PointerEventData&) {
    PlayKey(sfxExit);
    isEntered_ = false;
}
