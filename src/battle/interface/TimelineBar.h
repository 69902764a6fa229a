#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/HudTemplate.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/UIComponent.h"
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

// A dot of the timeline: one every 5 s of stage time, a large one every 10 s.
class TimelineDot : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Text> textTime;
    float Time = 0.0f;
    bool isUsing = false;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void Set(float time);
    void Release();
};

// A wave clip on the timeline: the monster's picture on a plate (large units have their own), its
// count (herds count three a head) coloured by its shield.
class TimelineIcon : public OrvAsset::UIComponent {
public:
    std::string spriteLargeUnit, spriteNormalUnit;
    platform::Ref<platform::Image> imageBack, image;
    platform::Ref<platform::Text> textCount;
    platform::Color colorShield{0.0f, 1.0f, 1.0f, 1.0f};
    platform::Color colorNonShield{1.0f, 1.0f, 1.0f, 1.0f};
    float Time = 0.0f;
    bool isUsing = false;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void Set(float time, const std::string& id, int count, bool isShield);
    void Release();

private:
    platform::SpritePtr plateLarge, plateNormal;
    std::string shownId;
};

// The monster waves of a stage on a scrolling time axis: items due within the span come on, passed ones
// leave, and every item sits at the fraction of the span it lies ahead of the current time. Items come
// from pools that only grow, so a running battle makes no new ones once they are large enough.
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

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameStage* stage, MasterDifficultyType difficulty);
    void Refresh(OrvAsset::MinMaxFloat positionRange, float timeRange, float time);
    void Rewind();
    void CleanUp();

    const std::vector<TimelineDot*>& Dots() const { return dots; }
    const std::vector<TimelineIcon*>& Icons() const { return icons; }
    const std::vector<DotData>& DotDataList() const { return dotDataList; }

private:
    template <class T> static T* Take(std::vector<platform::Ref<T>>& pool, const HudTemplate<T>& maker);

    std::vector<platform::Ref<TimelineDot>> smallDotPool, largeDotPool;
    std::vector<platform::Ref<TimelineIcon>> iconPool;
    std::vector<TimelineDot*> dots;
    std::vector<TimelineIcon*> icons;
    const GameMonsterSequence* sequence = nullptr;
    int clipIndex = 0;
    std::vector<DotData> dotDataList;
    int dotDataIndex = 0;
};
