#pragma once

#include <cstddef>

namespace platform::detail {

// One bit per engine slot, set wherever the slot's component has its enable applied (and possibly
// after), so the frame loop's walks skip 64 slots of pooled, disabled components at a time instead of
// reading each one. Belongs to the one engine there is.
void MarkLiveSlot(size_t slot, bool live);
void ClearLiveSlots();
// The first marked slot at or after `from` and below `end`, else `end`. It reads the marks as they are
// now, so a walk sees what the components before it enabled or disabled.
size_t NextLiveSlot(size_t from, size_t end);

}  // namespace platform::detail
