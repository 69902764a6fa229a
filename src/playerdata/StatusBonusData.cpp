/*
 * Gathers what enhancement levels, renovations, techs, modules, special products and skins change
 * in a building, weapon or skill into one record of differences. Percentages are turned into flat
 * amounts from the master record's base stat before they are added, so the master itself is only
 * read. Enhancements take a longer way: AddLevels fetches one text per level, AddEnhanceText
 * parses it, and the Add overloads merge the result. The record accumulates, so applying the same
 * source twice counts it twice.
 */
#include "playerdata/StatusBonusData.h"

#include "foundation/GlobalLogger.h"
#include "foundation/WrappingMath.h"
#include "masterdata/MasterData.h"
#include "playerdata/IGameStatusProvider.h"

#include <algorithm>
#include <exception>

#include "platform/math/Rounding.h"

namespace {

// Stats wrap in 32 bits as the battle's values do, rather than overflow.
constexpr std::int32_t Plus(std::int32_t a, std::int32_t b) { return OrvAsset::Wrapping::Add(a, b); }
constexpr std::int32_t Minus(std::int32_t a, std::int32_t b) { return OrvAsset::Wrapping::Sub(a, b); }

// value × percent × 0.01 in single precision, rounded half to even.
std::int32_t Ratio(std::int32_t value, std::int32_t percent) {
    // The product is formed in floating point because it can exceed 32 bits: 100000 × 50000 is
    // 5000000000. Keep the multiplication by 0.01f as a separate last step, since another order
    // can round differently and change a stat by one.
    const float product = static_cast<float>(value) * static_cast<float>(percent);
    const float scaled = product * 0.01f;
    // Ties go to the even neighbour: a product of 250 scales to 2.5 and gives 2, while 350 scales
    // to 3.5 and gives 4.
    return platform::RoundHalfToEven(scaled);
}

// The text wrapped in braces, read as a record; false (and a warning) for text that is not one.
template <class Record> bool ReadEnhanceText(const std::string& text, Record& record) {
    // Enhancement texts hold the fields without their outer braces, hence the wrapping. A parse
    // failure is caught here, so a bad text costs only its own bonus. The record may be partly
    // filled by then, so callers use it only when the answer is true.
    try {
        platform::FromJsonText("{" + text + "}", record);
        return true;
    } catch (const std::exception& failure) {
        GlobalLogger::LogWarning(LogCategory::Data,
                                 "Enhancement text is not a bonus record: " + std::string(failure.what()));
        return false;
    }
}

template <class Master>
void AddLevels(StatusBonusData& bonus, const Master& master, int enhance, int maximum,
               void (StatusBonusData::*addText)(const std::optional<std::string>&)) {
    // A master without a buffer is an empty record, so no level text is asked for.
    if (enhance == 0 || !master.ByteBuffer()) return;
    // A level's text holds only what that level adds, so the texts from 1 up to the current level
    // are summed. The cap limits a stored level above the maximum: enhance 12 with a maximum of 10
    // applies levels 1 to 10. A negative enhance runs no iteration.
    const int last = std::min(enhance, maximum);
    for (int level = 1; level <= last; ++level) (bonus.*addText)(MasterData::GetEnhanceData(master, level));
}

}  // namespace

// Merges another record into this one field by field. The rule differs by group: sums first, then
// values taken over from the other record, then maxima. A new field has to be put in the group
// that fits it, or it will not be merged at all.
void StatusBonusData::Add(const StatusBonusData& other) {
    resource = Plus(resource, other.resource);
    buildSpeed = Plus(buildSpeed, other.buildSpeed);
    power = Plus(power, other.power);
    ct = Plus(ct, other.ct);
    count = Plus(count, other.count);
    hp = Plus(hp, other.hp);
    def = Plus(def, other.def);
    shield = Plus(shield, other.shield);
    att = Plus(att, other.att);
    pen = Plus(pen, other.pen);
    dmg = Plus(dmg, other.dmg);
    delay = Plus(delay, other.delay);
    range = Plus(range, other.range);
    move = Plus(move, other.move);
    knockBack = Plus(knockBack, other.knockBack);
    hpRecover = Plus(hpRecover, other.hpRecover);
    shieldRecover = Plus(shieldRecover, other.shieldRecover);
    dmgToShield = Plus(dmgToShield, other.dmgToShield);
    dmgToLarge = Plus(dmgToLarge, other.dmgToLarge);
    dmgToWall = Plus(dmgToWall, other.dmgToWall);
    reduceDmg = Plus(reduceDmg, other.reduceDmg);
    stunChance = Plus(stunChance, other.stunChance);

    critical = other.critical;
    debuffDelay = other.debuffDelay;
    debuffMove = other.debuffMove;

    // These do not stack. The stronger value wins, so merging 3 and 5 gives 5, not 8.
    cancelTime = std::max(cancelTime, other.cancelTime);
    collect = std::max(collect, other.collect);
    invinHp = std::max(invinHp, other.invinHp);
    invinTime = std::max(invinTime, other.invinTime);

    // The list is created only when there is something to append, so an unset skillBonus keeps
    // meaning that no skill bonus exists. Entries are appended in order and duplicates are kept.
    if (other.skillBonus && !other.skillBonus->empty()) {
        if (!skillBonus) skillBonus.emplace();
        skillBonus->insert(skillBonus->end(), other.skillBonus->begin(), other.skillBonus->end());
    }
}

// Stores a skill text as a JSON object of its own. Asterisks stand for double quotes, which lets
// the text sit inside a JSON string without escapes: *a*:1 is stored as {"a":1}. The text is not
// parsed here, so a malformed one is not noticed at this point.
void StatusBonusData::Add(std::string_view skillText) {
    if (skillText.empty()) return;
    std::string skill(skillText);
    std::replace(skill.begin(), skill.end(), '*', '"');
    if (!skillBonus) skillBonus.emplace();
    skillBonus->push_back("{" + skill + "}");
}

// Reads the same text twice, once for its skill part and once for its plain stats, because the two
// go through different Add overloads. The reads are independent, so a failure in one does not stop
// the other. A missing text is read as an empty object.
void StatusBonusData::AddEnhanceText(const std::optional<std::string>& text) {
    const std::string body = text.value_or(std::string());
    SkillBonusData skill;
    if (ReadEnhanceText(body, skill)) Add(skill.skill);
    StatusBonusData level;
    if (ReadEnhanceText(body, level)) Add(level);
}

// This and the two overloads below differ only in the maximum level they pass, which comes from
// the contents setting for their kind.
void StatusBonusData::AddEnhance(const MasterBuilding& master, int enhance, int) {
    AddLevels(*this, master, enhance, MasterData::ContentsSetting().BuildingMaxEnhance(),
              &StatusBonusData::AddEnhanceText);
}

void StatusBonusData::AddEnhance(const MasterSkill& master, int enhance) {
    AddLevels(*this, master, enhance, MasterData::ContentsSetting().SkillMaxEnhance(),
              &StatusBonusData::AddEnhanceText);
}

void StatusBonusData::AddEnhance(const MasterWeapon& master, int enhance) {
    AddLevels(*this, master, enhance, MasterData::ContentsSetting().WeaponMaxEnhance(),
              &StatusBonusData::AddEnhanceText);
}

// Applies the rolled stats of a single renovation slot, which the caller has chosen; null means
// there are none. Ratio types are a percentage of the master's base stat and not of the running
// total, so they do not compound. With a base hp of 200, two rolls of 10 add 20 each, 40 in all.
void StatusBonusData::AddRenovation(const MasterBuildingStatus& master,
                                    const std::vector<UserDataRecords::RenovationInfo>* stats) {
    if (stats == nullptr) return;
    for (const UserDataRecords::RenovationInfo& stat : *stats) {
        const std::int32_t v = stat.v;
        switch (stat.ty) {
        case MasterRenovationType::Hp: hp = Plus(hp, v); break;
        case MasterRenovationType::HpRatio: hp = Plus(hp, Ratio(v, master.Hp())); break;
        case MasterRenovationType::Def: def = Plus(def, v); break;
        case MasterRenovationType::Shield: shield = Plus(shield, v); break;
        case MasterRenovationType::ShieldRatio: shield = Plus(shield, Ratio(v, master.Shield())); break;
        case MasterRenovationType::Att: att = Plus(att, v); break;
        case MasterRenovationType::AttRatio: att = Plus(att, Ratio(v, master.Att())); break;
        case MasterRenovationType::Pen: pen = Plus(pen, v); break;
        // Renovation values for delay and resource are amounts to take off, so they are
        // subtracted. Techs and modules add to these same fields, which means their data must
        // carry a minus sign to lower them. Check the sign rule of the source before moving a case
        // between these methods.
        case MasterRenovationType::Delay: delay = Minus(delay, v); break;
        case MasterRenovationType::DelayRatio: delay = Minus(delay, Ratio(v, master.Delay())); break;
        case MasterRenovationType::Range: range = Plus(range, v); break;
        case MasterRenovationType::Resource: resource = Minus(resource, v); break;
        case MasterRenovationType::ResourceRatio: resource = Minus(resource, Ratio(v, master.Price())); break;
        case MasterRenovationType::HpRecover: hpRecover = Plus(hpRecover, v); break;
        case MasterRenovationType::ShieldRecover: shieldRecover = Plus(shieldRecover, v); break;
        case MasterRenovationType::ReduceDmg: reduceDmg = Plus(reduceDmg, v); break;
        case MasterRenovationType::KnockBack:
            // Unlike the flat types around it, this one is a percentage: a roll of 20 on a base
            // knock-back of 150 adds 30.
            knockBack = Plus(knockBack, Ratio(v, master.KnockBack()));
            break;
        case MasterRenovationType::StunChance: stunChance = Plus(stunChance, v); break;
        case MasterRenovationType::DebuffDelay: debuffDelay = Plus(debuffDelay, v); break;
        case MasterRenovationType::DebuffMove: debuffMove = Plus(debuffMove, v); break;
        // Types without a case are ignored, so a new renovation type has no effect until it is
        // handled here.
        default: break;
        }
    }
}

// The weapon version handles only the attack, penetration, delay and range types. A defensive roll
// such as Hp falls through to the default and changes nothing.
void StatusBonusData::AddRenovation(const MasterWeaponStatus& master,
                                    const std::vector<UserDataRecords::RenovationInfo>* stats) {
    if (stats == nullptr) return;
    for (const UserDataRecords::RenovationInfo& stat : *stats) {
        const std::int32_t v = stat.v;
        switch (stat.ty) {
        case MasterRenovationType::Att: att = Plus(att, v); break;
        case MasterRenovationType::AttRatio: att = Plus(att, Ratio(v, master.Att())); break;
        case MasterRenovationType::Pen: pen = Plus(pen, v); break;
        case MasterRenovationType::Delay: delay = Minus(delay, v); break;
        case MasterRenovationType::DelayRatio: delay = Minus(delay, Ratio(v, master.Delay())); break;
        case MasterRenovationType::Range: range = Plus(range, v); break;
        default: break;
        }
    }
}

void StatusBonusData::AddTechBuilding(const IGameStatusProvider* provider,
                                      const MasterBuildingStatus& master) {
    // The master is tested once here because the overload called for each tech reads its fields
    // without testing it again.
    if (provider == nullptr || !master.ByteBuffer()) return;
    const auto* techs = provider->GetAllTechInfos(provider->GameTechDeck());
    if (techs == nullptr) return;
    for (const UserDataRecords::TechInfo& tech : *techs) AddTechBuilding(tech.id, master);
}

// Applies one tech. Some cases look at the master first, so that a tech cannot give a building an
// ability it lacks: the attack techs need the matching attack type, and range, shield and buff
// range need a base value of at least 1.
void StatusBonusData::AddTechBuilding(const std::string& techId, const MasterBuildingStatus& master) {
    const MasterTech tech = MasterData::GetTech(techId);
    // An id that the master data does not know gives an empty record, and its fields must not be
    // read.
    if (!tech.ByteBuffer()) return;
    const std::int32_t value = tech.Value();
    switch (tech.Type()) {
    case MasterTechType::PhysicsAtt:
        if (master.AttType() == MasterAttackType::Physics) att = Plus(att, value);
        break;
    case MasterTechType::EnergyAtt:
        if (master.AttType() == MasterAttackType::Energy) att = Plus(att, value);
        break;
    case MasterTechType::AttRange:
        // A building with no attack of its own gets no range. With a base attack of 0 a range tech
        // of 2 is ignored, and with 1 or more it adds 2.
        if (master.Att() >= 1) range = Plus(range, value);
        break;
    case MasterTechType::Pen: pen = Plus(pen, value); break;
    case MasterTechType::Delay: delay = Plus(delay, value); break;
    case MasterTechType::ShieldDmg: dmgToShield = Plus(dmgToShield, value); break;
    case MasterTechType::LargeDmg: dmgToLarge = Plus(dmgToLarge, value); break;
    case MasterTechType::Critical: critical = Plus(critical, value); break;
    case MasterTechType::Hp: hp = Plus(hp, value); break;
    case MasterTechType::Def: def = Plus(def, value); break;
    case MasterTechType::Shield:
        if (master.Shield() >= 1) shield = Plus(shield, value);
        break;
    case MasterTechType::BuffRange:
        if (master.EffectRange() >= 1) effectRange = Plus(effectRange, value);
        break;
    case MasterTechType::AutoRepair: hpRecover = Plus(hpRecover, value); break;
    case MasterTechType::ShieldRecover: shieldRecover = Plus(shieldRecover, value); break;
    // The tech's value is a percentage of the base knock-back, so a building with a base of 0
    // stays at 0.
    case MasterTechType::Knockback: knockBack = Plus(knockBack, Ratio(master.KnockBack(), value)); break;
    case MasterTechType::Stun: stunChance = Plus(stunChance, value); break;
    case MasterTechType::BuildSpeed: buildSpeed = Plus(buildSpeed, value); break;
    case MasterTechType::BuildingPrice: resource = Plus(resource, value); break;
    default: break;
    }
}

void StatusBonusData::AddTechSkill(const IGameStatusProvider* provider) {
    if (provider == nullptr) return;
    const auto* techs = provider->GetAllTechInfos(provider->GameTechDeck());
    if (techs == nullptr) return;
    for (const UserDataRecords::TechInfo& tech : *techs) AddTechSkill(tech.id);
}

// Looks only at the two skill types. The building version ignores these same types, so one tech
// deck can be run through both methods without counting a tech twice.
void StatusBonusData::AddTechSkill(const std::string& techId) {
    const MasterTech tech = MasterData::GetTech(techId);
    if (!tech.ByteBuffer()) return;
    switch (tech.Type()) {
    case MasterTechType::SkillPower: power = Plus(power, tech.Value()); break;
    case MasterTechType::SkillCooltime: ct = Plus(ct, tech.Value()); break;
    default: break;
    }
}

// Adds one module's bonuses; an empty or unknown id changes nothing. Where a stat has both a flat
// and a percentage part, the percentage is rounded first and then added to the flat part. A module
// with Hp 30 and HpRatio 12 on a base hp of 500 gives 30 + 60 = 90.
void StatusBonusData::AddModule(const MasterBuildingStatus& master, const std::string& moduleId, int) {
    if (moduleId.empty()) return;
    const MasterModule module = MasterData::GetModule(moduleId);
    if (!module.ByteBuffer()) return;
    // The price change is added with the sign it has in the data, so a module can make the
    // building dearer or cheaper.
    resource = Plus(resource, Plus(module.Price(), Ratio(master.Price(), module.PriceRatio())));
    hp = Plus(hp, Plus(module.Hp(), Ratio(master.Hp(), module.HpRatio())));
    def = Plus(def, module.Def());
    shield = Plus(shield, Plus(module.Shield(), Ratio(master.Shield(), module.ShieldRatio())));
    att = Plus(att, Plus(module.Att(), Ratio(master.Att(), module.AttRatio())));
    pen = Plus(pen, module.Pen());
    delay = Plus(delay, Plus(module.Delay(), Ratio(master.Delay(), module.DelayRatio())));
    range = Plus(range, module.Range());
    hpRecover = Plus(hpRecover, module.HpRecover());
    shieldRecover = Plus(shieldRecover, module.ShieldRecover());
    reduceDmg = Plus(reduceDmg, module.ReduceDmg());
    knockBack = Plus(knockBack, Ratio(master.KnockBack(), module.Knockback()));
    stunChance = Plus(stunChance, module.StunChance());
    debuffDelay = Plus(debuffDelay, module.DebuffDelay());
    debuffMove = Plus(debuffMove, module.DebuffMove());
    // Two modules do not add up here. The larger value is kept, whichever module is applied first.
    cancelTime = std::max(cancelTime, module.CancelTime());
    invinHp = std::max(invinHp, module.InvinHp());
    invinTime = std::max(invinTime, module.InvinTime());
}

// Follows the same flat-plus-percentage scheme as AddModule for a smaller set of stats: price,
// knock-back, stun and the debuffs are left as they are.
void StatusBonusData::AddSpecialProduct(const MasterBuildingStatus& master,
                                        const MasterSpecialProduct& product, int) {
    if (!product.ByteBuffer()) return;
    hp = Plus(hp, Plus(product.Hp(), Ratio(master.Hp(), product.HpRatio())));
    def = Plus(def, product.Def());
    shield = Plus(shield, Plus(product.Shield(), Ratio(master.Shield(), product.ShieldRatio())));
    att = Plus(att, Plus(product.Att(), Ratio(master.Att(), product.AttRatio())));
    pen = Plus(pen, product.Pen());
    delay = Plus(delay, Plus(product.Delay(), Ratio(master.Delay(), product.DelayRatio())));
    range = Plus(range, product.Range());
    hpRecover = Plus(hpRecover, product.HpRecover());
    shieldRecover = Plus(shieldRecover, product.ShieldRecover());
    reduceDmg = Plus(reduceDmg, product.ReduceDmg());
}

// Counts all the skins the provider lists, without asking which one is worn, so their bonuses
// stack.
void StatusBonusData::AddSkinBonusBuilding(const IGameStatusProvider* provider) {
    if (provider == nullptr) return;
    for (const UserDataRecords::SkinInfo& owned : provider->GetAllSkinInfos()) {
        const MasterPlayerSkin skin = MasterData::GetPlayerSkin(owned.id);
        // An unknown skin is skipped on its own and the rest of the list still counts.
        if (!skin.ByteBuffer()) continue;
        const std::int32_t value = skin.Value();
        switch (skin.Type()) {
        case MasterPlayerUpgradeType::BuildingHp: hp = Plus(hp, value); break;
        case MasterPlayerUpgradeType::BuildingDef: def = Plus(def, value); break;
        case MasterPlayerUpgradeType::BuildingAtt: att = Plus(att, value); break;
        case MasterPlayerUpgradeType::BuildingPen: pen = Plus(pen, value); break;
        // As with renovations, delay and price values are reductions: a value of 5 lowers delay by
        // 5.
        case MasterPlayerUpgradeType::BuildingDelay: delay = Minus(delay, value); break;
        case MasterPlayerUpgradeType::BuildingRange: range = Plus(range, value); break;
        case MasterPlayerUpgradeType::BuildingPrice: resource = Minus(resource, value); break;
        default: break;
        }
    }
}
