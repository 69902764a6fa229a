/*
 * Keeps one shared purchase manager for the whole program and writes the player's record out after
 * a purchase is applied.
 */
#include "playerdata/GlobalMonetizationManager.h"

#include "platform/scene/Singleton.h"
#include "playerdata/UserData.h"

GlobalMonetizationManager& GlobalMonetizationManager::Instance() {
    return platform::Singleton<GlobalMonetizationManager>::Instance();
}

void GlobalMonetizationManager::ResetForTests() {
    Instance() = GlobalMonetizationManager();
}

void GlobalMonetizationManager::OnAfterPurchase() {
    UserData::Save();
}
