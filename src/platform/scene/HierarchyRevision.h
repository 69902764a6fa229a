#pragma once

#include <cstdint>

namespace platform::hierarchy {

// Counts the changes that can change what a search up the hierarchy finds (an object moved under another
// parent, a component added or destroyed), so a lookup of one may keep its answer until the count moves.
uint64_t Revision();
void Changed();

}  // namespace platform::hierarchy
