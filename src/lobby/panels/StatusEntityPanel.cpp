/*
 * Shows the stats of a building level or a weapon as rows with their bonuses. ReadLayout resolves
 * the fixed rows and the templates; each Set writes the fixed rows, hides those that do not apply,
 * and fills the effect and skill lists from pools, taking rows between Begin and End. Every Set,
 * Clear and Initialize is passed on to the connected panels, so they show the same data. While
 * enabled, the panel also follows the user's setting for the detailed view.
 */
#include "lobby/panels/StatusEntityPanel.h"

#include <algorithm>
#include <cctype>

#include "battle/entities/IGameSkill.h"
#include "battle/skills/LastingSelfSkills.h"
#include "battle/skills/SkillContent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/text/Localization.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void ClearRow(const platform::Ref<StatusComponent>& row) {
    if (StatusComponent* r = row.Get()) r->Clear();
}

void ShowRow(const platform::Ref<StatusComponent>& row, bool shown) {
    if (StatusComponent* r = row.Get()) r->GetGameObject().SetActive(shown);
}

// Asks for the row's own active flag, not whether its parents are active, so the answer matches
// the last ShowRow even in a hidden panel.
bool RowShown(const platform::Ref<StatusComponent>& row) {
    const StatusComponent* r = row.Get();
    return r != nullptr && r->GetGameObject().ActiveSelf();
}

// Works on rows that were already made. A pool that was never needed is null here and is not
// created just to be cleared.
void ClearMade(FlexibleList<StatusComponent>* pool) {
    if (pool == nullptr) return;
    for (const auto& item : pool->List()) {
        if (StatusComponent* row = item.Get()) row->Clear();
    }
}

// "Hp" gives "hp", "DelayRatio" gives "delayRatio".
std::string RenovationProperty(MasterRenovationType type) {
    std::string name = MasterSchema::EnumNameMasterRenovationType(type);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

platform::SpritePtr StatusEntityPanel::AttTypeSprite(MasterAttackType type) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    return resources != nullptr ? resources->LoadAttTypeSprite(type) : nullptr;
}

void StatusEntityPanel::ReadLayout(const nlohmann::ordered_json& params) {
    // Ties each row member to its layout key. A new row needs an entry here, and one in the lists
    // of Initialize and Clear if it is to be emptied.
    const std::pair<platform::Ref<StatusComponent>*, const char*> rows[] = {
        {&resource, "resource"}, {&buildTime, "buildTime"}, {&power, "power"}, {&ct, "ct"}, {&count, "count"},
        {&hp, "hp"}, {&def, "def"}, {&shield, "shield"}, {&att, "att"}, {&pen, "pen"}, {&delay, "delay"},
        {&range, "range"}, {&eRange, "eRange"}, {&melee, "melee"}, {&ranged, "ranged"}, {&suicide, "suicide"},
        {&move, "move"}, {&targeting, "targeting"}, {&knockBack, "knockBack"}};
    for (const auto& [row, key] : rows) *row = LayoutRef<StatusComponent>(*this, params, key);
    if (platform::GameObject* root = LayoutObject(*this, params, "eRangeRoot1")) eRangeRoot1 = &root->GetTransform();
    if (platform::GameObject* root = LayoutObject(*this, params, "eRangeRoot2")) eRangeRoot2 = &root->GetTransform();
    effectTemplate.Read(*this, params, "effectTemplate");
    skillTemplate.Read(*this, params, "skillTemplate");
    renovationEffectTemplate.Read(*this, params, "renovationEffectTemplate");
    renovationEffectPanel = LayoutObject(*this, params, "renovationEffectPanel");
    connectedPanels = LayoutRefList<StatusEntityPanel>(*this, params, "connectedPanels");
    toggleDetailed = LayoutRef<ToggleUIComponent>(*this, params, "toggleDetailed");
    // The panel became active before its parts were known.
    if (IsActiveAndEnabled()) RefreshPanels();
}

// Makes the pool on first use and returns the same one afterwards. Without a template there is no
// pool and the result is null, which callers take as "no such list in this layout".
FlexibleList<StatusComponent>* StatusEntityPanel::Pool(std::unique_ptr<FlexibleList<StatusComponent>>& pool,
                                                      const HudTemplate<StatusComponent>& from) {
    if (pool == nullptr && from) {
        pool = std::make_unique<FlexibleList<StatusComponent>>(from.Maker(), from.Parent(), 1);
    }
    return pool.get();
}

FlexibleList<StatusComponent>* StatusEntityPanel::Effects() { return Pool(effects_, effectTemplate); }
FlexibleList<StatusComponent>* StatusEntityPanel::Skills() { return Pool(skills_, skillTemplate); }
FlexibleList<StatusComponent>* StatusEntityPanel::RenovationEffects() {
    return Pool(renovationEffects_, renovationEffectTemplate);
}

// Clears the ranged, targeting and knock-back rows itself, as Clear leaves them alone, and then
// lets Clear empty the pools. The connected panels get a full Initialize, not just the Clear
// passed on to them.
void StatusEntityPanel::Initialize() {
    for (const auto* row : {&resource, &buildTime, &power, &ct, &count, &hp, &def, &shield, &att, &pen, &delay,
                            &range, &melee, &ranged, &suicide, &move, &targeting, &knockBack}) {
        ClearRow(*row);
    }
    Clear();
    ForConnected([](StatusEntityPanel& panel) { panel.Initialize(); });
}

void StatusEntityPanel::Clear() {
    // The effect range, ranged badge, targeting and knock-back rows keep what they showed.
    for (const auto* row : {&resource, &buildTime, &power, &ct, &count, &hp, &def, &shield, &att, &pen, &delay,
                            &range, &melee, &suicide, &move}) {
        ClearRow(*row);
    }
    // Reads the members directly and not through Effects and Skills, which would create the pools.
    ClearMade(effects_.get());
    ClearMade(skills_.get());
    ForConnected([](StatusEntityPanel& panel) { panel.Clear(); });
    // PlaceEffectRange turns this root on again when the next record needs it.
    if (platform::Transform* root = eRangeRoot2.Get()) root->GetGameObject().SetActive(false);
}

// Takes the next row of the effect pool, so it belongs between that pool's Begin and End, as in
// Set. Zero returns before GetNext, so an absent effect uses up no row.
void StatusEntityPanel::SetEffect(bool isDisabled, int value, const std::string& property, bool isPlusGood) {
    if (value == 0) return;
    FlexibleList<StatusComponent>* list = Effects();
    StatusComponent* row = list != nullptr ? list->GetNext() : nullptr;
    if (row == nullptr) return;
    row->SetEffect(value, property, isPlusGood);
    row->SetIsDisabled(isDisabled);
}

void StatusEntityPanel::SetEffect(bool isDisabled, int value, const std::string& property) {
    if (value == 0) return;
    FlexibleList<StatusComponent>* list = Effects();
    StatusComponent* row = list != nullptr ? list->GetNext() : nullptr;
    if (row == nullptr) return;
    row->SetEffect(static_cast<float>(value), property);
    row->SetIsDisabled(isDisabled);
}

// Just the first value decides whether there is a row; the second is extra detail and may be zero.
void StatusEntityPanel::SetEffect(bool isDisabled, float value1, float value2, const std::string& property) {
    if (value1 == 0.0f) return;
    FlexibleList<StatusComponent>* list = Effects();
    StatusComponent* row = list != nullptr ? list->GetNext() : nullptr;
    if (row == nullptr) return;
    row->SetEffect(value1, value2, property);
    row->SetIsDisabled(isDisabled);
}

// Converts the whole number and leaves the rest to the float overload: 30 with 2.0f is shown as
// 30.0f and 2.0f.
void StatusEntityPanel::SetEffect(bool isDisabled, int value1, float value2, const std::string& property) {
    if (value1 == 0) return;
    SetEffect(isDisabled, static_cast<float>(value1), value2, property);
}

void StatusEntityPanel::SetSkill(const std::optional<std::string>& data, const StatusBonusData& bonus,
                                 bool isDisabled) {
    // A skill without a description is dropped before GetNext, so it leaves no blank row in the
    // list.
    if (!data || data->empty() || !IsDescribed(*data)) return;
    FlexibleList<StatusComponent>* list = Skills();
    StatusComponent* row = list != nullptr ? list->GetNext() : nullptr;
    if (row == nullptr) return;
    row->SetSkill(*data, bonus, isDisabled, &SkillContent::Describe);
}

// Remembers the answer per skill text and language, since every Set asks again for the same few
// skills. The language is part of the match because a text may be described in one language and
// empty in another.
bool StatusEntityPanel::IsDescribed(const std::string& skillText) {
    const LanguageType language = Localization::Language();
    for (const DescribedSkill& known : describedSkills_) {
        if (known.language == language && known.text == skillText) return known.described;
    }
    // The texts are master data, so the memory stays small; a fresh start keeps it bounded anyway.
    if (describedSkills_.size() >= 64) describedSkills_.clear();
    const std::string key = Localization::GetSkillDescriptionKey(skillText);
    // Both a missing key and an empty text count as not described.
    const bool described = !key.empty() && !Localization::Get(key).empty();
    describedSkills_.push_back({skillText, language, described});
    return described;
}

// Puts free text into a skill row: the skill id stays empty and the function supplies the words.
// It takes a row from the skill pool, so it too belongs between Begin and End.
void StatusEntityPanel::SetDescription(std::function<std::string()> description) {
    FlexibleList<StatusComponent>* list = Skills();
    StatusComponent* row = list != nullptr ? list->GetNext() : nullptr;
    if (row != nullptr) row->SetSkill(std::string(), std::move(description), false);
}

// Returns the highest limit among the "sk_delay_limit" skills, or 0 if there is none. Limits of
// 300 and 500 give 500; empty texts and other skills are passed over.
int StatusEntityPanel::GetDelayLimitBySkill(const std::vector<std::optional<std::string>>& skills) {
    int limit = 0;
    for (const auto& text : skills) {
        if (!text || text->empty() || IGameSkill::ReadSkillId(*text) != "sk_delay_limit") continue;
        limit = std::max(limit, DelayLimitSkill::GetProperty(*text).limit);
    }
    return limit;
}

// Finds the skill texts and delay limit of a building level in a small cache, or reads them into
// it. The result refers to a cache slot that a later call for another level may overwrite, so use
// it at once and do not keep it.
const StatusEntityPanel::LevelSkills& StatusEntityPanel::SkillsOf(const MasterBuildingStatus& master) {
    const std::shared_ptr<const MasterBuffer>& buffer = master.ByteBuffer();
    for (const LevelSkills& known : levelSkills_) {
        // The buffer is compared along with index, level and id, so an entry read from other
        // master data is not taken for this row.
        if (IsSameMasterBuffer(known.buffer, buffer) && master.Index() == known.index &&
            master.Level() == known.level && master.IdIs(known.id)) {
            return known;
        }
    }
    // The oldest entry gives way.
    LevelSkills& known = levelSkills_[nextLevelSkills_];
    // Moves round the slots: with n slots the index after n - 1 is 0 again, which makes the slot
    // next in line the oldest.
    nextLevelSkills_ = (nextLevelSkills_ + 1) % levelSkills_.size();
    known.buffer = buffer;
    known.id = master.Id().value_or(std::string());
    known.index = master.Index();
    known.level = master.Level();
    known.texts = {master.Skill(), master.Skill2(), master.Skill3(), master.Skill4()};
    // Computed once with the texts, so the skills are not parsed again each time the delay row is
    // set.
    known.delayLimit = GetDelayLimitBySkill({known.texts.begin(), known.texts.end()});
    return known;
}

// Chooses where the effect range row sits. With range 5 and effect range 2 both rows are shown and
// it ends under the second root; with range 0 it stays under the first. It reads the rows' active
// flags, so both must have had their ShowRow call before.
void StatusEntityPanel::PlaceEffectRange(int effectRange) {
    StatusComponent* row = eRange.Get();
    if (row == nullptr) return;
    if (effectRange >= 1) {
        if (platform::Transform* root = eRangeRoot1.Get()) row->GetTransform().SetParent(root, false);
    }
    platform::Transform* second = eRangeRoot2.Get();
    if (second != nullptr && RowShown(range) && RowShown(eRange)) {
        row->GetTransform().SetParent(second, false);
        second->GetGameObject().SetActive(true);
    }
}

// Each fixed row gets the base value, its bonus and a limit from the settings. Rows about
// attacking are hidden when the base attack is 0, whatever the bonus.
void StatusEntityPanel::Set(const MasterBuildingStatus& master, const StatusBonusData& bonus) {
    const MasterGameStatSetting& stat = MasterData::GameStatSetting();
    const bool attacks = master.Att() > 0;
    if (StatusComponent* row = resource.Get()) {
        row->SetStatus(master.Price(), bonus.resource, false, MasterData::GetMinPrice(master, bonus.resource));
    }
    if (StatusComponent* row = buildTime.Get()) {
        const float time = master.BuildTime();
        // The row wants the change and not the new time, so the base is subtracted: 60 with a
        // build speed bonus of 50 gives 60 / 1.5 - 60 = -20.
        const float faster = time / (1.0f + static_cast<float>(bonus.buildSpeed) * 0.01f) - time;
        row->SetStatus(time, faster, false, 0.0f);
    }
    if (StatusComponent* row = hp.Get()) row->SetStatus(master.Hp(), bonus.hp, true, stat.MinHp());
    if (StatusComponent* row = def.Get()) row->SetStatus(master.Def(), bonus.def, true, 0);
    if (StatusComponent* row = shield.Get()) row->SetStatus(master.Shield(), bonus.shield, true, 0);
    if (StatusComponent* row = att.Get()) {
        row->Set(AttTypeSprite(master.AttType()), std::string());
        row->SetStatus(master.Att(), bonus.att, master.AttCount(), true, stat.MinAtt());
        ShowRow(att, attacks);
    }
    if (StatusComponent* row = pen.Get()) {
        row->SetStatus(master.Pen(), bonus.pen, true, 0);
        ShowRow(pen, attacks);
    }
    if (StatusComponent* row = delay.Get()) {
        // The stricter floor wins: a minimum of 400 and a skill limit of 500 give 500. Without
        // such a skill the limit is 0 and the general minimum holds.
        row->SetStatus(master.Delay(), bonus.delay, false, std::max(stat.MinDelay(), SkillsOf(master).delayLimit));
        ShowRow(delay, attacks);
    }
    if (StatusComponent* row = range.Get()) {
        // A fixed range ignores the bonus, so 0 is passed in its place.
        row->SetRange(master.Range(), master.FixedRange() ? 0 : bonus.range, true, stat.MinRange(),
                      master.FixedRange());
        ShowRow(range, master.Range() > 0);
    }
    if (StatusComponent* row = eRange.Get()) {
        row->SetEffectRange(master.EffectRange(), bonus.effectRange, true, 1);
        ShowRow(eRange, master.EffectRange() > 0);
    }
    if (StatusComponent* row = targeting.Get()) {
        row->SetTargeting(master.Aoe().value_or(std::string()));
        ShowRow(targeting, attacks);
    }
    if (StatusComponent* row = knockBack.Get()) {
        row->SetStatus(master.KnockBack(), bonus.knockBack, true, 0);
        ShowRow(knockBack, attacks);
    }
    // Has to follow the range and effect range rows, because their visibility decides the place.
    PlaceEffectRange(master.EffectRange());

    if (FlexibleList<StatusComponent>* list = Effects()) {
        list->Begin();
        SetEffect(false, bonus.hpRecover, "hpRecover", true);
        SetEffect(false, bonus.shieldRecover, "shieldRecover", true);
        // The bonus is capped before it is shown: 90 with a maximum of 75 shows 75.
        SetEffect(false, std::min(bonus.reduceDmg, stat.MaxReduceDamage()), "reduceDmg");
        SetEffect(false, bonus.stunChance, "stun");
        SetEffect(false, bonus.debuffDelay, "debuffDelay");
        SetEffect(false, bonus.debuffMove, "debuffMove");
        // Scales the bonus by 0.001, so 1500 is shown as 1.5. The setting comes second and so does
        // not bring up a row when the bonus is 0.
        SetEffect(false, static_cast<float>(bonus.cancelTime) * 0.001f, stat.DmgCancelTime(), "cancel");
        SetEffect(false, std::min(bonus.collect, stat.MaxCollect()), "collect");
        // The row hangs on invinHp; a time without it shows nothing.
        SetEffect(false, bonus.invinHp, static_cast<float>(bonus.invinTime) * 0.001f, "invin");
        list->End();
    }
    if (FlexibleList<StatusComponent>* list = Skills()) {
        list->Begin();
        // The loop runs over the cache slot itself, so nothing called inside it may ask SkillsOf
        // for another level.
        for (const auto& skill : SkillsOf(master).texts) SetSkill(skill, bonus, false);
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master, bonus); });
}

// Lists the renovation effects of one slot. A null list still runs Begin and End without taking a
// row and hides the area, so null is the way to show "no renovation".
void StatusEntityPanel::Set(const std::vector<UserDataRecords::RenovationInfo>* renovationInfos) {
    if (FlexibleList<StatusComponent>* list = RenovationEffects()) {
        list->Begin();
        if (renovationInfos != nullptr) {
            for (const UserDataRecords::RenovationInfo& info : *renovationInfos) {
                const int type = static_cast<int>(info.ty);
                // Types outside 1 to 20 are skipped before GetNext, so they take no row.
                if (type < 1 || type > 20) continue;
                const std::string property = RenovationProperty(info.ty);
                StatusComponent* row = list->GetNext();
                if (row == nullptr) break;
                switch (info.ty) {
                    case MasterRenovationType::Delay:
                    case MasterRenovationType::DelayRatio:
                    case MasterRenovationType::Resource:
                    case MasterRenovationType::ResourceRatio:
                        // The value is negated because these renovations lower the stat: a stored
                        // 10 is shown as -10, and the false tells the row that a plus is not good
                        // here.
                        row->SetEffectParam(-info.v, property, false);
                        break;
                    case MasterRenovationType::ReduceDmg:
                    case MasterRenovationType::DebuffDelay:
                    case MasterRenovationType::DebuffMove:
                        row->SetEffectParam(static_cast<float>(info.v), property);
                        break;
                    case MasterRenovationType::StunChance:
                        // Uses the short name "stun", as the effect rows do, in place of the
                        // "stunChance" the enum name would give.
                        row->SetEffectParam(static_cast<float>(info.v), "stun");
                        break;
                    default:
                        row->SetEffectParam(info.v, property, true);
                        break;
                }
            }
        }
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(renovationInfos); });
    if (platform::GameObject* area = renovationEffectPanel.Get()) {
        area->SetActive(renovationInfos != nullptr && !renovationInfos->empty());
    }
}

// Writes just the rows a weapon has. Price, build time, hp, def, shield and effect range are not
// touched and keep what they held.
void StatusEntityPanel::Set(const MasterWeaponStatus& master, const StatusBonusData& bonus) {
    const MasterGameStatSetting& stat = MasterData::GameStatSetting();
    const bool attacks = master.Att() > 0;
    if (StatusComponent* row = count.Get()) row->SetStatus(master.Install(), bonus.count, false, 0);
    if (StatusComponent* row = att.Get()) {
        row->Set(AttTypeSprite(master.AttType()), std::string());
        row->SetStatus(master.Att(), bonus.att, master.AttCount(), true, stat.MinAtt());
        ShowRow(att, attacks);
    }
    if (StatusComponent* row = pen.Get()) {
        row->SetStatus(master.Pen(), bonus.pen, true, 0);
        ShowRow(pen, attacks);
    }
    if (StatusComponent* row = delay.Get()) {
        row->SetStatus(master.Delay(), bonus.delay, false, stat.MinDelay());
        ShowRow(delay, attacks);
    }
    if (StatusComponent* row = range.Get()) {
        // Weapons have no fixed range here, so the bonus is passed as it is.
        row->SetRange(master.Range(), bonus.range, true, stat.MinRange(), false);
        ShowRow(range, master.Range() > 0);
    }
    if (StatusComponent* row = targeting.Get()) {
        row->SetTargeting(master.Aoe().value_or(std::string()));
        ShowRow(targeting, attacks);
    }
    if (StatusComponent* row = knockBack.Get()) {
        row->SetStatus(master.KnockBack(), bonus.knockBack, true, 0);
        ShowRow(knockBack, attacks);
    }
    if (FlexibleList<StatusComponent>* list = Effects()) {
        list->Begin();
        SetEffect(false, bonus.stunChance, "stun");
        SetEffect(false, bonus.debuffDelay, "debuffDelay");
        SetEffect(false, bonus.debuffMove, "debuffMove");
        list->End();
    }
    if (FlexibleList<StatusComponent>* list = Skills()) {
        list->Begin();
        // The texts are read straight from the row; the cache of SkillsOf serves building levels
        // only.
        for (const auto& skill : {master.Skill(), master.Skill2(), master.Skill3(), master.Skill4()}) {
            SetSkill(skill, bonus, false);
        }
        list->End();
    }
    ForConnected([&](StatusEntityPanel& panel) { panel.Set(master, bonus); });
}

// Reads the setting anew each time, so it can be called whenever the toggle may be out of date;
// before the toggle is resolved it does nothing.
void StatusEntityPanel::RefreshPanels() {
    if (ToggleUIComponent* toggle = toggleDetailed.Get()) toggle->SetIsOn(UserConfig::Load().detailedStatusUI);
}

void StatusEntityPanel::OnEnable() {
    // Releasing first means a repeated enable leaves a single subscription.
    detailedChanged_.Release();
    platform::Ref<StatusEntityPanel> self(this);
    detailedChanged_ = UserConfig::OnDetailedStatusUIChanged().Subscribe([self] {
        if (StatusEntityPanel* panel = self.Get()) panel->RefreshPanels();
    });
    // Changes made while the panel was disabled were not heard, so the setting is read once now.
    RefreshPanels();
}

void StatusEntityPanel::OnDisable() { detailedChanged_.Release(); }

// Ends the subscription on destruction as well, so it does not depend on OnDisable having run
// before.
void StatusEntityPanel::OnDestroy() { detailedChanged_.Release(); }
