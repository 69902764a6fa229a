/*
 * Fills the panel's rows for monsters, modules, items, skills, special products, field objects and
 * stage properties. An overload of Set writes the fixed rows of its kind, then refills the effect
 * or skill pool between Begin and End, and last repeats the call with the same arguments on the
 * connected panels. A missing row or pool skips its own step only, so forwarding still happens.
 * Rows that belong to another kind are not touched here and keep their earlier state. Description
 * rows receive a callback that builds the text, not the finished text.
 */
#include "lobby/panels/StatusEntityPanel.h"

#include <algorithm>

#include "battle/magics/GameMagic.h"
#include "battle/skills/SkillDescription.h"
#include "masterdata/ItemFunctionData.h"
#include "masterdata/MasterData.h"
#include "masterdata/SkillFunctionData.h"
#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"
#include "shell/text/Localization.h"
#include "shell/widgets/StatusComponent.h"

namespace {

// The rounded product of a ratio and a value, plus the addend.
int Scaled(int value, float ratio, int addend) {
    // Only the product is rounded, with ties going to the even number: value 5 at ratio 0.5 gives
    // 2.5, then 2, and an addend of 3 makes 5.
    return platform::RoundHalfToEven(ratio * static_cast<float>(value)) + addend;
}

// Switches the row's whole game object on or off; an absent row is ignored, so callers may pass
// optional rows unchecked.
void ShowRow(const platform::Ref<StatusComponent>& row, bool shown) {
    if (StatusComponent* r = row.Get()) r->GetGameObject().SetActive(shown);
}

}  // namespace

StatusEntityPanel::MonsterValues StatusEntityPanel::AdjustedMonster(const MasterMonster& master,
                                                                    MasterDifficultyType difficulty) {
    // The initializers follow the member order of MonsterValues. All members are int, so a changed
    // order would still compile and mix up the numbers.
    MonsterValues values{master.Hp(), master.Def(), master.Shield(), master.Att(), master.Delay(), master.Move()};
    // Any difficulty other than Easy and Hard shows the record unchanged.
    if (difficulty != MasterDifficultyType::Easy && difficulty != MasterDifficultyType::Hard) return values;
    const MasterGameDifficultySetting& setting = MasterData::GameDifficultySetting();
    const bool hard = difficulty == MasterDifficultyType::Hard;
    const float hpRatio = hard ? setting.HardMonsterHpRatio() : setting.EasyMonsterHpRatio();
    const int hpAdd = hard ? setting.HardMonsterHp() : setting.EasyMonsterHp();
    // The addend goes in before the multiplier, as the battle makes the monster; shields follow the
    // hit-point settings, a shield of 0 included.
    values.hp = Scaled(master.Hp() + hpAdd, hpRatio, 0);
    // With an addend of 20 and a ratio of 1.5, 100 hit points become (100 + 20) * 1.5 = 180, and a
    // shield of 0 becomes 30.
    values.shield = Scaled(master.Shield() + hpAdd, hpRatio, 0);
    if (master.Att() > 0) {
        // Attack goes the other way round from hit points, multiplier first: 10 at ratio 1.5 with
        // addend 2 gives 17, not 18. An attack of 0 skips this, so the addend cannot turn a
        // harmless monster into an attacker.
        values.att = Scaled(master.Att(), hard ? setting.HardMonsterAttRatio() : setting.EasyMonsterAttRatio(),
                            hard ? setting.HardMonsterAtt() : setting.EasyMonsterAtt());
    }
    values.def = master.Def() + (hard ? setting.HardMonsterDef() : setting.EasyMonsterDef());
    // A delay above 9999 marks the monsters that Set shows as suicide, so it is left as it stands,
    // as is the delay of a monster without attack.
    if (master.Delay() <= 9999 && master.Att() > 0) {
        values.delay = master.Delay() + (hard ? setting.HardMonsterDelay() : setting.EasyMonsterDelay());
    }
    // A monster with a move of 0 stays still on every difficulty; the addend applies only to one
    // that already moves.
    if (master.Move() > 0) values.move = master.Move() + (hard ? setting.HardMonsterMove() : setting.EasyMonsterMove());
    return values;
}

void StatusEntityPanel::Set(const MasterMonster& master, MasterDifficultyType difficulty) {
    const MasterGameStatSetting& stat = MasterData::GameStatSetting();
    const MonsterValues values = AdjustedMonster(master, difficulty);
    // Both flags read the record, not the adjusted values, so which rows appear does not depend on
    // the difficulty.
    const bool attacks = master.Att() > 0;
    const bool suicides = master.Delay() > 9999;
    if (StatusComponent* row = hp.Get()) row->SetStatus(values.hp, 0, true, stat.MinHp());
    if (StatusComponent* row = def.Get()) row->SetStatus(values.def, 0, true, 0);
    if (StatusComponent* row = shield.Get()) row->SetStatus(values.shield, 0, true, 0);
    if (StatusComponent* row = att.Get()) {
        row->Set(AttTypeSprite(master.AttType()), std::string());
        row->SetStatus(values.att, 0, 1, true, stat.MinAtt());
        // Visibility is set on every call, in both directions, because the panel is reused: a row
        // hidden for one monster must come back for the next.
        ShowRow(att, attacks);
    }
    if (StatusComponent* row = pen.Get()) {
        row->SetStatus(master.Pen(), 0, true, 0);
        ShowRow(pen, attacks);
    }
    if (StatusComponent* row = delay.Get()) {
        row->SetStatus(values.delay, 0, false, stat.MinDelay());
        ShowRow(delay, master.Att() >= 1 && !suicides);
    }
    if (StatusComponent* row = range.Get()) {
        row->SetRange(master.Range(), 0, true, 0, false);
        ShowRow(range, master.Range() > 100);
    }
    // Exactly one of ranged, melee and suicide is shown. A range of 100 is still melee and 101 is
    // ranged, while a delay above 9999 overrides both.
    ShowRow(ranged, master.Range() >= 101 && !suicides);
    ShowRow(melee, master.Range() <= 100 && !suicides);
    ShowRow(suicide, suicides);
    if (StatusComponent* row = move.Get()) {
        row->SetStatus(values.move, 0, false, 0);
        ShowRow(move, master.Move() > 0);
    }
    if (StatusComponent* row = targeting.Get()) {
        row->SetTargeting(master.Aoe().value_or(std::string()));
        ShowRow(targeting, attacks);
    }
    if (FlexibleList<StatusComponent>* list = Skills()) {
        // The battle leaves the Hard-only skills out on Easy.
        const bool easy = difficulty == MasterDifficultyType::Easy;
        // Monsters take no summed bonuses here, so their skills are described with a default bonus
        // record.
        const StatusBonusData none;
        list->Begin();
        SetSkill(master.SkillParams(), none, easy && master.SkillParamsOnHard());
        SetSkill(master.Skill(), none, easy && master.SkillOnHard());
        SetSkill(master.Skill2(), none, easy && master.Skill2OnHard());
        SetSkill(master.Skill3(), none, easy && master.Skill3OnHard());
        list->End();
    }
    // Passes on the record and difficulty rather than the computed values, so a connected panel
    // derives its own rows. ForConnected skips only null and the panel itself; panels that connect
    // back to each other would recurse without end.
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master, difficulty); });
}

void StatusEntityPanel::Set(const MasterModule& master, const MasterBuildingStatus& building) {
    if (FlexibleList<StatusComponent>* list = Effects()) {
        const float cancelTime = MasterData::GameStatSetting().DmgCancelTime();
        // The buffer test must come first: it keeps FixedRange from being read from an empty
        // building. On a building with fixed range, the module's range effect is passed as
        // disabled.
        const bool fixedRange = building.ByteBuffer() != nullptr && building.FixedRange();
        list->Begin();
        // The last argument tells whether an increase is good; it is false for price and delay,
        // where a higher number is worse for the player.
        SetEffect(false, master.Price(), "resource", false);
        SetEffect(false, master.PriceRatio(), "resourceRatio", false);
        SetEffect(false, master.Hp(), "hp", true);
        SetEffect(false, master.HpRatio(), "hpRatio", true);
        SetEffect(false, master.Def(), "def", true);
        SetEffect(false, master.Shield(), "shield", true);
        SetEffect(false, master.ShieldRatio(), "shieldRatio", true);
        SetEffect(false, master.Att(), "att", true);
        SetEffect(false, master.AttRatio(), "attRatio", true);
        SetEffect(false, master.Pen(), "pen", true);
        SetEffect(false, master.Delay(), "delay", false);
        SetEffect(false, master.DelayRatio(), "delayRatio", false);
        SetEffect(fixedRange, master.Range(), "range", true);
        SetEffect(false, master.HpRecover(), "hpRecover", true);
        SetEffect(false, master.ShieldRecover(), "shieldRecover", true);
        // Shown as the record stands: the battle caps the sum, not one module.
        SetEffect(false, master.ReduceDmg(), "reduceDmg");
        SetEffect(false, master.Knockback(), "knockBack", true);
        SetEffect(false, master.StunChance(), "stun");
        SetEffect(false, master.DebuffDelay(), "debuffDelay");
        SetEffect(false, master.DebuffMove(), "debuffMove");
        // The factor turns thousandths into whole units, so 1500 is shown as 1.5. The second value
        // comes from the game settings, not from the module.
        SetEffect(false, static_cast<float>(master.CancelTime()) * 0.001f, cancelTime, "cancel");
        SetEffect(false, master.Collect(), "collect");
        SetEffect(false, master.InvinHp(), static_cast<float>(master.InvinTime()) * 0.001f, "invin");
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master, building); });
}

void StatusEntityPanel::Set(const MasterItem& master, const StatusBonusData& bonus) {
    if (StatusComponent* row = count.Get()) row->SetStatus(master.Count(), bonus.count, false, 0);
    if (FlexibleList<StatusComponent>* list = Skills()) {
        // Absent data or text that does not parse ends in a default record, so the item still gets
        // its description row.
        ItemFunctionData record = ItemFunctionData::FromJson(master.Data().value_or("")).value_or(ItemFunctionData());
        if (master.Type() == MasterItemType::BuildWall) {
            // A wall item names its wall building: the description shows that wall's first level.
            const auto wall = MasterData::FindBuildingStatus(record.id, 1);
            // These overwrite whatever the item's own data held; a wall that is not found shows 0
            // for both.
            record.hp = wall ? wall->Hp() : 0;
            record.def = wall ? wall->Def() : 0;
        }
        const std::string description = master.Desc().value_or(std::string());
        list->Begin();
        // The captures are copies because the callback may run after this method has returned. The
        // localized text is looked up when it runs, not when the row is set.
        SetDescription([record, description] {
            return SkillDescription::Of(record, Localization::GetDescription(description));
        });
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master, bonus); });
}

void StatusEntityPanel::Set(const MasterSkill& master, int enhance, const StatusBonusData& bonus) {
    if (StatusComponent* row = power.Get()) row->SetStatus(master.Power(), bonus.power, false, 0);
    if (StatusComponent* row = ct.Get()) {
        const float cooltime = master.Cooltime();
        // The bonus is a percentage of the base and is passed beside it, not added in: a cooltime
        // of 20 with a ct bonus of -10 passes 20 and -2.
        row->SetStatus(cooltime, cooltime * static_cast<float>(bonus.ct) * 0.01f, false, 0.0f);
    }
    if (FlexibleList<StatusComponent>* list = Skills()) {
        SkillFunctionData record =
            SkillFunctionData::FromJson(master.Data().value_or("")).value_or(SkillFunctionData());
        // The enhancement has to be added before the callback below copies the record; a later
        // change would not reach the description.
        record.Add(master, enhance);
        const std::string id = master.Id().value_or(std::string());
        list->Begin();
        SetDescription([record, id] { return SkillDescription::Of(record, Localization::GetDescription(id)); });
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master, enhance, bonus); });
}

// Works like the module overload, but no building is involved, so no effect is ever passed as
// disabled.
void StatusEntityPanel::Set(const MasterSpecialProduct& master) {
    if (FlexibleList<StatusComponent>* list = Effects()) {
        list->Begin();
        SetEffect(false, master.Hp(), "hp", true);
        SetEffect(false, master.HpRatio(), "hpRatio", true);
        SetEffect(false, master.Def(), "def", true);
        SetEffect(false, master.Shield(), "shield", true);
        SetEffect(false, master.ShieldRatio(), "shieldRatio", true);
        SetEffect(false, master.Att(), "att", true);
        SetEffect(false, master.AttRatio(), "attRatio", true);
        SetEffect(false, master.Pen(), "pen", true);
        SetEffect(false, master.Delay(), "delay", false);
        SetEffect(false, master.DelayRatio(), "delayRatio", false);
        SetEffect(false, master.Range(), "range", true);
        SetEffect(false, master.HpRecover(), "hpRecover", true);
        SetEffect(false, master.ShieldRecover(), "shieldRecover", true);
        SetEffect(false, master.ReduceDmg(), "reduceDmg");
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master); });
}

// Adds a single row and does not open the list itself, so the caller must have called Begin and
// must call End afterwards. The id is copied into the callback, which therefore does not depend on
// the record.
void StatusEntityPanel::SetFieldObject(const MasterFieldObject& master) {
    const std::string id = master.Id().value_or(std::string());
    SetDescription([id] { return GameMagic::GetDescription(Localization::GetDescription(id)); });
}

void StatusEntityPanel::SetStageProperty(const MasterStageProperty& master) {
    const std::string id = master.Id().value_or(std::string());
    SetDescription([id] { return GameMagic::GetDescription(Localization::GetDescription(id)); });
}

void StatusEntityPanel::Set(const MasterFieldObject& master) {
    if (FlexibleList<StatusComponent>* list = Skills()) {
        list->Begin();
        SetFieldObject(master);
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master); });
}

// Writes only the skill list, with one description row looked up by the record's id.
void StatusEntityPanel::Set(const MasterStageProperty& master) {
    if (FlexibleList<StatusComponent>* list = Skills()) {
        list->Begin();
        SetStageProperty(master);
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master); });
}
