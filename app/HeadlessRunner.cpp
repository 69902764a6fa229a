#include "HeadlessRunner.h"

#include "BattleSession.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
} // namespace

int PlayHeadless(BattleSession& session, int frameCap) {
    const long long frames = frameCap > 0 ? frameCap : session.FrameBudget();
    for (long long frame = 0; !session.Finished() && frame < frames; ++frame) session.Step(kFrame);
    // Frames asked for and played are what the run was for; only the session's own budget running out is a failure.
    if (frameCap > 0) session.StopAfterFrames(frameCap);
    return session.Finish();
}

int RunHeadlessBattle(const HeadlessOptions& options, bool dataDirGiven, int frameCap, std::FILE* out) {
    BattleSession session(options, dataDirGiven, out);
    if (const std::optional<int> failed = session.Start()) return *failed;
    return PlayHeadless(session, frameCap);
}
