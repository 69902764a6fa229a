/*
 * Carries a pooled skill through its life: the record is decoded once, then each activation binds
 * the skill to an entity and each deactivation clears that credit again. The record helpers below
 * log unusable texts and let decoding go on, with an empty record or without the bonus concerned.
 */
#include "battle/skills/GameSkill.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "playerdata/PlayerDataServices.h"

void GameSkill::Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) {
    IGameSkill::Initialize(manager, skillData, bonus);
    ReadProperty(skillData, bonus);
    // Has to follow the read, because subclasses derive values from the finished record in place.
    OnPropertyReady();
}

void GameSkill::Activate(GameEntity& entity) {
    IGameSkill::Activate(entity);
    ActorType = entity.ActorType;
    ActorId = entity.ActorId;
    // The template's visuals follow the entity.
    platform::Transform& transform = GetTransform();
    // Attached without keeping the world pose; the resets that follow clear any offset, turn or
    // scale left from an earlier entity.
    transform.SetParent(&entity.GetTransform(), false);
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalRotationZ(0.0f);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
}

void GameSkill::Deactivate() {
    // Makes a repeated call harmless: the second one finds the skill idle and changes nothing.
    if (!IsUsing()) return;
    IGameSkill::Deactivate();
    ActorType = GameActorType::None;
    ActorId.clear();
    GetGameObject().SetActive(false);
}

bool GameSkill::ValidateTickEvent() const {
    const GameEntity* entity = Entity();
    // The id comparison catches an entity object that was given a new identity: a skill bound to
    // id 12 fails once the same object carries 15.
    return entity != nullptr && entity->EntityId == EntityId && entity->ValidateTickEvent();
}

std::string GameSkill::ToString() const {
    const GameEntity* entity = Entity();
    if (entity == nullptr) return std::string("[") + ClassName() + "] Owner: None(-1)";
    return std::string("[") + ClassName() + "] Owner: " + entity->Id + "(" + std::to_string(EntityId) + ")";
}

void GameSkill::DebugSkillData() const {
    GlobalLogger::Log(LogCategory::Game, ToString() + " " + DebugRecord(SkillJson()).dump());
}

void GameSkill::RegisterTick() {
    // The callback holds a bare pointer to this skill, so it must not outlive the activation; the
    // skill itself is the key it is registered under.
    if (GameManager* manager = Manager()) manager->RegisterTickEvent(this, [this] { return OnTick(); });
}

namespace skillrecord {

skillfields::Json BaseObject(const std::string& skillData) {
    if (std::optional<skillfields::Json> object = skillfields::ParseObject(skillData)) return std::move(*object);
    GlobalLogger::LogWarning(LogCategory::Game, "[Skill] The skill text is not a JSON object; its values read as 0.");
    return skillfields::Json::object();
}

void ForEachBonus(const StatusBonusData& bonus,
                  const std::function<void(const skillfields::Json&, const std::string&)>& use) {
    // A null list means no bonus at all.
    if (!bonus.skillBonus) return;
    for (const std::string& text : *bonus.skillBonus) {
        const std::optional<skillfields::Json> object = skillfields::ParseObject(text);
        if (!object) {
            GlobalLogger::LogWarning(LogCategory::Game, "[Skill] A skill bonus text is not a JSON object; it is skipped.");
            // One bad text does not stop the others; later bonuses still apply.
            continue;
        }
        use(*object, text);
    }
}

void WarnBadField(const std::string& text, const std::string& field, bool isBonus) {
    (void)text;
    // Names only the field, not the text. The two messages mirror the callers: a faulty bonus is
    // dropped whole, while the base record stays in use.
    GlobalLogger::LogWarning(LogCategory::Game,
                             isBonus ? "[Skill] A skill bonus text holds a value of the wrong type for \"" + field +
                                           "\"; the text is skipped."
                                     : "[Skill] The skill text holds a value of the wrong type for \"" + field +
                                           "\"; the field keeps 0.");
}

} // namespace skillrecord

std::string LocalizedSkillDescription(const std::string& skillData) {
    // A skill text whose id reads as "boom" looks up "desc_boom".
    return LocalizedText("desc_" + IGameSkill::ReadSkillId(skillData));
}
