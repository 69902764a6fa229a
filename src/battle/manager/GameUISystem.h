#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/manager/BattleServices.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/Point.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/render/Sprite.h"

class GameManager;
class IGamePage;

// What the battle UI system needs of the battle interface and the shell's page manager. The battle
// interface derives its three scene panels from IGamePanel and installs its page loader with
// GameUISystem::SetShell; until then the scene's panels are empty and no page opens.

// A scene panel of the battle interface (build, management, sketch); every hook does nothing here.
class IGamePanel : public platform::Component {
public:
    virtual void Initialize(GameManager& manager, IGamePage* page) { (void)manager, (void)page; }
    virtual void OnGameStart() {}
    virtual void OnAfterTutorialCheck() {}
    virtual void OnStartLand(OrvAsset::Point point) { (void)point; }
    virtual void OnFinishLand() {}
    virtual void Process(float deltaTime) { (void)deltaTime; }
    virtual void OnChangeMonsterSequence() {}
    // The build and management panels' ring is still animating.
    virtual bool IsTransitioning() const { return false; }
    // The management panel's landmark signal button: a progress function and a signal action, either
    // of which may be empty.
    virtual void SetLandmarkSignal(std::function<float()> progress, std::function<void()> signal) {
        (void)progress, (void)signal;
    }
};

class IGameUIShell {
public:
    virtual ~IGameUIShell() = default;
    // Loads and creates the battle page without opening it; onLoaded hears it (null: there is none).
    virtual void LoadPage(std::function<void(IGamePage*)> onLoaded) = 0;
    // Opens the loaded page on top of the page stack: onStart first, onEnd after its show transition.
    virtual void OpenPage(IGamePage& page, std::function<void()> onStart, std::function<void()> onEnd) = 0;
    // The picture of a planet ("planet_" + id); null when there is none.
    virtual platform::SpritePtr LoadPlanetSprite(const std::string& planetId) = 0;
    // The picture of a special product; null when there is none (the battle alone has no pictures).
    virtual platform::SpritePtr LoadSpecialProductSprite(const std::string&) { return nullptr; }
    // The beginner guide of a stage ("ingame_guide_" + planet + "_" + two-digit number, "_s" before the
    // number for special stages); empty when the stage has none.
    virtual IBattleShell::Template LoadBeginnerGuidePrefab(const std::string& planetId, int stageNumber,
                                                           bool isSpecial) = 0;
};

// An interface object authored inline in the battle scene (an object node of its layout): the UI
// system builds it once, hidden, under a parent of its own, and its pool makes copies of it there.
template <class T> class AuthoredTemplate {
public:
    // Reads {"parent": path below the owner, "object": node}; false, with the reason, when it is not one.
    bool Read(const nlohmann::ordered_json& entry, std::string* error);
    // Builds the template object under the owner's object at its parent path (the owner itself when
    // the path is empty or not found); nothing when nothing was read or it was built already.
    T* Build(platform::Transform& owner);
    T* Template() const { return template_.Get(); }
    platform::Transform* Parent() const { return parent_.Get(); }
    // Copies of the node under a parent.
    OrvAsset::ObjectTemplate<T> Maker() const;
    explicit operator bool() const { return node_ != nullptr; }

private:
    std::string parentPath_;
    std::shared_ptr<const nlohmann::ordered_json> node_;
    platform::Ref<T> template_;
    platform::Ref<platform::Transform> parent_;
};

class GameUISystem {
public:
    GameUISystem() = delete;

    static IGameUIShell& Shell();
    static void SetShell(std::unique_ptr<IGameUIShell> shell);
    // Back to the stand-in: no page, no sprite, no guide.
    static void Reset();

    // The scene classes of the UI system and of its authored parts ("GameUIManager", the gauges,
    // indicators and empty panels); canvases, images, texts, sprites and show/hide elements are the
    // engine's and the foundation's layout classes.
    using Maker = std::function<void(platform::GameObject&, const nlohmann::ordered_json&)>;
    static void AddSceneClasses(const std::function<void(const char* name, Maker maker)>& add);

    // Builds a node of the scene's layout under the parent; null when the node is not one.
    static platform::GameObject* BuildObject(const nlohmann::ordered_json& node, platform::Transform* parent);
};

template <class T> bool AuthoredTemplate<T>::Read(const nlohmann::ordered_json& entry, std::string* error) {
    const auto fail = [error](const std::string& what) {
        if (error != nullptr) *error = what;
        return false;
    };
    if (!entry.is_object()) return fail("expected object");
    const auto object = entry.find("object");
    if (object == entry.end() || !object->is_object()) return fail("object: expected an object node");
    if (const auto parent = entry.find("parent"); parent != entry.end()) {
        if (!parent->is_string()) return fail("parent: expected text");
        parentPath_ = parent->get<std::string>();
    }
    node_ = std::make_shared<const nlohmann::ordered_json>(*object);
    return true;
}

template <class T> T* AuthoredTemplate<T>::Build(platform::Transform& owner) {
    if (node_ == nullptr || template_) return template_.Get();
    platform::Transform* parent = parentPath_.empty() ? nullptr : owner.Find(parentPath_);
    parent_ = parent != nullptr ? parent : &owner;
    if (platform::GameObject* made = GameUISystem::BuildObject(*node_, parent_.Get())) {
        template_ = made->GetComponent<T>();
        if (!template_) platform::Object::DestroyImmediate(made);
    }
    return template_.Get();
}

template <class T> OrvAsset::ObjectTemplate<T> AuthoredTemplate<T>::Maker() const {
    if (node_ == nullptr) return {};
    return OrvAsset::ObjectTemplate<T>([node = node_](platform::Transform* parent) -> T* {
        platform::GameObject* made = GameUISystem::BuildObject(*node, parent);
        if (made == nullptr) return nullptr;
        T* component = made->GetComponent<T>();
        if (component == nullptr) platform::Object::DestroyImmediate(made);
        return component;
    });
}
