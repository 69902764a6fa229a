/*
 * Plays a four-sprite SpriteAnimation in fixed ticks and checks which sprite the renderer shows,
 * which frame numbers are reported and when play stops. SetUp leaves the object inactive, so a
 * test first sets loop, rate or indices and then activates it, which starts play unless play on
 * enable is off. The callback from SetUp gathers frame numbers in seen for the whole test, so a
 * test that starts a second run clears the list first.
 */
#include <limits>
#include <vector>

#include "foundation/SpriteAnimation.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace OrvAsset;
using namespace platform;

namespace {

class SpriteAnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int i = 0; i < 4; ++i)
            sprites.push_back(MakeSprite("s" + std::to_string(i)));
        auto* object = GameObject::Create("unit");
        renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(idle);
        object->SetActive(false);
        animation = object->AddComponent<SpriteAnimation>();
        animation->SetSprites(sprites);
        animation->SetFramePerSecond(8.0f); // with ticks of 1/16 s every frame time is exact
        frames = animation->OnFrame().Subscribe([this](int f) { seen.push_back(f); });
    }
    std::string Shown() const { return renderer->GetSprite() ? renderer->GetSprite()->Name() : "none"; }

    SpritePtr idle = MakeSprite("idle");
    std::vector<SpritePtr> sprites;
    SpriteRenderer* renderer = nullptr;
    SpriteAnimation* animation = nullptr;
    std::vector<int> seen;
    // Declared after seen, so it is destroyed first, while the list its callback writes to still
    // exists.
    Subscription frames;
};

constexpr float kTick = 1.0f / 16.0f;

TEST_F(SpriteAnimationTest, LoopsThroughTheFramesAndReportsEachChangeOnce) {
    animation->GetGameObject().SetActive(true);
    EXPECT_EQ(Shown(), "s0");
    Step(10, kTick); // play time 10/16 s: frame 5 wraps to 1
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(Shown(), "s1");
    EXPECT_TRUE(animation->IsPlaying);
}

TEST_F(SpriteAnimationTest, ClampedOneShotStopsOnTheDefaultSpriteAfterItsLength) {
    animation->SetLoop(false);
    animation->SetWrapMode(WrapModeType::CLAMP);
    int stops = 0;
    auto sub = animation->OnStop().Subscribe([&stops] { ++stops; });
    animation->GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(animation->Length(), 0.5f);
    // Seven ticks are 7/16 s, or 3.5 frames, still frame 3; the eighth reaches the length of 4 / 8
    // = 0.5 s and stops play.
    Step(7, kTick);
    EXPECT_EQ(Shown(), "s3");
    EXPECT_TRUE(animation->IsLastFrame());
    Step(1, kTick);
    EXPECT_FALSE(animation->IsPlaying);
    EXPECT_EQ(Shown(), "idle");
    EXPECT_EQ(stops, 1);
}

TEST_F(SpriteAnimationTest, ReverseCustomIndicesAndMissingSprites) {
    animation->SetPlayOnEnable(false);
    animation->GetGameObject().SetActive(true);
    animation->Play(0.0f, PlayDirection::REVERSE);
    // Frame 0 of a reverse run shows the last sprite, 4 - 1 - 0 = 3, while the number reported is
    // still 0.
    EXPECT_EQ(Shown(), "s3");
    EXPECT_EQ(seen, (std::vector<int>{0}));

    seen.clear();
    animation->SetUseCustomIndices(true);
    // Frames 0 and 1 both point at sprite 0, yet each is reported, because the frame number
    // changes even when the picture does not.
    animation->SetIndices({0, 0, 1, 7});
    animation->Play(0.0f);
    Step(6, kTick);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Shown(), "none"); // index 7 is outside the sprites
    EXPECT_EQ(animation->GetSprite(1), sprites[0]);
    EXPECT_EQ(animation->GetSprite(-1), nullptr);
}

TEST_F(SpriteAnimationTest, RateFloorDynamicFramesAndEmptyLists) {
    animation->SetFramePerSecond(0.0f);
    EXPECT_FLOAT_EQ(animation->FramePerSecond(), 0.1f);
    animation->SetFramePerSecond(8.0f);
    animation->SetMarkDynamicFrame(true);
    animation->GetGameObject().SetActive(true);
    Step(3, kTick); // 1.5 frames at 8 per second
    EXPECT_FLOAT_EQ(animation->FrameTime, 1.5f);
    animation->SetFramePerSecond(16.0f);
    // One tick at 16 per second adds 1 to the 1.5 already played; working it out afresh from the
    // play time, 4/16 s at 16, would give 4.
    Step(1, kTick);
    EXPECT_FLOAT_EQ(animation->FrameTime, 2.5f);
    EXPECT_EQ(animation->Frame, 2);

    animation->SetSprites({});
    EXPECT_TRUE(animation->IsLastFrame());
    EXPECT_FLOAT_EQ(animation->Ratio(), 0.0f);
}

TEST_F(SpriteAnimationTest, ARateThatIsNotANumberTakesTheFloorSoAOneShotStillEnds) {
    // A rate worked out as 0 / 0 from a unit's speed must not leave a one-shot playing for ever.
    animation->SetFramePerSecond(std::numeric_limits<float>::quiet_NaN());
    // NaN compares false with any number, so a floor written as "rate < 0.1" would let it through.
    EXPECT_FLOAT_EQ(animation->FramePerSecond(), 0.1f);
    animation->SetLoop(false);
    int stops = 0;
    Subscription stopped = animation->OnStop().Subscribe([&stops] { ++stops; });
    animation->GetGameObject().SetActive(true);
    Step(41, 1.0f); // 4 frames at 0.1 per second
    EXPECT_FALSE(animation->IsPlaying);
    EXPECT_EQ(stops, 1);
}

} // namespace
