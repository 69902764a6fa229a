/*
 * Puts a boss on the field, fires its attacks by calling the event methods directly, and counts
 * the bullets and magics that result. The attacks depend on what is already there: OnReady
 * collects the standing jets, and a sword needs a player building to aim at. Bullets and magics
 * are therefore registered first, and the field is arranged before OnReady or the attack is
 * called.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/SurtrCaster.h"
#include "platform/animation/AnimationEvents.h"

// The Surtr's chains of fire, thrown sword and volcano jets.
class SurtrCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_surtr_chain", "bt_bx_surtr_sword"}) RegisterBullet(id);
        for (const char* id : {"mg_volcano_jet", "mg_e_volcano_jet", "mg_surtr_sword"}) {
            RegisterMagic(id, {{"class", "EmptyMagic"}, {"isPermanent", true}, {"canBeTarget", true}, {"baseHp", 100}});
        }
    }
    Caster_Surtr* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_Surtr>({8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    int Count(const char* id) const {
        int count = 0;
        // Matches the start of the id, so variants with a suffix are counted too.
        for (const auto& shot : Shots()) count += shot.id.rfind(id, 0) == 0 ? 1 : 0;
        return count;
    }
    std::vector<GameEntity*> Magics(const std::string& id) const {
        GameManager::RefList<IGameMagic> found;
        manager->FindMagics(id, found);
        std::vector<GameEntity*> magics;
        for (const auto& ref : found) {
            // Skips references whose magic is gone, is not an entity or is no longer valid, so the
            // counts cover the live ones.
            if (auto* magic = dynamic_cast<GameEntity*>(ref.Get()); magic != nullptr && magic->IsValid) magics.push_back(magic);
        }
        return magics;
    }
};

TEST_F(SurtrCasterTest, AnswersItsThreeAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireChain", "ThrowSword", "EnhanceVolcano"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(SurtrCasterTest, AChainFiresForItsDurationByTheStageClock) {
    // One second at a bullet each 0.1 s gives about 10; the margin of one either way allows for
    // where the steps fall.
    const struct {
        const char* params;
        int least, most;
    } cases[] = {
        {R"({"chainCount": 1, "chainDuration": 0})", 0, 0},
        {R"({"chainCount": 1, "chainDuration": 1})", 9, 11},
    };
    for (const auto& c : cases) {
        auto* boss = Boss(c.params);
        boss->chainPeriod = 0.1f;
        boss->chainBulletPeriod = 0.1f;
        boss->OnReady();
        const int before = Count("bt_bx_surtr_chain");
        boss->FireChain();
        // Runs 1.5 s, past the end of the chain. One that failed to stop would reach about 15
        // bullets and break the upper bound.
        for (int i = 0; i < 30; ++i) Step(1, 0.05f);
        const int fired = Count("bt_bx_surtr_chain") - before;
        EXPECT_GE(fired, c.least) << c.params;
        EXPECT_LE(fired, c.most) << c.params;
        boss->entity.Get()->Die(false);
        Run(3.0f);
    }
}

TEST_F(SurtrCasterTest, ChainPointsLieOnTheHalfSidesOfTheCutField) {
    auto* boss = Boss("{}");
    GameEntity* self = boss->entity.Get();
    self->IsFieldLimited = true;
    // The field spans x 10 to 30 and y -5 to 5. Cutting 2 off the right leaves 10 to 28 with its
    // middle at 19, which bounds the right half of the top side.
    self->FieldRect = platform::Rect(10.0f, -5.0f, 20.0f, 10.0f);  // right edge at x = 30
    boss->fieldRightCut = 2.0f;
    boss->OnReady();
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(boss->ChainPoint(2).x, 28.0f);
        EXPECT_FLOAT_EQ(boss->ChainPoint(3).x, 28.0f);
        EXPECT_GE(boss->ChainPoint(1).x, 19.0f);
        EXPECT_LE(boss->ChainPoint(1).x, 28.0f);
        EXPECT_LE(boss->ChainPoint(4).x, 28.0f);
        EXPECT_FLOAT_EQ(boss->ChainPoint(0).y, 5.0f);
        EXPECT_FLOAT_EQ(boss->ChainPoint(5).y, -5.0f);
    }
    // An index past the eight half sides gives the origin, which lies outside this field and so
    // cannot pass for a real point.
    EXPECT_EQ(boss->ChainPoint(8), platform::Vector2(0.0f, 0.0f));
    // Pairs each half side with the one across the field, 0 with 4 and 6 with 2. A negative index
    // gives 0, not the 3 that the formula would yield.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Caster_Surtr::ChainSideIndex(i), (i + 4) % 8);
    EXPECT_EQ(Caster_Surtr::ChainSideIndex(-1), 0);
}

TEST_F(SurtrCasterTest, NoSwordWithoutAPlayerBuildingAndASwordObjectWhereOneLands) {
    auto* boss = Boss(R"({"swordAtt": 10, "swordStun": 1})");
    boss->ThrowSword();
    EXPECT_EQ(Count("bt_bx_surtr_sword"), 0);
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->ThrowSword();
    ASSERT_EQ(Count("bt_bx_surtr_sword"), 1);
    // Leaves ample time for the sword to fly and land; the object it leaves is permanent and is
    // still there to count.
    Run(20.0f);
    EXPECT_EQ(Magics("mg_surtr_sword").size(), 1u);
}

TEST_F(SurtrCasterTest, EnhancedJetsReplaceThePlainOnesAndGiveThemBackWhenTheyDie) {
    // Has to exist before OnReady, which fills volcanoList from the jets it finds.
    auto* plain = Create("mg_volcano_jet", GameEntity::TeamType::Monster, {0, 3});
    ASSERT_NE(plain, nullptr);
    auto* boss = Boss("{}");
    boss->OnReady();
    ASSERT_EQ(boss->volcanoList.size(), 1u);
    boss->EnhanceVolcano();
    Sweep();
    EXPECT_TRUE(boss->volcanoList.empty());
    EXPECT_TRUE(Magics("mg_volcano_jet").empty());
    ASSERT_EQ(Magics("mg_e_volcano_jet").size(), 1u);
    // The death handler runs within Die itself, so the list is checked without another step.
    Magics("mg_e_volcano_jet").front()->Die(false);
    EXPECT_EQ(boss->volcanoList.size(), 1u) << "the plain jet back in the list";
    EXPECT_TRUE(boss->enhancedDeaths.empty());
}
