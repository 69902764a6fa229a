/*
 * Plays the particles and toggles the objects that frame a dive, null references being skipped.
 */
#include "battle/casters/SalamanderCaster.h"

void Caster_Salamander::OnDiveStart() {
    if (OrvAsset::PoolableParticle* fx = fxStart.Get()) fx->PlayAndOff();
    for (const platform::Ref<platform::GameObject>& shown : objectStart) {
        if (platform::GameObject* object = shown.Get()) object->SetActive(true);
    }
}

// The lists are independent: an object shown only during the dive belongs in both.
void Caster_Salamander::OnDiveEnd() {
    if (OrvAsset::PoolableParticle* fx = fxEnd.Get()) fx->PlayAndOff();
    for (const platform::Ref<platform::GameObject>& shown : objectEnd) {
        if (platform::GameObject* object = shown.Get()) object->SetActive(false);
    }
}
