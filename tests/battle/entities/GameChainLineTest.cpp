/*
 * Builds chains from a JSON node the way a template would, hooks them to a target and steps them
 * by hand. Activate shows the chain and starts its reach, Step moves the line and notices a lost
 * target, and Deactivate starts the ending, after which the chain is free again. The checks read
 * the line's second point, the placed parts, the width and the sounds. A replacement shell hands
 * out real looping players, so a chain's own loop can be followed.
 */
#include "battle/entities/EntityPartsFixture.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/entities/GameChainLine.h"
#include "battle/manager/GameScene.h"
#include "foundation/PoolableAudio.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

using Json = nlohmann::ordered_json;

// A shell whose looped sounds are real players, so a chain's own loop can be told from another's.
class LoopingShell : public testsupport::FakeShell {
public:
    // The base call still records the key, so the list of played sounds stays complete. A one-shot
    // sound returns null, and a loop returns a playing audio object.
    OrvAsset::PoolableAudio* PlaySound(const std::string& key, bool isLoop) override {
        FakeShell::PlaySound(key, isLoop);
        if (!isLoop) return nullptr;
        auto* audio = platform::GameObject::Create("Loop")->AddComponent<OrvAsset::PoolableAudio>();
        audio->Play(std::make_shared<platform::AudioClip>(key, 1.0f), 1.0f, 0.0f, 0.0f, true);
        loops.push_back(audio);
        return audio;
    }
    // Filled in the order the loops were started, so the first chain activated owns entry 0.
    std::vector<OrvAsset::PoolableAudio*> loops;
};

// A chain drawn out over 0.5 s (eased), ending over 0.4 s, with its lines, start, centre, end and release
// effect as a template authors them.
class GameChainLineTest : public EntityPartsTest {
protected:
    void SetUp() override {
        EntityPartsTest::SetUp();
        // The fixture's shell is released before its replacement is constructed, so the two do not
        // exist side by side. The plain pointer is taken before ownership moves into the shell
        // member.
        shell.reset();
        auto looping = std::make_unique<LoopingShell>();
        sounds = looping.get();
        shell = std::move(looping);
        // The JSON below names the component by its class, so the class has to be registered
        // before an object is filled from it.
        GameChainLine::RegisterComponent();
    }

    // The extra values are merged over the defaults and replace keys of the same name: passing
    // hookTime 0 turns the 0.5 s reach into an immediate one. Without an end, both the "end" key
    // and the End child are left out, so the component never names a part that does not exist.
    GameChainLine* Make(platform::Vector2 at, Json extra = Json::object(), bool withEnd = true) {
        Json component = {{"class", "GameChainLine"}, {"sfx", "sfx/hook"}, {"sfxLoop", "sfx/chain_loop"}, {"hookTime", 0.5},
                          {"endTime", 0.4}, {"start", "Start"}, {"center", "Center"}, {"fxDeactivate", "FxRelease"}};
        if (withEnd) component["end"] = "End";
        component.update(extra);
        Json node = {{"name", "Chain"},
                     {"components", {component}},
                     {"children", {{{"name", "Line"}, {"components", {{{"class", "LineRenderer"}, {"width", 0.2}}}}},
                                   {{"name", "Start"}, {"children", {{{"name", "Spark"}, {"components", {{{"class", "ParticleSystem"}}}}}}}},
                                   {{"name", "Center"}},
                                   {{"name", "FxRelease"}}}}};
        if (withEnd) node["children"].push_back({{"name", "End"}});
        platform::GameObject* object = platform::GameObject::Create("Chain", &manager->GetTransform());
        // The chain is put in place before it is filled and initialized, so its parts start out
        // around the final position.
        object->GetTransform().SetPosition({at.x, at.y, 0.0f});
        GameScene::FillObject(node, *object);
        auto* chain = object->GetComponent<GameChainLine>();
        chain->Initialize(*manager);
        return chain;
    }
    // Expects the Line child and its renderer to exist; neither lookup is checked for null.
    static platform::LineRenderer& Line(GameChainLine& chain) {
        return *chain.GetTransform().Find("Line")->GetGameObject().GetComponent<platform::LineRenderer>();
    }
    // The name may be a path such as "Start/Spark". A missing part is not caught here.
    static platform::Transform& Part(GameChainLine& chain, const char* name) { return *chain.GetTransform().Find(name); }

    LoopingShell* sounds = nullptr;
};

TEST_F(GameChainLineTest, TheChainReachesOutAlongItsHookCurveAndPlacesItsParts) {
    GameChainLine* chain = Make({0.0f, 0.0f}, {{"lookTarget", true}});
    EXPECT_FALSE(chain->GetGameObject().ActiveSelf()) << "hidden until attached";
    MoveTo(*target, {4.0f, 0.0f});
    chain->Activate(*target);
    EXPECT_TRUE(chain->IsUsing());
    // Point 1 is the travelling tip of the line. It starts at the chain itself, while the End part
    // already sits on the target and the Center part halfway, at 2 of 4.
    EXPECT_EQ(Line(*chain).GetPosition(1).x, 0.0f) << "the reach starts at the hook curve's start";
    EXPECT_EQ(Part(*chain, "End").Position().x, 4.0f);
    EXPECT_EQ(Part(*chain, "Center").Position().x, 2.0f);
    // Up turned towards the target: a target to the right is a quarter turn clockwise.
    EXPECT_NEAR(Part(*chain, "Start").RotationZ(), -90.0f, 1e-3f);
    EXPECT_NEAR(Part(*chain, "End").RotationZ(), -90.0f, 1e-3f);
    // 0.25 s is half of the 0.5 s hook time, where the eased curve stands at one half: 0.5 of
    // distance 4 puts the tip at 2.
    chain->Step(0.25f);
    EXPECT_NEAR(Line(*chain).GetPosition(1).x, 2.0f, 1e-3f) << "halfway along the eased curve";
    // Brings the total to 0.75 s, past the hook time, so the tip would overshoot if the progress
    // were not limited to 1.
    chain->Step(0.5f);
    EXPECT_NEAR(Line(*chain).GetPosition(1).x, 4.0f, 1e-3f) << "clamped at the target";
    // It follows a moving target.
    MoveTo(*target, {0.0f, 3.0f});
    chain->Step(0.01f);
    EXPECT_NEAR(Line(*chain).GetPosition(1).y, 3.0f, 1e-3f);
    // The target is now straight up, which is the parts' unturned direction.
    EXPECT_NEAR(Part(*chain, "End").RotationZ(), 0.0f, 1e-3f);
    // The hook sound plays first and the loop follows; each is started once although the chain was
    // stepped several times.
    EXPECT_EQ(sounds->sounds, (std::vector<std::string>{"sfx/hook", "sfx/chain_loop"}));
}

TEST_F(GameChainLineTest, LookTargetWithoutAnEndSkipsTheTurnAndTheLineStillReachesTheTarget) {
    GameChainLine* chain = Make({0.0f, 0.0f}, {{"lookTarget", true}, {"hookTime", 0}}, false);
    MoveTo(*target, {3.0f, 0.0f});
    chain->Activate(*target);
    // The target is to the right, so a turned start would read -90 degrees as in the test above.
    EXPECT_EQ(Part(*chain, "Start").RotationZ(), 0.0f);
    EXPECT_NEAR(Line(*chain).GetPosition(1).x, 3.0f, 1e-4f) << "no hook time: the whole way at once";
}

TEST_F(GameChainLineTest, TheChainLetsGoWhenItsTargetLeavesChangesDiesOrTheBattleCloses) {
    struct Case {
        const char* what;
        bool checkLive;
        std::function<void(GameManager&, GameEntity&)> change;
        bool released;
    };
    // The two dead-target cases differ only in the live check: with it the chain lets go, without
    // it the chain holds on to the dead target. The other cases release with the check switched
    // off.
    const Case cases[] = {
        {"target invalid", false, [](GameManager&, GameEntity& e) { e.IsValid = false; }, true},
        {"target under another id", false, [](GameManager&, GameEntity& e) { e.EntityId += 1000; }, true},
        {"target dead, checked", true, [](GameManager&, GameEntity& e) { e.IsDead = true; }, true},
        {"target dead, unchecked", false, [](GameManager&, GameEntity& e) { e.IsDead = true; }, false},
        {"systems closed", false, [](GameManager& m, GameEntity&) { m.IsSystemClosed = true; }, true},
    };
    for (const Case& c : cases) {
        // A fresh unit and chain per case, because the changes spoil the unit for later use.
        PlainUnit* hooked = MakeUnit(GameEntity::TeamType::Monster, {2.0f, 2.0f});
        GameChainLine* chain = Make({0.0f, 0.0f}, {{"isCheckTargetLive", c.checkLive}});
        chain->Activate(*hooked);
        c.change(*manager, *hooked);
        // The loss is noticed in Step and not at the moment of the change. The step is much
        // shorter than the 0.4 s ending, so the release effect is still showing when it is
        // checked.
        chain->Step(0.02f);
        EXPECT_EQ(!chain->IsLinked(), c.released) << c.what;
        EXPECT_EQ(chain->GetTransform().Find("FxRelease")->GetGameObject().ActiveSelf(), c.released) << c.what;
        // The manager is shared by all the cases; left closed, it would make a later chain let go
        // whatever its own case says.
        manager->IsSystemClosed = false;
    }
}

TEST_F(GameChainLineTest, AChainToAGoneTargetLetsGoAtOnceWithoutStartingItsLoop) {
    PlainUnit* gone = MakeUnit(GameEntity::TeamType::Monster, {1.0f, 1.0f});
    gone->IsValid = false;
    // With no end time, letting go frees the chain within Activate itself. A loop started after
    // that point would have no later ending to stop it.
    GameChainLine* chain = Make({0.0f, 0.0f}, {{"endTime", 0}});
    chain->Activate(*gone);
    EXPECT_FALSE(chain->IsUsing());
    EXPECT_TRUE(sounds->loops.empty()) << "no loop left playing for a chain already free";
}

TEST_F(GameChainLineTest, AComponentTargetIsHeldWhileValid) {
    GameChainLine* other = Make({5.0f, 5.0f});
    // The other chain is never activated here, so its validity is set by hand to make it an
    // acceptable target.
    other->IsValid = true;
    GameChainLine* chain = Make({0.0f, 0.0f}, {{"hookTime", 0}});
    // The cast selects the overload for plain components. Such a target is reported by
    // TargetComponent, while Target stays null because no entity is hooked.
    chain->Activate(static_cast<GameComponent&>(*other));
    EXPECT_EQ(chain->TargetComponent(), other);
    EXPECT_EQ(chain->Target(), nullptr);
    EXPECT_NEAR(Line(*chain).GetPosition(1).y, 5.0f, 1e-4f);
    other->IsValid = false;
    chain->Step(0.02f);
    EXPECT_FALSE(chain->IsLinked());
}

TEST_F(GameChainLineTest, ReleasedTheChainNarrowsAlongItsEndCurveAndStopsOnlyItsOwnLoop) {
    GameChainLine* first = Make({0.0f, 0.0f});
    GameChainLine* second = Make({0.0f, 1.0f});
    first->Activate(*target);
    second->Activate(*target);
    ASSERT_EQ(sounds->loops.size(), 2u);
    platform::ParticleSystem* spark = Part(*first, "Start/Spark").GetGameObject().GetComponent<platform::ParticleSystem>();
    EXPECT_EQ(Line(*first).WidthMultiplier(), 1.0f) << "the width starts at the end curve's start";
    // The loop and the spark's emission stop at once, but the chain stays in use until its ending
    // has played, so a pool must not hand it out yet.
    first->Deactivate();
    EXPECT_FALSE(sounds->loops[0]->IsUsing());
    EXPECT_TRUE(sounds->loops[1]->IsUsing()) << "the other chain of the same clip keeps its loop";
    EXPECT_FALSE(spark->EmissionEnabled());
    // 0.2 s is half of the 0.4 s ending and gives half the width; the second 0.2 s completes it.
    first->Step(0.2f);
    EXPECT_NEAR(Line(*first).WidthMultiplier(), 0.5f, 1e-3f);
    EXPECT_TRUE(first->IsUsing());
    first->Step(0.2f);
    EXPECT_FALSE(first->IsUsing()) << "free for its pool when the ending has run";
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    // Without an end time the chain is free at once.
    GameChainLine* quick = Make({0.0f, 2.0f}, {{"endTime", 0}});
    quick->Activate(*target);
    quick->Deactivate();
    EXPECT_FALSE(quick->IsUsing());
}

TEST_F(GameChainLineTest, APoolCopyLooksLikeTheAuthoredChainAndDrawsItsOwnParts) {
    GameChainLine* authored = Make({0.0f, 0.0f}, {{"hookTime", 0}});
    GameChainLine* copy = authored->MakeCopy(&manager->GetTransform());
    // The copy is initialized on its own before use, as the authored chain was in Make.
    copy->Initialize(*manager);
    // One overridden value and one default are compared, so the copy must carry the authored
    // settings over.
    EXPECT_EQ(copy->hookTime, 0.0f);
    EXPECT_EQ(copy->endTime, 0.4f);
    MoveTo(*target, {0.0f, -3.0f});
    copy->Activate(*target);
    EXPECT_EQ(Line(*copy).StartWidth(), 0.2f);
    EXPECT_NEAR(Line(*copy).GetPosition(1).y, -3.0f, 1e-4f);
    // If the copy still referred to the authored chain's parts, this move would shift the authored
    // End instead, which the next check would reveal.
    EXPECT_EQ(Part(*copy, "End").Position().y, -3.0f);
    EXPECT_EQ(Part(*authored, "End").Position().y, 0.0f) << "the authored chain's parts stay where they were";
}

} // namespace
