#pragma once

#include <string>
#include <vector>

namespace platform::sdl {

// The folders a kind of file ("sprites", "sounds") is read from, in order: <content>/<kind>, then, for
// the source tree's bundled content, what the build generated from it (<build>/content/<kind>; an
// installed program has those in its content folder). Other content folders (tests, a player's own)
// keep to their own files.
std::vector<std::string> ContentFolders(const std::string& contentPath, const std::string& kind);

}  // namespace platform::sdl
