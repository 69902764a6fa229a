#include "platform/Log.h"

int main() {
    platform::Log::Info("game: nothing to run yet");
    return 0;
}
