/*
 * Checks helpers that pass values on to rendering: one writes an animated value into a material,
 * one scales an effect with an interface rectangle, one steers several particle systems together.
 * They act at different moments. The material is written when a frame runs, the scale is worked
 * out on activation and on screenSizeChanged, and the group gathers its systems at its first use
 * and keeps that list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "shell/widgets/MaterialPropertySetter.h"
#include "shell/widgets/ParticleScaleMatcher.h"
#include "shell/widgets/ParticleSystemGroup.h"

namespace {

using platform::Vector3;

class MaterialAndParticleHelpersTest : public testsupport::ShellTest {
protected:
    void TearDown() override {
        // The resolution is static state, and one test leaves its own behind, so it is put back
        // for the tests that follow.
        platform::Screen::SetResolution(1920, 1080);
        ShellTest::TearDown();
    }
};

TEST_F(MaterialAndParticleHelpersTest, ASetterWritesItsValueOfItsTypeIntoTheSharedMaterialEachFrame) {
    struct Case {
        MaterialPropertySetter::Type type;
        std::function<void(MaterialPropertySetter&)> animate;
        std::function<bool(const platform::Material&)> written;
    };
    // The lambdas hold shared copies of this pointer and compare by pointer, so the very same
    // texture has to come back.
    const auto texture = std::make_shared<platform::Texture>("noise", 8, 8);
    const std::vector<Case> cases = {
        {MaterialPropertySetter::Type::Int, [](auto& s) { s.SetIntValue(3); },
         [](const auto& m) { return m.GetInt("_Value") == 3; }},
        {MaterialPropertySetter::Type::Float, [](auto& s) { s.SetFloatValue(0.25f); },
         [](const auto& m) { return m.GetFloat("_Value") == 0.25f; }},
        {MaterialPropertySetter::Type::Vector, [](auto& s) { s.SetVectorValue({1, 2, 3, 4}); },
         [](const auto& m) { return m.GetVector("_Value") == platform::Vector4{1, 2, 3, 4}; }},
        {MaterialPropertySetter::Type::Color, [](auto& s) { s.SetColorValue({1, 0, 0, 0.5f}); },
         [](const auto& m) { return m.GetColor("_Value") == platform::Color{1, 0, 0, 0.5f}; }},
        {MaterialPropertySetter::Type::Texture, [texture](auto& s) { s.SetTextureValue(texture); },
         [texture](const auto& m) { return m.GetTexture("_Value") == texture; }},
        {MaterialPropertySetter::Type::TextureOffset, [](auto& s) { s.SetTextureOffsetValue({0.5f, 0.25f}); },
         [](const auto& m) { return m.GetTextureOffset("_Value") == platform::Vector2{0.5f, 0.25f}; }},
    };
    // Six types in both update phases make twelve passes. Each has its own object and material, so
    // a value written in an earlier pass cannot satisfy a later one.
    for (const bool late : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (late ? " late" : ""));
            auto* object = platform::GameObject::Create("Fx");
            object->SetActive(false);
            auto* setter = object->AddComponent<MaterialPropertySetter>();
            setter->valueName = "_Value";
            setter->type = c.type;
            setter->useLateUpdate = late;
            setter->material = std::make_shared<platform::Material>("shared");
            object->SetActive(true);
            c.animate(*setter);
            // Setting the value only stores it in the setter; the material must not change before
            // the frame runs.
            EXPECT_FALSE(c.written(*setter->material));
            Step();
            EXPECT_TRUE(c.written(*setter->material));
        }
    }
    // Without a material it does nothing.
    auto* bare = platform::GameObject::Create("Bare")->AddComponent<MaterialPropertySetter>();
    // Tried both ways, by a direct call and through the frame, since either could reach the null
    // material.
    bare->Apply();
    Step();
}

TEST_F(MaterialAndParticleHelpersTest, TheParticleScaleAddsTheTargetsSizeRatioToTheScaleItWasMadeWith) {
    platform::Screen::SetResolution(1280, 720);
    auto* panel = platform::GameObject::Create("Panel");
    auto* rect = panel->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({1280.0f, 720.0f});
    auto* object = platform::GameObject::Create("Fx");
    object->SetActive(false);
    auto* matcher = object->AddComponent<ParticleScaleMatcher>();
    matcher->target = rect;
    object->SetActive(true);
    // The ratios 1280 / 1280 and 720 / 720 are each added to the original 1, giving 2; z has no
    // size to follow and keeps 1.
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{2.0f, 2.0f, 1.0f}));

    rect->SetSizeDelta({640.0f, 1440.0f});
    shell->screenSizeChanged.Invoke();
    // 1 + 640 / 1280 = 1.5 and 1 + 1440 / 720 = 3. The sum starts from the original 1 and not from
    // the current 2, or the scale would grow with each event.
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1.5f, 3.0f, 1.0f}));

    // A minimised window and a reference without size leave the last scale.
    platform::Screen::SetResolution(0, 0);
    shell->screenSizeChanged.Invoke();
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1.5f, 3.0f, 1.0f}));
    platform::Screen::SetResolution(1280, 720);
    // Dividing by this width would give infinity, so the update is skipped and not applied to x.
    matcher->sizeReference = {0.0f, 720.0f};
    shell->screenSizeChanged.Invoke();
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1.5f, 3.0f, 1.0f}));

    // Inactive, it no longer follows the screen; without a target it is back at its own scale.
    matcher->sizeReference = {1280.0f, 720.0f};
    object->SetActive(false);
    shell->screenSizeChanged.Invoke();
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1.5f, 3.0f, 1.0f}));
    matcher->target = nullptr;
    // Activation works the scale out again; with no target there is nothing to add and the
    // original 1 remains.
    object->SetActive(true);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(MaterialAndParticleHelpersTest, AGroupHoldsTheSystemsUnderItsObjectFromItsFirstUse) {
    auto* root = platform::GameObject::Create("Fx");
    auto* own = root->AddComponent<platform::ParticleSystem>();
    auto* child = platform::GameObject::Create("Sparks", &root->GetTransform());
    auto* sparks = child->AddComponent<platform::ParticleSystem>();
    auto* hidden = platform::GameObject::Create("Smoke", &child->GetTransform());
    // The search has to include inactive objects, or smoke would be left out of the list below.
    hidden->SetActive(false);
    auto* smoke = hidden->AddComponent<platform::ParticleSystem>();
    auto* group = root->AddComponent<ParticleSystemGroup>();

    // This first use gathers the systems, parents before children; the list stays as it is from
    // here on.
    EXPECT_EQ(group->Root(), own);
    std::vector<platform::ParticleSystem*> seen;
    for (const auto& system : *group) seen.push_back(system.Get());
    EXPECT_EQ(seen, (std::vector<platform::ParticleSystem*>{own, sparks, smoke}));
    EXPECT_EQ((*group)[1], sparks);

    // It sits in the hierarchy but outside the gathered list, so the group's calls pass it by and
    // the size stays 3.
    auto* late = platform::GameObject::Create("Late", &root->GetTransform())->AddComponent<platform::ParticleSystem>();
    group->SetEmission(false);
    EXPECT_FALSE(own->EmissionEnabled());
    EXPECT_FALSE(smoke->EmissionEnabled());
    EXPECT_TRUE(late->EmissionEnabled()) << "added after the first use";
    EXPECT_EQ(group->Particles().size(), 3u);

    auto* empty = platform::GameObject::Create("Empty")->AddComponent<ParticleSystemGroup>();
    // With no system to find the root is null, which a caller has to allow for.
    EXPECT_EQ(empty->Root(), nullptr);
}

}  // namespace
