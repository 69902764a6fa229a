/*
 * Runs the battle timeline through chosen moments and checks which dots and monster icons it
 * shows, where they stand and how they look. Initialize turns the stage's time limit and monster
 * clips into a schedule, and Refresh brings on the items that come due within the span and returns
 * passed ones to their pools. Time is expected to move forward; Rewind or another Initialize is
 * needed before earlier items can appear again. The bar is built from a JSON layout, so reading
 * its templates is exercised too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "lobby/widgets/TimelineBar.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace widgettest {
namespace {

using Json = nlohmann::ordered_json;

// A bar with its three item templates under "Items", as the battle page lays it out.
const char* const kBarLayout = R"({
  "name": "Bar",
  "components": [
    { "class": "RectTransform" },
    { "class": "TimelineBar", "iconStackSize": 40, "iconHeight": 40,
      "smallDotTemplate": { "parent": "Items", "object": { "name": "SmallDot",
        "components": [{ "class": "RectTransform", "anchoredPosition": [0, -3] }, { "class": "TimelineDot" }] } },
      "largeDotTemplate": { "parent": "Items", "object": { "name": "LargeDot",
        "components": [{ "class": "RectTransform" }, { "class": "TimelineDot", "textTime": "Time" }],
        "children": [{ "name": "Time", "components": [{ "class": "RectTransform" }, { "class": "Text" }] }] } },
      "iconTemplate": { "parent": "Items", "object": { "name": "Icon",
        "components": [{ "class": "RectTransform" },
                       { "class": "TimelineIcon", "spriteLargeUnit": "plate_large", "spriteNormalUnit": "plate_normal",
                         "imageBack": "Back", "image": "Back/Monster", "textCount": "Count" }],
        "children": [
          { "name": "Back", "components": [{ "class": "RectTransform" }, { "class": "Image" }],
            "children": [{ "name": "Monster", "components": [{ "class": "RectTransform" }, { "class": "Image" }] }] },
          { "name": "Count", "components": [{ "class": "RectTransform" }, { "class": "Text" }] }] } } }
  ],
  "children": [{ "name": "Items", "components": [{ "class": "RectTransform" }] }]
})";

// A short form of a monster clip that lets a test write its wave as a table; SetClips copies it
// field by field.
struct Clip {
    int time;
    const char* id;
    int count;
    bool shield;
};

class TimelineBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The layout names these classes as strings, so they must be registered before Build.
        // Their readers run after the children exist, because an icon refers to its parts by path,
        // such as "Back/Monster".
        platform::ObjectLayout::RegisterClassAfterChildren("TimelineBar", &TimelineBar::Read);
        platform::ObjectLayout::RegisterClassAfterChildren("TimelineDot", &TimelineDot::Read);
        platform::ObjectLayout::RegisterClassAfterChildren("TimelineIcon", &TimelineIcon::Read);
        platform::GameObject* made = platform::ObjectLayout::Build(Json::parse(kBarLayout), &canvas->GetTransform());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the bar
        // without checking it.
        ASSERT_NE(made, nullptr);
        bar = made->GetComponent<TimelineBar>();
        ASSERT_NE(bar, nullptr);
        stage = platform::GameObject::Create("Stage")->AddComponent<GameStage>();
        stage->timeLimit = 180;
    }

    // Replaces the whole Normal sequence. The bar takes its schedule from the stage in Initialize,
    // so call that afterwards.
    void SetClips(const std::vector<Clip>& clips) {
        std::vector<GameMonsterGenerationClip>& list = stage->GetMonsterSequence(MasterDifficultyType::Normal)->Clips();
        list.clear();
        for (const Clip& clip : clips) {
            GameMonsterGenerationClip made;
            made.time = clip.time;
            made.id = clip.id;
            made.count = clip.count;
            made.isShield = clip.shield;
            list.push_back(made);
        }
    }
    void Initialize() { bar->Initialize(stage, MasterDifficultyType::Normal); }
    // The span of 300 units covers 300 s, so an item's x is its time ahead of now.
    void RefreshAt(float time, float timeRange = 300.0f) { bar->Refresh({0.0f, timeRange}, timeRange, time); }

    std::vector<float> DotTimes() const {
        std::vector<float> times;
        for (const TimelineDot* dot : bar->Dots()) times.push_back(dot->Time);
        return times;
    }
    std::vector<float> IconTimes() const {
        std::vector<float> times;
        for (const TimelineIcon* icon : bar->Icons()) times.push_back(icon->Time);
        return times;
    }
    static platform::Vector2 At(const platform::Component* item) {
        return platform::RectTransform::Of(item->GetGameObject()).AnchoredPosition();
    }
    // Counts through the pools and not through the bar's own lists, so an item that left its list
    // but stayed visible would be noticed. The null checks allow for pools that do not exist.
    int ActiveItems() const {
        int active = 0;
        for (auto* pool : {bar->SmallDotPool(), bar->LargeDotPool()}) {
            for (int i = 0; pool != nullptr && i < pool->Size(); ++i) active += Shown((*pool)[i]) ? 1 : 0;
        }
        for (int i = 0; bar->IconPool() != nullptr && i < bar->IconPool()->Size(); ++i)
            active += Shown((*bar->IconPool())[i]) ? 1 : 0;
        return active;
    }

    TimelineBar* bar = nullptr;
    GameStage* stage = nullptr;
};

TEST_F(TimelineBarTest, DotsComeEveryFiveSecondsUpToTheTimeLimitAndEveryTenthSecondIsLarge) {
    // 180 seconds give 36 steps of five plus the dot at 0, so 37. With 183 the next dot would fall
    // at 185, past the limit, and the count stays the same. Even indexes are the full tens, 0 to
    // 180, which makes 19 large dots.
    for (int limit : {180, 183}) {
        stage->timeLimit = limit;
        Initialize();
        const auto& list = bar->DotDataList();
        ASSERT_EQ(list.size(), 37u) << limit;
        int large = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_FLOAT_EQ(list[i].time, 5.0f * static_cast<float>(i));
            EXPECT_EQ(list[i].isLarge, i % 2 == 0) << list[i].time;
            large += list[i].isLarge ? 1 : 0;
        }
        EXPECT_EQ(large, 19) << limit;
    }
}

TEST_F(TimelineBarTest, ItemsDueWithinTheSpanComeOnAndPassedOnesLeave) {
    SetClips({{10, "mo_small", 1, false}, {30, "mo_small", 1, false}, {31, "mo_small", 1, false}});
    Initialize();
    EXPECT_TRUE(bar->Dots().empty()) << "Initialize shows nothing by itself";
    RefreshAt(0.0f, 30.0f);
    EXPECT_EQ(DotTimes(), (std::vector<float>{0, 5, 10, 15, 20, 25, 30})) << "a dot at now + span is due";
    EXPECT_EQ(IconTimes(), (std::vector<float>{10})) << "a clip at now + span is not yet";
    // x is the fraction of the span an item lies ahead; the dot keeps its own height.
    const TimelineDot* dot = bar->Dots()[3];
    EXPECT_FLOAT_EQ(At(dot).x, 15.0f);
    EXPECT_FLOAT_EQ(At(dot).y, -3.0f);

    RefreshAt(12.0f, 30.0f);
    // The span now ends at 42: the dots up to 10 have passed, and 35 and 40 have come on.
    EXPECT_EQ(DotTimes(), (std::vector<float>{15, 20, 25, 30, 35, 40}));
    EXPECT_EQ(IconTimes(), (std::vector<float>{30, 31}));
    // The clip at 30 is 18 seconds ahead, and the span is as many units wide as it has seconds.
    EXPECT_FLOAT_EQ(At(bar->Icons()[0]).x, 18.0f);

    // An earlier time brings nothing back; past every item the bar is empty and the pools keep theirs.
    RefreshAt(5.0f, 30.0f);
    EXPECT_EQ(IconTimes(), (std::vector<float>{30, 31}));
    const auto pooled = [this] { return bar->SmallDotPool()->Size() + bar->LargeDotPool()->Size() + bar->IconPool()->Size(); };
    const int before = pooled();
    RefreshAt(500.0f, 30.0f);
    EXPECT_TRUE(bar->Dots().empty());
    EXPECT_TRUE(bar->Icons().empty());
    EXPECT_EQ(ActiveItems(), 0);
    EXPECT_GE(pooled(), before) << "the pools never shrink";
    // Every item that came on and left at once is free for the next pass: the pools grow only once.
    bar->Rewind();
    RefreshAt(500.0f, 30.0f);
    // The size is taken after one complete jump over the schedule, since that jump may itself need
    // more items than the short spans before it.
    const int after = pooled();
    bar->Rewind();
    RefreshAt(500.0f, 30.0f);
    EXPECT_EQ(pooled(), after);
}

TEST_F(TimelineBarTest, CloseIconsStackOneLevelHigh) {
    // Icons less than the stack size of 40 apart overlap, and one unit is one second here. 120 is
    // 20 after 100 and is raised; 200 is 70 after 130 and starts low again; 210 is raised over it.
    SetClips({{100, "mo_small", 1, false}, {120, "mo_small", 1, false}, {130, "mo_small", 1, false},
              {200, "mo_small", 1, false}, {210, "mo_small", 1, false}});
    Initialize();
    RefreshAt(0.0f);
    ASSERT_EQ(bar->Icons().size(), 5u);
    // The third is only 10 away from the second, but the second was raised.
    const float heights[] = {0, 40, 0, 0, 40};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(At(bar->Icons()[i]).x, static_cast<float>(bar->Icons()[i]->Time)) << i;
        EXPECT_FLOAT_EQ(At(bar->Icons()[i]).y, heights[i]) << i;
    }
    // An icon that left no longer counts as the one before.
    RefreshAt(101.0f);
    // With the clip at 100 gone, the one at 120 drops from 40 to 0 and the one at 130 rises from 0
    // to 40. Heights are therefore worked out again on Refresh and not fixed when an icon comes
    // on.
    EXPECT_FLOAT_EQ(At(bar->Icons()[0]).y, 0.0f);
    EXPECT_FLOAT_EQ(At(bar->Icons()[1]).y, 40.0f);
}

TEST_F(TimelineBarTest, AnIconShowsItsMonsterOnTheRightPlateWithItsCountColouredByItsShield) {
    // The herd clip has count 4 but shows "x12", so its monster stands for three per count. The
    // unknown id must not fail: it gets the normal plate, its plain count and still some picture.
    SetClips({{1, "mo_herd", 4, false}, {2, "mo_large", 2, true}, {3, "mo_no_such", 3, false}, {4, "mo_small", 5, true}});
    Initialize();
    RefreshAt(0.0f);
    ASSERT_EQ(bar->Icons().size(), 4u);
    struct Expected {
        const char* count;
        const char* plate;
        bool shield;
    };
    const Expected expected[] = {{"x12", "plate_normal", false}, {"x2", "plate_large", true},
                                 {"x3", "plate_normal", false}, {"x5", "plate_normal", true}};
    for (size_t i = 0; i < 4; ++i) {
        const TimelineIcon& icon = *bar->Icons()[i];
        EXPECT_EQ(TextOf(icon.textCount.Get()), expected[i].count) << i;
        ASSERT_TRUE(icon.imageBack && icon.imageBack->GetSprite()) << i;
        EXPECT_EQ(icon.imageBack->GetSprite()->Name(), expected[i].plate) << i;
        const platform::Color color = icon.textCount->GetColor();
        // Red alone tells the two text colours apart: 0 with a shield, 1 without.
        EXPECT_FLOAT_EQ(color.r, expected[i].shield ? 0.0f : 1.0f) << i;
        EXPECT_NE(icon.image->GetSprite(), nullptr) << i;
    }
    // Indexes 0 and 2 are large dots. The small one between them has no time text in its template,
    // so it is not read.
    EXPECT_EQ(TextOf(bar->Dots()[0]->textTime.Get()), "0");
    EXPECT_EQ(TextOf(bar->Dots()[2]->textTime.Get()), "10");
}

TEST_F(TimelineBarTest, RewindAndInitializeStartTheScheduleAgainWithoutDoubles) {
    SetClips({{10, "mo_small", 1, false}, {20, "mo_large", 1, false}});
    Initialize();
    RefreshAt(40.0f, 30.0f);
    // The first Refresh comes late, so everything before 40 is passed over, while a dot due
    // exactly now still shows.
    ASSERT_EQ(DotTimes().front(), 40.0f);
    bar->Rewind();
    EXPECT_TRUE(bar->Dots().empty());
    EXPECT_EQ(ActiveItems(), 0);
    RefreshAt(0.0f, 30.0f);
    EXPECT_EQ(DotTimes().front(), 0.0f);
    EXPECT_EQ(IconTimes(), (std::vector<float>{10, 20}));

    // Initialized again while it shows items (a replaced wave sequence): one schedule, not two.
    SetClips({{15, "mo_small", 1, false}});
    Initialize();
    RefreshAt(0.0f, 30.0f);
    EXPECT_EQ(DotTimes(), (std::vector<float>{0, 5, 10, 15, 20, 25, 30}));
    EXPECT_EQ(IconTimes(), (std::vector<float>{15}));
    // Seven dots and one icon. A second schedule on top of the first, or items left active by it,
    // would raise this number.
    EXPECT_EQ(ActiveItems(), 8);

    // A second pass over the stage reuses the pooled items.
    const int pooled = bar->SmallDotPool()->Size() + bar->LargeDotPool()->Size() + bar->IconPool()->Size();
    bar->Rewind();
    // Half-second steps run past the 180-second limit, so every item comes on and leaves in small
    // moves as it would in play. A step of 0.5 is exact in a float, so the loop really reaches
    // 200.
    for (float t = 0.0f; t <= 200.0f; t += 0.5f) RefreshAt(t, 30.0f);
    EXPECT_EQ(bar->SmallDotPool()->Size() + bar->LargeDotPool()->Size() + bar->IconPool()->Size(), pooled);

    // CleanUp drops the schedule, and a Refresh that still arrives afterwards must find nothing to
    // place.
    bar->CleanUp();
    EXPECT_TRUE(bar->DotDataList().empty());
    RefreshAt(0.0f, 30.0f);
    EXPECT_TRUE(bar->Dots().empty());
    EXPECT_TRUE(bar->Icons().empty());
}

TEST_F(TimelineBarTest, RefreshBeforeInitializeAndAStageWithoutWavesPlaceNothingOrDotsOnly) {
    // The bar has no stage yet, so this Refresh must simply do nothing.
    RefreshAt(0.0f, 30.0f);
    EXPECT_TRUE(bar->Dots().empty());
    EXPECT_TRUE(bar->Icons().empty());
    Initialize();
    RefreshAt(0.0f, 30.0f);
    // The dots depend only on the time limit, so a stage without clips still shows those from 0 to
    // 30.
    EXPECT_EQ(bar->Dots().size(), 7u);
    EXPECT_TRUE(bar->Icons().empty());
}

}  // namespace
}  // namespace widgettest
