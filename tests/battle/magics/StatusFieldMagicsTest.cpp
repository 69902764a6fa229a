/*
 * Creates weather, music and other field magics and checks which targets get their status effect,
 * with what value and for how long. Field turns a list of parameter rows into a registered magic
 * and creates it, after which the field works without being signalled by the test. While the field
 * runs it renews the effect on its targets, and the effect outlives the field, or the target's
 * stay in sight, by up to a second. Tests therefore run time in small steps and look for the
 * effect before and after that second.
 */
#include "battle/magics/FieldMagicFixture.h"

#include "battle/magics/StatusFieldMagics.h"
#include "platform/render/ParticleSystem.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class StatusFieldMagicsTest : public FieldMagicTest {
protected:
    // A field of the class whose parameters are the bundled rows "<id>_<key>" of its keys.
    template <class T = StatusFieldMagic>
    T* Field(const std::string& id, const std::string& className, const std::string& effectId,
             std::initializer_list<std::pair<const char*, const char*>> keys, Json extra = Json::object()) {
        Json component = {{"class", className}, {"isFormless", true}, {"effectId", effectId}};
        // Each key is pointed at its row first and the extra fields are written afterwards, so an
        // extra with the same key wins.
        for (const auto& [key, row] : keys) component[key] = P(row);
        for (const auto& item : extra.items()) component[item.key()] = item.value();
        RegisterMagic(id, component);
        return Create<T>(id, Team::None, {0.0f, 0.0f});
    }
    GameBuilding* PlayerBuilding(platform::Vector2 at) { return Building(Team::Player, at); }
};

TEST_F(StatusFieldMagicsTest, AFieldSignalsAtOnceAndItsParticlesEmitUntilItGoes) {
    StatusFieldMagic* field = Field("mg_rain_test", "GameFieldMagic_S01_Rainy", "ef_field_weather",
                                    {{"att", "mg_s01_rainy_att"}, {"pen", "mg_s01_rainy_pen"}},
                                    {{"sfxOnSignal", "sfx_rain"}, {"particles", {true, false}}});
    ASSERT_NE(field, nullptr);
    // No signal is sent by the test: the single sound comes from the field signalling itself
    // during creation.
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "sfx_rain"), 1);
    EXPECT_TRUE(field->IsInteractionCompleted);
    ASSERT_EQ(field->Particles().size(), 1u) << "only the particle authored with its emission on";
    platform::ParticleSystem* rain = field->Particles()[0].Get();
    EXPECT_TRUE(rain->EmissionEnabled());
    Run(5.0f);
    EXPECT_TRUE(field->IsValid) << "a permanent field never runs out";
    EXPECT_TRUE(rain->EmissionEnabled());
    // Ending the field must also stop the emission, since a permanent field has no running out
    // that would do it.
    field->Deactivate();
    EXPECT_FALSE(rain->EmissionEnabled());
    EXPECT_EQ(field->RemainTime, 0.0f);
}

TEST_F(StatusFieldMagicsTest, EachFieldKeepsTheStrongerValueOfItsParametersOnItsTargets) {
    // The stored values before the field's tick, and what the field leaves.
    struct Case {
        const char* className;
        const char* key;
        const char* row;
        // A pointer to member lets one loop seed and read a different stat in each row.
        int StatusEffect::*value;
        int stored;
        int expected;
        bool onMonsters;
    };
    // Which value is stronger depends on whom the field serves. A delay on buildings hinders them,
    // so 15 replaces 5; on monsters it helps, so the stored -20 stays. The attack penalty works
    // downwards: -30 is kept, while -1 becomes -3.
    const Case cases[] = {
        {"GameFieldMagic_S01_Rainy", "att", "mg_s01_rainy_att", &StatusEffect::att, -30, -30, false},
        {"GameFieldMagic_S01_Rainy", "att", "mg_s01_rainy_att", &StatusEffect::att, -1, -3, false},
        {"GameFieldMagic_S01_Foggy", "rangeRatio", "mg_s01_foggy_range_ratio", &StatusEffect::rangeRatio, 0, -20, false},
        {"GameFieldMagic_S01_Snowy", "delay", "mg_s01_snowy_delay", &StatusEffect::delay, 5, 15, false},
        {"GameFieldMagic_S01_Sunny", "range", "mg_s01_sunny_range", &StatusEffect::range, 3, 3, false},
        {"GameFieldMagic_Blizzard", "delay", "mg_blizzard_delay", &StatusEffect::delay, 0, 20, false},
        {"GameFieldMagic_SandStorm", "att", "mg_sand_storm_att", &StatusEffect::att, 0, -10, false},
        {"GameFieldMagic_S02_Forte", "pen", "mg_s02_forte_pen", &StatusEffect::pen, 0, 10, true},
        {"GameFieldMagic_S02_Organ", "delay", "mg_s02_organ_delay", &StatusEffect::delay, -20, -20, true},
        {"GameFieldMagic_S02_Organ", "def", "mg_s02_organ_def", &StatusEffect::def, 0, 5, true},
        {"GameFieldMagic_S02_Pesante", "def", "mg_s02_pesante_def", &StatusEffect::def, 0, 10, true},
        {"GameFieldMagic_S02_Presto", "move", "mg_s02_presto_move", &StatusEffect::move, 30, 30, true},
        {"GameFieldMagic_S02_Vavace", "delay", "mg_s02_vavace_delay", &StatusEffect::delay, 0, -15, true},
        {"GameFieldMagic_MoonLight", "delay", "mg_moon_light_delay", &StatusEffect::delay, 0, -10, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "mg_field_case_" + std::to_string(n++);
        // The casts give both branches one type, as a unit pointer and a building pointer do not
        // convert to each other. The local target hides the fixture's member of the same name.
        GameEntity* target = c.onMonsters ? static_cast<GameEntity*>(Unit(Team::Monster, {3.0f, 0.0f}))
                                          : static_cast<GameEntity*>(PlayerBuilding({3.0f, 0.0f}));
        // A stored 0 means that no effect is made beforehand, so those rows also prove that the
        // field adds the effect itself.
        if (c.stored != 0) {
            manager->FindOrAddEffect<StatusEffect>(target, "ef_field_weather", [&c](StatusEffect& e) {
                e.*c.value = c.stored;
                // Shorter than the half second run below, so the effect survives only if the field
                // renews it.
                e.remainTime = 0.2f;
            });
        }
        // The timed fields need a duration to live up to their first tick.
        const std::string name = c.className;
        const bool timed = name == "GameFieldMagic_Blizzard" || name == "GameFieldMagic_SandStorm" ||
                           name == "GameFieldMagic_MoonLight";
        StatusFieldMagic* field = Field(id, c.className, "ef_field_weather", {{c.key, c.row}},
                                        timed ? Json{{"duration", P("mg_blizzard_duration")}} : Json::object());
        ASSERT_NE(field, nullptr) << c.className;
        Run(0.5f);
        StatusEffect* effect = EffectOf(*target, "ef_field_weather");
        ASSERT_NE(effect, nullptr) << c.className << " " << c.key;
        EXPECT_EQ(effect->*c.value, c.expected) << c.className << " " << c.key;
        EXPECT_GE(effect->remainTime, 0.5f) << "renewed to at least a second";
        // Every round uses the same spot and effect id, so field and target both go before the
        // next round; otherwise an old field could write to the new target.
        field->Deactivate();
        target->Deactivate();
    }
}

TEST_F(StatusFieldMagicsTest, BuildingFieldsNeverTouchMonstersOrUnitsAndUnitFieldsNeverBuildings) {
    // The four targets cover both teams and both kinds, all near the fields, so distance cannot
    // explain which of them is left out.
    GameBuilding* building = PlayerBuilding({1.0f, 0.0f});
    PlainUnit* playerUnit = Unit(Team::Player, {2.0f, 0.0f});
    PlainUnit* monster = Unit(Team::Monster, {3.0f, 0.0f});
    GameBuilding* monsterBuilding = Building(Team::Monster, {4.0f, 0.0f});
    StatusFieldMagic* blizzard = Field("mg_blizzard_test", "GameFieldMagic_Blizzard", "ef_field_blizzard",
                                       {{"delay", "mg_blizzard_delay"}, {"duration", "mg_blizzard_duration"}});
    StatusFieldMagic* moon = Field("mg_moon_test", "GameFieldMagic_MoonLight", "ef_field_moon_light",
                                   {{"att", "mg_moon_light_att"}, {"duration", "mg_moon_light_duration"}});
    Run(0.5f);
    EXPECT_NE(EffectOf(*building, "ef_field_blizzard"), nullptr);
    EXPECT_EQ(EffectOf(*playerUnit, "ef_field_blizzard"), nullptr);
    EXPECT_EQ(EffectOf(*monster, "ef_field_blizzard"), nullptr);
    EXPECT_NE(EffectOf(*monster, "ef_field_moon_light"), nullptr);
    EXPECT_EQ(EffectOf(*monsterBuilding, "ef_field_moon_light"), nullptr);
    EXPECT_EQ(EffectOf(*playerUnit, "ef_field_moon_light"), nullptr);
    EXPECT_EQ(EffectOf(*building, "ef_field_moon_light"), nullptr);
    // The effect must name the monster's own actor type, not one brought in by the field.
    EXPECT_EQ(EffectOf(*monster, "ef_field_moon_light")->ActorType, monster->ActorType) << "the field stamps no actor";
    // Remaining time counts down from creation, so the half second already run is missing from it.
    EXPECT_FLOAT_EQ(blizzard->RemainTime, Parameter("mg_blizzard_duration").FloatValue() - 0.5f);
    EXPECT_FALSE(blizzard->IsPermanent());
    (void)moon;
}

TEST_F(StatusFieldMagicsTest, ATimedFieldEndsWithItsDurationAndItsEffectASecondLater) {
    GameBuilding* building = PlayerBuilding({1.0f, 0.0f});
    // mg_slow_field_duration reads 3.
    StatusFieldMagic* blizzard = Field("mg_short_blizzard", "GameFieldMagic_Blizzard", "ef_field_blizzard",
                                       {{"delay", "mg_blizzard_delay"}, {"duration", "mg_slow_field_duration"}});
    // With a duration of 3, the field is still there at 2.875 seconds and gone at 3.125.
    Run(2.875f);
    EXPECT_TRUE(blizzard->IsValid);
    Run(0.25f);
    EXPECT_FALSE(blizzard->IsValid);
    EXPECT_NE(EffectOf(*building, "ef_field_blizzard"), nullptr);
    // This reaches 4.375 seconds. The last renewal can be no later than 3, so an effect of one
    // second is over by 4.
    Run(1.25f);
    EXPECT_EQ(EffectOf(*building, "ef_field_blizzard"), nullptr);
}

TEST_F(StatusFieldMagicsTest, PrestoInFogSpeedsOnlyTheMonstersInSightAndALeaverKeepsItASecond) {
    manager->IsFogOfWarStage = true;
    // The view covers the tiles around the origin: the first monster stands in it and the one at x
    // = 6 does not.
    manager->AddFogOfWarView(-1, -1, 1, 1);
    PlainUnit* seen = Unit(Team::Monster, {0.0f, 0.0f});
    PlainUnit* hidden = Unit(Team::Monster, {6.0f, 0.0f});
    Run(0.125f);
    Field("mg_presto_test", "GameFieldMagic_S02_Presto", "ef_field_music", {{"move", "mg_s02_presto_move"}});
    Run(0.5f);
    ASSERT_NE(EffectOf(*seen, "ef_field_music"), nullptr);
    EXPECT_EQ(EffectOf(*seen, "ef_field_music")->move, 20);
    EXPECT_EQ(EffectOf(*hidden, "ef_field_music"), nullptr);
    // The field has no duration and keeps running, so the effect can only be lost through leaving
    // the view. It is still there half a second after the move and gone after one and a half.
    MoveTo(*seen, {8.0f, 0.0f});
    Run(0.5f);
    EXPECT_NE(EffectOf(*seen, "ef_field_music"), nullptr) << "out of sight, the effect runs out";
    Run(1.0f);
    EXPECT_EQ(EffectOf(*seen, "ef_field_music"), nullptr);
}

} // namespace
