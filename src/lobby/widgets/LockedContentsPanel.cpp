/*
 * Sets a lock toggle and its message from the player's unlock state for one kind of contents.
 */
#include "lobby/widgets/LockedContentsPanel.h"

#include "playerdata/Common.h"
#include "playerdata/UserData.h"

void LockedContentsPanel::Set(UserDataRecords::ContentsType contentsType) {
    const UserData* player = UserData::Data();
    // Without player data the contents count as locked.
    if (ToggleUIComponent* lock = toggle.Get())
        lock->SetIsOn(player == nullptr || !player->IsUnlockedContents(contentsType));
    LocalizationText* label = text.Get();
    if (label == nullptr) return;
    std::function<std::string()> message = Common::LockedContentsMessageFunc(contentsType);
    // Calling an empty std::function would throw, so one returning no text replaces it.
    if (!message) message = [] { return std::string(); };
    label->SetLocalizeFunction(std::move(message));
}
