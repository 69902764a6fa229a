/*
 * Feeds the health ratio of the player's core building to an animator and lets animation clips
 * shake the battle camera. Read builds the panel and its animator, Initialize resets both for a
 * battle, and Process then passes the ratio on every frame.
 */
#include "battle/interface/GameDamagePanel.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/scene/GameObject.h"

namespace {

// Registers Shake by name when the program starts, so clips can call it. The comma expression only
// turns that call into a value for the constant.
const bool registered =
    (platform::AnimationEvents::Register<GameDamagePanel>().Method("Shake", &GameDamagePanel::Shake), true);

} // namespace

void GameDamagePanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    (void)registered;
    GameInterfaceClasses::ReadPanel<GameDamagePanel>(object, params);
    auto* panel = object.GetComponent<GameDamagePanel>();
    if (panel == nullptr) return;
    const std::string controller = params.value("animator", std::string());
    if (!controller.empty()) {
        platform::Animator* made = object.AddComponent<platform::Animator>();
        made->SetController(platform::AnimatorControllerLibrary::Load(controller));
        panel->animator = made;
    }
    // Paths are looked up below the panel's own transform; entries that are not strings or match
    // nothing are dropped.
    panel->fx.clear();
    if (const auto paths = params.find("fx"); paths != params.end() && paths->is_array()) {
        for (const auto& path : *paths) {
            platform::Transform* at = path.is_string() ? panel->GetTransform().Find(path.get<std::string>()) : nullptr;
            if (at != nullptr) panel->fx.emplace_back(&at->GetGameObject());
        }
    }
}

// Starts each battle at full health with the effect objects off, whatever the last one left
// behind.
void GameDamagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (platform::Animator* shown = animator.Get()) shown->SetEnabled(true);
    SetHp(1.0f);
    for (const auto& effect : fx) {
        if (platform::GameObject* object = effect.Get()) object->SetActive(false);
    }
}

void GameDamagePanel::OnFinishLand() { Show(); }

void GameDamagePanel::Process(float deltaTime) {
    (void)deltaTime;
    // With no player or core building the last ratio stays, so the overlay does not jump.
    const GameBuilding* lander = player != nullptr ? player->CoreEntity() : nullptr;
    if (lander != nullptr) SetHp(lander->HpRatio());
}

// The value is kept even without an animator, so Hp still answers.
void GameDamagePanel::SetHp(float value) {
    hp_ = value;
    if (platform::Animator* shown = animator.Get()) shown->SetFloat("hp", value);
}

// Does nothing before the panel has a manager or when the manager has no camera.
void GameDamagePanel::Shake(float power) {
    if (gameManager == nullptr) return;
    if (IGameCamera* camera = gameManager->GameCamera()) camera->Shake(power);
}
