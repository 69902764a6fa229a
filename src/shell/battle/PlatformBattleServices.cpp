#include "shell/battle/PlatformBattleServices.h"

#include "masterdata/GlobalPlatformManager.h"

std::string PlatformBattleServices::GameServiceUserName() {
    return GlobalPlatformManager::Instance().GameServiceUserName();
}
