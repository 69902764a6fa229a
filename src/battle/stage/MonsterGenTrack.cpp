/*
 * Compares each clip's previous and current local time and lists the monsters whose moments were
 * crossed. ProcessFrame only collects them, and Deliver hands them to the stages afterwards. The
 * mixers' counters and flags outlast a frame, so earlier firings affect later ones.
 */
#include "battle/stage/MonsterGenTrack.h"

#include "battle/stage/GameStage.h"

std::vector<MonsterGenMixerBehaviour::Firing> MonsterGenMixerBehaviour::ProcessFrame(const std::vector<Input>& inputs) {
    std::vector<Firing> firings;
    for (const Input& input : inputs) {
        if (input.behaviour == nullptr) continue;
        const int n = input.behaviour->count;
        const double d = input.duration;
        const double t = input.time;
        const double p = input.previousTime;
        if (input.weight > 0.0f) {
            for (int k = 0; k < n; ++k) {
                // The moments divide the clip evenly from its start: 10 s and 4 monsters give 0,
                // 2.5, 5 and 7.5. A step from 2 to 5 fires the second and third; the next step
                // starts at 5 and repeats neither.
                const double f = n == 1 ? 0.0 : d * static_cast<double>(k) / static_cast<double>(n);
                if (f <= t && (p < f || (p == 0.0 && f == 0.0))) {
                    ++invokeCount;
                    firings.push_back({input.behaviour, d, t});
                }
                if (f > t) break;
            }
        } else if (n >= 2 && !isLastInvoked && t >= d && invokeCount < n) {
            // Stays set until OnGraphStop, so the track gets at most one late monster before then.
            isLastInvoked = true;
            ++invokeCount;
            firings.push_back({input.behaviour, d, t});
        }
    }
    return firings;
}

void MonsterGenMixerBehaviour::Deliver(const std::vector<Firing>& firings) {
    for (const Firing& firing : firings) {
        if (GameStage* stage = firing.behaviour->stage.Get()) stage->OnTimelineEvent(firing.duration, firing.time, *firing.behaviour);
    }
}

void MagicSignalMixerBehaviour::ProcessFrame(const std::vector<Input>& inputs) {
    if (isInvoked) return;
    for (const Input& input : inputs) {
        if (input.weight > 0.0f && input.behaviour != nullptr && input.behaviour->stage) {
            isInvoked = true;
            return;
        }
    }
}
