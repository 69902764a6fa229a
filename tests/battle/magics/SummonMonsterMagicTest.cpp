/*
 * Exercises a magic that summons monsters, either directly at its own place, from the end of a
 * bullet, or through sub-summoners it plants. A test registers a template from JSON, creates the
 * summoner from it, then triggers it by a signal, by a plant call or by letting its automatic
 * timer run. Results are read from the monsters standing on the stage and from the shots that
 * RecordingBullet keeps. The call order matters: once OnMagic has run, OnSignal relays to the
 * planted summoners instead of summoning.
 */
#include "battle/magics/SummonFixture.h"

#include "battle/magics/SummonMonsterMagic.h"

namespace {

class SummonMonsterMagicTest : public SummonTest {
protected:
    // The template has to be registered before Create can look it up by id. The fields come in by
    // value, so writing the class name into them leaves the caller's JSON alone.
    SummonMonsterMagic* Summoner(const std::string& id, Json fields, platform::Vector2 at = {0.0f, 0.0f}) {
        fields["class"] = "SummonMonsterMagic";
        RegisterMagic(id, fields);
        return Create<SummonMonsterMagic>(id, Team::Monster, at);
    }
};

TEST_F(SummonMonsterMagicTest, EachBatchMakesItsMonsterAndOneWeightedGroup) {
    // With a bulletCount of 2, each batch makes one mo_crawler plus the entry's brutes: a count of
    // 3 gives 2 crawlers and 2 * 3 = 6 brutes, a count of 0 gives 2 and 2.
    struct Case {
        const char* name;
        int entryCount;
        int crawlers, brutes;
    };
    // A subway entry written with count 0 still makes one monster.
    const Case cases[] = {{"two batches of 1 + 3", 3, 2, 6}, {"subway count 0", 0, 2, 2}};
    int index = 0;
    for (const Case& c : cases) {
        // Monsters of the previous case would be counted again, so both kinds are cleared before
        // the next summoner is made.
        for (const char* id : {"mo_crawler", "mo_brute"}) {
            for (GameUnit* unit : Units(id)) unit->Deactivate();
        }
        SummonMonsterMagic* summoner = Summoner("mg_summon_batch_" + std::to_string(index++),
                                                {{"monsterId", "mo_crawler"}, {"bulletCount", P("mg_summon_two")},
                                                 {"summonDatas", {{{"monsterId", "mo_brute"}, {"count", c.entryCount}, {"weight", 1.0}}}}});
        ASSERT_NE(summoner, nullptr);
        summoner->OnSignal();
        EXPECT_EQ(Count("mo_crawler"), c.crawlers) << c.name;
        EXPECT_EQ(Count("mo_brute"), c.brutes) << c.name;
    }
}

TEST_F(SummonMonsterMagicTest, CreateOnSideIgnoresAFreeCreationPosition) {
    SummonMonsterMagic* summoner = Summoner("mg_summon_side", {{"monsterId", "mo_crawler"}, {"createOnSide", true},
                                                               {"creationPosition", {3.0, 3.0}}});
    ASSERT_NE(summoner, nullptr);
    summoner->OnSignal();
    const std::vector<GameUnit*> made = Units("mo_crawler");
    ASSERT_EQ(made.size(), 1u);
    // Had creationPosition been used, the monster would stand near (3, 3). It stands near (0,
    // -0.5) instead, measured from the summoner at the origin.
    EXPECT_NEAR(made[0]->position.x, 0.0f, 0.11f);
    EXPECT_NEAR(made[0]->position.y, -0.5f, 0.11f) << "half a tile towards the free lower neighbour";
}

TEST_F(SummonMonsterMagicTest, ALaunchedMonsterArrivesWhereItsBulletEndedAfterTheDelay) {
    SummonMonsterMagic* summoner = Summoner("mg_summon_bullet", {{"monsterId", "mo_crawler"}, {"bulletId", "bt_carry"},
                                                                 {"bulletRange", P("mg_summon_two")}, {"rangeMin", 1},
                                                                 {"bulletDelay", 0.5}, {"isShieldOn", true}});
    ASSERT_NE(summoner, nullptr);
    summoner->OnSignal();
    EXPECT_TRUE(RecordingBullet::shots.empty()) << "fired after the delay";
    Run(0.5f);
    ASSERT_EQ(RecordingBullet::shots.size(), 1u);
    const Point aimed = IGameStage::GetGridPoint(RecordingBullet::shots[0].target.x, RecordingBullet::shots[0].target.y, 1);
    // The summoner stands in tile (0, 0), so a rangeMin of 1 has to move the aimed tile off zero
    // on both axes, not just on one.
    EXPECT_TRUE(aimed.x != 0 && aimed.y != 0);
    RecordingBullet* bullet = RecordingBullet::shots[0].bullet;
    // The bullet is moved by hand before it ends, so that the check below tells its real end point
    // from the point it was aimed at. No frame runs after End, so the monster has to appear within
    // that call.
    bullet->GetTransform().SetPosition({-4.0f, 5.0f, 0.0f});
    bullet->End();
    const std::vector<GameUnit*> made = Units("mo_crawler");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->position.x, -4.0f, 0.11f);
    EXPECT_NEAR(made[0]->position.y, 5.0f, 0.11f);
}

TEST_F(SummonMonsterMagicTest, AfterPlantingItRelaysEachSignalOnceToTheSubSummonersStillInThatUse) {
    RegisterMagic("mg_summon_sub", {{"class", "SummonMonsterMagic"}, {"monsterId", "mo_brute"}});
    SummonMonsterMagic* summoner = Summoner("mg_summon_planter", {{"monsterId", "mo_crawler"}, {"bulletId", "bt_carry"},
                                                                  {"magicId", "mg_summon_sub"},
                                                                  {"bulletCount", P("mg_summon_three")},
                                                                  {"bulletRange", P("mg_summon_two")}});
    ASSERT_NE(summoner, nullptr);
    summoner->OnMagic();
    // The list is optional and is read through the arrow operator below, so it must be known to
    // hold a value first.
    ASSERT_TRUE(summoner->Magics().has_value());
    ASSERT_EQ(summoner->Magics()->size(), 3u);
    for (const auto& planted : *summoner->Magics()) {
        ASSERT_NE(planted.Live(), nullptr);
        EXPECT_EQ(planted->Team, Team::Monster);
    }
    summoner->OnSignal();
    EXPECT_EQ(Count("mo_crawler"), 0) << "no monster of its own";
    EXPECT_EQ(Count("mo_brute"), 3) << "each sub-summoner once";
    // One copy goes back to its pool and is handed out again to another use.
    SummonMonsterMagic* first = (*summoner->Magics())[0].Get();
    // Three sub-summoners gave 3 brutes. With one recycled, the second signal reaches two of them,
    // so the total is 3 + 2 = 5. A planter that compared bare pointers would still find the same
    // object and reach 6, which is why the reference has to notice the new use.
    first->Deactivate();
    // The copy needs these frames to get back to its pool before Create can hand it out again.
    Step(2, FRAME);
    SummonMonsterMagic* again = Create<SummonMonsterMagic>("mg_summon_sub", Team::Monster, {5.0f, 5.0f});
    ASSERT_EQ(again, first) << "the pool hands the copy out again";
    summoner->OnSignal();
    EXPECT_EQ(Count("mo_brute"), 5) << "the recycled copy is not signalled";
}

TEST_F(SummonMonsterMagicTest, TheAutomaticSummonHappensOnce) {
    // The flag is set before the summoner is created because the gauge is expected to exist right
    // after creation.
    RecordingUIManager::dangerGauges = true;
    SummonMonsterMagic* summoner = Summoner("mg_summon_once", {{"monsterId", "mo_crawler"}, {"autoSummonTime", P("mg_summon_one")}});
    ASSERT_NE(summoner, nullptr);
    EXPECT_NE(summoner->AutoTimeGauge(), nullptr);
    // The run goes on past the automatic summon, so a count of 1 also shows that the timer does
    // not start over, and the gauge must be gone by then.
    Run(4.0f);
    EXPECT_EQ(Count("mo_crawler"), 1);
    EXPECT_EQ(summoner->AutoTimeGauge(), nullptr);
}

TEST_F(SummonMonsterMagicTest, TheContentCheckRefusesASummonerWhoseCreationsCouldNotWork) {
    // Planting needs a bullet: a magicId without a bulletId yields exactly one message, which
    // names the absent field. A plain monsterId needs no bullet and yields none.
    const std::vector<std::string> noBullet =
        MagicContent::CheckComponent({{"class", "SummonMonsterMagic"}, {"idTag", "mg_x"}, {"magicId", "mg_summon_sub"}});
    ASSERT_EQ(noBullet.size(), 1u);
    EXPECT_NE(noBullet[0].find(".bulletId"), std::string::npos);
    EXPECT_TRUE(MagicContent::CheckComponent({{"class", "SummonMonsterMagic"}, {"idTag", "mg_x"}, {"monsterId", "mo_crawler"}})
                    .empty());
}

TEST_F(SummonMonsterMagicTest, APlantWithoutAMagicIdPlantsNothing) {
    SummonMonsterMagic* summoner = Summoner("mg_summon_nothing", {{"monsterId", "mo_crawler"}});
    ASSERT_NE(summoner, nullptr);
    summoner->OnMagic();
    // The list holds a value but no entries. That state alone switches OnSignal to relaying, so
    // the monsterId of this summoner goes unused.
    ASSERT_TRUE(summoner->Magics().has_value());
    EXPECT_TRUE(summoner->Magics()->empty());
    summoner->OnSignal();
    EXPECT_EQ(Count("mo_crawler"), 0) << "it relays, to nobody";
}

} // namespace
