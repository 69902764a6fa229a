/*
 * Keeps the look of one challenge mode icon in step with its flags. Set binds the record and loads
 * its picture in the size asked for; the setters store a flag, update its mark and, for chosen and
 * banned, recompute the grey material.
 */
#include "lobby/widgets/IconChallengeModeComponent.h"

#include "lobby/icons/IconWeaponComponent.h"
#include "shell/GlobalResourceManager.h"

void IconChallengeModeComponent::SetIsSelected(bool value) {
    isSelected = value;
    if (platform::Image* frame = imageSelected.Get()) frame->GetGameObject().SetActive(value);
}

void IconChallengeModeComponent::SetIsOrganized(bool value) {
    isOrganized = value;
    RefreshLook();
}

void IconChallengeModeComponent::SetIsProhibited(bool value) {
    isProhibited = value;
    if (ToggleUIComponent* mark = toggleProhibited.Get()) mark->SetIsOn(value);
    RefreshLook();
}

void IconChallengeModeComponent::Set(const MasterChallengeMode& master) {
    Master = master;
    // A bound mode keeps the flags and material from before; the empty record clears selected and
    // chosen.
    if (HasMode()) {
        if (platform::Image* picture = image.Get()) {
            GlobalResourceManager* resources = GlobalResourceManager::Instance();
            picture->SetSprite(useBigIcon ? resources->LoadChallengeModeBigSprite(master.Type())
                                          : resources->LoadChallengeModeSprite(master.Type()));
        }
        if (ToggleUIComponent* empty = toggleEmpty.Get()) empty->SetIsOn(false);
        return;
    }
    if (ToggleUIComponent* empty = toggleEmpty.Get()) empty->SetIsOn(true);
    SetIsSelected(false);
    isOrganized = false;
    RefreshLook();
}

// A null material is the ungreyed look; a banned mode stays grey even when chosen.
void IconChallengeModeComponent::RefreshLook() {
    if (platform::Image* picture = image.Get())
        picture->SetMaterial(isOrganized && !isProhibited ? nullptr : IconWeaponComponent::GrayMaterial());
}
