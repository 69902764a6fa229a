/*
 * Writes a wave as one line of text, padding the time to three digits, so second 5 reads [005],
 * and dropping the location's bracket when it is empty.
 */
#include "battle/stage/GameMonsterGenerationClip.h"

#include "platform/records/TextFormat.h"

std::string GameMonsterGenerationClip::ToString() const {
    const char* shield = isShield ? "(Shield)" : "";
    if (location.empty()) {
        return platform::Format("[{0:000}] {1} x {2} ({3}s) {4} [{5}]", time, id, count, duration, shield, value);
    }
    return platform::Format("[{0:000}] [{1}] {2} x {3} ({4}s) {5} [{6}]", time, location, id, count, duration,
                            shield, value);
}
