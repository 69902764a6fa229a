/*
 * Lets the player pick how a planet is played and writes the pick to the player's record.
 * ReadLayout resolves the widgets and binds the buttons, and Set works out which modes are closed
 * and takes over the saved mode. Refresh saves gameMode_ and redraws from it, so a pick changes
 * the field first and then calls Refresh. OnClickClose raises the confirm event and then requests
 * the close.
 */
#include "lobby/pages/popups/GameModePopup.h"

#include "lobby/pages/popups/PopupButtons.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

void GameModePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    toggleChallengeLock = LayoutRef<ToggleUIComponent>(*this, params, "toggleChallengeLock");
    toggleEndlessDisabled = LayoutRef<ToggleUIComponent>(*this, params, "toggleEndlessDisabled");
    toggleEndlessLock = LayoutRef<ToggleUIComponent>(*this, params, "toggleEndlessLock");
    selectStandard = LayoutRef<ToggleUIComponent>(*this, params, "selectStandard");
    selectChallenge = LayoutRef<ToggleUIComponent>(*this, params, "selectChallenge");
    selectEndless = LayoutRef<ToggleUIComponent>(*this, params, "selectEndless");
    textGameMode = LayoutRef<LocalizationText>(*this, params, "textGameMode");
    textDescription = LayoutRef<LocalizationText>(*this, params, "textDescription");
    clicks_.push_back(BindButton(*this, params, "buttonStandard", &GameModePopup::OnClickStandard));
    clicks_.push_back(BindButton(*this, params, "buttonChallenge", &GameModePopup::OnClickChallenge));
    clicks_.push_back(BindButton(*this, params, "buttonEndless", &GameModePopup::OnClickEndless));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &GameModePopup::OnClickClose));
}

void GameModePopup::Set(const MasterPlanet& planet, const UserData::PlanetInfo& info) {
    const UserData& user = *UserData::Data();
    // Challenge needs a trophy on this planet: 0 locks it, 1 opens it. OnClickChallenge reads this
    // toggle back as its test.
    SetToggle(toggleChallengeLock, info.GetTrophy() <= 0);
    // A row without data is not asked for its type and counts as not disabled.
    const bool disabled = planet.ByteBuffer() && planet.ContentsType() == MasterPlayContentsType::Sub;
    SetToggle(toggleEndlessDisabled, disabled);
    // Disabled wins over locked: on a Sub planet with endless mode still locked, only the disabled
    // toggle is on.
    SetToggle(toggleEndlessLock, !disabled && !user.IsUnlockedContents(UserData::ContentsType::EndlessMode));
    const MasterGameModeType saved = user.GameMode();
    gameMode_ = saved == MasterGameModeType::None ? MasterGameModeType::Standard : saved;
    Refresh();
}

void GameModePopup::Refresh() {
    // Runs on opening too, so a saved None becomes Standard in the record without a click.
    UserData::Data()->SetGameMode(gameMode_);
    const char* name = nullptr;
    const char* description = nullptr;
    switch (gameMode_) {
    case MasterGameModeType::Standard: name = "standard_mode", description = "standard_mode_desc"; break;
    case MasterGameModeType::Challenge: name = "challenge_mode", description = "challenge_mode_desc"; break;
    case MasterGameModeType::Endless: name = "endless_mode", description = "endless_mode_desc"; break;
    // With no name or description to show, the selection and texts stay as they were.
    default: return;
    }
    SetToggle(selectStandard, gameMode_ == MasterGameModeType::Standard);
    SetToggle(selectChallenge, gameMode_ == MasterGameModeType::Challenge);
    SetToggle(selectEndless, gameMode_ == MasterGameModeType::Endless);
    if (LocalizationText* t = textGameMode.Get()) t->SetKey(name);
    if (LocalizationText* t = textDescription.Get()) t->SetKey(description);
}

void GameModePopup::OnClickStandard() {
    gameMode_ = MasterGameModeType::Standard;
    Refresh();
}

void GameModePopup::OnClickChallenge() {
    if (ToggleOn(toggleChallengeLock)) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("locked_content"), Localization::Get("locked_content_desc"));
        return;
    }
    gameMode_ = MasterGameModeType::Challenge;
    Refresh();
}

void GameModePopup::OnClickClose() {
    if (confirmed_) return;
    // The flag goes up before the event so that a close from inside a handler cannot confirm
    // again.
    confirmed_ = true;
    onConfirm_.Invoke(this);
    RequestClose();
}

bool GameModePopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
