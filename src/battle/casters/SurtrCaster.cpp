/*
 * Drives three attacks that animation events start: chains of bullets crossing the field, a sword
 * dropped on a building cell, and the replacement of volcano jets by enhanced ones. Configure
 * seeds the caster's own random source and OnReady measures the field and collects the jets, so
 * both have to run before the attacks. Jets go round in a loop: EnhanceVolcano swaps the listed
 * ones, and the death of an enhanced jet puts a plain one back on the list for the next swap.
 */
#include "battle/casters/SurtrCaster.h"

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/GameBullet.h"
#include "battle/magics/GameMagic.h"
#include "foundation/CollectionExtension.h"
#include "platform/animation/AnimationEvents.h"

using namespace BossCasterSteps;
using platform::Vector2;

namespace {

// Fixed here, while the damage of the chain comes from the parameters.
constexpr int CHAIN_PEN = 999;
constexpr float SWORD_HEIGHT = 20.0f;
constexpr const char* kVolcano = "mg_volcano_jet";
constexpr const char* kEnhancedVolcano = "mg_e_volcano_jet";

} // namespace

Caster_Surtr::Caster_Surtr() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_Surtr, GameSkillCaster>()
                                        .Method("FireChain", &Caster_Surtr::FireChain)
                                        .Method("ThrowSword", &Caster_Surtr::ThrowSword)
                                        .Method("EnhanceVolcano", &Caster_Surtr::EnhanceVolcano),
                                    true);
    (void)registered;
}

void Caster_Surtr::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    // The id as it stands at Configure: in a battle that is before activation.
    const GameEntity* self = entity.Get();
    // The same entity id gives the same shuffles and sword targets; -1 stands in when there is no
    // entity.
    ownRandom = platform::SeededRandom(self != nullptr ? self->EntityId : -1);
}

void Caster_Surtr::OnReady() {
    GameSkillCaster::OnReady();
    const GameEntity* self = entity.Get();
    const GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return;
    fieldRange = self->IsFieldLimited ? self->FieldRect : manager->FieldRange;
    // The rect is assigned afresh just above, so a repeated OnReady does not take the cut twice.
    fieldRange.width -= fieldRightCut;
    volcanoList.clear();
    GameManager::RefList<IGameMagic> found;
    manager->FindMagics(kVolcano, found);
    for (const platform::Ref<IGameMagic>& ref : found) {
        // The id is stored beside the reference so that HeldJet::Live can tell this jet from a
        // later user of the same object.
        if (auto* volcano = dynamic_cast<GameMagic*>(ref.Get())) volcanoList.push_back({volcano, volcano->EntityId});
    }
}

void Caster_Surtr::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    // ThrowSword leaves its candidates in the list; without this the next cast would add to old
    // cells and could aim at one of them.
    targetPoints.clear();
}

// Gives the jet only while it is valid and still carries the id noted when it was listed. An
// object reused for another entity has a different id and yields null.
GameMagic* Caster_Surtr::HeldJet::Live() const {
    GameMagic* jet = magic.Get();
    return jet != nullptr && jet->IsValid && jet->EntityId == entityId ? jet : nullptr;
}

// Half of the eight sides further on: 0 gives 4, and 6 gives 10 % 8 = 2. An index outside 0 to 7
// gives 0.
int Caster_Surtr::ChainSideIndex(int index) { return index >= 0 && index < 8 ? (index + 4) % 8 : 0; }

// Splits the border into eight half edges, numbered around the field, and picks a random point on
// one. On a field from 0 to 10 both ways, index 0 gives x 0 to 5 at y 10 and its counterpart 4
// gives x 5 to 10 at y 0, so a chain between them crosses the field.
Vector2 Caster_Surtr::ChainPoint(int index) const {
    const float xMin = fieldRange.XMin(), xMax = fieldRange.XMax(), yMin = fieldRange.YMin(), yMax = fieldRange.YMax();
    const Vector2 c = fieldRange.Center();
    switch (index) {
        case 0: return {GameManager::Random(xMin, c.x), yMax};
        case 1: return {GameManager::Random(c.x, xMax), yMax};
        case 2: return {xMax, GameManager::Random(c.y, yMax)};
        case 3: return {xMax, GameManager::Random(yMin, c.y)};
        case 4: return {GameManager::Random(c.x, xMax), yMin};
        case 5: return {GameManager::Random(xMin, c.x), yMin};
        case 6: return {xMin, GameManager::Random(yMin, c.y)};
        case 7: return {xMin, GameManager::Random(c.y, yMax)};
        default: return {0.0f, 0.0f};
    }
}

void Caster_Surtr::FireChain() { StartRoutine(FireChainRoutine()); }

platform::Routine Caster_Surtr::FireChainRoutine() {
    // Shuffled in place once per attack, so eight chains in a row use different start sides. With
    // a count of 10 the last two reuse the first two sides, with newly drawn points.
    OrvAsset::CollectionExtension::SimpleShuffle(chainStartIndices, ownRandom);
    const int count = p.chainCount;
    for (int i = 0; i < count; ++i) {
        const int start = chainStartIndices[static_cast<size_t>(i % 8)];
        const Vector2 from = ChainPoint(start);
        const Vector2 to = ChainPoint(ChainSideIndex(start));
        // Starts a routine of its own and is not waited for, so chains overlap when one lasts
        // longer than chainPeriod.
        FireChainBullets(from, to);
        co_await platform::WaitForSeconds{chainPeriod};
    }
}

void Caster_Surtr::FireChainBullets(Vector2 start, Vector2 end) { StartRoutine(FireChainBulletsRoutine(start, end)); }

// The points are taken by value because the routine goes on after the caller's variables are gone.
platform::Routine Caster_Surtr::FireChainBulletsRoutine(Vector2 start, Vector2 end) {
    GameAttackInfo record = PlayerRecord(*this, 1, MasterAttackType::Energy, p.chainDmg, CHAIN_PEN);
    record.position = start;
    const GameManager* battle = gameManager.Get();
    if (battle == nullptr) co_return;
    // The end is fixed once on the stage clock and tested before each shot, so a duration of 0
    // fires nothing.
    const float endTime = battle->StageTime + static_cast<float>(p.chainDuration);
    for (;;) {
        // Fetched again after every wait, since the battle may have ended in between.
        GameManager* manager = gameManager.Get();
        if (manager == nullptr || manager->StageTime >= endTime) co_return;
        manager->FireBullet("bt_bx_surtr_chain", record, end, true);
        co_await platform::WaitForSeconds{chainBulletPeriod};
    }
}

void Caster_Surtr::ThrowSword() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    AddBuildingPoints(targetPoints, 1);
    if (targetPoints.empty()) return;
    const OrvAsset::Point target = targetPoints[static_cast<size_t>(ownRandom.Next(static_cast<int>(targetPoints.size())))];
    const Vector2 at = CellPosition(target);
    GameAttackInfo record = PlayerRecord(*this, 2, MasterAttackType::Energy, p.swordAtt, p.swordPen);
    // The sword starts straight above its cell: aimed at (3, 4), it sets out from (3, 24).
    record.position = {at.x, at.y + SWORD_HEIGHT};
    GameBullet* bullet = manager->FireBullet("bt_bx_surtr_sword", record, at, true);
    if (bullet != nullptr) {
        bulletListeners.Listen(
            *bullet, [this](GameBullet& sword, GameEntity& hit) { OnHitSword(sword, hit); },
            [this](GameBullet& sword) { OnDestroySword(sword); });
    }
}

void Caster_Surtr::OnHitSword(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    StunOnHit(target, p.swordStun, true);
}

// Leaves the sword's magic where the bullet really ended, not at the cell it was aimed at, with z
// set to 0 to put it on the ground plane.
void Caster_Surtr::OnDestroySword(GameBullet& bullet) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const platform::Vector3 at = bullet.GetTransform().Position();
    manager->CreateMagic<IGameMagic>(TeamType::Monster, {at.x, at.y, 0.0f}, "mg_surtr_sword",
                                     [this](IGameMagic& sword) {
                                         if (auto* magic = dynamic_cast<GameMagic*>(&sword)) Stamp(*magic);
                                     });
}

void Caster_Surtr::EnhanceVolcano() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    // The list is taken first: a jet replaced now and dying at once returns to the new list.
    std::vector<HeldJet> volcanoes = std::exchange(volcanoList, {});
    for (const HeldJet& held : volcanoes) {
        GameMagic* volcano = held.Live();
        // A jet that is gone is not replaced, and as the list was emptied above it drops out for
        // good.
        if (volcano == nullptr) continue;
        const platform::Vector2 at = volcano->position;
        volcano->Deactivate();
        auto* enhanced = dynamic_cast<GameMagic*>(manager->CreateMagic<IGameMagic>(
            TeamType::Monster, {at.x, at.y, 0.0f}, kEnhancedVolcano, [this](IGameMagic& made) {
                if (auto* magic = dynamic_cast<GameMagic*>(&made)) {
                    // Subscribed while the jet is still being created, so that even a death during
                    // OnSignal below is heard.
                    enhancedDeaths.emplace_back(magic, magic->OnDieEntity().Subscribe([this](GameEntity& dead) {
                        OnDieEnhancedVolcano(dead);
                    }));
                }
            }));
        if (enhanced == nullptr) continue;
        enhanced->OnSignal();
        enhanced->OnAfterSignal();
    }
}

void Caster_Surtr::OnDieEnhancedVolcano(GameEntity& dead) {
    // Releases the subscription of the dead jet, so that spent entries do not pile up over the
    // fight.
    std::erase_if(enhancedDeaths, [&dead](const auto& heard) { return heard.first == &dead; });
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    auto* volcano = dynamic_cast<GameMagic*>(manager->CreateMagic<IGameMagic>(
        TeamType::Monster, {dead.position.x, dead.position.y, 0.0f}, kVolcano));
    // Listed with its new id, which makes it a candidate for the next EnhanceVolcano.
    if (volcano != nullptr) volcanoList.push_back({volcano, volcano->EntityId});
}
