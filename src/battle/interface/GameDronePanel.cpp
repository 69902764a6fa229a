/*
 * Shows drone price, count, orders and build progress, and passes the create click to the page.
 * Initialize writes every widget and records what it wrote; Process then compares the player's
 * values with those records and rewrites text only when one changes. The max toggle is set at the
 * start of a battle and by clicks, and Process reads it to decide whether the create button is
 * lit.
 */
#include "battle/interface/GameDronePanel.h"

#include <charconv>

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "platform/math/Rounding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void Write(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void Fill(const platform::Ref<platform::Image>& gauge, float amount) {
    if (platform::Image* shown = gauge.Get()) shown->SetFillAmount(amount);
}

void Turn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* shown = toggle.Get()) shown->SetIsOn(on);
}

bool IsOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* shown = toggle.Get();
    return shown != nullptr && shown->IsOn();
}

} // namespace

// Writes the fewest digits that read back as the same float, regardless of locale. to_chars adds
// no terminator, so the string is cut at the returned end; a failed conversion gives an empty
// string.
std::string GameDronePanel::Shortest(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

// The old click is released first, so setting a button again never makes one click order twice.
// Null leaves the panel without a button.
void GameDronePanel::SetButton(platform::Button* control) {
    buttonClick.Release();
    if (control == nullptr) return;
    const platform::Ref<GameDronePanel> self(this);
    buttonClick = control->OnClick().Subscribe([self] {
        if (GameDronePanel* panel = self.Get()) panel->OnClickCreate();
    });
}

void GameDronePanel::WritePrice() {
    if (player != nullptr) Write(textPrice, Shortest(player->DronePrice()));
}

// Three drones with a maximum of 5.0 read as 3/5.
void GameDronePanel::WriteCount(int drones) {
    if (player != nullptr) Write(textCount, std::to_string(drones) + "/" + Shortest(player->DroneCountMax));
}

void GameDronePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    priceAlert.Stop();
    Turn(toggleButton, false);
    Fill(imageRemainTime, 0.0f);
    Write(textRemainTime, {});
    Write(textReservation, {});
    const int drones = player != nullptr ? static_cast<int>(player->Drones.size()) : 0;
    WritePrice();
    WriteCount(drones);
    // These records must match what was just written, or Process would miss the first change.
    lastCount = drones;
    lastReservationCount = 0;
    lastTime = 0;
    isCreating = false;
    // Set anew for every battle: the toggle never goes off during one.
    if (ToggleUIComponent* max = toggleMax.Get()) {
        max->isOn = player != nullptr && player->DroneCountMax <= static_cast<float>(drones);
        max->Refresh();
    }
}

// Stays hidden on stages that disable automatic panels and on tutorial stages; unlike the HUD's
// card slot, it needs no unlocked content.
void GameDronePanel::OnFinishLand() {
    if (gameManager == nullptr) return;
    const auto* stage = dynamic_cast<const GameStage*>(gameManager->Stage.Get());
    if (stage != nullptr && stage->DisablePanelAutoShow) return;
    if (gameManager->MasterStage.ByteBuffer() != nullptr && gameManager->IsTutorialStage) return;
    Show();
}

void GameDronePanel::Process(float deltaTime) {
    (void)deltaTime;
    if (player == nullptr) return;
    // Lit only while the player can pay and the max toggle is off; tested every frame because the
    // resource keeps changing.
    Turn(toggleButton, player->Resource >= player->DronePrice() && !IsOn(toggleMax));
    const int drones = static_cast<int>(player->Drones.size());
    if (drones != lastCount) {
        lastCount = drones;
        WriteCount(drones);
        // The price is rewritten whenever the drone count or the order count changes, and at no
        // other time during a battle.
        WritePrice();
    }
    const int orders = player->DroneCreation;
    if (orders != lastReservationCount) {
        lastReservationCount = orders;
        // A single order is the one being made, so the text stays blank until there are two. The
        // number includes the one in progress: three orders show 3.
        Write(textReservation, orders < 2 ? std::string() : std::to_string(orders));
        WritePrice();
    }
    if (orders > 0) {
        const float time = player->DroneCreationTime();
        // Used as the time already spent. With a creation time of 8 and a value of 2, the gauge is
        // 1 - 2/8 = 0.75 and the text shows 6.
        const float elapsed = player->DroneCreationRemainTime;
        if (time > 0.0f) {
            Fill(imageRemainTime, 1.0f - elapsed / time);
            const int seconds = platform::CeilToInt(time - elapsed);
            if (seconds != lastTime) {
                lastTime = seconds;
                Write(textRemainTime, std::to_string(seconds));
            }
        } else if (lastTime != -1) {
            // A drone that takes no time has no progress to show, and no seconds.
            Fill(imageRemainTime, 0.0f);
            Write(textRemainTime, {});
            lastTime = -1;
        }
        // Remembers that progress was shown, so the branch below clears it once when the last
        // order ends.
        isCreating = true;
    } else if (isCreating) {
        Fill(imageRemainTime, 0.0f);
        Write(textRemainTime, {});
        // The next drone shows its seconds from its first frame, even the same number.
        lastTime = -1;
        isCreating = false;
    }
}

// Ignored while paused, finished or without a page. The price is not checked here; the order
// simply goes to the page.
void GameDronePanel::OnClickCreate() {
    if (gameManager == nullptr || gameManager->IsPaused || gameManager->IsFinished || page == nullptr) return;
    page->OnClickCreateDrone();
    // Checked after the page's call so that an order it has just added counts. With a maximum of
    // 5, three drones and two orders turn the toggle on.
    if (player != nullptr &&
        player->DroneCountMax <= static_cast<float>(player->Drones.size()) + static_cast<float>(player->DroneCreation)) {
        Turn(toggleMax, true);
    }
}

// Flashes the price text in the alert colour, with white as its normal colour.
void GameDronePanel::PlayPriceAlert() {
    priceAlert.Play(textPrice.Get(), priceAlertCurve, priceAlertColor, platform::Color::White());
}
