/*
 * Checks how many things the boss throws, where they fall and what the thrown eggs become. Counts
 * depend on the manager's StageTime, so a test that expects an exact number sets it before the
 * attack. The helper makes the boss ready after configuring it, and the attacks are then called
 * directly without waiting for an animation. Except in the hatching test, the bullets are slow, so
 * the throws themselves are counted and not what they turn into.
 */
#include "battle/casters/CasterFixture.h"

#include <set>

#include "battle/casters/LordOfTerrorCaster.h"
#include "battle/manager/GameTemplates.h"
#include "platform/device/Storage.h"
#include "platform/animation/AnimationEvents.h"

// The lord of terror's time-scaled summon and tentacle eggs.
class LordOfTerrorCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_lord_of_terror_summon", "bt_bx_lord_of_terror_tentacle"})
            RegisterBullet(id, 0.1f);
    }
    Caster_LordOfTerror* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_LordOfTerror>({-8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        boss->OnReady();
        return boss;
    }
    // Matches by prefix on a copy of the shots, so an id with something after the given name still
    // counts.
    std::vector<Shot> ShotsOf(const std::string& id) const {
        std::vector<Shot> shots = Shots();
        std::erase_if(shots, [&id](const Shot& shot) { return !shot.id.starts_with(id); });
        return shots;
    }
};

TEST_F(LordOfTerrorCasterTest, AnswersItsTwoAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"Summon", "Tentacle"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(LordOfTerrorCasterTest, SummonCountsGrowWithStageTimeRoundedDown) {
    // The count is c x (1 + factor x time), rounded down. In the first row that is 1.5 x (1 + 0.01
    // x 100) = 3; a c of 0.5 at time 0 rounds down to 0, and the entry drops out.
    const struct {
        const char* list;
        float factor;
        float time;
        size_t drops;
    } cases[] = {
        {R"([{"id": "mo_brute", "c": 1.5, "w": 1}])", 0.01f, 100.0f, 3},  // floor(2 x 1.5)
        {R"([{"id": "mo_brute", "c": 1.5, "w": 1}])", 0.0f, 0.0f, 1},
        {R"([{"id": "mo_brute", "c": 0.5, "w": 1}])", 0.0f, 0.0f, 0},  // a count of 0 takes no part
        {R"([])", 0.01f, 100.0f, 0},
    };
    for (const auto& c : cases) {
        manager->StageTime = c.time;
        auto* boss = Boss(std::string(R"({"summonList": )") + c.list + R"(, "summonFactor": )" +
                          std::to_string(c.factor) + "}");
        const std::vector<Shot> before = Shots();
        boss->Summon();
        EXPECT_EQ(NewShots(before).size(), c.drops) << c.list << " at " << c.time;
        EXPECT_TRUE(boss->targetPoints.empty());
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(LordOfTerrorCasterTest, TheWeightedPickTakesOneKindForTheWholeSummon) {
    manager->StageTime = 0.0f;
    auto* boss =
        Boss(R"({"summonList": [{"id": "mo_brute", "c": 2, "w": 0}, {"id": "mo_crawler", "c": 4, "w": 1}]})");
    // With weights 0 and 1 the outcome of the pick is certain. Four drops, not six, show that the
    // entries are alternatives and not added up.
    boss->Summon();
    EXPECT_EQ(ShotsOf("bt_bx_lord_of_terror_summon").size(), 4u) << "the weight-0 entry is never picked";
    ASSERT_EQ(boss->currentSummonData.size(), 2u);
    EXPECT_FLOAT_EQ(boss->currentSummonData[1].c, 4.0f);
}

TEST_F(LordOfTerrorCasterTest, EggNumbersRoundHalfToEven) {
    // One egg is added to tentacleCount before rounding, and at time 0 the factor adds nothing. So
    // 1.5 becomes 2.5 and rounds to 2, while 2.5 becomes 3.5 and rounds to 4; -1 comes to 0 and
    // throws nothing.
    const struct {
        float count;
        size_t eggs;
    } cases[] = {{1.5f, 2}, {2.5f, 4}, {0.0f, 1}, {-1.0f, 0}};
    for (const auto& c : cases) {
        manager->StageTime = 0.0f;
        auto* boss = Boss(R"({"tentacleCount": )" + std::to_string(c.count) + R"(, "tentacleFactor": 0.5})");
        const std::vector<Shot> before = Shots();
        boss->Tentacle();
        EXPECT_EQ(NewShots(before).size(), c.eggs) << c.count;
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(LordOfTerrorCasterTest, DropsOfOneAttackFallOnDistinctFreeCells) {
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {0, 0});
    auto* boss = Boss(R"({"tentacleCount": 40})");
    boss->Tentacle();
    // The attack throws 40 + 1 eggs. A set merges equal positions, so 41 entries mean that no cell
    // was used twice.
    std::set<std::pair<float, float>> cells;
    for (const Shot& shot : Shots()) {
        cells.insert({shot.targetPosition.x, shot.targetPosition.y});
        EXPECT_FALSE(shot.targetPosition == tower->position) << "never on a finished building";
    }
    EXPECT_EQ(cells.size(), 41u);
}

TEST_F(LordOfTerrorCasterTest, AnEnergyChallengeShieldsEverySummon) {
    auto* boss = Boss("{}");
    EXPECT_FALSE(boss->isEnergyChallengeModeOn);
    EXPECT_FALSE(boss->RollShield(0.0f));
    EXPECT_TRUE(boss->RollShield(1.0f));
    MasterChallengeMode none;
    manager->ChallengeData.modes.emplace();
    manager->ChallengeData.modes->Add(MasterChallengeType::Energy, none);
    // The challenge is looked up in OnReady, so a mode added later takes effect at the next call.
    // From then on even a ratio of 0 gives a shield.
    boss->OnReady();
    EXPECT_TRUE(boss->isEnergyChallengeModeOn);
    EXPECT_TRUE(boss->RollShield(0.0f));
}

// The bundled tentacle egg hatches a tentacle monster and goes.
TEST_F(LordOfTerrorCasterTest, ThrownEggsHatchTentacles) {
    // Registered again at a higher speed, so that the eggs reach the ground within the first
    // second.
    RegisterBullet("bt_bx_lord_of_terror_tentacle", 40.0f);
    const auto bytes = platform::Storage::ReadFile(platform::Storage::ApplicationDataPath() + "/battle/magic_templates.json");
    ASSERT_TRUE(bytes.has_value());
    const auto bundled = nlohmann::ordered_json::parse(std::string(bytes->begin(), bytes->end()));
    // Copies just the egg's entry into a document of its own, so the other bundled templates do
    // not replace those the tests have registered.
    nlohmann::ordered_json egg = {{"templates", nlohmann::ordered_json::array()}};
    for (const auto& entry : bundled["templates"]) {
        if (entry["id"] == "mg_tentacle_egg") egg["templates"].push_back(entry);
    }
    ASSERT_EQ(egg["templates"].size(), 1u);
    ASSERT_TRUE(GameTemplates::RegisterFromText(egg.dump(), &error)) << error;
    manager->StageTime = 0.0f;
    auto* boss = Boss(R"({"tentacleCount": 1})");
    boss->Tentacle();
    const auto count = [this](const std::string& id) {
        int n = 0;
        manager->ForEachEntity([&](GameEntity& found) { n += found.IsValid && found.Id.starts_with(id) ? 1 : 0; });
        return n;
    };
    // After 1 s both eggs (1 + 1) lie on the ground unhatched; after 6 s in all, each has given
    // one tentacle and is gone.
    Run(1.0f);
    EXPECT_EQ(count("mg_tentacle_egg"), 2);
    EXPECT_EQ(count("mo_p_tentacle"), 0);
    Run(5.0f);
    EXPECT_EQ(count("mg_tentacle_egg"), 0) << "an egg goes as it hatches";
    EXPECT_EQ(count("mo_p_tentacle"), 2);
}
