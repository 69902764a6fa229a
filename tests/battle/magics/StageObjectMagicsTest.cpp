/*
 * Checks how stage objects react when they are signalled, damaged or searched: switches that go
 * off and on again, blocks that read their stats, magics that split and magics that turn into
 * another. A test registers the rows it needs, creates the magic with Team::None and calls the
 * reaction directly, without stepping time. Magics made as a result are looked up in the manager
 * by id, to check their number, team and actor.
 */
#include "battle/magics/MagicFixture.h"

#include "battle/magics/StageObjectMagics.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

// Builds the object form in which a parameter names its row, so P("x") gives {"id": "x"}.
Json P(const char* id) { return {{"id", id}}; }

class StageObjectMagicsTest : public MagicTest {
protected:
    ActivationMagic* Switch(bool offOnDie) {
        // The row is registered at each call because offOnDie is part of it. The switch comes out
        // inactive, and canBeTarget only takes effect once it has been activated.
        RegisterMagic("mg_switch", {{"class", "ActivationMagic"}, {"radius", 0.5}, {"interactionMode", 1}, {"team", 1},
                                    {"hp", P("mg_led_plate_hp")}, {"offOnDie", offOnDie}, {"canBeTarget", true},
                                    {"toggle", true}});
        return Create<ActivationMagic>("mg_switch", Team::None, {0.0f, 0.0f});
    }
    // Magics of the id in the battle.
    size_t Count(const std::string& id) const {
        GameManager::RefList<IGameMagic> list;
        return manager->FindMagics(id, list).size();
    }
};

TEST_F(StageObjectMagicsTest, ASwitchThatDiesOffStaysAndASignalTurnsItBackOnWithFullHp) {
    ActivationMagic* plate = Switch(true);
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->IsMagicActivated());
    EXPECT_FALSE(plate->CanBeTarget()) << "an inactive switch cannot be attacked";
    plate->OnSignal();
    EXPECT_TRUE(plate->IsMagicActivated());
    EXPECT_TRUE(plate->toggle->IsOn());
    EXPECT_TRUE(plate->CanBeTarget());
    // Takes exactly the full hit points. With offOnDie set, reaching 0 switches the plate off and
    // leaves it valid in the battle, which is why the next signal can revive it.
    plate->ModifyHp(-plate->property.hpMax, false);
    EXPECT_FALSE(plate->IsDead);
    EXPECT_TRUE(plate->IsValid);
    EXPECT_EQ(plate->Hp(), 0);
    EXPECT_FALSE(plate->IsMagicActivated());
    EXPECT_FALSE(plate->CanBeTarget());
    plate->OnSignal();
    EXPECT_TRUE(plate->IsMagicActivated());
    EXPECT_EQ(plate->Hp(), plate->property.hpMax);
}

TEST_F(StageObjectMagicsTest, APlayerSwitchPlacedBeforeThePlayerLandedKeepsItsTeam) {
    // Has to be cleared before the switch is created. Without a player the authored team 1 is not
    // applied, and the plate stays at the Team::None passed to Create.
    manager->Player = nullptr;
    ActivationMagic* plate = Switch(false);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->Team, Team::None);
}

TEST_F(StageObjectMagicsTest, AnEmptyHpIdTakesTheAuthoredHp) {
    RegisterMagic("mg_block", {{"class", "EmptyMagic"}, {"radius", 0.5}, {"hp", P("")}, {"baseHp", 77},
                               {"def", P("mg_sealed_crystal_def")}, {"baseDef", 3}});
    EmptyMagic* block = Create<EmptyMagic>("mg_block", Team::None, {0.0f, 0.0f});
    ASSERT_NE(block, nullptr);
    // The two stats show both sources: hpMax comes out as the authored 77, while def is checked
    // against its row and not against the baseDef of 3.
    EXPECT_EQ(block->baseProperty.hpMax, 77);
    EXPECT_EQ(block->baseProperty.def, Parameter("mg_sealed_crystal_def").IntValue());
}

TEST_F(StageObjectMagicsTest, ASignalSplitsExactlyOnceAndACountOfZeroNotAtAll) {
    RegisterMagic("mg_small", {{"class", "BridgeMagic"}, {"radius", 0.2}});
    struct Case {
        const char* id;
        bool fissionOnDie;
        Json count;
        size_t made;
    };
    // The third row has two occasions to split, the signal and the death it causes, and must still
    // make 2 and not 4.
    for (const Case& c : {Case{"mg_slime_none", false, P(""), 0}, Case{"mg_slime_signal", false, P("mg_polluted_slime_count"), 2},
                          Case{"mg_slime_death", true, P("mg_polluted_slime_count"), 2}}) {
        RegisterMagic(c.id, {{"class", "FissionMagic"}, {"radius", 0.5}, {"team", 2}, {"fissionOnDie", c.fissionOnDie},
                             {"fissionMagicId", "mg_small"}, {"fissionCount", c.count}, {"sfxFission", "sfx_split"}});
        FissionMagic* slime = Create<FissionMagic>(c.id, Team::None, {0.0f, 0.0f});
        ASSERT_NE(slime, nullptr);
        // Set before the signal because the split hands it on: the pieces are expected to carry
        // this actor, and the team 2 of the slime, though their own row names neither.
        slime->ActorId = "sk_thrower";
        // Pieces of earlier rounds are still in the battle, so only the difference is compared.
        const size_t before = Count("mg_small");
        shell->sounds.clear();
        slime->OnSignal();
        EXPECT_TRUE(slime->IsDead) << c.id;
        EXPECT_EQ(Count("mg_small") - before, c.made) << c.id;
        EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "sfx_split"), c.made > 0 ? 1 : 0) << c.id;
    }
    GameManager::RefList<IGameMagic> smalls;
    for (const auto& made : manager->FindMagics("mg_small", smalls)) {
        EXPECT_EQ(made->Team, Team::Monster);
        EXPECT_EQ(made->ActorId, "sk_thrower");
    }
}

TEST_F(StageObjectMagicsTest, AChangeMagicBecomesItsNextMagicWhenSearched) {
    RegisterMagic("mg_after", {{"class", "BridgeMagic"}, {"radius", 0.2}});
    RegisterMagic("mg_debris", {{"class", "ChangeMagic"}, {"radius", 0.5}, {"isPermanent", true}, {"interactionMode", 16},
                                {"searchMagicInfo", {{"searchTime", P("mg_search_debris_search_time")}}},
                                {"changeMagicId", "mg_after"}, {"team", 1}});
    ChangeMagic* debris = Create<ChangeMagic>("mg_debris", Team::None, {1.0f, 1.0f});
    ASSERT_NE(debris, nullptr);
    // Passing the whole search time in one call completes the search, so the debris changes at
    // once.
    debris->OnSearch(Parameter("mg_search_debris_search_time").FloatValue());
    EXPECT_TRUE(debris->IsDead);
    GameManager::RefList<IGameMagic> after;
    ASSERT_EQ(manager->FindMagics("mg_after", after).size(), 1u);
    EXPECT_EQ(after.front()->Team, Team::Player);
}

} // namespace
