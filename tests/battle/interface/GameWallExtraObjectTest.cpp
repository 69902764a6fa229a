/*
 * Checks the bonus objects attached to walls: how their amount is drawn, what collecting one gives
 * the player and shows on screen, and how its drawing order follows the wall. The fixture
 * assembles a small battle by hand from a manager, a player and an effector that records reward
 * marks. Bonus then makes a wall and puts a registered bonus on it, ready to collect. Results are
 * read from the player, the recorded marks and the fake shell's list of sounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/GamePlayerTestData.h"
#include "battle/interface/GameWallExtraObject.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using Type = MasterWallExtraType;

// Keeps the reward marks and ignores the other effects, so a test sees just the marks a bonus asks
// for.
class MarkEffector final : public IGameEffector {
public:
    // Holds copies of the arguments, so a mark can be checked after the call has ended.
    struct Mark {
        MasterElementType type;
        int value;
        platform::Vector3 at;
    };
    void Play(const std::string&, platform::Vector3) override {}
    void PlayResourceMark(MasterUnitType, bool, bool, platform::Vector3, std::function<void(int)>) override {}
    void PlayGoldMark(int, platform::Vector3) override {}
    void PlayRewardMark(MasterElementType type, int value, platform::Vector3 position) override { marks.push_back({type, value, position}); }
    std::vector<Mark> marks;
};

// A player with nothing behind it but its pockets.
class PlainPlayer final : public GamePlayer {
public:
    // The status values come from plain test data owned by this player, so no real player build is
    // needed.
    const IGameStatusProvider& StatusProvider() const override { return build; }
    bool IsLive() const override { return true; }
    GamePlayerTestData build;
};

// A battle of its own (live, not finished) with a plain player, a recording effector and the bundled
// wall bonuses registered; each wall stands at (2, 3).
class GameWallExtraObjectTest : public testsupport::EngineTest {
protected:
    // The master data is loaded once for the whole suite and shared by its tests, which read it
    // without changing it.
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        // Fills the template registry in which Bonus looks up its objects; TearDown clears it
        // again.
        GameWallExtraObject::RegisterBundled();
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The manager serves as a holder of state here: the component is disabled and the fields
        // the tests need are set by hand.
        manager->SetEnabled(false);
        player = platform::GameObject::Create("Player")->AddComponent<PlainPlayer>();
        // Leaves plenty of room above the 10 power that a bonus gives, so the amount is not cut by
        // the limit.
        player->PowerMax = 1000.0f;
        manager->Player = player;
        effector = platform::GameObject::Create("Effector")->AddComponent<MarkEffector>();
        // The effector is put in through the test access; the other system is left null because
        // these tests do not supply one.
        GameManagerTestAccess::SetSystems(*manager, nullptr, effector);
        // Collecting gives nothing in a battle that is not live, so this must be set for the marks
        // and rewards to appear.
        manager->IsLive = true;
    }
    void TearDown() override {
        // The manager, the templates and the shell are released before the engine underneath them
        // is taken down.
        GameManager::ResetForTests();
        GameTemplates::Clear();
        shell.reset();
        EngineTest::TearDown();
    }

    // Makes a new wall and places a bonus of the given kind under it. Initialize comes before
    // Configure, which ties the bonus to the manager and the wall. Returns null when the template,
    // the object or its component cannot be found. The building field then points to the newest
    // wall, so an earlier wall is no longer reachable through it.
    GameWallExtraObject* Bonus(Type type) {
        platform::GameObject* wall = platform::GameObject::Create("Wall");
        building = wall->AddComponent<GameBuilding>();
        building->position = {2.0f, 3.0f};
        // The transform is set along with the logical position. The wall's y of 3 is what puts the
        // collected mark at y = 4.
        wall->GetTransform().SetPosition({2.0f, 3.0f, 0.0f});
        // Templates are found by the name of the enum value, so the registered name and the enum
        // name must agree.
        const auto made = GameTemplates::Find(GameTemplates::Kind::WallExtraObject, MasterSchema::EnumNameMasterWallExtraType(type));
        EXPECT_TRUE(made) << MasterSchema::EnumNameMasterWallExtraType(type);
        if (!made) return nullptr;
        platform::GameObject* object = made.Instantiate(&wall->GetTransform());
        auto* extra = object != nullptr ? object->GetComponent<GameWallExtraObject>() : nullptr;
        if (extra == nullptr) return nullptr;
        extra->Initialize();
        extra->Configure(*manager, *building);
        return extra;
    }

    std::unique_ptr<testsupport::FakeShell> shell;
    GameManager* manager = nullptr;
    PlainPlayer* player = nullptr;
    MarkEffector* effector = nullptr;
    GameBuilding* building = nullptr;
};

TEST_F(GameWallExtraObjectTest, EachKindGivesItsAmountWithAMarkAndASound) {
    // The mode and its master data are set before the bonuses are made, because a gold bonus made
    // outside a deep expedition has an amount of 0.
    manager->GameMode = MasterGameModeType::DeepExpedition;
    manager->MasterDeepExpedition = MasterData::FindDeepExpedition([](const MasterDeepExpedition& e) { return e.Level() == 1; });
    ASSERT_NE(manager->MasterDeepExpedition.ByteBuffer(), nullptr);
    // Kinds with equal limits have a fixed amount; the others are drawn, so the test checks a
    // range with both ends included.
    const struct {
        Type type;
        MasterElementType mark;
        int min, max;
    } cases[] = {
        {Type::Resource, MasterElementType::Resource, 50, 50},
        {Type::Power, MasterElementType::Power, 10, 10},
        {Type::Gold, MasterElementType::Gold, 50, 120},
        {Type::Parts, MasterElementType::Parts, 10, 30},
        {Type::Core, MasterElementType::Core, 1, 2},
    };
    // The rows share one player and one effector, so the results add up over the loop. That is why
    // the newest mark is read with back().
    for (const auto& c : cases) {
        GameWallExtraObject* extra = Bonus(c.type);
        ASSERT_NE(extra, nullptr);
        EXPECT_TRUE(extra->IsUsing());
        EXPECT_TRUE(extra->GetGameObject().ActiveSelf());
        EXPECT_GE(extra->Value(), c.min);
        EXPECT_LE(extra->Value(), c.max);
        const platform::GameObject& fx = extra->fxCollect->GetGameObject();
        EXPECT_FALSE(fx.ActiveSelf()) << "the effect waits for the collection";
        extra->Collect();
        ASSERT_FALSE(effector->marks.empty());
        EXPECT_EQ(effector->marks.back().type, c.mark);
        // The mark shows the same amount that the bonus reported before it was collected.
        EXPECT_EQ(effector->marks.back().value, extra->Value());
        EXPECT_NEAR(effector->marks.back().at.y, 4.0f, 1e-4f) << "one unit above the bonus";
        EXPECT_EQ(shell->sounds.back(), "sfx/wall_bonus");
        EXPECT_TRUE(fx.ActiveSelf());
        EXPECT_TRUE(extra->IsUsing()) << "in use until its wall is removed";
    }
    // Resource and power go straight to the player, while gold, parts and core are listed as bonus
    // rewards. That gives three entries, with gold first because it comes first in the table.
    EXPECT_EQ(player->Resource, 50.0f);
    EXPECT_EQ(player->Power, 10.0f);
    ASSERT_EQ(player->BonusRewards.size(), 3u);
    EXPECT_EQ(player->BonusRewards[0].type, MasterElementType::Gold);
}

TEST_F(GameWallExtraObjectTest, AmountsRepeatForASeedAndGoldOutsideADeepExpeditionShowsZero) {
    std::vector<int> first, second;
    // The same eight wall positions are drawn twice with seed 77. The amount must depend on the
    // seed and the position alone, not on how many draws came before.
    for (std::vector<int>* run : {&first, &second}) {
        for (int x = 0; x < 8; ++x) run->push_back(GameWallExtraObject::DrawAmount(77, {static_cast<float>(x), 1.0f}, Type::Gold, 50, 120));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, std::vector<int>(8, first.front())) << "walls of one battle differ";
    // The wide range from 0 to 1000 makes it unlikely that two different seeds give the same
    // amount by chance.
    EXPECT_NE(GameWallExtraObject::DrawAmount(78, {0.0f, 1.0f}, Type::Gold, 0, 1000), GameWallExtraObject::DrawAmount(77, {0.0f, 1.0f}, Type::Gold, 0, 1000));

    // The mode is changed before the bonus is made, and the amount is already 0 before collecting.
    manager->GameMode = MasterGameModeType::Standard;
    GameWallExtraObject* gold = Bonus(Type::Gold);
    EXPECT_EQ(gold->Value(), 0);
    gold->Collect();
    ASSERT_EQ(effector->marks.size(), 1u);
    EXPECT_EQ(effector->marks.back().value, 0) << "a \"+0\" mark still shows";
}

TEST_F(GameWallExtraObjectTest, NothingIsCollectedOnceTheBattleIsOverAndRemovalFreesTheBonus) {
    GameWallExtraObject* extra = Bonus(Type::Resource);
    // The two conditions are tried one at a time: first finished but still live, then not finished
    // but no longer live. Either one alone must stop the collection.
    manager->IsFinished = true;
    extra->Collect();
    EXPECT_TRUE(effector->marks.empty());
    EXPECT_EQ(player->Resource, 0.0f);
    manager->IsFinished = false;
    manager->IsLive = false;
    extra->Collect();
    EXPECT_TRUE(effector->marks.empty());
    // Removal works although the battle is no longer live; it ends the use of the bonus and hides
    // its object.
    extra->Remove();
    EXPECT_FALSE(extra->IsUsing());
    EXPECT_FALSE(extra->GetGameObject().ActiveSelf());
}

TEST_F(GameWallExtraObjectTest, AKindOfNoneOnlyPlaysItsEffect) {
    GameWallExtraObject* extra = Bonus(Type::Resource);
    // The kind is changed after the bonus was set up, so its effect is in place as usual.
    // Collecting then gives no mark and no sound but still switches the effect on.
    extra->extraType = Type::None;
    extra->Collect();
    EXPECT_TRUE(effector->marks.empty());
    EXPECT_TRUE(shell->sounds.empty());
    EXPECT_TRUE(extra->fxCollect->GetGameObject().ActiveSelf());
}

TEST_F(GameWallExtraObjectTest, TheBonusFollowsItsWallsLayerAndComesBackToItsOwn) {
    GameWallExtraObject* extra = Bonus(Type::Power);
    ASSERT_EQ(extra->displaySprites.size(), 1u);
    platform::SpriteRenderer* sprite = extra->displaySprites.front().Get();
    // The sprite's own order is read before the wall changes layer, so the later check does not
    // depend on the number in the template.
    const int order = sprite->SortingOrder();
    building->SetLayer(7, 40);
    EXPECT_EQ(sprite->SortingLayerID(), 7);
    EXPECT_EQ(sprite->SortingOrder(), 40);
    building->RestoreLayer();
    EXPECT_EQ(sprite->SortingLayerID(), 0);
    EXPECT_EQ(sprite->SortingOrder(), order);
    // Taken off its wall, it no longer follows; configured again, it follows once.
    extra->Remove();
    building->SetLayer(9, 50);
    EXPECT_EQ(sprite->SortingOrder(), order);
    extra->Configure(*manager, *building);
    // A second Configure on the same wall must be harmless, since the bonus may already be
    // following that wall.
    extra->Configure(*manager, *building);
    building->SetLayer(9, 50);
    EXPECT_EQ(sprite->SortingOrder(), 50);

    // With draw-order groups the groups move instead of the sprites.
    platform::GameObject* grouped = platform::GameObject::Create("Grouped");
    auto* group = platform::GameObject::Create("Look", &grouped->GetTransform())->AddComponent<platform::SortingGroup>();
    // The group's own order is set before Initialize and Configure, so that 3 is the value to
    // return to once the wall restores its layer.
    group->SetSortingOrder(3);
    auto* bonus = grouped->AddComponent<GameWallExtraObject>();
    // This bonus is built by hand, without a template, and has a group but no sprites in its
    // display lists.
    bonus->displaySortingGroups.emplace_back(group);
    bonus->Initialize();
    bonus->Configure(*manager, *building);
    building->SetLayer(9, 60);
    EXPECT_EQ(group->SortingOrder(), 60);
    building->RestoreLayer();
    EXPECT_EQ(group->SortingOrder(), 3);
}

} // namespace
