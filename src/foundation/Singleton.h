#pragma once

#include "platform/scene/Singleton.h"

namespace OrvAsset {

// A plain process-wide object made with T's default constructor on first access. It shares the engine's
// registry, so SingletonRegistry::ResetAll clears it between tests.
template <class T> class Singleton {
public:
    static T& Instance() { return platform::Singleton<T>::Instance(); }
};

} // namespace OrvAsset
