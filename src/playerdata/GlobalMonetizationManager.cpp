#include "playerdata/GlobalMonetizationManager.h"

#include "platform/scene/Singleton.h"

GlobalMonetizationManager& GlobalMonetizationManager::Instance() {
    return platform::Singleton<GlobalMonetizationManager>::Instance();
}

void GlobalMonetizationManager::ResetForTests() {
    Instance() = GlobalMonetizationManager();
}
