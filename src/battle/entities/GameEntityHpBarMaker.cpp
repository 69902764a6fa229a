/*
 * Registers the maker that builds a GameHpBar from its JSON parameters. The parameters are read
 * into an HpBarRecord and checked, then copied to the new component, and the bar is handed to the
 * entity that owns the object if it has none yet.
 */
#include "battle/entities/GameEntityPartMakers.h"

#include <cmath>

#include "battle/entities/GameHpBar.h"

namespace {

using platform::JsonField;

// {"class": "GameHpBar", "spriteFill": "Fill", "spriteFillWidth": 0.8, "textHp": "Hp",
//  "shieldSpriteBackground": "ShieldBack", "shieldSpriteFill": "ShieldFill", "shieldSpriteFillWidth": 0.8,
//  "textShield": "Shield", "hp": 0, "hpMax": 0, "shield": 0, "shieldMax": 0, "maintainTime": 2}
// The parts are paths below the bar's object; a part left out is not drawn.
struct HpBarRecord {
    using R = HpBarRecord;
    std::string className;
    std::string spriteFill, textHp, shieldSpriteBackground, shieldSpriteFill, textShield;
    float spriteFillWidth = 1.0f;
    float shieldSpriteFillWidth = 1.0f;
    int hp = 0, hpMax = 0, shield = 0, shieldMax = 0;
    float maintainTime = 2.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("class", &R::className), JsonField("spriteFill", &R::spriteFill),
            JsonField("spriteFillWidth", &R::spriteFillWidth), JsonField("textHp", &R::textHp),
            JsonField("shieldSpriteBackground", &R::shieldSpriteBackground),
            JsonField("shieldSpriteFill", &R::shieldSpriteFill),
            JsonField("shieldSpriteFillWidth", &R::shieldSpriteFillWidth), JsonField("textShield", &R::textShield),
            JsonField("hp", &R::hp), JsonField("hpMax", &R::hpMax), JsonField("shield", &R::shield),
            JsonField("shieldMax", &R::shieldMax), JsonField("maintainTime", &R::maintainTime));
    }
};

// Returns the error text, or an empty string when the record can be used.
std::string Check(const HpBarRecord& record) {
    for (const float width : {record.spriteFillWidth, record.shieldSpriteFillWidth}) {
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too; isfinite then catches infinity. A width of 0 is allowed.
        if (!(width >= 0.0f) || !std::isfinite(width)) return "spriteFillWidth, shieldSpriteFillWidth: expected 0 or more";
    }
    // Only NaN and infinity are refused, so a maintainTime of 0 or less passes.
    if (!std::isfinite(record.maintainTime)) return "maintainTime: expected a number";
    return {};
}

} // namespace

namespace GameEntityPartMakers {

void AddHpBar(Makers& makers) {
    makers["GameHpBar"] = [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* bar = object.AddComponent<GameHpBar>();
        HpBarRecord record;
        if (bar == nullptr) return;
        // The component is added before the record is read, so after a failed read the bar stays
        // on the object with its own default values, and the entity can still take it as its bar.
        if (Read(params, record, object, "GameHpBar", Check)) {
            bar->spriteFillPath = record.spriteFill;
            bar->spriteFillWidth = record.spriteFillWidth;
            bar->textHpPath = record.textHp;
            bar->shieldSpriteBackgroundPath = record.shieldSpriteBackground;
            bar->shieldSpriteFillPath = record.shieldSpriteFill;
            bar->shieldSpriteFillWidth = record.shieldSpriteFillWidth;
            bar->textShieldPath = record.textShield;
            bar->hp = record.hp;
            bar->hpMax = record.hpMax;
            bar->shield = record.shield;
            bar->shieldMax = record.shieldMax;
            bar->maintainTime = record.maintainTime;
        }
        // The entity's first bar is the one it feeds.
        if (GameEntity* entity = OwnerOf(object); entity != nullptr && !entity->hpBar) entity->hpBar = bar;
    };
}

} // namespace GameEntityPartMakers
