#pragma once

#include <functional>

namespace SystemPopups {

// The "quit_question" dialog with the notice sound: its confirm quits the game; onClosed (may be
// empty) runs once it has closed, whichever way it was answered.
void AskToQuit(std::function<void()> onClosed);

}  // namespace SystemPopups
