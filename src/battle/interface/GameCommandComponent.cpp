/*
 * Tracks whether the pointer is over a command button and switches its hover image off. The code
 * here never switches the image on: isMouseOver and isIndicating are public state for whoever
 * drives the button.
 */
#include "battle/interface/GameCommandComponent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// An unset image is simply skipped, so the hover image is optional.
void ShowOver(const platform::Ref<platform::Image>& image, bool shown) {
    if (platform::Image* over = image.Get()) over->GetGameObject().SetActive(shown);
}

} // namespace

void GameCommandComponent::Awake() { ShowOver(imageOver, false); }

// A disabled button may get no exit event, so both flags are cleared here; otherwise it could come
// back still marked as hovered.
void GameCommandComponent::OnDisable() {
    isMouseOver = false;
    isIndicating = false;
    ShowOver(imageOver, false);
}

void GameCommandComponent::OnPointerEnter(platform::PointerEventData&) { isMouseOver = true; }

// The image is touched only if the button was indicating, and hidden only while its control is
// interactable.
void GameCommandComponent::OnPointerExit(platform::PointerEventData&) {
    isMouseOver = false;
    if (!isIndicating) return;
    isIndicating = false;
    const platform::Selectable* control = selectable.Get();
    if (control != nullptr && control->IsInteractable()) ShowOver(imageOver, false);
}

void GameCommandComponent::ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* command = object.AddComponent<GameCommandComponent>();
    if (command == nullptr) return;
    platform::Selectable* control = LayoutRef<platform::Selectable>(*command, params, "selectable");
    command->selectable = control != nullptr ? control : object.GetComponent<platform::Selectable>();
    command->imageOver = LayoutRef<platform::Image>(*command, params, "imageOver");
    // Made with its object active, Awake ran before the image was known.
    ShowOver(command->imageOver, false);
}
