#include "foundation/RandomByteSource.h"

#include <cerrno>
#include <cstdlib>
#include <sys/random.h>

namespace OrvAsset {

void SystemRandomBytes::GetBytes(std::span<uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + done, bytes.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Without the system's generator there is no safe fallback to draw from.
            std::abort();
        }
        done += static_cast<size_t>(n);
    }
}

} // namespace OrvAsset
