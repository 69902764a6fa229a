#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// All particle systems under an object as one, collected once on first use: systems added later are
// not part of the group.
class ParticleSystemGroup : public platform::Component {
public:
    using ParticleList = std::vector<platform::Ref<platform::ParticleSystem>>;

    // The caller keeps the index inside the group.
    platform::ParticleSystem* operator[](size_t index);
    // The first system, or null.
    platform::ParticleSystem* Root();
    const ParticleList& Particles();
    void SetEmission(bool enabled);

    ParticleList::const_iterator begin() { return Particles().begin(); }
    ParticleList::const_iterator end() { return Particles().end(); }

protected:
    void Start() override { LateInitialize(); }

private:
    void LateInitialize();

    ParticleList particles;
    bool isInitialized = false;
};
