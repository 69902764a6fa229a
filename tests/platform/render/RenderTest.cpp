#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class RenderTest : public testsupport::EngineTest {};

SpriteRenderer* AddRenderer(const char* name, const char* layer, int order) {
    auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    r->SetSprite(MakeSprite(name));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

TEST_F(RenderTest, RecorderListsDrawnSpritesByLayerThenOrder) {
    RenderRecorder::SetSortingLayers({"Back", "Default", "Front"});
    AddRenderer("front", "Front", -5);
    AddRenderer("default2", "Default", 2);
    AddRenderer("back", "Back", 9);
    AddRenderer("default1", "Default", 1);
    AddRenderer("disabled", "Default", 0)->SetEnabled(false);
    AddRenderer("inactive", "Default", 0)->GetGameObject().SetActive(false);

    std::vector<std::string> order;
    for (const SpriteDraw& d : RenderRecorder::Collect())
        order.push_back(d.sprite);
    EXPECT_EQ(order, (std::vector<std::string>{"back", "default1", "default2", "front"}));
    RenderRecorder::SetSortingLayers({"Default"});
}

// A template's sprite says whose it is: the instantiated object above it, not its own part's name.
TEST_F(RenderTest, RecordsNameTheTemplateInstanceTheyBelongTo) {
    Templates::Register("mo_fixture", [](GameObject& root) {
        GameObject* display = GameObject::Create("Display", &root.GetTransform());
        GameObject::Create("Move", &display->GetTransform())->AddComponent<SpriteRenderer>()->SetSprite(MakeSprite("walk_0"));
    });
    Templates::Instantiate("mo_fixture");
    AddRenderer("loose", "Default", 1);
    const std::vector<SpriteDraw> drawn = RenderRecorder::Collect();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].object, "Move");
    EXPECT_EQ(drawn[0].owner, "mo_fixture(Clone)");
    EXPECT_EQ(drawn[1].object, "loose");
    EXPECT_EQ(drawn[1].owner, "");
    Templates::Clear();
}

TEST_F(RenderTest, ParticleSystemPlaysChildrenAndStopsAfterItsDurationUnlessLooping) {
    GameObject* root = GameObject::Create("fx");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("child", &root->GetTransform())->AddComponent<ParticleSystem>();
    parent->SetLoop(false);
    parent->SetDuration(0.5f);
    EXPECT_TRUE(parent->IsPlaying()); // plays on awake

    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(parent->PlayCount(), 2);
    Step(31);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying()); // loops by default

    parent->Play(false);
    EXPECT_EQ(child->PlayCount(), 2);
}

// A looping system reads its time off the clock instead of counting frames; the time must still run while
// it plays, hold once it stops, carry over when it changes between looping and ending by itself, and a
// system stopped long enough to be idle must end by itself again when played once more.
TEST_F(RenderTest, ParticleSystemTimeRunsWhilePlayingWhateverItsLooping) {
    auto* system = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    Step(30);
    EXPECT_NEAR(system->Time(), 0.5f, 1e-4f);
    system->Stop();
    Step(30);
    EXPECT_NEAR(system->Time(), 0.5f, 1e-4f);

    system->Play();
    Step(12);
    system->SetLoop(false);
    system->SetDuration(0.5f);
    Step(12);
    EXPECT_NEAR(system->Time(), 0.4f, 1e-4f);
    system->SetLoop(true);
    Step(12);
    EXPECT_NEAR(system->Time(), 0.6f, 1e-4f);
    EXPECT_TRUE(system->IsPlaying());

    system->SetLoop(false);
    system->Play();
    Step(29);
    EXPECT_TRUE(system->IsPlaying());
    Step(2);
    EXPECT_FALSE(system->IsPlaying());
    Step(60);
    system->Play();
    Step(31);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_NEAR(system->Time(), 0.5f, 1.0f / 60.0f + 1e-4f);

    system->SetLoop(true);
    system->Play();
    system->GetGameObject().SetActive(false);
    Step(30);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_NEAR(system->Time(), 0.0f, 1e-4f);
}

// The drawn list keeps the order systems were enabled in, however many turn off, on or die between reads.
TEST_F(RenderTest, DrawnParticleSystemsKeepTheirEnableOrderThroughManyChanges) {
    std::mt19937 random(11);
    std::vector<GameObject*> objects;
    const std::vector<ParticleSystem*>& before = ParticleSystem::Drawn();
    std::vector<const ParticleSystem*> expected(before.begin(), before.end());
    for (int i = 0; i < 200; ++i) {
        objects.push_back(GameObject::Create("fx"));
        expected.push_back(objects.back()->AddComponent<ParticleSystem>());
    }
    auto systemOf = [](GameObject* object) -> const ParticleSystem* { return object->GetComponent<ParticleSystem>(); };
    for (int op = 0; op < 4000; ++op) {
        const size_t at = random() % objects.size();
        GameObject* object = objects[at];
        const uint32_t kind = random() % 100;
        if (object == nullptr) {
            continue;
        } else if (kind < 48) {
            if (!object->ActiveSelf()) expected.push_back(systemOf(object));
            object->SetActive(true);
        } else if (kind < 96) {
            if (object->ActiveSelf()) std::erase(expected, systemOf(object));
            object->SetActive(false);
        } else {
            if (object->ActiveSelf()) std::erase(expected, systemOf(object));
            Object::DestroyImmediate(object);
            objects[at] = nullptr;
        }
        if (op % 97 == 0) {
            const std::vector<ParticleSystem*>& drawn = ParticleSystem::Drawn();
            ASSERT_TRUE(std::equal(drawn.begin(), drawn.end(), expected.begin(), expected.end())) << "op " << op;
        }
    }
    const std::vector<ParticleSystem*>& drawn = ParticleSystem::Drawn();
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), expected.begin(), expected.end()));
}

// A block keeps its room between uses, so what it held before must not show through: a name set again
// holds the last value, a cleared block holds nothing, and a block copied over one of more names holds
// only the copied ones.
TEST(MaterialPropertyBlockTest, ABlockSetAgainClearedOrCopiedOverHoldsOnlyItsLastValues) {
    MaterialPropertyBlock wide;
    wide.SetFloat("_Power", 0.25f);
    wide.SetFloat("_WaveForce", 2.0f);
    wide.SetTexture("_MainTex", MakeSprite("wide"));
    wide.SetVector("_UVRect", {0.0f, 0.0f, 0.5f, 0.5f});
    wide.SetFloat("_Power", 0.75f);
    EXPECT_FLOAT_EQ(wide.GetFloat("_Power"), 0.75f);
    EXPECT_FALSE(wide.HasVector("_Power"));

    MaterialPropertyBlock narrow;
    narrow.SetFloat("_Power", 0.5f);
    MaterialPropertyBlock copied = wide;
    copied = narrow;
    EXPECT_FLOAT_EQ(copied.GetFloat("_Power"), 0.5f);
    EXPECT_FALSE(copied.HasFloat("_WaveForce"));
    EXPECT_EQ(copied.GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(copied.HasVector("_UVRect"));

    wide.Clear();
    EXPECT_TRUE(wide.IsEmpty());
    EXPECT_FALSE(wide.HasFloat("_Power"));
    EXPECT_FLOAT_EQ(wide.GetFloat("_Power"), 0.0f);
    wide.SetFloat("_WaveForce", 1.0f);
    EXPECT_FALSE(wide.HasFloat("_Power"));
    EXPECT_FLOAT_EQ(wide.GetFloat("_WaveForce"), 1.0f);
}

} // namespace
