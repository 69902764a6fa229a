#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/ShellServices.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/math/Vector3.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace OrvAsset {

namespace detail {

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<platform::Ref<T>> : std::true_type {};

// The live object a target names, or null for a null or destroyed one.
template <class P> auto* Live(const P& target) {
    if constexpr (IsRef<std::remove_cvref_t<P>>::value) {
        return target.Get();
    } else {
        static_assert(std::is_pointer_v<P>, "targets are Ref<T> or pointers");
        return target;
    }
}

template <class X>
concept TargetSequence = std::ranges::range<X> && !std::convertible_to<X, std::string_view>;

} // namespace detail

// One value shown by a group of labels.
struct TextSet {
    std::vector<platform::Ref<platform::Text>> texts;
};

// Null-safe helpers for engine objects. Every setter takes one target (a Ref<T> or a pointer), a
// sequence of them, or a pointer to a sequence; a null sequence does nothing, and missing targets
// (null or destroyed) are skipped silently, the others changed in order. Most setters also take
// the value first and the target last.
class Utility {
public:
    template <class P> static bool IsNull(const P& target) { return detail::Live(target) == nullptr; }

    // Calls action on every present target.
    template <class X, class F> static void ForEachPresent(const X& targets, F&& action) {
        if constexpr (detail::TargetSequence<X>) {
            for (const auto& target : targets) {
                if (auto* object = detail::Live(target)) action(*object);
            }
        } else if constexpr (std::is_pointer_v<X> && detail::TargetSequence<std::remove_pointer_t<X>>) {
            if (targets != nullptr) ForEachPresent(*targets, action);
        } else {
            if (auto* object = detail::Live(targets)) action(*object);
        }
    }

    // Localized labels show the text through their own SetText (which forgets their key).
    template <class X> static void SetText(const X& labels, std::string_view value) {
        ForEachPresent(labels, [value](auto& label) {
            using L = std::remove_cvref_t<decltype(label)>;
            if constexpr (std::is_base_of_v<ILocalizationText, L>) {
                static_cast<ILocalizationText&>(label).SetText(std::string(value));
            } else {
                label.SetText(std::string(value));
            }
        });
    }
    template <class X> static void SetText(std::string_view value, const X& labels) {
        SetText(labels, value);
    }

    template <class X> static void SetTextKey(const X& labels, std::string_view key) {
        ForEachPresent(labels, [key](ILocalizationText& label) { label.SetKey(std::string(key)); });
    }
    template <class X> static void SetTextKey(std::string_view key, const X& labels) {
        SetTextKey(labels, key);
    }

    template <class P> static void SetColor(const P& target, platform::Color color) {
        if (auto* object = detail::Live(target)) object->SetColor(color);
    }
    template <class P> static void SetColor(platform::Color color, const P& target) {
        SetColor(target, color);
    }

    // Keeps red, green and blue.
    template <class P> static void SetAlpha(const P& target, float alpha) {
        if (auto* object = detail::Live(target)) {
            platform::Color c = object->GetColor();
            c.a = alpha;
            object->SetColor(c);
        }
    }
    template <class P> static void SetAlpha(float alpha, const P& target) { SetAlpha(target, alpha); }

    template <class X> static void SetTexture(const X& images, const platform::TexturePtr& texture) {
        ForEachPresent(images, [&texture](platform::RawImage& image) { image.SetTexture(texture); });
    }
    template <class X> static void SetTexture(const platform::TexturePtr& texture, const X& images) {
        SetTexture(images, texture);
    }

    template <class X> static void SetSprite(const X& images, const platform::SpritePtr& sprite) {
        ForEachPresent(images, [&sprite](platform::Image& image) { image.SetSprite(sprite); });
    }
    template <class X> static void SetSprite(const platform::SpritePtr& sprite, const X& images) {
        SetSprite(images, sprite);
    }

    template <class X> static void SetToggle(const X& toggles, bool value) {
        ForEachPresent(toggles, [value](IToggle& toggle) { toggle.SetIsOn(value); });
    }
    template <class X> static void SetToggle(bool value, const X& toggles) { SetToggle(toggles, value); }

    template <class X> static void SetInteractable(const X& controls, bool value) {
        ForEachPresent(controls, [value](platform::Selectable& control) { control.SetInteractable(value); });
    }
    template <class X> static void SetInteractable(bool value, const X& controls) {
        SetInteractable(controls, value);
    }

    template <class X> static void SetEnabled(const X& behaviours, bool value) {
        ForEachPresent(behaviours, [value](platform::Component& behaviour) { behaviour.SetEnabled(value); });
    }
    template <class X> static void SetEnabled(bool value, const X& behaviours) {
        SetEnabled(behaviours, value);
    }
    template <class X> static void Enable(const X& behaviours) { SetEnabled(behaviours, true); }
    template <class X> static void Disable(const X& behaviours) { SetEnabled(behaviours, false); }

    // Components stand for their scene objects.
    template <class X> static void SetActive(const X& targets, bool value) {
        ForEachPresent(targets, [value](auto& target) { ObjectOf(target).SetActive(value); });
    }
    template <class X> static void SetActive(bool value, const X& targets) { SetActive(targets, value); }
    template <class X> static void Activate(const X& targets) { SetActive(targets, true); }
    template <class X> static void Deactivate(const X& targets) { SetActive(targets, false); }

    // The component only.
    template <class X> static void DestroyComponent(const X& components) {
        ForEachPresent(components, [](platform::Component& c) { platform::Object::Destroy(&c); });
    }
    // Whatever engine object it is.
    template <class X> static void DestroyObject(const X& objects) {
        ForEachPresent(objects, [](platform::Object& o) { platform::Object::Destroy(&o); });
    }
    // The scene object (the one holding a component).
    template <class X> static void Destroy(const X& targets) {
        ForEachPresent(targets, [](auto& target) { platform::Object::Destroy(&ObjectOf(target)); });
    }

    // Moves the system when a position is given, activates its object and plays it from the start.
    template <class P>
    static void Play(const P& particleSystem, std::optional<platform::Vector3> position = std::nullopt) {
        platform::ParticleSystem* system = detail::Live(particleSystem);
        if (system == nullptr) return;
        if (position) system->GetTransform().SetPosition(*position);
        system->GetGameObject().SetActive(true);
        if (system->IsPlaying()) system->Stop();
        system->Play();
    }

    // Plays the named state, on the layer from the normalised time when they are given.
    template <class P>
    static void PlayAnimation(const P& animator, std::string_view state, int layer = -1,
                              float normalizedTime = platform::Animator::kKeepTime) {
        if (platform::Animator* a = detail::Live(animator)) a->Play(state, layer, normalizedTime);
    }

    // Local date and time in whole milliseconds since 0001-01-01 00:00.
    static int64_t GetCurrentTimeMillis();
    // Ancestors' names from the outermost down, each followed by "/", then the object's own name.
    static std::string GetHierarchyPath(const platform::Ref<platform::GameObject>& object);
    // Underscores become blanks and start a capital; every other letter is lower-cased.
    static std::string NicifyEnumName(std::string_view name);
    // Both screen edges included.
    static bool IsMouseOnScreen();

    // The T components of the active scene's roots and their active descendants, root by root.
    template <class T> static std::vector<T*> FindObjectsOfTypeIncludeInactive() {
        std::vector<T*> found;
        for (platform::GameObject* root : platform::SceneManager::GetActiveScene().GetRootGameObjects()) {
            for (T* t : root->GetComponentsInChildren<T>())
                found.push_back(t);
        }
        return found;
    }

private:
    static platform::GameObject& ObjectOf(platform::GameObject& object) { return object; }
    static platform::GameObject& ObjectOf(platform::Component& component) {
        return component.GetGameObject();
    }
};

} // namespace OrvAsset
