/*
 * Shows the remaining time as a whole number with a gauge for the running second. Refresh is fed
 * the remaining seconds and compares them with the last number shown, so the pop, text and tick
 * happen once per number while the gauge moves on every call.
 */
#include "battle/interface/GameCountdown.h"

#include <cmath>

#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/LayoutRefs.h"

void GameCountdown::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* countdown = object.AddComponent<GameCountdown>();
    if (countdown == nullptr) return;
    countdown->countdownTime = params.value("countdownTime", countdown->countdownTime);
    countdown->transition = LayoutRef<OrvAsset::UITransitionComponent>(*countdown, params, "transition");
    countdown->gauge = LayoutRef<platform::Image>(*countdown, params, "gauge");
    countdown->textCount = LayoutRef<platform::Text>(*countdown, params, "textCount");
    // A countdown authored on a text shows its number there.
    if (!countdown->textCount) countdown->textCount = object.GetComponent<platform::Text>();
}

// Rounds up, so 9.3 seconds left shows 10, and 9 appears once exactly 9.0 is reached.
void GameCountdown::Refresh(float remaining) {
    const int whole = static_cast<int>(std::ceil(remaining));
    if (whole != count) {
        count = whole;
        if (OrvAsset::UITransitionComponent* pop = transition.Get()) {
            // Hidden first so that Show plays from the start even if the last pop is still
            // running.
            pop->HideImmediately();
            pop->Show();
        }
        if (platform::Text* text = textCount.Get()) text->SetText(platform::Format("{0}", {whole}));
        ShellServices::Play("ui/sfx_game_time_tick");
    }
    // The part of the shown second still left: 9.3 gives 9.3 - 10 + 1 = 0.3, and a whole 9.0 gives
    // a full gauge.
    gaugeFill_ = remaining - static_cast<float>(whole) + 1.0f;
    if (platform::Image* fill = gauge.Get()) fill->SetFillAmount(gaugeFill_);
}
