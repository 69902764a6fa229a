#pragma once

namespace platform {

// Settings of the running program that the frame loop of a back end reads.
class Application {
public:
    static constexpr int kDefaultFrameRate = 60;

    // The frames per second a windowed loop aims at (the start-up sets 30, 60 or 120 from the frame
    // setting). Values below 1 read as the default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace platform
