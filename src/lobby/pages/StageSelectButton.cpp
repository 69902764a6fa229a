/*
 * Opens the stage page on the planet the player's record points at. The saved carousel index is
 * turned into a planet row first; without a player record or a matching row no page is opened.
 */
#include "lobby/pages/StageSelectButton.h"

#include "lobby/pages/StageSelectionPage.h"
#include "masterdata/MasterData.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/GlobalUIManager.h"

void StageSelectButton::BindButton(platform::Button* button) {
    if (button == nullptr) return;
    click_ = button->OnClick().Subscribe([] { OpenStageSelection(); });
}

void StageSelectButton::OpenStageSelection() {
    const UserData* user = UserData::Data();
    if (user == nullptr) return;
    // Contents other than Sub are treated as Main.
    const MasterPlayContentsType contents =
        user->PlayContents() == MasterPlayContentsType::Sub ? MasterPlayContentsType::Sub : MasterPlayContentsType::Main;
    // The carousel's index counts planets from 0 in master number order.
    const int number = user->GetPlayContentsInfo(contents).planetIndex + 1;
    // A saved index of 2 looks for planet number 3 within these contents.
    const MasterPlanet planet = MasterData::FindPlanet(
        [&](const MasterPlanet& p) { return p.ContentsType() == contents && p.Number() == number; });
    if (!planet.ByteBuffer()) return;
    const std::string planetId = planet.Id().value_or("");
    // The callback holds copies, so it does not depend on this function's locals.
    GlobalUIManager::Instance()->OpenPage<StageSelectionPage>([planetId, contents](StageSelectionPage* page) {
        if (page != nullptr) page->Set(planetId, contents);
    });
}
