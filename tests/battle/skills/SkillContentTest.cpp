/*
 * Holds the bundled game data against the skill code, so a failure here can come from a record as
 * well as from a class. The first tests only read: they instantiate skill templates, compare the
 * keys of skill texts with the fields of the records, and fill the descriptions in each language.
 * The later ones create monsters and buildings from master rows in a running battle and look for
 * the skills they should bring along. Loops that skip rows count what they checked, so that they
 * cannot pass on nothing.
 */
#include "battle/skills/SkillFixture.h"

#include <set>

#include "battle/skills/AuraSkills.h"
#include "battle/skills/LastingSelfSkills.h"
#include "battle/skills/LauncherSkills.h"
#include "battle/skills/MagicLauncherSkills.h"
#include "battle/skills/OrbitSkills.h"
#include "battle/skills/SkillDescription.h"
#include "masterdata/ItemFunctionData.h"
#include "masterdata/SkillFunctionData.h"
#include "masterdata/MasterData.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameTemplates.h"
#include "platform/scene/GameObject.h"

namespace {

class SkillContentTest : public SkillTest {
protected:
    // The bundled skill texts of the master records.
    static std::vector<std::string> BundledTexts() {
        // Collects up to four texts from each building and weapon row and up to three from each
        // monster. Missing and empty columns are left out; repeated texts stay in and are simply
        // checked again.
        std::vector<std::string> texts;
        const auto add = [&texts](const std::optional<std::string>& text) {
            if (text && !text->empty()) texts.push_back(*text);
        };
        for (const MasterBuildingStatus& row : *MasterData::BuildingStatusList()) {
            add(row.Skill()), add(row.Skill2()), add(row.Skill3()), add(row.Skill4());
        }
        for (const MasterWeaponStatus& row : *MasterData::WeaponStatusList()) {
            add(row.Skill()), add(row.Skill2()), add(row.Skill3()), add(row.Skill4());
        }
        for (const MasterMonster& row : *MasterData::MonsterList()) add(row.Skill()), add(row.Skill2()), add(row.Skill3());
        return texts;
    }
};

} // namespace

TEST_F(SkillContentTest, EachBundledSkillTemplateMakesOneOfTheThirtyClasses) {
    std::set<std::string> classes;
    std::set<std::string> texts;
    // The ids are gathered once, so the loop below can look up each description key without going
    // through the whole list again.
    for (const MasterText& text : *MasterData::TextList()) texts.insert(text.Id().value_or(""));
    for (const char* id :
         {"sk_attack_accel", "sk_born_buff", "sk_born_invincible", "sk_create_magic", "sk_delay_limit", "sk_dmg_block",
          "sk_evasion", "sk_inexact", "sk_large_target_bonus", "sk_large_target_debuff", "sk_move_accel",
          "sk_range_target_regist", "sk_regist_knockback", "sk_self_burn", "sk_self_recover", "sk_self_repair",
          "sk_shield_target_bonus", "sk_single_target_regist", "sk_suicide_target_bonus", "sk_buff_building_attack",
          "sk_buff_building_def", "sk_buff_building_delay", "sk_buff_building_hp_def", "sk_kill_buff_building_attack",
          "sk_range_buff_def", "sk_range_buff_speed", "sk_range_debuff_delay", "sk_range_recover", "sk_repair_range",
          "sk_shield_generator"}) {
        const auto found = GameTemplates::Find(GameTemplates::Kind::Skill, id);
        ASSERT_TRUE(static_cast<bool>(found)) << id;
        // Made without a parent and outside the battle, so the copy belongs to this test, which
        // has to destroy it.
        platform::GameObject* copy = found.Instantiate(nullptr);
        const GameSkill* skill = copy != nullptr ? copy->GetComponent<GameSkill>() : nullptr;
        ASSERT_NE(skill, nullptr) << id;
        // A set keeps each name once, so 30 ids give 30 entries only if no two templates share a
        // class.
        classes.insert(skill->ClassName());
        EXPECT_TRUE(texts.contains(std::string("desc_") + id)) << id;
        // Destroyed at once rather than at the end of a frame, since no frame runs in this test.
        platform::Object::DestroyImmediate(copy);
    }
    EXPECT_EQ(classes.size(), 30u);
    // The text used when a skill cannot be described has to exist as well.
    EXPECT_TRUE(texts.contains("no_skill"));
}

TEST_F(SkillContentTest, BundledTextsOfTheseFamiliesNameATemplateAndTheirOwnFields) {
    int ours = 0;
    for (const std::string& text : BundledTexts()) {
        const std::string id = IGameSkill::ReadSkillId(text);
        ASSERT_FALSE(id.empty()) << text;
        const auto found = GameTemplates::Find(GameTemplates::Kind::Skill, id);
        if (!found) continue;  // a skill of a family not built yet
        ++ours;
        platform::GameObject* copy = found.Instantiate(nullptr);
        const GameSkill* skill = copy->GetComponent<GameSkill>();
        ASSERT_NE(skill, nullptr) << id;
        // Every key but the id is a field of the class's record.
        const auto object = skillfields::ParseObject(text);
        ASSERT_TRUE(object.has_value()) << text;
        // Lists the record's fields by name, so a misspelt key in the data, or a field renamed in
        // the class, shows up below.
        const nlohmann::ordered_json fields = skill->DebugRecord(text);
        for (const auto& [key, value] : object->items()) {
            // These two are not values of the record: id selects the template and desc the
            // description.
            if (key != "id" && key != "desc") {
                EXPECT_TRUE(fields.contains(key)) << text << " " << key;
            }
        }
        platform::Object::DestroyImmediate(copy);
    }
    // Rows without a template are skipped, so without this the test would pass even if no template
    // were found.
    EXPECT_GE(ours, 8);
}

// A player skill's or item's description names its record's fields; a placeholder the record does not know
// would show to the player as written.
TEST_F(SkillContentTest, EveryPlayerSkillAndItemDescriptionFillsEachPlaceholderInEveryLanguage) {
    // Goes through the whole list and returns every language present for the id. An unknown id
    // gives an empty list and so no checks, which is why the test counts them.
    const auto texts = [](const std::string& id) {
        std::vector<std::string> found;
        for (const MasterText& text : *MasterData::TextList()) {
            if (text.Id().value_or("") != id) continue;
            for (const auto& language : {text.Ko(), text.En(), text.ZhCN(), text.Ja(), text.Es(), text.Ru()}) {
                if (language) found.push_back(*language);
            }
        }
        return found;
    };
    int checked = 0;
    for (const MasterSkill& row : *MasterData::SkillList()) {
        // Missing or unreadable data falls back to an empty record, so the text is still checked
        // and its unfilled placeholders are reported.
        SkillFunctionData record = SkillFunctionData::FromJson(row.Data().value_or("")).value_or(SkillFunctionData());
        // The row itself goes into the record as well, before the text is filled.
        record.Add(row, 1);
        for (const std::string& text : texts("desc_" + row.Id().value_or(""))) {
            // Filling replaces a known placeholder together with its braces, so an opening brace
            // that is left marks one the record does not know.
            EXPECT_EQ(SkillDescription::Of(record, text).find('{'), std::string::npos) << row.Id().value_or("") << ": " << text;
            ++checked;
        }
    }
    for (const MasterItem& row : *MasterData::ItemList()) {
        const ItemFunctionData record = ItemFunctionData::FromJson(row.Data().value_or("")).value_or(ItemFunctionData());
        // An item names its text key itself, while a skill's key is built from its id.
        for (const std::string& text : texts(row.Desc().value_or(""))) {
            EXPECT_EQ(SkillDescription::Of(record, text).find('{'), std::string::npos) << row.Id().value_or("") << ": " << text;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(SkillContentTest, ABundledMonsterArrivesWithItsSkillsActive) {
    TestUnit* crawler = Monster("mo_crawler", {3.0f, 1.0f});
    ASSERT_NE(crawler, nullptr);
    auto* accel = crawler->FindSkill<MoveAccelSkill>("sk_move_accel");
    ASSERT_NE(accel, nullptr);
    // The value comes from the monster's master row, so it shows that the text was decoded and not
    // just the class created.
    EXPECT_EQ(accel->property.max, 30);
    // The test advances no time itself, as this effect is placed when the skill becomes active.
    EXPECT_NE(crawler->FindEffect<MoveAccelEffect>("ef_move_accel"), nullptr);
}

TEST_F(SkillContentTest, TheOrbitAndLauncherCarriersArriveWithTheirSkills) {
    TestUnit* launcher = Monster("mo_spore_launcher", {3.0f, 1.0f});
    ASSERT_NE(launcher, nullptr);
    EXPECT_NE(launcher->FindSkill<SpreadAttackSkill>("sk_spread_attack"), nullptr);
    auto* more = launcher->FindSkill<CircularMoreAttackSkill>("sk_circular_more_attack");
    ASSERT_NE(more, nullptr);
    // The attack type also comes from the bundled text, here turned into its enum value.
    EXPECT_EQ(more->attType, MasterAttackType::Physics);
    ASSERT_NE(more->Pivot(), nullptr);
    for (const char* id : {"bd_orbit_tower", "bd_ember_mine", "bd_mine_launcher", "bd_sub_attack_tower"}) {
        const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(std::string(id), 1);
        ASSERT_TRUE(status) << id;
        GameBuilding* building =
            manager->CreateBuilding(*status, StatusBonusData(), 0, {}, false, false, {1.0f, 3.0f, 0.0f}, false, 0, 0);
        ASSERT_NE(building, nullptr) << id;
        // This building carries two skills at once, so both have to be found. The ember mine has
        // no check of its own beyond being created.
        if (std::string(id) == "bd_orbit_tower") {
            EXPECT_NE(building->FindSkill<CircularAttackSkill>("sk_circular_attack"), nullptr);
            EXPECT_NE(building->FindSkill<BulletSkill>("sk_bullet"), nullptr);
        }
        if (std::string(id) == "bd_mine_launcher") {
            EXPECT_NE(building->FindSkill<MagicLauncherSkill>("sk_magic_launcher"), nullptr);
        }
        if (std::string(id) == "bd_sub_attack_tower") {
            EXPECT_NE(building->FindSkill<SubAttackSkill>("sk_sub_attack"), nullptr);
        }
        // The next building is created at the same position, so this one leaves first.
        building->Deactivate();
    }
}

// A monster whose skill keeps it attacking never walks: it holds the place it arrived at, so it must leave
// the battle once the time is over, or a stage it cannot reach from there never ends.
TEST_F(SkillContentTest, AMonsterItsSkillsKeepAttackingHoldsItsPlaceAndLeavesAtTimeOver) {
    std::string error;
    // The loop below creates every monster in the list, so all bundled templates have to be
    // registered before it; the error text tells which step failed.
    ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
    std::vector<GameUnit*> holders;
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        const std::string id = monster.Id().value_or("");
        GameUnit* unit = manager->CreateUnit(monster, false, {6.0f, 4.0f, 0.0f}, true);
        ASSERT_NE(unit, nullptr) << id;
        // Remembered before time moves on, because the position is compared with it after 3 s. A
        // walking monster would be well away from it by then.
        const platform::Vector2 arrived = unit->position;
        Advance(3.0f);
        // A unit may be gone after 3 s, so its validity is tested before its property is read.
        if (unit->IsValid && unit->CurrrentProperty().alwaysAttack) {
            EXPECT_EQ(unit->behaviour, GameEntity::BehaviourType::Attack) << id;
            EXPECT_NEAR(unit->position.x, arrived.x, 0.05f) << id;
            EXPECT_NEAR(unit->position.y, arrived.y, 0.05f) << id;
            // The flag is what takes such a unit out of the battle when the time is over; the end
            // of the test proves that it works.
            EXPECT_TRUE(unit->dieAfterStageTimeOver) << id;
            holders.push_back(unit);
        } else {
            // All monsters arrive at the same place, so those that walk are removed before the
            // next one comes. The holders stay for the last step.
            unit->Deactivate();
            Sweep();
        }
    }
    // Stops the test here if there are none, since front() on an empty vector is undefined.
    ASSERT_FALSE(holders.empty());
    EXPECT_EQ(holders.front()->Id, "mo_spore_launcher");
    // The clock is set just past the limit instead of playing the whole stage, and the short
    // advance after it lets the battle act on it.
    manager->StageTime = static_cast<float>(manager->Stage->timeLimit) + 1.0f;
    Advance(0.1f);
    for (const GameUnit* unit : holders) EXPECT_TRUE(unit->IsDead) << unit->Id;
}
