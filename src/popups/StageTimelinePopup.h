#pragma once

#include "foundation/MinMaxFloat.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "popups/ClosablePopup.h"

class GameStage;
class TimelineBar;

// A stage's monster waves on one difficulty along a horizontal timeline, from the first monster's time to
// the stage's time limit, sizePerSecond pixels a second, in a scrolling content rectangle.
class StageTimelinePopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "StageTimelinePopup";
    const char* ClassName() const override { return kClassName; }
    // The timeline starts where the first monsters come out.
    static constexpr int kStartSecond = 30;

    platform::Ref<platform::RectTransform> contentsPanel;
    // Extra width before and after the timeline.
    OrvAsset::MinMaxFloat margin;
    platform::Ref<TimelineBar> timelineBar;
    float sizePerSecond = 6.0f;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    // A time limit of 30 s or less has nothing after the first monsters: an empty timeline of width 0.
    void Set(GameStage* stage, MasterDifficultyType difficulty);
    float TimelineWidth() const { return width_; }

private:
    float width_ = 0.0f;
};
