/*
 * Checks which range shape a GameIndicator draws for a field magic, for an entity on the field and
 * for a building record that is not placed yet. SetUp loads the records, registers templates that
 * only carry a radius, and builds an indicator whose two child shapes start inactive. The tests
 * call Show or ShowRange and read the outcome through Shape, which turns the ring or square into a
 * short text. A ring's scale is a diameter, twice the reach plus 0.1, while a square takes its
 * range undoubled. One indicator serves all cases of a test, so an earlier shape is there to be
 * replaced or kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/manager/EntityFixture.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/GameUISystemParts.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "playerdata/StatusBonusData.h"

namespace {

// The indicator with its ring and square on an object of its own, over a small master-data fixture:
// a round and a square field magic, buildings that attack or only work, and a minimum range of 300.
class GameIndicatorTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Master data is reached through static calls, so records loaded by one test would still
        // answer in the next; it is reset both before loading and in TearDown.
        MasterData::ResetForTests();
        MasterFixture::Load(R"({ GameStatSetting: { MinRange: 300 },
            Parameter: [ { Id: "mine_range", Value: "150" } ],
            FieldObject: [ { Id: "mg_round", Range: 250 }, { Id: "mg_square", Range: 250, IsRect: true },
                           { Id: "mg_none", Range: 0 }, { Id: "mg_param", RangeParam: "mine_range", Range: 900 } ],
            BuildingStatus: [ { Id: "bd_gun", Type: Tower, Level: 2, Att: 10, Range: 350 },
                              { Id: "bd_short", Type: Tower, Level: 1, Att: 10, Range: 100 },
                              { Id: "bd_fixed", Type: Tower, Level: 1, Att: 10, Range: 400, FixedRange: true },
                              { Id: "bd_pump", Type: Tower, Level: 1, Att: 0, EffectRange: 3 },
                              { Id: "bd_fused", Type: Fusion, Level: 3, Att: 5, Range: 400 },
                              { Id: "bd_idle", Type: Wall, Level: 1 } ] })");
        // The names must be the ones the indicator looks up: id and two-digit level, so the level
        // 2 bd_gun becomes "bd_gun_02", but the plain id for the fusion. bd_idle gets no template
        // because its case ends in a square, which adds no radius.
        for (const auto& [id, radius] : {std::pair{"bd_gun_02", 0.5f}, {"bd_short_01", 0.25f}, {"bd_fixed_01", 0.5f},
                                         {"bd_pump_01", 1.0f}, {"bd_fused", 0.75f}}) {
            // The builder runs long after this loop pass, so it holds its own copy of the radius
            // instead of a reference to the loop variable.
            GameTemplates::Register(
                GameTemplates::Kind::Building, id,
                [r = radius](platform::GameObject& root) { root.AddComponent<TestBuilding>()->radius = r; }, 1);
        }
        platform::GameObject* object = platform::GameObject::Create("Indicator");
        platform::GameObject* ring = platform::GameObject::Create("Ring");
        platform::GameObject* square = platform::GameObject::Create("Square");
        ring->GetTransform().SetParent(&object->GetTransform(), false);
        square->GetTransform().SetParent(&object->GetTransform(), false);
        ring->AddComponent<platform::SpriteRenderer>();
        square->AddComponent<platform::SpriteRenderer>();
        // Both shapes start hidden, so a shape that a test sees was switched on by the indicator
        // itself.
        ring->SetActive(false);
        square->SetActive(false);
        indicator = object->AddComponent<GameIndicator>();
        // The paths are the names of the two children made above and have to match them for the
        // indicator to find its renderers.
        indicator->rangeIndicatorPath = "Ring";
        indicator->effectRangeIndicatorPath = "Square";
        object->SetActive(false);
    }
    void TearDown() override {
        GameTemplates::Clear();
        MasterData::ResetForTests();
        ShellTest::TearDown();
    }

    static MasterBuildingStatus Status(const std::string& id) {
        return MasterData::FindBuildingStatus([&id](const MasterBuildingStatus& s) { return s.Id() == id; });
    }
    // The effect range goes into both the base and the current property, so the result does not
    // depend on which one is read. realRange is in world units: 3.5 here is what a record writes
    // as 350.
    TestBuilding* Building(float realRange, float radius, int att, int effectRange) {
        auto* building = platform::GameObject::Create("building")->AddComponent<TestBuilding>();
        building->RealRange = realRange;
        building->radius = radius;
        building->OriginalAtt = att;
        building->baseProperty.effectRange = effectRange;
        building->property.effectRange = effectRange;
        return building;
    }
    // "ring 8.1", "square 2.5" or "none", and whether the indicator itself shows.
    std::string Shape() const {
        if (indicator->IsRingShown()) return "ring " + Number(indicator->RingScale());
        if (indicator->IsSquareShown()) return "square " + Number(indicator->SquareSize());
        return "none";
    }
    // std::to_string prints six decimals, which also rounds away float noise: 8.1f gives
    // "8.100000" and is cut to "8.1", 3 gives "3.000000", then "3." and "3". The point stops the
    // search for zeros, so 0 ends as "0" and not as an empty text.
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    GameIndicator* indicator = nullptr;
};

// The cases run in order on one indicator, so each "none" also proves that the shape of an earlier
// case was taken away. The square's 2.5 is 250 × 0.01, without the doubling and the margin of the
// ring.
TEST_F(GameIndicatorTest, FieldMagicsShowTheirRangeAsARingOrASquare) {
    const struct {
        const char* id;
        const char* shape;
    } cases[] = {
        {"mg_round", "ring 5.1"},   // 250 × 0.01 × 2 + 0.1
        {"mg_square", "square 2.5"},
        {"mg_none", "none"},        // a range below 1 hides both
        {"mg_param", "ring 3.1"},   // the parameter's 150, not the record's 900
        {"mg_missing", "none"},
    };
    for (const auto& c : cases) {
        indicator->ShowRange(MasterData::GetFieldObject(std::string(c.id)), {3.0f, 4.0f, 7.0f});
        EXPECT_EQ(Shape(), c.shape) << c.id;
    }
    // The last case has no record, yet the indicator was still moved and shown. The z of 7 is
    // dropped to 0.
    EXPECT_EQ(indicator->GetTransform().Position(), (platform::Vector3{3.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(indicator->GetGameObject().ActiveSelf());
    EXPECT_EQ(indicator->effectRangeIndicator->GetTransform().LocalScale(), (platform::Vector3{2.5f, 2.5f, 1.0f}))
        << "the square keeps the size it was last shown at";
}

// An attacking building gets a ring, a building without attack but with an effect range gets a
// square, and anything else that is a building gets neither. A unit changes the position alone.
TEST_F(GameIndicatorTest, AnEntityShowsItsRangeByKindAndAUnitKeepsTheLastShape) {
    TestBuilding* tower = Building(3.5f, 0.5f, 10, 0);
    indicator->Show(tower, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(Shape(), "ring 8.1") << "(3.5 + 0.5) × 2 + 0.1";
    EXPECT_EQ(indicator->rangeIndicator->GetTransform().LocalScale(), (platform::Vector3{8.1f, 8.1f, 1.0f}));
    EXPECT_EQ(indicator->targetEntity.Get(), tower);

    auto* unit = platform::GameObject::Create("unit")->AddComponent<TestUnit>();
    indicator->Show(unit, {6.0f, 2.0f, 0.0f});
    EXPECT_EQ(Shape(), "ring 8.1") << "a unit leaves the building's ring";
    EXPECT_EQ(indicator->GetTransform().Position(), (platform::Vector3{6.0f, 2.0f, 0.0f}));

    indicator->Show(Building(0.0f, 0.5f, 0, 3), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Shape(), "square 3") << "a function building: its effect range in whole units";
    indicator->Show(unit, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Shape(), "square 3");

    // No attack and no effect range: the square of the earlier building has to go, although the
    // unit in between kept it.
    indicator->Show(Building(0.0f, 0.5f, 0, 0), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Shape(), "none") << "neither attacking nor working";
    // The tower is shown first so that there is a ring for the null entity to clear.
    indicator->Show(tower, {0.0f, 0.0f, 0.0f});
    indicator->Show(nullptr, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Shape(), "none");
    EXPECT_TRUE(indicator->GetGameObject().ActiveSelf()) << "shown at the point without a range";
    indicator->Hide();
    EXPECT_FALSE(indicator->GetGameObject().ActiveSelf());
}

// A building that is only a record has no real range or radius of its own, so the reach is worked
// out from the record, the bonus and the template. The order matters: the bonus is added before
// the minimum is applied, so bd_short goes 100 + 50 = 150 and is then raised to 300.
TEST_F(GameIndicatorTest, ABuildingBeforeItStandsUsesItsBonusTheMinimumAndItsTemplatesRadius) {
    StatusBonusData bonus;
    bonus.range = 50;
    const struct {
        const char* id;
        const char* shape;
    } cases[] = {
        {"bd_gun", "ring 9.1"},    // (350 + 50) × 0.01 + 0.5 radius of "bd_gun_02", × 2 + 0.1
        {"bd_short", "ring 6.6"},  // 150 is below the minimum 300: (3 + 0.25) × 2 + 0.1
        {"bd_fixed", "ring 9.1"},  // a fixed range takes no bonus: (4 + 0.5) × 2 + 0.1
        {"bd_pump", "square 3"},   // no attack: its effect range
        {"bd_fused", "ring 10.6"}, // a fusion's template is its plain id: (4.5 + 0.75) × 2 + 0.1
        {"bd_idle", "square 0"},   // no attack and no effect range, but the bonus gives it a range: the square
    };
    for (const auto& c : cases) {
        indicator->ShowRange(Status(c.id), bonus, {2.0f, 5.0f, 0.0f});
        EXPECT_EQ(Shape(), c.shape) << c.id;
    }
    EXPECT_EQ(indicator->GetTransform().Position(), (platform::Vector3{2.0f, 5.0f, 0.0f}));

    // Hiding first makes the next check meaningful: an inactive indicator that stays inactive, and
    // still at (2, 5), shows that the empty record was turned away before anything changed.
    indicator->Hide();
    indicator->ShowRange(MasterBuildingStatus(), bonus, {9.0f, 9.0f, 0.0f});
    EXPECT_EQ(Shape(), "none");
    EXPECT_FALSE(indicator->GetGameObject().ActiveSelf()) << "no record: neither moved nor shown";
    EXPECT_EQ(indicator->GetTransform().Position(), (platform::Vector3{2.0f, 5.0f, 0.0f}));
}

} // namespace
