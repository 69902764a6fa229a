/*
 * Scrolls a stage's time marks and monster waves along a bar. Initialize lays out the marks and
 * picks the wave sequence, then each Refresh walks two cursors forward, one over marks and one
 * over clips, taking a pooled item for whatever has come within the span. The same call releases
 * items whose time has passed and places the rest. The cursors only move forward, so going back in
 * time needs Rewind, which returns the items to their pools and starts both cursors again.
 */
#include "battle/interface/TimelineBar.h"

#include <cmath>

#include "battle/entities/GameEntityTypes.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"

namespace {

constexpr int kMonsterTeam = static_cast<int>(GameEntityTypes::TeamType::Monster);

// Without y the item keeps its own height, as dots do. Icons pass y on each call because one may
// still be raised from its last placing.
void Place(platform::Component& item, float x, std::optional<float> y = std::nullopt) {
    platform::RectTransform& rect = platform::RectTransform::Of(item.GetGameObject());
    const platform::Vector2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition({x, y.value_or(at.y)});
}

} // namespace

void TimelineDot::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* dot = object.AddComponent<TimelineDot>();
    if (dot != nullptr) dot->textTime = LayoutRef<platform::Text>(*dot, params, "textTime");
}

void TimelineDot::Set(float time) {
    Time = time;
    // Short numbers stay in the string itself, so a dot coming on allocates nothing.
    if (platform::Text* text = textTime.Get()) text->SetText(std::to_string(platform::RoundHalfToEven(time)));
    // Take hands out whatever has isUsing false, so Set has to run before the next Take or the
    // same dot would be given out twice.
    isUsing = true;
    GetGameObject().SetActive(true);
}

void TimelineDot::Release() {
    isUsing = false;
    GetGameObject().SetActive(false);
}

void TimelineIcon::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* icon = object.AddComponent<TimelineIcon>();
    if (icon == nullptr) return;
    icon->spriteLargeUnit = params.value("spriteLargeUnit", std::string());
    icon->spriteNormalUnit = params.value("spriteNormalUnit", std::string());
    icon->imageBack = LayoutRef<platform::Image>(*icon, params, "imageBack");
    icon->image = LayoutRef<platform::Image>(*icon, params, "image");
    icon->textCount = LayoutRef<platform::Text>(*icon, params, "textCount");
}

// An id that the master data does not hold gets the type None, and so the normal plate and an
// unmultiplied count.
void TimelineIcon::Set(float time, const std::string& id, int count, bool isShield) {
    Time = time;
    const auto& monsters = MasterData::MonsterMap();
    // The default-made iterator only gives found a value when there is no map; exists tests
    // monsters first, so it is never compared.
    const auto found = monsters ? monsters->find(id) : decltype(monsters->end()){};
    const bool exists = monsters && found != monsters->end();
    const MasterUnitType type = exists ? found->second.Type() : MasterUnitType::None;
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (platform::Image* back = imageBack.Get(); back != nullptr && resources != nullptr) {
        // The plates are loaded once per icon; the pictures by id are cached by the resource manager.
        if (!plateLarge) plateLarge = resources->Load<platform::SpritePtr>(spriteLargeUnit);
        if (!plateNormal) plateNormal = resources->Load<platform::SpritePtr>(spriteNormalUnit);
        back->SetSprite(type == MasterUnitType::Large ? plateLarge : plateNormal);
    }
    // An icon reused for the same monster keeps its picture, and the sprite is looked up again
    // only when the id changes.
    if (platform::Image* picture = image.Get(); picture != nullptr && id != shownId) {
        shownId = id;
        picture->SetSprite(resources != nullptr ? resources->LoadUnitUISprite(kMonsterTeam, id) : nullptr);
    }
    if (platform::Text* text = textCount.Get()) {
        std::string label = "x";
        // A herd clip with count 4 reads "x12"; another type with count 4 reads "x4".
        label += std::to_string(type == MasterUnitType::Herd ? count * 3 : count);
        text->SetText(std::move(label));
        text->SetColor(isShield ? colorShield : colorNonShield);
    }
    isUsing = true;
    GetGameObject().SetActive(true);
}

void TimelineIcon::Release() {
    isUsing = false;
    GetGameObject().SetActive(false);
}

void TimelineBar::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* bar = object.AddComponent<TimelineBar>();
    if (bar == nullptr) return;
    bar->smallDotTemplate.Read(*bar, params, "smallDotTemplate");
    bar->largeDotTemplate.Read(*bar, params, "largeDotTemplate");
    bar->iconTemplate.Read(*bar, params, "iconTemplate");
    // The field's own value is the fallback, so a layout without the key keeps the default from
    // the class.
    bar->iconStackSize = params.value("iconStackSize", bar->iconStackSize);
    bar->iconHeight = params.value("iconHeight", bar->iconHeight);
}

// Returns the first free item of the pool, or builds one when all are in use. The item is not
// marked as taken here; that is left to its Set. Null means that none was free and none could be
// built.
template <class T> T* TimelineBar::Take(std::vector<platform::Ref<T>>& pool, const HudTemplate<T>& maker) {
    for (const auto& item : pool) {
        if (T* free = item.Get(); free != nullptr && !free->isUsing) return free;
    }
    T* made = maker.Make();
    // A failed build is not pooled, so a later call tries again.
    if (made != nullptr) pool.emplace_back(made);
    return made;
}

// Sets up the data and the cursors but releases no items; those already on the bar leave through
// Rewind or a later Refresh. A null stage leaves no sequence.
void TimelineBar::Initialize(GameStage* stage, MasterDifficultyType difficulty) {
    sequence = stage != nullptr ? stage->GetMonsterSequence(difficulty) : nullptr;
    clipIndex = 0;
    if (stage != nullptr) {
        dotDataList.clear();
        // The limit itself is included: a timeLimit of 20 gives marks at 0, 5, 10, 15 and 20, with
        // 0, 10 and 20 large.
        for (int t = 0; t <= stage->timeLimit; t += 5) dotDataList.push_back({static_cast<float>(t), t % 10 == 0});
    }
    dotDataIndex = 0;
}

// Has to run with a timeRange above zero, since positions are divided by it. New items come on
// first, so one that is already past after a jump in time is taken and released within the same
// call.
void TimelineBar::Refresh(OrvAsset::MinMaxFloat range, float timeRange, float time) {
    // With a range of 0 to 600, a timeRange of 30 and a time of 12, an item at 27 lies half the
    // span ahead and sits at 300. An item due now sits at range.min.
    const auto xOf = [&](float itemTime) { return range.min + (range.max - range.min) * ((itemTime - time) / timeRange); };
    while (dotDataIndex < static_cast<int>(dotDataList.size()) &&
           dotDataList[size_t(dotDataIndex)].time <= time + timeRange) {
        const DotData& data = dotDataList[size_t(dotDataIndex)];
        TimelineDot* dot = data.isLarge ? Take(largeDotPool, largeDotTemplate) : Take(smallDotPool, smallDotTemplate);
        // The cursor moves on before the null test, so a dot that cannot be built is skipped for
        // good instead of holding the loop on the same entry.
        ++dotDataIndex;
        if (dot == nullptr) continue;
        dot->Set(data.time);
        // A reused dot still has its old place among its siblings; moving it to the end keeps them
        // in the order they came on.
        dot->GetTransform().SetAsLastSibling();
        dots.push_back(dot);
    }
    // Compacts the list in place: kept never overtakes the read position, so the remaining dots
    // keep their order, and resize cuts off the tail.
    size_t kept = 0;
    for (TimelineDot* dot : dots) {
        if (dot->Time < time) {
            dot->Release();
            continue;
        }
        Place(*dot, xOf(dot->Time));
        dots[kept++] = dot;
    }
    dots.resize(kept);

    if (sequence != nullptr) {
        const auto& clips = sequence->Clips();
        // Stops at the first clip that is not yet due, which relies on clips being in ascending
        // time. A clip exactly at the end of the span waits, while a dot there already comes on.
        while (clipIndex < static_cast<int>(clips.size()) &&
               static_cast<float>(clips[size_t(clipIndex)].time) < time + timeRange) {
            const GameMonsterGenerationClip& clip = clips[size_t(clipIndex)];
            ++clipIndex;
            TimelineIcon* icon = Take(iconPool, iconTemplate);
            if (icon == nullptr) continue;
            icon->Set(static_cast<float>(clip.time), clip.id, clip.count, clip.isShield);
            icon->GetTransform().SetAsLastSibling();
            icons.push_back(icon);
        }
    }
    // Starting one stack size below zero keeps the first icon on the base line whenever its x is 0
    // or more.
    float previous = -iconStackSize;
    bool previousRaised = false;
    kept = 0;
    for (TimelineIcon* icon : icons) {
        if (icon->Time < time) {
            icon->Release();
            continue;
        }
        const float x = xOf(icon->Time);
        // An icon is raised when it is too close to the one before it and that one is not raised.
        // With a stack size of 40, icons at 100, 120, 150 and 170 come out base, raised, base,
        // raised.
        const bool raised = !(x - previous >= iconStackSize || previousRaised);
        Place(*icon, x, raised ? iconHeight : 0.0f);
        previousRaised = raised;
        previous = x;
        icons[kept++] = icon;
    }
    icons.resize(kept);
}

// Keeps the sequence and the marks, so the next Refresh fills the bar again from the start of the
// stage. The lists are emptied because a released item left in them could be taken again and be
// listed twice.
void TimelineBar::Rewind() {
    for (TimelineDot* dot : dots) dot->Release();
    for (TimelineIcon* icon : icons) icon->Release();
    dots.clear();
    icons.clear();
    clipIndex = 0;
    dotDataIndex = 0;
}

// After this Refresh brings nothing on until Initialize has run again.
void TimelineBar::CleanUp() {
    Rewind();
    sequence = nullptr;
    dotDataList.clear();
}
