/*
 * Drives a test case component inside a running battle stage and checks which entities it makes,
 * keeps, re-makes and moves. A test adds entity settings and spots that pick them by key, then
 * calls Ready, which makes the entities. Deactivating an entity takes it off the case's list at
 * once, but a replacement appears only in a later Process, which also runs the move loop. The
 * tests work through the shared testCase pointer, which NewCase redirects, so settings and spots
 * must be added after the NewCase they belong to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/stage/GameTestCase.h"
#include "battle/stage/GameTestEntity.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/stage/StageBattleFixture.h"
#include "masterdata/MasterFixture.h"
#include "platform/device/Log.h"

namespace {

// A magic that goes as soon as it is made.
class GoneAtOnceMagic : public GameMagic {
public:
    // Deactivate runs inside Activate, so the magic is already gone when control returns to the
    // code that activated it. The base call comes first, so a started magic is what ends.
    void Activate() override {
        GameMagic::Activate();
        Deactivate();
    }
};

class GameTestCaseTest : public stagetest::StageBattleTest {
protected:
    void SetUp() override {
        StageBattleTest::SetUp();
        MasterFixture::Load(R"({ Monster: [{ Id: "mo_test", Type: Small }] })");
        // The settings name a unit by id alone, so the master row above and this template must
        // carry the same id.
        GameTemplates::Register(GameTemplates::Kind::Unit, "mo_test",
                                [](platform::GameObject& root) { root.AddComponent<GameUnit>(); }, 2);
        NewCase();
    }

    // A fresh case at (-4, 4); the earlier one stays with what it made.
    void NewCase() {
        // The object's name matters: the log test looks for it as the "[case_a]" prefix.
        testCase = platform::GameObject::Create("case_a")->AddComponent<GameTestCase>();
        testCase->GetTransform().SetPosition({-4.0f, 4.0f, 0.0f});
    }

    // A spot under the case whose key selects the entity settings.
    void Spot(const std::string& key, platform::Vector3 at) {
        // The spot is a child of the case, but its position does not shift with the parent. With
        // the case at (-4, 4), a spot at x = 1 gives entities near x = 1, not -3.
        platform::GameObject* spot = platform::GameObject::Create("spot", &testCase->GetTransform());
        spot->GetTransform().SetPosition(at);
        spot->AddComponent<GameTestEntity>()->key = key;
    }
    // Appends one entry to the current case. Entries may share a key, and a single spot with that
    // key then makes the entities of each of them.
    void Settings(const std::string& key, int count, MasterEntityType type, const std::string& id) {
        GameTestCase::EntitySettings entry;
        entry.key = key;
        entry.count = count;
        entry.type = type;
        entry.id = id;
        entry.level = 1;
        testCase->entitySettings.push_back(entry);
    }
    // Throws when the index is out of range, so tests assert the list's size first. An index is
    // good only until an entity leaves the list or is re-made.
    GameEntity* Entity(size_t index) const { return testCase->NewEntities().at(index).Get(); }

    GameTestCase* testCase = nullptr;
};

// The failing entry comes first, which shows that an entry without a template does not stop the
// ones after it. Its count of 2 gives two log lines and no entity, and the second entry gives one,
// so the list ends with 1.
TEST_F(GameTestCaseTest, AMagicWithoutATemplateLogsAndEndsEachPass) {
    RegisterMagic("mg_harness_test");
    Settings("m", 2, MasterEntityType::Magic, "mg_missing");
    Settings("m", 1, MasterEntityType::Magic, "mg_harness_test");
    Spot("m", {2.0f, 3.0f, 0.0f});
    // Must exist before Ready, since the messages are logged while the entities are being made.
    platform::LogCapture log;
    testCase->Ready(*manager);
    int missing = 0;
    for (const platform::LogLine& line : log.Lines()) {
        if (line.message.find("[case_a] Can't create magic(mg_missing).") != std::string::npos) ++missing;
    }
    EXPECT_EQ(missing, 2) << "once per pass";
    ASSERT_EQ(testCase->NewEntities().size(), 1u) << "only the magic with a template";
    auto* magic = dynamic_cast<GameMagic*>(Entity(0));
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(magic->idTag, "mg_harness_test");
    EXPECT_EQ(magic->gridPoint, (OrvAsset::Point{2, 3})) << "configured at the ground cell under it";
}

// A creation is re-made as a unit and hangs on its first entity. With re-creation on, the list
// goes 3, then 2 when the second dies, 1 when the first dies, and 1 + 3 = 4 after the next step.
// With it off, it stays at 1.
TEST_F(GameTestCaseTest, ACreationOfThreeComesBackWholeOnlyWhenItsFirstGoes) {
    struct Case {
        const char* name;
        bool recreateOnDie;
        size_t afterSecond, afterFirst;
    };
    const std::vector<Case> cases = {
        {"re-created: the second brings none back, the first three", true, 2, 4},
        {"recreateOnDie off: the dead stay dead", false, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings are appended, so reusing one case would add the second row's three units to the
        // first row's. The earlier case is not stepped again.
        NewCase();
        testCase->recreateOnDie = c.recreateOnDie;
        Settings("u", 3, MasterEntityType::Unit, "mo_test");
        Spot("u", {1.0f, 1.0f, 0.0f});
        testCase->Ready(*manager);
        ASSERT_EQ(testCase->NewEntities().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The tolerance accepts entities placed slightly off the spot, by up to 0.11.
            EXPECT_NEAR(Entity(i)->GetTransform().Position().x, 1.0f, 0.11f) << "all at the spot";
        }
        // Both pointers are taken before anything dies, because a removal changes what the list's
        // indexes refer to.
        GameEntity* first = Entity(0);
        GameEntity* second = Entity(1);
        EXPECT_EQ(testCase->CreationInfoMap().count(first->EntityId), 1u);
        EXPECT_EQ(testCase->CreationInfoMap().count(second->EntityId), 0u) << "only the first has a record";
        second->Deactivate();
        // Stepping between the two deaths proves that the second's replacement is not merely late:
        // a step has passed and the list still holds 2.
        testCase->Process(1.0f / 60.0f);
        EXPECT_EQ(testCase->NewEntities().size(), c.afterSecond);
        first->Deactivate();
        EXPECT_EQ(testCase->NewEntities().size(), 1u) << "made at the case's next step";
        testCase->Process(1.0f / 60.0f);
        EXPECT_EQ(testCase->NewEntities().size(), c.afterFirst);
    }
}

// recreateOnDie is not set here, so the test relies on it being on by default.
TEST_F(GameTestCaseTest, APooledObjectThatComesBackIsHeardAgain) {
    Settings("u", 1, MasterEntityType::Unit, "mo_test");
    Spot("u", {1.0f, 1.0f, 0.0f});
    testCase->Ready(*manager);
    ASSERT_EQ(testCase->NewEntities().size(), 1u);
    GameEntity* const object = Entity(0);
    // Kills the current one; the manager's step hands its object back to the pool, the case's makes another.
    auto killAndStep = [this] {
        GameEntity* current = Entity(0);
        // Read before the object goes back to the pool. The same object can return under a new id,
        // so the id, not the pointer, tells a new entity from the dead one.
        const int goneId = current->EntityId;
        current->Deactivate();
        GameManagerTestAccess::ProcessComponents(*manager, 1.0f / 60.0f);
        testCase->Process(1.0f / 60.0f);
        return goneId;
    };
    int rounds = 0;
    // The check comes after the kill because before the first one Entity(0) is the object itself.
    // At most 1000 kills are made, so a pool that never returns the object ends in the assertion
    // below instead of an endless loop.
    do {
        const int goneId = killAndStep();
        ASSERT_EQ(testCase->NewEntities().size(), 1u) << "re-created in round " << rounds;
        ASSERT_NE(Entity(0), nullptr);
        EXPECT_NE(Entity(0)->EntityId, goneId);
    } while (Entity(0) != object && ++rounds < 1000);
    ASSERT_EQ(Entity(0), object) << "the pool gave the first object back";
    // Kills the returned object a second time, so the case must notice a death on an object whose
    // earlier death it has already handled.
    killAndStep();
    ASSERT_EQ(testCase->NewEntities().size(), 1u) << "the object that came back is heard";
    EXPECT_NE(Entity(0), nullptr);
}

// The magic that goes at once is listed first, so finding the other at index 0 shows the gone one
// left no empty place. The steps at the end would bring out a re-creation that had been queued for
// it.
TEST_F(GameTestCaseTest, AnEntityGoneWhileBeingMadeIsNotKept) {
    RegisterMagic<GoneAtOnceMagic>("mg_gone");
    RegisterMagic("mg_harness_test");
    Settings("m", 1, MasterEntityType::Magic, "mg_gone");
    Settings("m", 1, MasterEntityType::Magic, "mg_harness_test");
    Spot("m", {2.0f, 3.0f, 0.0f});
    testCase->Ready(*manager);
    ASSERT_EQ(testCase->NewEntities().size(), 1u);
    EXPECT_EQ(Entity(0)->idTag, "mg_harness_test");
    GameManagerTestAccess::ProcessComponents(*manager, 1.0f / 60.0f);
    testCase->Process(1.0f / 60.0f);
    EXPECT_EQ(testCase->NewEntities().size(), 1u) << "nothing re-made for the one that went";
}

TEST_F(GameTestCaseTest, ASecondReadyStartsFromNothing) {
    GameTemplates::Register(GameTemplates::Kind::Building, "ps_default",
                            [](platform::GameObject& root) { root.AddComponent<GameBuilding>(); }, 1);
    // A weapon case also sets up a lander, which gives the test a second kind of object that Ready
    // has to replace.
    testCase->type = GameTestCase::TestType::Weapon;
    Settings("u", 2, MasterEntityType::Unit, "mo_test");
    Spot("u", {1.0f, 1.0f, 0.0f});
    testCase->Ready(*manager);
    ASSERT_EQ(testCase->NewEntities().size(), 2u);
    // This kills the creation's first entity, the one whose death queues a re-creation. No Process
    // follows before the second Ready, so the request is still waiting then; if it survived, the
    // last step would make 2 + 2 = 4.
    Entity(0)->Deactivate();
    auto landers = [this] {
        size_t count = 0;
        for (GameBuilding* building : manager->GetGameObject().GetComponentsInChildren<GameBuilding>(true)) {
            // Destroyed objects can still be found under the manager while their removal is
            // pending, so they are left out of the count.
            if (building->GetGameObject().Name() == "ps_default" && !building->GetGameObject().IsPendingDestroy()) ++count;
        }
        return count;
    };
    EXPECT_EQ(landers(), 1u);
    testCase->Ready(*manager);
    EXPECT_EQ(testCase->NewEntities().size(), 2u) << "the new battle's two only";
    EXPECT_EQ(testCase->CreationInfoMap().size(), 1u);
    EXPECT_EQ(landers(), 1u) << "the old lander is gone";
    testCase->Process(1.0f / 60.0f);
    EXPECT_EQ(testCase->NewEntities().size(), 2u) << "the old battle's pending re-creation is dropped";
}

TEST_F(GameTestCaseTest, APlacedUnitIsHiddenAndMadeAgainWithItsCasterAndTestSettings) {
    // The template's caster is left unconfigured, so the delay range and state names checked at
    // the end have to come from the placed unit.
    GameTemplates::Register(GameTemplates::Kind::Unit, "mo_caster_test", [](platform::GameObject& root) {
        root.AddComponent<GameUnit>();
        platform::GameObject::Create("Caster", &root.GetTransform())->AddComponent<GameSkillCaster>();
    }, 2);
    MasterFixture::Load(R"({ Monster: [{ Id: "mo_test", Type: Small }, { Id: "mo_caster_test", Type: Small }] })");
    // No settings or spot are added: a unit placed under the case is enough, and its idTag picks
    // the template.
    platform::GameObject* placed = platform::GameObject::Create("placed", &testCase->GetTransform());
    placed->GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
    auto* unit = placed->AddComponent<GameUnit>();
    unit->idTag = "mo_caster_test";
    auto* caster = platform::GameObject::Create("Caster", &placed->GetTransform())->AddComponent<GameSkillCaster>();
    caster->SetDelayRange({1.0f, 2.0f});
    caster->stateNames = {"attack"};
    placed->AddComponent<GameEntityTestSetting>()->testSettings.isImmortal = true;

    testCase->Ready(*manager);
    EXPECT_FALSE(placed->ActiveSelf()) << "the placed one is only a description";
    ASSERT_EQ(testCase->NewEntities().size(), 1u);
    GameEntity* made = Entity(0);
    EXPECT_NE(made, unit);
    EXPECT_NEAR(made->position.x, 3.0f, 0.11f);
    EXPECT_TRUE(made->GetTestSettings().isImmortal);
    auto* madeCaster = dynamic_cast<GameSkillCaster*>(made->SkillCaster.Get());
    ASSERT_NE(madeCaster, nullptr);
    EXPECT_EQ(madeCaster->DelayRange().min, 1.0f);
    EXPECT_EQ(madeCaster->DelayRange().max, 2.0f);
    EXPECT_EQ(madeCaster->StateNames(), (std::vector<std::string>{"attack"}));
}

// Arrival is a distance of 1.5 or less from the end at (5, 0). The point (4, 1) is about 1.41 away
// and counts, (3.5, 0) is exactly 1.5 and counts, and (3, 0) is 2 away and does not.
TEST_F(GameTestCaseTest, TheMoveLoopPutsAnArrivedEntityBackAtTheStart) {
    struct Case {
        const char* name;
        platform::Vector2 at;
        bool repeat;
        platform::Vector2 expected;
    };
    const std::vector<Case> cases = {
        {"within 1.5 of the end: back at the start", {4.0f, 1.0f}, true, {-5.0f, 0.0f}},
        {"exactly 1.5 away: back at the start", {3.5f, 0.0f}, true, {-5.0f, 0.0f}},
        {"farther: walks on", {3.0f, 0.0f}, true, {3.0f, 0.0f}},
        {"no repeat: stays at the end", {5.0f, 0.0f}, false, {5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewCase();
        testCase->type = GameTestCase::TestType::Move;
        testCase->moveSettings.repeat = c.repeat;
        auto node = [this](const char* name, platform::Vector3 at) {
            platform::GameObject* object = platform::GameObject::Create(name, &testCase->GetTransform());
            object->GetTransform().SetPosition(at);
            return platform::Ref<platform::Transform>(&object->GetTransform());
        };
        testCase->moveSettings.startPosition = node("start", {-5.0f, 0.0f, 0.0f});
        testCase->moveSettings.endPosition = node("end", {5.0f, 0.0f, 0.0f});
        Settings("u", 1, MasterEntityType::Unit, "mo_test");
        Spot("u", {0.0f, 0.0f, 0.0f});
        testCase->Ready(*manager);
        ASSERT_EQ(testCase->NewEntities().size(), 1u);
        GameEntity* walker = Entity(0);
        walker->MovePosition(c.at);
        // Only the case is stepped, not the manager, so a change of position here comes from the
        // move loop.
        testCase->Process(1.0f / 60.0f);
        EXPECT_NEAR(walker->position.x, c.expected.x, 0.01f);
        EXPECT_NEAR(walker->position.y, c.expected.y, 0.01f);
    }
}

// The lander goes to the middle of an area that extends right and down from the case's position:
// (-4 + 6 / 2, 4 - 4 / 2) = (-1, 2). A zero area adds nothing and leaves (-4, 4).
TEST_F(GameTestCaseTest, AWeaponCaseWithAZeroAreaSetsItsLanderAtTheCasePosition) {
    struct Case {
        const char* name;
        platform::Vector2Int area;
        platform::Vector2 expected;
    };
    const std::vector<Case> cases = {
        {"zero area: the case's own position", {0, 0}, {-4.0f, 4.0f}},
        {"the middle of the field", {6, 4}, {-1.0f, 2.0f}},
    };
    GameTemplates::Register(GameTemplates::Kind::Building, "ps_default",
                            [](platform::GameObject& root) { root.AddComponent<GameBuilding>(); }, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewCase();
        testCase->type = GameTestCase::TestType::Weapon;
        testCase->area = c.area;
        testCase->Ready(*manager);
        GameBuilding* lander = nullptr;
        for (GameBuilding* building : manager->GetGameObject().GetComponentsInChildren<GameBuilding>(true)) {
            if (building->GetGameObject().Name() == "ps_default") lander = building;
        }
        // Landers of earlier rows stay under the manager, and the search goes by name. Renaming
        // this one keeps the next row from finding it; the null check is needed because the
        // assertion comes afterwards.
        if (lander != nullptr) lander->GetGameObject().SetName("placed");
        ASSERT_NE(lander, nullptr);
        EXPECT_NEAR(lander->position.x, c.expected.x, 0.01f);
        EXPECT_NEAR(lander->position.y, c.expected.y, 0.01f);
    }
}

} // namespace
