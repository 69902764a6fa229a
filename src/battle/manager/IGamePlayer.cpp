/*
 * Supplies the saved user data as status source unless a derived player overrides it.
 */
#include "battle/manager/IGamePlayer.h"

#include "playerdata/UserData.h"

const IGameStatusProvider* IGamePlayer::PlayerStatusProvider() const {
    return UserData::Data();
}
