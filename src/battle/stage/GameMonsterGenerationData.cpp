/*
 * Writes one monster as a line of text, with the location's bracket and the shield word present
 * only when they apply.
 */
#include "battle/stage/GameMonsterGenerationData.h"

#include "platform/records/TextFormat.h"

std::string GameMonsterGenerationData::ToString() const {
    const char* shield = isShield ? "(Shield)" : "";
    if (location.empty()) return platform::Format("[{0:000.#}] {1} {2} [{3}]", time, id, shield, value);
    return platform::Format("[{0:000.#}] [{1}] {2} {3} [{4}]", time, location, id, shield, value);
}
