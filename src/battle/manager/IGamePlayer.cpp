#include "battle/manager/IGamePlayer.h"

#include "playerdata/UserData.h"

const IGameStatusProvider* IGamePlayer::StatusProvider() const {
    return UserData::Data();
}
