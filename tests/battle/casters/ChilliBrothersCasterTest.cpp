/*
 * Checks what the brothers' attacks leave on the ground: burning seals from hats, fires from the
 * spray and chillies from the rain. Each attack fires bullets at chosen cells, and a bullet that
 * lands creates the magic registered for it, so tests fire, let Run cover the attack and the
 * flights, then collect the magics by id. The spray draws its cells from targetPoints, a list that
 * outlives a single spray and that others can empty meanwhile.
 */
#include "battle/casters/CasterFixture.h"

#include <cmath>
#include <set>

#include "battle/casters/ChilliBrothersCaster.h"
#include "battle/magics/AreaMagics.h"
#include "battle/skills/SelfEffectSkills.h"

// The chilli brothers' spray, hats and chilli rain.
class ChilliBrothersCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_chilli_brothers_spray", "bt_bx_chilli_brothers_chilli", "bt_bx_chilli_brothers_hat_2"}) {
            RegisterBullet(id, 40.0f);
        }
        RegisterMagic("mg_bx_chilli_brothers_spray", {{"class", "AreaDamageMagic"}, {"radius", 0.5}, {"dmgTick", 1}});
        RegisterMagic("mg_bx_chilli_brothers_hat_2", {{"class", "AreaSealMagic"}, {"radius", 0.5}, {"isPermanent", true}});
        // Permanent, so chillies that land early are still there when the test counts them all at
        // the end.
        RegisterMagic("mg_chilli", {{"class", "EmptyMagic"}, {"radius", 0.5}, {"isPermanent", true}});
        GameTemplates::Register(GameTemplates::Kind::Skill, "sk_self_burn",
                                [](platform::GameObject& root) { root.AddComponent<SelfBurnSkill>(); });
        // Takes the fixture's own attacker off the field, so that it cannot affect what the
        // brothers aim at.
        attacker->Deactivate();
        Sweep();
    }
    Caster_ChilliBrothers* Boss(platform::Vector2 at, bool isUnit, const std::string& params) {
        auto* boss = CasterUnit<Caster_ChilliBrothers>(at, {"a"}, MasterUnitType::Boss);
        GameEntity& unit = *boss->entity.Get();
        unit.ActorId = "bx_chilli_brothers";
        // Five fire positions stand 0.5 apart along x, so a shot's start tells which one was used:
        // for a boss at x = 8, index 3 is 8 + 3 * 0.5 = 9.5.
        for (int i = 0; i < 5; ++i) {
            platform::GameObject* fire = platform::GameObject::Create("Fire", &unit.GetTransform());
            fire->GetTransform().SetPosition({at.x + 0.5f * static_cast<float>(i), at.y, 0.0f});
            unit.firePositions.emplace_back(&fire->GetTransform());
        }
        boss->isUnit = isUnit;
        // One second keeps each attack short enough for a brief Run; a test that needs another
        // pace sets it after this call.
        boss->sprayDuration = 1.0f;
        boss->chilliDuration = 1.0f;
        boss->Configure(params);
        return boss;
    }
    std::vector<GameMagic*> Magics(const std::string& id) const {
        GameManager::RefList<IGameMagic> found;
        manager->FindMagics(id, found);
        std::vector<GameMagic*> magics;
        for (const auto& ref : found) {
            // Found magics of another class are dropped. The plain pointers returned do not keep
            // the magics alive.
            if (auto* magic = dynamic_cast<GameMagic*>(ref.Get())) magics.push_back(magic);
        }
        return magics;
    }
};

TEST_F(ChilliBrothersCasterTest, TheSelfBurnTextCarriesTheDamageAsAString) {
    // The damage is quoted in the JSON, "150" and not 150, and the hat test compares a skill's
    // text with this same form.
    EXPECT_EQ(Caster_ChilliBrothers::SelfBurnText(150), R"({"id":"sk_self_burn","effectId":"ef_dmg","dmg":"150"})");
}

TEST_F(ChilliBrothersCasterTest, HatTwoFliesFromFirePositionThreeAndLandsAsHatTwosBurningSeal) {
    auto* boss = Boss({8, 4}, false, R"({"hatSelfDmg": 150})");
    Building(GameEntity::TeamType::Player, {-4, 0});
    boss->FireHat(2);
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].id.starts_with("bt_bx_chilli_brothers_hat_2"));
    EXPECT_FLOAT_EQ(shots[0].bullet->Attack().position.x, 9.5f) << "fire position 3";
    EXPECT_EQ(shots[0].bullet->Attack().actorId, "bx_chilli_brothers");
    // The aim may be off the building at x = -4 by up to one cell.
    EXPECT_LE(std::abs(shots[0].targetPosition.x + 4.0f), 1.0f);
    Run(1.0f);
    const std::vector<GameMagic*> seals = Magics("mg_bx_chilli_brothers_hat_2");
    ASSERT_EQ(seals.size(), 1u);
    EXPECT_EQ(seals[0]->ActorId, "bx_chilli_brothers");
    const auto* burn = seals[0]->FindSkill<SelfBurnSkill>("sk_self_burn");
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->SkillJson(), Caster_ChilliBrothers::SelfBurnText(150));
    // A shot moves fireIndex on, and the end of the cast sets it back to 0 so that the next cast
    // starts from the same place.
    EXPECT_EQ(boss->fireIndex, 1);
    boss->OnFinishCast();
    EXPECT_EQ(boss->fireIndex, 0);
}

TEST_F(ChilliBrothersCasterTest, ASprayOnFewerCellsThanShotsFiresEveryShotReusingCellsAndLeavesFires) {
    // The ground's corner: 7 x 7 cells of the block around the brother.
    auto* boss = Boss({10, 5}, true, R"({"sprayDmg": 12, "sprayCount": 60, "sprayFireDuration": 100})");
    // Sixty shots in 7.5 s are 0.125 s apart. Running for 9 s leaves 1.5 s for the last ones to
    // land, and fires that last 100 s are all still burning when counted.
    boss->sprayDuration = 7.5f;
    boss->Spray();
    Run(9.0f);
    const std::vector<GameMagic*> fires = Magics("mg_bx_chilli_brothers_spray");
    EXPECT_EQ(fires.size(), 60u);
    std::set<std::pair<float, float>> cells;
    for (const GameMagic* fire : fires) {
        cells.insert({fire->position.x, fire->position.y});
        // The block reaches six cells from the brother at (10, 5) and is cut off at the ground's
        // edge, which leaves x from 4 to 10 and y from -1 to 5. Half a cell of slack gives the
        // limits 3.5 and -1.5.
        EXPECT_GE(fire->position.x, 3.5f);
        EXPECT_GE(fire->position.y, -1.5f);
    }
    // Sixty fires on at most 49 cells mean that at least 11 shots reused a cell.
    EXPECT_LE(cells.size(), 49u);
    const auto* fire = dynamic_cast<AreaDamageMagic*>(fires[0]);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->dmg, 12);
    EXPECT_EQ(fire->ActorId, "bx_chilli_brothers");
    EXPECT_FALSE(boss->targetPoints.empty()) << "the shared list keeps what the spray left";
}

TEST_F(ChilliBrothersCasterTest, ChilliesFallAwayFromTheBrotherAndASprayWhoseListWasEmptiedEnds) {
    auto* boss = Boss({0, 0}, false, R"({"chilliCount": 6, "sprayCount": 8})");
    boss->FireChilli();
    Run(2.0f);
    const std::vector<GameMagic*> chillies = Magics("mg_chilli");
    EXPECT_EQ(chillies.size(), 6u);
    for (const GameMagic* chilli : chillies) {
        EXPECT_TRUE(std::abs(chilli->position.x) > 4.5f || std::abs(chilli->position.y) > 4.5f) << "farther than 4";
    }

    Building(GameEntity::TeamType::Player, {-8, 0});
    // Cleared first so that the spray has to fill the list itself and takes nothing over from
    // earlier attacks.
    boss->targetPoints.clear();
    boss->Spray();
    boss->targetPoints.clear(); // as another spray may leave it
    Run(2.0f);
    // One fire is allowed because a shot may leave within Spray itself, before the list is
    // emptied. The other shots find no cell and must end the spray without reading from the list.
    EXPECT_LE(Magics("mg_bx_chilli_brothers_spray").size(), 1u) << "nothing fired from an empty list";
}
