/*
 * Builds hit point bars from JSON and checks what they draw and how long they stay visible.
 * Refresh passes in the current values, Process lets the show time run, and Set enables or
 * disables the bar with or without new values. The tests read the result back through the fill
 * widths, the labels, the active state of the child objects and the last drawn values.
 */
#include "battle/entities/GameHpBar.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/manager/GameScene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr float kWidth = 0.8f;

// A bar as the bundled templates author it, with both labels, built whole so that it wakes as a template
// part does.
class HpBarTest : public testsupport::EngineTest {
protected:
    // Patches the parsed node first and fills the object while it is detached; attaching comes
    // last. A maintainTime of 0 keeps the bar shown for good. Returns null if attaching fails,
    // which callers check before use.
    GameHpBar* Make(float maintainTime, int hp = 0, int hpMax = 0) {
        Json node = Json::parse(R"({"name": "HpBar", "position": [0, 0.6], "components": [{"class": "GameHpBar",
            "spriteFill": "Fill", "spriteFillWidth": 0.8, "textHp": "Hp",
            "shieldSpriteBackground": "ShieldBack", "shieldSpriteFill": "ShieldFill", "shieldSpriteFillWidth": 0.8,
            "textShield": "Shield"}],
            "children": [{"name": "Fill", "position": [0, 0.3], "scale": [0.8, 1], "components": [{"class": "SpriteRenderer"}]},
                         {"name": "Hp", "components": [{"class": "Text"}]},
                         {"name": "ShieldBack", "position": [0, 0.1], "components": [{"class": "SpriteRenderer"}]},
                         {"name": "ShieldFill", "position": [0, 0.1], "components": [{"class": "SpriteRenderer"}]},
                         {"name": "Shield", "components": [{"class": "Text"}]}]})");
        Json& params = node["components"][0];
        params["maintainTime"] = maintainTime;
        params["hp"] = hp;
        params["hpMax"] = hpMax;
        GameScene::CheckObject(node, "bar");
        auto made = platform::GameObject::CreateDetached("HpBar");
        GameScene::FillObject(node, *made);
        platform::GameObject* object = platform::GameObject::Attach(std::move(made), nullptr);
        return object != nullptr ? object->GetComponent<GameHpBar>() : nullptr;
    }
    static float Drawn(const GameHpBar& bar) { return bar.HpFill().DrawnWidth(); }
    // A label that was not bound gives a readable text in the failure message instead of a null
    // access.
    static std::string Label(const platform::Ref<platform::Text>& text) { return text ? text->GetText() : "<none>"; }
};

} // namespace

TEST_F(HpBarTest, ADrawShowsTheClampedShareAndTheShieldOnlyWithAShieldMaximum) {
    struct Case {
        const char* what;
        int hp, hpMax, shield, shieldMax;
        // Both fill values are shares from 0 to 1 and are multiplied by kWidth for the comparison:
        // 0.5 means 0.4 units wide.
        float fill;
        bool shieldShown;
        float shieldFill;
        const char* hpLabel;
    };
    // One bar runs through all the cases in order, so the last one also proves that a shield shown
    // by the case before it is hidden again.
    const Case cases[] = {
        {"half", 50, 100, 0, 0, 0.5f, false, 0.0f, "50"},
        {"no maximum: full", 10, 0, 0, 0, 1.0f, false, 0.0f, "10"},
        {"above the maximum: full", 150, 100, 0, 0, 1.0f, false, 0.0f, "150"},
        {"negative: empty", -5, 100, 0, 0, 0.0f, false, 0.0f, "0"},
        {"shield maximum 1 at 0 shield", 50, 100, 0, 1, 0.5f, true, 0.0f, "50"},
        {"shield three quarters", 50, 100, 3, 4, 0.5f, true, 0.75f, "50"},
        {"negative shield maximum", 50, 100, 2, -3, 0.5f, false, 0.0f, "50"},
    };
    GameHpBar* bar = Make(2.0f);
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        bar->Refresh(c.hp, c.hpMax, c.shield, c.shieldMax);
        EXPECT_TRUE(bar->IsShown()) << c.what;
        EXPECT_FLOAT_EQ(Drawn(*bar), c.fill * kWidth) << c.what;
        const platform::Vector3 at = bar->HpFill().Placement()->LocalPosition();
        // The left end must stay at -0.4. At half, the width is 0.4 and the centre 0.2 - 0.4 =
        // -0.2, so the fill spans -0.4 to 0.
        EXPECT_FLOAT_EQ(at.x, c.fill * kWidth * 0.5f - kWidth * 0.5f) << c.what << ": shrinks towards its left end";
        // The template places this fill at height 0.3, but drawing puts it at 0. The shield fill
        // keeps its authored 0.1.
        EXPECT_FLOAT_EQ(at.y, 0.0f) << c.what;
        EXPECT_EQ(Label(bar->textHp), c.hpLabel) << c.what;
        EXPECT_EQ(bar->IsShieldShown(), c.shieldShown) << c.what;
        EXPECT_EQ(bar->shieldSpriteBackground->GetGameObject().ActiveSelf(), c.shieldShown) << c.what;
        EXPECT_EQ(bar->textShield->GetGameObject().ActiveSelf(), c.shieldShown) << c.what;
        if (c.shieldShown) {
            EXPECT_FLOAT_EQ(bar->ShieldFill().DrawnWidth(), c.shieldFill * kWidth) << c.what;
            EXPECT_FLOAT_EQ(bar->ShieldFill().Placement()->LocalPosition().y, 0.1f) << c.what << ": its own height";
            EXPECT_EQ(Label(bar->textShield), std::to_string(c.shield)) << c.what;
        }
    }
}

TEST_F(HpBarTest, TheShowTimeRunsFromTheLastChangeAndAZeroTimeNeverHides) {
    GameHpBar* timed = Make(2.0f);
    GameHpBar* always = Make(0.0f);
    ASSERT_TRUE(timed != nullptr && always != nullptr);
    EXPECT_FALSE(timed->IsShown()) << "hidden from creation until the first change";
    EXPECT_TRUE(always->IsShown());

    timed->Refresh(80, 100, 0, 0);
    always->Refresh(80, 100, 0, 0);
    ASSERT_TRUE(timed->IsShown());
    // The time adds up as 1 + 0.5 + 0.5 = 2 s from the first Refresh, because the repeated values
    // in between are no change.
    timed->Process(1.0f);
    timed->Refresh(80, 100, 0, 0);
    timed->Process(0.5f);
    EXPECT_TRUE(timed->IsShown());
    timed->Process(0.5f);
    EXPECT_FALSE(timed->IsShown()) << "the same values did not restart the time: gone 2 s after the change";
    timed->Refresh(70, 100, 0, 0);
    timed->Process(1.5f);
    EXPECT_TRUE(timed->IsShown());
    timed->Refresh(70, 100, 0, 1);
    // By now 3 s have passed since hp became 70, so the bar is still up just because the shield
    // maximum restarted the time.
    timed->Process(1.5f);
    EXPECT_TRUE(timed->IsShown()) << "a new shield maximum is a change";
    timed->ClearTime();
    // A step of 0 seconds is enough to hide the bar once its time is cleared.
    timed->Process(0.0f);
    EXPECT_FALSE(timed->IsShown());

    always->Process(100.0f);
    EXPECT_TRUE(always->IsShown());

    // An entity passing the same negative value each frame does not keep its bar up.
    timed->Refresh(-3, 100, 0, 0);
    timed->Process(1.0f);
    // Were the raw -3 compared with a remembered 0, each call would count as a change and restart
    // the 2 s.
    timed->Refresh(-3, 100, 0, 0);
    timed->Process(1.0f);
    EXPECT_FALSE(timed->IsShown());
}

TEST_F(HpBarTest, ADisabledBarHidesAndIgnoresRefreshAndAValueSetDrawsWithoutShowing) {
    GameHpBar* bar = Make(2.0f, 25, 100);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(Drawn(*bar), 0.25f * kWidth) << "the authored values are drawn at creation";
    EXPECT_EQ(bar->PrevHp(), 25);

    bar->Refresh(60, 100, 0, 0);
    bar->Set(false);
    EXPECT_FALSE(bar->IsShown());
    bar->Refresh(40, 100, 0, 0);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_EQ(bar->PrevHp(), 60) << "nothing drawn while disabled";
    bar->Set(true);
    EXPECT_FALSE(bar->IsShown()) << "enabling alone does not show it";
    // The refused Refresh left 60 as the last drawn value, so 40 is still a change here and brings
    // the bar up.
    bar->Refresh(40, 100, 0, 0);
    EXPECT_TRUE(bar->IsShown());

    // Hides the object directly while the bar stays enabled, so that the next call shows whether
    // Set with values would reveal it.
    bar->GetGameObject().SetActive(false);
    bar->Set(true, 30, -100, -2, 5);
    EXPECT_FALSE(bar->IsShown()) << "values set are drawn hidden";
    EXPECT_EQ(bar->PrevHpMax(), 0);
    EXPECT_EQ(bar->PrevShield(), 0);
    EXPECT_FLOAT_EQ(Drawn(*bar), kWidth) << "a maximum below 0 is 0: full";
    // Setting values also puts the show time back to its full 2 s.
    EXPECT_FLOAT_EQ(bar->Time(), 2.0f);
    // Disabling with values drops those values: the last drawn hp stays 30 and does not become 90.
    bar->Set(false, 90, 100, 0, 0);
    EXPECT_FALSE(bar->IsEnable());
    EXPECT_EQ(bar->PrevHp(), 30);
}
