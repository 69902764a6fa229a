#pragma once

#include <cstdint>

class UserData;

// The platform manager's part that reads the player record: the "full" notifications of lives and
// hyper cells, and the achievements a record has earned.
namespace PlatformNotifications {

// The local time at which a value regenerating one unit per period reaches its maximum: the next
// recovery, then one period for each unit still missing after it.
std::int64_t FullAt(std::int64_t now, std::int64_t secondsToNext, int period, int maximum, int current);

// Schedules or cancels notifications 1 (lives full) and 2 (hyper cells full), on the purchase stores
// only: a level-1 player gets neither, hyper cells only once the expedition is unlocked.
void Refresh(UserData& user);

// Unlocks the level, planet and trophy achievements of the record, while logged in.
void UpdateAchievements(const UserData& user);

}  // namespace PlatformNotifications
