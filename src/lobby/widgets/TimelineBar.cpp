/*
 * Moves time marks and monster icons along a bar as the stage time advances. Initialize prepares
 * the pools, the list of marks and the monster sequence; Refresh then takes items from the pools
 * as they enter the visible time window, places them and releases those whose time has passed. Two
 * indexes remember how far the marks and clips have been handed out, and they only go back to the
 * start through Rewind. An item returns to its pool when its release completes, which may be after
 * a hide transition.
 */
#include "lobby/widgets/TimelineBar.h"

#include <stdexcept>

#include "battle/entities/GameEntityTypes.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "foundation/LayoutClasses.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMonsterTeam = static_cast<int>(GameEntityTypes::TeamType::Monster);

// Keeps the item's own height and changes only its horizontal position.
void PlaceX(platform::Component& item, float x) {
    platform::RectTransform& rect = platform::RectTransform::Of(item.GetGameObject());
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void PlaceXY(platform::Component& item, float x, float y) {
    platform::RectTransform::Of(item.GetGameObject()).SetAnchoredPosition({x, y});
}

// A colour must be an array of exactly four numbers. Anything else gives the fallback as a whole,
// never a mix of read and default parts.
platform::Color ColorOf(const Json& params, const char* key, platform::Color fallback) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 4) return fallback;
    float c[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        if (!(*found)[i].is_number()) return fallback;
        c[i] = (*found)[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

} // namespace

void TimelineItem::Begin(float time) {
    Time = time;
    isUsing = true;
    // The object is activated before the transition starts, because a released item may have been
    // switched off.
    GetGameObject().SetActive(true);
    if (ShowCurve()) {
        Show();
    } else {
        ShowImmediately();
    }
}

void TimelineItem::Release() {
    // Releasing an item that is not in use does nothing, so the pool is not told twice about a
    // finished release.
    if (!isUsing) return;
    // The callback can run after a hide transition, so it holds a Ref and checks it instead of
    // relying on the item still being there. The item is marked unused before the pool hears that
    // it is free.
    const auto freed = [self = platform::Ref<TimelineItem>(this)] {
        TimelineItem* item = self.Get();
        if (item == nullptr) return;
        item->isUsing = false;
        item->TellPoolFree();
    };
    // With a hide curve the item stays in use until the transition calls back. Without one it is
    // hidden, deactivated and freed at once.
    if (HideCurve()) {
        Hide(freed);
        return;
    }
    HideImmediately();
    GetGameObject().SetActive(false);
    freed();
}

void TimelineDot::Read(platform::GameObject& object, const Json& params) {
    auto* dot = object.AddComponent<TimelineDot>();
    if (dot == nullptr) return;
    dot->textTime = LayoutRef<platform::Text>(*dot, params, "textTime");
    OrvAsset::LayoutClasses::ReadTransition(*dot, params);
}

void TimelineDot::Set(float time) {
    // Short numbers stay in the string itself, so a dot coming on allocates nothing.
    if (platform::Text* text = textTime.Get()) text->SetText(std::to_string(platform::RoundHalfToEven(time)));
    Begin(time);
}

void TimelineIcon::Read(platform::GameObject& object, const Json& params) {
    auto* icon = object.AddComponent<TimelineIcon>();
    if (icon == nullptr) return;
    icon->spriteLargeUnit = params.value("spriteLargeUnit", std::string());
    icon->spriteNormalUnit = params.value("spriteNormalUnit", std::string());
    icon->imageBack = LayoutRef<platform::Image>(*icon, params, "imageBack");
    icon->image = LayoutRef<platform::Image>(*icon, params, "image");
    icon->textCount = LayoutRef<platform::Text>(*icon, params, "textCount");
    icon->colorShield = ColorOf(params, "colorShield", icon->colorShield);
    icon->colorNonShield = ColorOf(params, "colorNonShield", icon->colorNonShield);
    OrvAsset::LayoutClasses::ReadTransition(*icon, params);
}

void TimelineIcon::Set(float time, const std::string& id, int count, bool isShield) {
    const auto& monsters = MasterData::MonsterMap();
    // An id missing from the monster data keeps type None, which gives the normal plate and an
    // unscaled count.
    MasterUnitType type = MasterUnitType::None;
    if (monsters) {
        if (const auto found = monsters->find(id); found != monsters->end()) type = found->second.Type();
    }
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (platform::Image* back = imageBack.Get(); back != nullptr && resources != nullptr) {
        // The plates are loaded once per icon; the pictures by id are cached by the resource manager.
        if (!plateLarge) plateLarge = resources->Load<platform::SpritePtr>(spriteLargeUnit);
        if (!plateNormal) plateNormal = resources->Load<platform::SpritePtr>(spriteNormalUnit);
        back->SetSprite(type == MasterUnitType::Large ? plateLarge : plateNormal);
    }
    // A pooled icon often comes back for the same monster; the picture is looked up again only
    // when the id differs from the last one shown.
    if (platform::Image* picture = image.Get(); picture != nullptr && id != shownId) {
        shownId = id;
        picture->SetSprite(resources != nullptr ? resources->LoadUnitUISprite(kMonsterTeam, id) : nullptr);
    }
    if (platform::Text* text = textCount.Get()) {
        std::string label = "x";
        // A herd counts three monsters per unit: a count of 4 reads x12, while other types read
        // x4.
        label += std::to_string(type == MasterUnitType::Herd ? count * 3 : count);
        text->SetText(std::move(label));
        text->SetColor(isShield ? colorShield : colorNonShield);
    }
    Begin(time);
}

void TimelineBar::Read(platform::GameObject& object, const Json& params) {
    auto* bar = object.AddComponent<TimelineBar>();
    if (bar == nullptr) return;
    bar->smallDotTemplate.Read(*bar, params, "smallDotTemplate");
    bar->largeDotTemplate.Read(*bar, params, "largeDotTemplate");
    bar->iconTemplate.Read(*bar, params, "iconTemplate");
    bar->iconStackSize = params.value("iconStackSize", bar->iconStackSize);
    bar->iconHeight = params.value("iconHeight", bar->iconHeight);
}

template <class T>
void TimelineBar::MakePool(std::unique_ptr<OrvAsset::Pool<T>>& pool, const HudTemplate<T>& maker, const char* key) {
    // An existing pool is kept across repeated Initialize calls. With no template the pool stays
    // null, and Refresh then passes over the items it would have supplied.
    if (pool || !maker) return;
    try {
        pool = std::make_unique<OrvAsset::Pool<T>>(maker.Maker(), maker.Parent(), 1,
                                                   [](T& item) { item.GetGameObject().SetActive(false); });
    } catch (const std::invalid_argument&) {
        GlobalLogger::LogError(LogCategory::UI, std::string("TimelineBar: no ") + key);
    }
}

void TimelineBar::Initialize(GameStage* stage, MasterDifficultyType difficulty) {
    // Items still on the bar are released first, so none of the previous run stay in the lists.
    Rewind();
    MakePool(smallDotPool, smallDotTemplate, "smallDotTemplate");
    MakePool(largeDotPool, largeDotTemplate, "largeDotTemplate");
    MakePool(iconPool, iconTemplate, "iconTemplate");
    sequence = stage != nullptr ? stage->GetMonsterSequence(difficulty) : nullptr;
    clipIndex = 0;
    if (stage != nullptr) {
        dotDataList.clear();
        // A mark every 5 seconds, large on each full ten: a limit of 20 gives 0, 5, 10, 15 and 20,
        // with 0, 10 and 20 large. The limit itself is included when it is a multiple of 5.
        for (int t = 0; t <= stage->timeLimit; t += 5) dotDataList.push_back({static_cast<float>(t), t % 10 == 0});
    }
    dotDataIndex = 0;
}

// Expects timeRange to be above zero, as it is the divisor of each position, and time to move
// forward between calls; going back needs Rewind first.
void TimelineBar::Refresh(OrvAsset::MinMaxFloat range, float timeRange, float time) {
    // An item due now sits at range.min and one due in timeRange at range.max. With a range of 0
    // to 300, a timeRange of 30 and time 10, an item at 25 lands at 150.
    const auto xOf = [&](float itemTime) { return range.min + (range.max - range.min) * ((itemTime - time) / timeRange); };
    while (dotDataIndex < static_cast<int>(dotDataList.size()) &&
           dotDataList[size_t(dotDataIndex)].time <= time + timeRange) {
        const DotData& data = dotDataList[size_t(dotDataIndex)];
        // The index advances before the pool is asked, so a mark that gets no dot is skipped for
        // good rather than retried.
        ++dotDataIndex;
        OrvAsset::Pool<TimelineDot>* pool = data.isLarge ? largeDotPool.get() : smallDotPool.get();
        TimelineDot* dot = pool != nullptr ? pool->GetNext() : nullptr;
        if (dot == nullptr) continue;
        dot->Set(data.time);
        dot->GetTransform().SetAsLastSibling();
        dots.push_back(dot);
    }
    // Kept items are moved to the front of the same list in their old order, and the resize below
    // cuts off the released rest.
    size_t kept = 0;
    for (TimelineDot* dot : dots) {
        if (dot->Time < time) {
            dot->Release();
            continue;
        }
        PlaceX(*dot, xOf(dot->Time));
        dots[kept++] = dot;
    }
    dots.resize(kept);

    if (sequence != nullptr) {
        const auto& clips = sequence->Clips();
        // The loop stops at the first clip beyond the window, so it relies on clips being sorted
        // by time.
        while (clipIndex < static_cast<int>(clips.size()) &&
               static_cast<float>(clips[size_t(clipIndex)].time) < time + timeRange) {
            const GameMonsterGenerationClip& clip = clips[size_t(clipIndex)];
            ++clipIndex;
            TimelineIcon* icon = iconPool ? iconPool->GetNext() : nullptr;
            if (icon == nullptr) continue;
            icon->Set(static_cast<float>(clip.time), clip.id, clip.count, clip.isShield);
            icon->GetTransform().SetAsLastSibling();
            icons.push_back(icon);
        }
    }
    // One level of stacking: of a run of close icons every second one is raised.
    float previous = -iconStackSize;
    bool previousRaised = false;
    kept = 0;
    for (TimelineIcon* icon : icons) {
        if (icon->Time < time) {
            icon->Release();
            continue;
        }
        const float x = xOf(icon->Time);
        // An icon is raised only if it is closer than iconStackSize to the one before and that one
        // is not raised. With a size of 40, icons at 0, 30, 60 and 90 come out low, raised, low,
        // raised.
        const bool raised = !(x - previous >= iconStackSize || previousRaised);
        PlaceXY(*icon, x, raised ? iconHeight : 0.0f);
        previousRaised = raised;
        previous = x;
        icons[kept++] = icon;
    }
    icons.resize(kept);
}

// The sequence and the mark list are kept, so the next Refresh hands out items again from the
// first one.
void TimelineBar::Rewind() {
    for (TimelineDot* dot : dots) dot->Release();
    for (TimelineIcon* icon : icons) icon->Release();
    dots.clear();
    icons.clear();
    clipIndex = 0;
    dotDataIndex = 0;
}

// Drops the stage's sequence and marks after the items are released; the pools stay for the next
// Initialize.
void TimelineBar::CleanUp() {
    Rewind();
    sequence = nullptr;
    dotDataList.clear();
}
