/*
 * Fires the attacks of the chilli brothers when animation events call for them. Spray and
 * FireChilli each start a routine that gathers cells into targetPoints and passes them to Volley,
 * which spaces its shots over time, while FireHat fires a single hat per event. What a bullet
 * leaves behind is created by its end callback, at the place where it ended. The three attacks
 * share targetPoints, so a routine must expect the list to have changed after a wait.
 */
#include "battle/casters/ChilliBrothersCaster.h"

#include <nlohmann/json.hpp>

#include "battle/casters/BossCasterSteps.h"
#include "battle/casters/SpreadVolley.h"
#include "battle/entities/GameBullet.h"
#include "battle/magics/AreaMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"
#include "battle/skills/SelfEffectSkills.h"
#include "platform/animation/AnimationEvents.h"

using BossCasterSteps::CellPosition;

namespace {

constexpr int kUnitRadius = 6;
constexpr int kAwayRadius = 4;
// The reach of the cells gathered around the one building cell that a spray centres on.
constexpr int kSprayBlock = 5;
constexpr int kHatApart = 2;

platform::Vector2 WorldOf(const GameBullet& bullet) {
    const platform::Vector3 at = bullet.GetTransform().Position();
    return {at.x, at.y};
}

} // namespace

Caster_ChilliBrothers::Caster_ChilliBrothers() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_ChilliBrothers, GameSkillCaster>()
                                        .Method("Spray", &Caster_ChilliBrothers::Spray)
                                        .Method("FireHat", &Caster_ChilliBrothers::FireHat)
                                        .Method("FireChilli", &Caster_ChilliBrothers::FireChilli),
                                    true);
    (void)registered;
}

std::string Caster_ChilliBrothers::SelfBurnText(int dmg) {
    nlohmann::ordered_json text;
    text["id"] = "sk_self_burn";
    text["effectId"] = "ef_dmg";
    // The damage is written as a string, so 12 becomes "12" in the skill text.
    text["dmg"] = std::to_string(dmg);
    return text.dump();
}

void Caster_ChilliBrothers::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    // Back to zero so that the first hat of the next cast gathers the building cells afresh.
    fireIndex = 0;
}

void Caster_ChilliBrothers::Spray() { StartRoutine(SprayRoutine()); }

void Caster_ChilliBrothers::FireChilli() { StartRoutine(FireChilliRoutine()); }

platform::Routine Caster_ChilliBrothers::SprayRoutine() {
    // A caster that is a unit sprays around itself. Otherwise the spray centres on a random
    // building cell outside the inner radius around the caster.
    if (isUnit) {
        AddNearStandPoint(targetPoints, GridPoint(), kUnitRadius);
        if (targetPoints.empty()) co_return;
    } else {
        AddBuildingPoints(targetPoints, 1);
        ExceptInnerPoints(targetPoints, GridPoint(), kAwayRadius);
        if (targetPoints.empty()) co_return;
        const OrvAsset::Point centre = BossCasterSteps::RandomCell(targetPoints);
        // The same list serves for the candidates and for the final cells, so the candidates must
        // go before the block around the centre is added.
        targetPoints.clear();
        AddNearGroundPoint(targetPoints, centre, kSprayBlock);
        if (targetPoints.empty()) co_return;
    }
    co_await Volley("bt_bx_chilli_brothers_spray", 1, p.sprayCount, sprayDuration, true);
}

platform::Routine Caster_ChilliBrothers::FireChilliRoutine() {
    if (isUnit) {
        AddNearStandPoint(targetPoints, GridPoint(), kUnitRadius);
    } else {
        AddStandPoints(targetPoints);
        ExceptInnerPoints(targetPoints, GridPoint(), kAwayRadius);
    }
    if (targetPoints.empty()) co_return;
    co_await Volley("bt_bx_chilli_brothers_chilli", 4, p.chilliCount, chilliDuration, false);
}

platform::Routine Caster_ChilliBrothers::Volley(const char* bulletId, int firePosition, int count, float duration,
                                                bool spray) {
    // No period means no volley, so the routine ends before it builds a record or fires.
    const std::optional<float> period = SpreadVolley::Period(count, duration);
    if (!period) co_return;
    // Built once before the first shot, so the whole volley uses the values of that moment, even
    // for shots fired later.
    const GameAttackInfo record = BossCasterSteps::PlayerRecord(*this, firePosition, MasterAttackType::Energy, 0, 0);
    for (int i = 0; i < count; ++i) {
        // Another spray may have emptied the shared list while this one waited.
        if (targetPoints.empty()) co_return;
        const size_t index = BossCasterSteps::RandomIndex(targetPoints.size());
        const OrvAsset::Point cell = targetPoints[index];
        // Cells are used up only while there are more of them than shots. With 12 cells and a
        // count of 10, the first two shots remove theirs and the other eight draw from the
        // remaining 10, where a cell can come up again. A volley therefore does not empty the list
        // by itself.
        if (targetPoints.size() > static_cast<size_t>(count)) {
            targetPoints.erase(targetPoints.begin() + static_cast<std::ptrdiff_t>(index));
        }
        BossCasterSteps::Listeners listeners;
        if (spray) {
            listeners.onEnd = [this](GameBullet& bullet) { OnDestroySpray(bullet); };
        } else {
            listeners.onEnd = [this](GameBullet& bullet) { OnDestroyChilli(bullet); };
        }
        BossCasterSteps::FireAt(*this, bulletId, record, CellPosition(cell), true, std::move(listeners));
        // The wait also follows the last shot, so the routine ends one period after it.
        co_await platform::WaitForSeconds{*period};
    }
}

void Caster_ChilliBrothers::OnDestroySpray(GameBullet& bullet) {
    // Copied into locals so that the setup function captures plain values and not the caster.
    const int dmg = p.sprayDmg;
    const float seconds = p.sprayFireDuration;
    CreateMagic<AreaDamageMagic>(WorldOf(bullet), "mg_bx_chilli_brothers_spray", [dmg, seconds](AreaDamageMagic& fire) {
        fire.dmg = dmg;
        fire.RemainTime = seconds;
    });
}

void Caster_ChilliBrothers::OnDestroyChilli(GameBullet& bullet) { CreateMagic<GameMagic>(WorldOf(bullet), "mg_chilli"); }

void Caster_ChilliBrothers::FireHat(int number) {
    if (entity.Get() == nullptr) return;
    // The list carries over between the hats of a cast and is gathered again only for the first
    // one or when nothing is left.
    if (fireIndex == 0 || targetPoints.empty()) AddBuildingPoints(targetPoints, 1);
    const OrvAsset::Point target = BossCasterSteps::RandomCell(targetPoints);
    // Drops the cells around the chosen one, so that the next hat of this cast lands apart from
    // it.
    ExceptInnerPoints(targetPoints, target, kHatApart);
    // When the building cells are used up, the ground cells stand in for the hats that follow.
    if (targetPoints.empty()) AddGroundPoints(targetPoints);
    // The fire position is one above the hat's number, so hat 1 leaves from position 2.
    const GameAttackInfo record = BossCasterSteps::PlayerRecord(*this, number + 1, MasterAttackType::Energy, 0, 0);
    BossCasterSteps::FireAt(*this, "bt_bx_chilli_brothers_hat_" + std::to_string(number), record, CellPosition(target),
                            false, {{}, [this, number](GameBullet& bullet) { OnHatEnd(bullet, number); }, {}});
    ++fireIndex;
}

void Caster_ChilliBrothers::OnHatEnd(GameBullet& bullet, int number) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const platform::Vector2 at = WorldOf(bullet);
    // The hat's end point is snapped to its grid cell, so the seal sits at the cell's position
    // even if the bullet ended off it.
    const OrvAsset::Point cell = IGameStage::GetGridPoint(at.x, at.y, 1);
    auto* seal = CreateMagic<AreaSealMagic>(CellPosition(cell), "mg_bx_chilli_brothers_hat_" + std::to_string(number));
    if (seal == nullptr) return;
    // The burn is attached to the seal itself and not to what it covers, with hatSelfDmg as its
    // damage.
    manager->FindOrAddSkill<SelfBurnSkill>(seal, SelfBurnText(p.hatSelfDmg), StatusBonusData());
}
