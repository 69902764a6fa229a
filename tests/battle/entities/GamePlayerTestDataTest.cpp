/*
 * Checks how a battle test build is read from JSON and how it answers the lookups a player makes.
 * Text goes through FromJson, or the bundled asset through LoadBundled, and both give an optional
 * plus an error text. The tests then query buildings, modules, skills, items, technologies, weapon
 * and skins, including the empty answers for anything not authored.
 */
#include "battle/manager/BattleFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/entities/GamePlayerTestData.h"
#include "masterdata/MasterData.h"

using ::testing::ElementsAre;

namespace {

class PlayerTestDataTest : public BattleTest {
protected:
    // A failed parse is recorded as a non-fatal failure and a default object is returned, so the
    // calling test runs on and may report follow-up failures; the first message holds the parse
    // error.
    static GamePlayerTestData Read(const std::string& text) {
        std::string error;
        std::optional<GamePlayerTestData> data = GamePlayerTestData::FromJson(text, &error);
        EXPECT_TRUE(data.has_value()) << error;
        return data.value_or(GamePlayerTestData());
    }
};

} // namespace

TEST_F(PlayerTestDataTest, TheBundledAssetReadsAndAnswersWithItsBuild) {
    std::string error;
    const std::optional<GamePlayerTestData> data = GamePlayerTestData::LoadBundled(&error);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_EQ(data->SkinId(), "ps_default");
    EXPECT_EQ(data->GetBuildingInfo(-1, 0).id, "bd_basic_cannon");
    // A building names its module by key: m1 of the first building is looked up among the modules,
    // whose own key is gd, and the answer carries the module's id.
    EXPECT_EQ(data->GetModuleInfo(data->GetBuildingInfo(-1, 0).m1).id, "md_iron_plating");
    EXPECT_EQ(data->GetTechInfo(-1, "tc_build_shield"), "tc_build_shield");
}

TEST_F(PlayerTestDataTest, TheDeckIndexIsIgnoredAndSlotsPastTheAuthoredOnesAreEmpty) {
    const GamePlayerTestData data = Read(R"({"building": {"infos": [{"id": "bd_a"}, {"id": "bd_b"}, {"id": "bd_c"},
        {"id": "bd_d"}, {"id": "bd_e"}], "modules": [{"gd": "g1", "id": "md_x"}]},
        "skill": {"infos": [{"id": "sk_a"}]}, "item": {"infos": [{"gd": "i1", "id": "it_a"}]}})");
    EXPECT_EQ(data.GameBuildingDeck(), -1);
    // Deck 7 does not exist in the asset, yet slot 4 still gives the fifth building, because the
    // slot alone selects it.
    EXPECT_EQ(data.GetBuildingInfo(7, 4).id, "bd_e");
    // Five buildings fill slots 0 to 4, so 5 is the first one past the end; a negative slot must
    // also give an empty record and not index the list.
    for (int slot : {5, 11, -1}) EXPECT_TRUE(data.GetBuildingInfo(0, slot).id.empty()) << "slot " << slot;
    EXPECT_EQ(data.GetBuildingInfo("bd_c").id, "bd_c");
    EXPECT_EQ(data.GetBuildingInfo(3, "bd_d").id, "bd_d");
    EXPECT_TRUE(data.GetBuildingInfo("bd_z").id.empty());
    EXPECT_EQ(data.GetModuleInfo("g1").id, "md_x");
    EXPECT_TRUE(data.GetModuleInfo("g2").id.empty());
    EXPECT_EQ(data.GetSkillInfo(9, 0).id, "sk_a");
    EXPECT_TRUE(data.GetSkillInfo(9, 1).id.empty());
    EXPECT_EQ(data.GetItemInfo(9, 0).gd, "i1");

    const GamePlayerTestData bare = Read("{}");
    EXPECT_TRUE(bare.GetBuildingInfo(0, 0).id.empty()) << "no building sub-asset";
    EXPECT_TRUE(bare.GetModuleInfo("g1").id.empty());
    EXPECT_TRUE(bare.GetSkillInfo(0, 0).id.empty());
}

TEST_F(PlayerTestDataTest, TechnologiesComeOnlyFromATechSubAssetAndAllTechMeansEveryRowInFileOrder) {
    const GamePlayerTestData none = Read("{}");
    // Null means there is no technology list at all, so callers must check the pointer before they
    // read it.
    EXPECT_EQ(none.GetAllTechInfos(0), nullptr);
    EXPECT_TRUE(none.GetTechInfo(0, "tc_hp").empty());

    const GamePlayerTestData listed = Read(R"({"tech": {"infos": [{"id": "tc_hp"}, {"id": ""}]}})");
    ASSERT_NE(listed.GetAllTechInfos(0), nullptr);
    // The entry with the empty id stays in the list and counts towards its size, although a lookup
    // never matches it.
    EXPECT_EQ(listed.GetAllTechInfos(0)->size(), 2u);
    EXPECT_EQ(listed.GetTechInfo(0, "tc_hp"), "tc_hp");
    EXPECT_TRUE(listed.GetTechInfo(0, "").empty()) << "an empty entry researches nothing";
    EXPECT_TRUE(listed.GetTechInfo(0, "tc_critical").empty());

    const GamePlayerTestData all = Read(R"({"tech": {"allTech": true}})");
    const std::vector<UserDataRecords::TechInfo>* techs = all.GetAllTechInfos(0);
    ASSERT_NE(techs, nullptr);
    ASSERT_EQ(techs->size(), MasterData::TechList()->size());
    EXPECT_EQ(techs->front().id, MasterData::TechList()->front().Id().value_or(""));
    // With allTech set, a lookup echoes the id it was asked for.
    EXPECT_EQ(all.GetTechInfo(0, "tc_anything"), "tc_anything");
}

TEST_F(PlayerTestDataTest, TheWeaponIsAlwaysOwnedWithoutRenovationAndNoSkinBonusApplies) {
    const GamePlayerTestData data = Read(R"({"skinId": "ps_crimson", "weaponId": "wp_core_laser", "weaponEnhance": 3})");
    // The cannon is requested but the authored laser comes back: the argument does not choose the
    // weapon.
    const UserDataRecords::WeaponInfo weapon = data.GetWeaponInfo("wp_core_cannon");
    EXPECT_EQ(weapon.id, "wp_core_laser");
    EXPECT_TRUE(weapon.hv);
    EXPECT_EQ(weapon.eh, 3);
    EXPECT_EQ(weapon.rs, 0);
    EXPECT_FALSE(weapon.rv.has_value());
    EXPECT_EQ(weapon.ra, 0);
    EXPECT_TRUE(data.GetAllSkinInfos().empty());
    EXPECT_EQ(data.GetSkinInfo("ps_golden"), "default");
    EXPECT_EQ(data.SkinId(), "ps_crimson") << "the skin still chooses the templates";
    EXPECT_EQ(data.Level(), 0);
}

TEST_F(PlayerTestDataTest, AnAssetThatIsNotOneIsRefusedWithTheKeyPath) {
    std::string error;
    // A number where a list belongs fails the whole read, giving an empty optional and not a
    // partly filled build.
    EXPECT_FALSE(GamePlayerTestData::FromJson(R"({"building": {"infos": 3}})", &error).has_value());
    EXPECT_THAT(error, ::testing::HasSubstr("building.infos"));
}
