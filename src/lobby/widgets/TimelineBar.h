#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/HudTemplate.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/Pool.h"
#include "foundation/Poolable.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/Master.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Text;
} // namespace platform
class GameMonsterSequence;
class GameStage;

// What the bar's items share: busy from Set until their hide transition has ended, so an item that
// is fading out is not handed out again. Without an authored hide curve it is free at once.
class TimelineItem : public OrvAsset::UITransitionComponent, public OrvAsset::Poolable {
public:
    static constexpr bool kTellsPoolWhenFree = true;

    float Time = 0.0f;
    bool isUsing = false;

    bool IsUsing() const override { return isUsing; }
    void Release();

protected:
    void Begin(float time);
};

// A dot of the timeline: one every 5 s of stage time, a large one every 10 s.
class TimelineDot : public TimelineItem {
public:
    platform::Ref<platform::Text> textTime;

    // "textTime" by path, and the transition keys of "UITransition".
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void Set(float time);
};

// A wave clip on the timeline: the monster's picture on a plate (large units have their own), its
// count (herds count three a head) coloured by its shield.
class TimelineIcon : public TimelineItem {
public:
    std::string spriteLargeUnit, spriteNormalUnit;
    platform::Ref<platform::Image> imageBack, image;
    platform::Ref<platform::Text> textCount;
    platform::Color colorShield{0.0f, 1.0f, 1.0f, 1.0f};
    platform::Color colorNonShield{1.0f, 1.0f, 1.0f, 1.0f};

    // "spriteLargeUnit", "spriteNormalUnit", "imageBack", "image", "textCount", "colorShield",
    // "colorNonShield" and the transition keys of "UITransition".
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void Set(float time, const std::string& id, int count, bool isShield);

private:
    platform::SpritePtr plateLarge, plateNormal;
    std::string shownId;
};

// The monster waves of a stage on a scrolling time axis: items due within the span come on, passed ones
// leave, and every item sits at the fraction of the span it lies ahead of the current time. Both sources
// are sorted and read through forward indices, so a frame touches only the items on the bar and the next
// due dot and clip; items come from pools that only grow, so a running battle makes none once warm.
class TimelineBar : public OrvAsset::UIComponent {
public:
    struct DotData {
        float time = 0.0f;
        bool isLarge = false;
    };

    HudTemplate<TimelineDot> smallDotTemplate, largeDotTemplate;
    HudTemplate<TimelineIcon> iconTemplate;
    float iconStackSize = 40.0f;
    float iconHeight = 40.0f;

    // "smallDotTemplate", "largeDotTemplate", "iconTemplate" ({"parent", "object"}), "iconStackSize",
    // "iconHeight".
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    // Takes what the bar shows off it first, so a bar initialized again does not show two schedules.
    void Initialize(GameStage* stage, MasterDifficultyType difficulty);
    // Before any Initialize there is nothing to place.
    void Refresh(OrvAsset::MinMaxFloat positionRange, float timeRange, float time);
    void Rewind();
    void CleanUp();

    const std::vector<TimelineDot*>& Dots() const { return dots; }
    const std::vector<TimelineIcon*>& Icons() const { return icons; }
    const std::vector<DotData>& DotDataList() const { return dotDataList; }
    const OrvAsset::Pool<TimelineDot>* SmallDotPool() const { return smallDotPool.get(); }
    const OrvAsset::Pool<TimelineDot>* LargeDotPool() const { return largeDotPool.get(); }
    const OrvAsset::Pool<TimelineIcon>* IconPool() const { return iconPool.get(); }

private:
    template <class T>
    static void MakePool(std::unique_ptr<OrvAsset::Pool<T>>& pool, const HudTemplate<T>& maker, const char* key);

    std::unique_ptr<OrvAsset::Pool<TimelineDot>> smallDotPool, largeDotPool;
    std::unique_ptr<OrvAsset::Pool<TimelineIcon>> iconPool;
    // On the bar, in the order they came (ascending time); the items live below the bar.
    std::vector<TimelineDot*> dots;
    std::vector<TimelineIcon*> icons;
    const GameMonsterSequence* sequence = nullptr;
    int clipIndex = 0;
    std::vector<DotData> dotDataList;
    int dotDataIndex = 0;
};
