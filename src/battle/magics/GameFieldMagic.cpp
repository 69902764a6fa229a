/*
 * Collects a field's emitting particle effects once, turns them on at activation and off at
 * invalidation, and runs the signal as part of starting.
 */
#include "battle/magics/GameFieldMagic.h"

#include "platform/scene/GameObject.h"
#include "platform/render/ParticleSystem.h"

void GameFieldMagic::Initialize(GameManager& manager) {
    GameMagic::Initialize(manager);
    // The list must be taken before the first switch-off: later the filter below would find those
    // systems not emitting and drop them.
    if (particlesCollected) return;
    particlesCollected = true;
    for (platform::ParticleSystem* particle : GetGameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) {
        if (particle->EmissionEnabled()) particles.emplace_back(particle);
    }
}

void GameFieldMagic::Activate() {
    GameMagic::Activate();
    SetParticles(true);
    OnSignal();
}

void GameFieldMagic::SetParticles(bool emissionEnabled) {
    for (const platform::Ref<platform::ParticleSystem>& particle : particles) {
        if (platform::ParticleSystem* system = particle.Get()) system->SetEmissionEnabled(emissionEnabled);
    }
}

void GameFieldMagic::OnInvalidate() {
    GameMagic::OnInvalidate();
    SetParticles(false);
}
