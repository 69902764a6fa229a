#pragma once

// Whether the leaderboards can be used: true while logged in to the game service; otherwise the
// player is told ("alert" / "service_not_available", with the warning sound) and the answer is false.
bool CheckLeaderBoardServiceAvailable();
