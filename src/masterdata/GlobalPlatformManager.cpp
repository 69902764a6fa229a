#include "masterdata/GlobalPlatformManager.h"

#include "platform/scene/Singleton.h"

#ifndef GAME_STORE_TYPE
#define GAME_STORE_TYPE None
#endif

GlobalPlatformManager& GlobalPlatformManager::Instance() {
    return platform::Singleton<GlobalPlatformManager>::Instance();
}

StoreType GlobalPlatformManager::BuildStore() {
    return StoreType::GAME_STORE_TYPE;
}

std::string GlobalPlatformManager::BuildVersionCode() {
    return GAME_VERSION_CODE;
}
