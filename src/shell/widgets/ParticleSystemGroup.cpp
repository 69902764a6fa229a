/*
 * Gathers the particle systems below the object into one list, filled by Start or by the first
 * access, whichever comes first. The entries are references that can become empty later, so Root
 * and operator[] may return null.
 */
#include "shell/widgets/ParticleSystemGroup.h"

#include "platform/scene/GameObject.h"

void ParticleSystemGroup::LateInitialize() {
    // The flag, not an empty list, marks the search as done, so a group that found nothing does
    // not search again.
    if (isInitialized) return;
    isInitialized = true;
    for (platform::ParticleSystem* system : GetGameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) {
        particles.emplace_back(system);
    }
}

platform::ParticleSystem* ParticleSystemGroup::operator[](size_t index) {
    LateInitialize();
    return particles.at(index).Get();
}

platform::ParticleSystem* ParticleSystemGroup::Root() {
    LateInitialize();
    return particles.empty() ? nullptr : particles.front().Get();
}

const ParticleSystemGroup::ParticleList& ParticleSystemGroup::Particles() {
    LateInitialize();
    return particles;
}

void ParticleSystemGroup::SetEmission(bool enabled) {
    LateInitialize();
    for (const auto& system : particles) {
        if (platform::ParticleSystem* present = system.Get()) present->SetEmissionEnabled(enabled);
    }
}
