#include "platform/scene/Application.h"

#include "platform/scene/Singleton.h"

namespace platform {

namespace {
struct ApplicationState {
    int targetFrameRate = Application::kDefaultFrameRate;
};
}  // namespace

int Application::TargetFrameRate() {
    const int rate = Singleton<ApplicationState>::Instance().targetFrameRate;
    return rate < 1 ? kDefaultFrameRate : rate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Singleton<ApplicationState>::Instance().targetFrameRate = framesPerSecond;
}

}  // namespace platform
