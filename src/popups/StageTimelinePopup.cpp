/*
 * Sizes a content rectangle to a stage's length in seconds and has the timeline bar lay itself out
 * over that width, using the margin and scale that ReadLayout stored.
 */
#include "popups/StageTimelinePopup.h"

#include <algorithm>

#include "battle/stage/GameStage.h"
#include "lobby/widgets/TimelineBar.h"
#include "shell/ui/LayoutRefs.h"

void StageTimelinePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    contentsPanel = LayoutRef<platform::RectTransform>(*this, params, "contentsPanel");
    timelineBar = LayoutRef<TimelineBar>(*this, params, "timelineBar");
    // Anything but a two-element array leaves margin unchanged.
    if (const auto m = params.find("margin"); m != params.end() && m->is_array() && m->size() == 2)
        margin = OrvAsset::MinMaxFloat(m->at(0).get<float>(), m->at(1).get<float>());
    sizePerSecond = params.value("sizePerSecond", sizePerSecond);
}

void StageTimelinePopup::Set(GameStage* stage, MasterDifficultyType difficulty) {
    const int timeRange = stage != nullptr ? stage->timeLimit - kStartSecond : 0;
    // At the default 6 per second, a limit of 180 gives 150 s and a width of 900; margins of 10
    // and 20 make the rectangle 930 wide.
    width_ = timeRange > 0 ? sizePerSecond * static_cast<float>(timeRange) : 0.0f;
    if (platform::RectTransform* contents = contentsPanel.Get()) {
        platform::Vector2 size = contents->SizeDelta();
        size.x = width_ + margin.min + margin.max;
        contents->SetSizeDelta(size);
    }
    TimelineBar* bar = timelineBar.Get();
    if (bar == nullptr) return;
    // A null stage also ends up here, as its range is 0.
    if (timeRange <= 0) {
        bar->CleanUp();
        return;
    }
    bar->Initialize(stage, difficulty);
    bar->Refresh(OrvAsset::MinMaxFloat(0.0f, width_), static_cast<float>(timeRange), static_cast<float>(kStartSecond));
}
