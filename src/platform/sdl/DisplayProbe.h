#pragma once

#include <string>

namespace platform::sdl {

// Whether the X display a DISPLAY value names answers a connection within the timeout: the display's
// socket (the local one for ":N", TCP port 6000 + N for "host:N") takes the connection and the server
// replies to the protocol's opening request. A display that never answers would hold SDL's start-up
// for as long as it stays silent. False, with the reason, otherwise.
bool X11DisplayAnswers(const std::string& display, int timeoutMs, std::string& reason);

}  // namespace platform::sdl
