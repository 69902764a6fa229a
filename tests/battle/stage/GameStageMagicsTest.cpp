/*
 * Drives the stage's magics through time and reads what they did from a log, the danger marks and
 * the camera's filters. A template registered with RegisterMagic is placed by CreateMagic, which
 * also configures it and files a stage magic into the group of its id; Advance then moves the
 * clocks, and a group whose period has passed signals its members. The tests cover one-shot groups
 * fired in batches, repeatable groups, dynamic groups that look up their instances, the weather's
 * field magic, and the set-up of railway, subway and icon magics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/stage/GameStageTemplates.h"
#include "battle/stage/StageBattleFixture.h"
#include "masterdata/MasterFixture.h"
#include "platform/tilemap/Matrix4x4.h"
#include "platform/tilemap/Tilemap.h"

namespace {

using stagetest::SignalledMagic;
using Point = OrvAsset::Point;

// The log inherited from the fixture gets one entry per call: s followed by the magic's identity
// for a signal, a followed by the same for the after signal. Tests match entries by cutting off
// that first letter.
class GameStageMagicsTest : public stagetest::StageBattleTest {
protected:
    // Count non-repeatable mines on ground cells, registered as set-up registers them.
    void PlaceMines(int count) {
        RegisterMagic("mg_mine_test", [](SignalledMagic& magic) { magic.stageMagicData = StageMagic(); });
        // Mines fill rows of six from (1, 1): with i = 5 one stands on (6, 1), with i = 6 on (1,
        // 2). An ASSERT in this void helper ends the helper but not the test that called it.
        for (int i = 0; i < count; ++i) ASSERT_NE(stage->CreateMagic(true, Point{1 + i % 6, 1 + i / 6}, "mg_mine_test"), nullptr);
    }
    // Advances the stage time and the stage magics by dt; the number of signals it caused.
    int Advance(float dt) {
        // StageTime is moved as well as the groups' clocks, since the time-over rule compares it
        // with timeLimit while the periods count dt.
        manager->StageTime += dt;
        const size_t before = log.size();
        stage->ProcessStageMagics(dt);
        int signals = 0;
        for (size_t i = before; i < log.size(); ++i) signals += log[i][0] == 's' ? 1 : 0;
        return signals;
    }
};

TEST_F(GameStageMagicsTest, NonRepeatableMagicsFireInBatchesSpreadOverTheStageTime) {
    struct Case {
        const char* name;
        int timeLimit;
        int mines;
        std::vector<int> batches; // signals at each multiple of timeLimit / w, up to the time limit
    };
    // The mines are shared over w - 1 batches of count div (w - 1), and the last of these takes
    // the remainder too. With 20 mines and w = 10 that is 20 div 9 = 2 for eight batches, 16 in
    // all, and the other 4 at 540 s; with 5 mines the division gives 0, so the five wait for 540
    // s.
    const std::vector<Case> cases = {
        {"180 s, w = 3: 7 div 2, then the rest; nothing at 180 s", 180, 7, {3, 4, 0}},
        {"600 s, w = 10: eight batches of 20 div 9, the rest at 540 s", 600, 20, {2, 2, 2, 2, 2, 2, 2, 2, 4, 0}},
        {"fewer magics than batches: the early batches are empty", 600, 5, {0, 0, 0, 0, 0, 0, 0, 0, 5, 0}},
        {"under 180 s w stays 3", 120, 4, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle per case, so that groups, log and danger marks start empty.
        TearDown();
        SetUp();
        // The limit comes before the mines because the group's signalPeriod, read right after they
        // are placed, is timeLimit / w: 600 / 10 gives 60 s, 120 / 3 gives 40 s.
        stage->timeLimit = c.timeLimit;
        PlaceMines(c.mines);
        const int w = stage->StageMagicBatchCount();
        ASSERT_EQ(static_cast<int>(c.batches.size()), w);
        const float period = static_cast<float>(c.timeLimit) / static_cast<float>(w);
        EXPECT_EQ(stage->GetStageMagicData().at(0).signalPeriod, period);
        std::vector<int> fired;
        for (int batch = 0; batch < w; ++batch) {
            // Stopping one second short shows that a batch does not come early; the remaining
            // second then reaches the period exactly.
            EXPECT_EQ(Advance(period - 1.0f), 0);
            fired.push_back(Advance(1.0f));
        }
        EXPECT_EQ(fired, c.batches);
        EXPECT_EQ(static_cast<int>(effector->dangerMarks.size()), c.mines);
        const GameStage::StageMagicData record = stage->GetStageMagicData().at(0);
        EXPECT_TRUE(record.magics.empty());
        EXPECT_EQ(record.signalTime, 0.0f) << "an emptied group's clock stays at 0";
        EXPECT_EQ(record.magicCount, c.mines);
    }
}

TEST_F(GameStageMagicsTest, ABatchSignalsEachMagicThenCallsEachAfterSignal) {
    stage->timeLimit = 180;
    PlaceMines(3);
    // Three mines with w = 3 give 3 div 2 = 1 for the batch at 60 s, which logs one signal and one
    // after signal.
    Advance(60.0f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0][0], 's');
    EXPECT_EQ(log[1], "a" + log[0].substr(1));
    // Exterminating the mission sets the rest off at once, without danger marks.
    const size_t marks = effector->dangerMarks.size();
    stage->ActivateAllNonRepeatableStageMagics();
    ASSERT_EQ(log.size(), 6u);
    // The two mines left log s, s, a, a: the after signals wait until the whole batch has
    // signalled.
    EXPECT_EQ(log[2][0], 's');
    EXPECT_EQ(log[3][0], 's');
    EXPECT_EQ(log[4][0], 'a');
    EXPECT_EQ(effector->dangerMarks.size(), marks);
    EXPECT_EQ(stage->GetStageMagicData().at(0).invokeCount, 1);
    EXPECT_EQ(Advance(60.0f), 0);
}

// A mine that leaves the battle the moment it goes off.
class SpentMine final : public SignalledMagic {
public:
    void OnSignal() override {
        // The base call comes first so that the signal is in the log before the mine leaves the
        // battle.
        SignalledMagic::OnSignal();
        Deactivate();
    }
};

TEST_F(GameStageMagicsTest, AMagicTakenOutByItsSignalStillGetsItsAfterSignal) {
    stage->timeLimit = 180;
    RegisterMagic<SpentMine>("mg_mine_test", [](SpentMine& magic) { magic.stageMagicData = StageMagic(); });
    for (int i = 0; i < 4; ++i) ASSERT_NE(stage->CreateMagic(true, Point{1 + i, 1}, "mg_mine_test"), nullptr);
    // 4 div 2 = 2 mines signal at 60 s, and both are inactive when the after signals start. The
    // stage therefore has to hold on to the batch it drew and not skip members that have left.
    Advance(60.0f);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "a" + log[0].substr(1));
    EXPECT_EQ(log[3], "a" + log[1].substr(1));
}

TEST_F(GameStageMagicsTest, ASeedReplaysTheBatches) {
    const auto firstBatch = [this] {
        stage->timeLimit = 180;
        PlaceMines(7);
        Advance(60.0f);
        std::vector<std::string> ids;
        for (const std::string& entry : log) ids.push_back(entry);
        return ids;
    };
    const auto withSeed = [this](int seed) {
        TearDown();
        GameManager::LastGameSetting.seed = seed;
        SetUp();
    };
    withSeed(77);
    const auto first = firstBatch();
    withSeed(77);
    EXPECT_EQ(firstBatch(), first);
}

TEST_F(GameStageMagicsTest, AfterTimeOverOnlyGroupsThatMayActThenFireButTheirClocksRun) {
    MasterFixture::Load(R"({ Parameter: [{ Id: "mg_beacon_period", Value: "10" }] })");
    for (const bool after : {false, true}) {
        RegisterMagic(after ? "mg_beacon_after" : "mg_beacon", [after](SignalledMagic& magic) {
            magic.stageMagicData = StageMagic(true);
            magic.stageMagicData->signalPeriod = Parameter("mg_beacon_period");
            magic.stageMagicData->canActiveAfterTimeOver = after;
        });
        ASSERT_NE(stage->CreateMagic(true, Point{2, 2}, after ? "mg_beacon_after" : "mg_beacon"), nullptr);
    }
    // With a limit of 15 s the first firing at 10 s is in time and the one at 20 s is not. Group
    // 0, whose canActiveAfterTimeOver is false, went back to 0 at 10 s and then counts on to 10
    // without being reset by a firing.
    stage->timeLimit = 15;
    EXPECT_EQ(Advance(10.0f), 2) << "each repeatable group every 10 s";
    EXPECT_EQ(Advance(10.0f), 1) << "time over: only the group that may act after it";
    EXPECT_EQ(stage->GetStageMagicData().at(0).signalTime, 10.0f) << "the other keeps counting";
    EXPECT_EQ(Advance(10.0f), 1);
}

TEST_F(GameStageMagicsTest, ARepeatableGroupWhoseMagicsAllDiedStopsWithItsClockAtZero) {
    MasterFixture::Load(R"({ Parameter: [{ Id: "mg_beacon_period", Value: "10" }] })");
    RegisterMagic("mg_beacon", [](SignalledMagic& magic) {
        magic.stageMagicData = StageMagic(true);
        magic.stageMagicData->signalPeriod = Parameter("mg_beacon_period");
    });
    GameMagic* first = stage->CreateMagic(true, Point{2, 2}, "mg_beacon");
    GameMagic* second = stage->CreateMagic(true, Point{3, 2}, "mg_beacon");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(Advance(10.0f), 2);
    EXPECT_EQ(Advance(10.0f), 2) << "the list stays as it was";
    // A dead member is passed over while another lives; the step that finds none left alive
    // empties the list and puts the clock to 0.
    first->Deactivate();
    EXPECT_EQ(Advance(10.0f), 1);
    second->Deactivate();
    EXPECT_EQ(Advance(10.0f), 0);
    const GameStage::StageMagicData record = stage->GetStageMagicData().at(0);
    EXPECT_TRUE(record.magics.empty());
    EXPECT_EQ(record.signalTime, 0.0f);
    EXPECT_EQ(Advance(5.0f), 0);
    EXPECT_EQ(stage->GetStageMagicData().at(0).signalTime, 0.0f) << "skipped from then on";
}

TEST_F(GameStageMagicsTest, APooledMagicHandedOutAgainHasLeftItsGroup) {
    MasterFixture::Load(R"({ Parameter: [{ Id: "mg_beacon_period", Value: "10" }] })");
    RegisterMagic("mg_beacon", [](SignalledMagic& magic) {
        magic.stageMagicData = StageMagic(true);
        magic.stageMagicData->signalPeriod = Parameter("mg_beacon_period");
    });
    GameMagic* first = stage->CreateMagic(true, Point{2, 2}, "mg_beacon");
    GameMagic* second = stage->CreateMagic(true, Point{3, 2}, "mg_beacon");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // Deactivate and OnRemoved together give the copy back to the pool, and the next CreateMagic
    // of the id returns the same pointer. A group that kept bare pointers and checked just for
    // validity would take this reused copy for its old member and signal 2.
    first->Deactivate();
    first->OnRemoved();
    // The same pooled copy, now another magic of the battle, outside the stage's groups.
    ASSERT_EQ(manager->CreateMagic(GameEntity::TeamType::None, {5.0f, 5.0f, 0.0f}, "mg_beacon"), first);
    EXPECT_EQ(Advance(10.0f), 1) << "only the magic still in the group";
}

TEST_F(GameStageMagicsTest, ADynamicGroupSignalsWhateverInstancesOfItsIdsExist) {
    MasterFixture::Load("{}");
    RegisterMagic("mg_spark", [](SignalledMagic& magic) {
        magic.stageMagicData = StageMagic(true);
        magic.stageMagicData->isDynamic = true;
    });
    RegisterMagic("mg_spark_small");
    ObjectTileItem item;
    item.dynamicMagicIds = {"mg_spark_small"};
    // Passing false leaves the configuration to the explicit ConfigureMagic call, which is how the
    // item with its dynamicMagicIds reaches the group.
    auto* spark = stage->CreateMagic(false, Point{1, 1}, "mg_spark");
    ASSERT_NE(spark, nullptr);
    stage->ConfigureMagic(*spark, item, GameStage::PointToLocalPosition({1, 1}), {1, 1});
    const GameStage::StageMagicData record = stage->GetStageMagicData().at(0);
    EXPECT_TRUE(record.isDynamic);
    EXPECT_EQ(record.magicCount, 0) << "a dynamic group keeps no list";
    EXPECT_EQ(record.signalPeriod, 0.0f) << "no master row: the period reads 0 and the group never fires";
}

TEST_F(GameStageMagicsTest, ADynamicGroupFiresEveryInstanceFoundAtEachPeriod) {
    MasterFixture::Load(R"({ Parameter: [{ Id: "mg_spark_period", Value: "4" }] })");
    RegisterMagic("mg_spark", [](SignalledMagic& magic) {
        magic.stageMagicData = StageMagic(true);
        magic.stageMagicData->isDynamic = true;
        magic.stageMagicData->signalPeriod = Parameter("mg_spark_period");
    });
    RegisterMagic("mg_spark_small");
    ObjectTileItem item;
    item.dynamicMagicIds = {"mg_spark_small"};
    auto* spark = stage->CreateMagic(false, Point{1, 1}, "mg_spark");
    stage->ConfigureMagic(*spark, item, GameStage::PointToLocalPosition({1, 1}), {1, 1});
    // At first mg_spark is the one instance, so 1; after three mg_spark_small are made through the
    // manager, not the stage, the group finds 1 + 3 = 4.
    EXPECT_EQ(Advance(4.0f), 1);
    for (int i = 0; i < 3; ++i) manager->CreateMagic(GameEntity::TeamType::Monster, {0, 0, 0}, "mg_spark_small");
    EXPECT_EQ(Advance(4.0f), 4) << "instances made since are found";
}

TEST_F(GameStageMagicsTest, TheWeatherCreatesItsFieldMagicEachPeriodWithTheCameraFilter) {
    // The weather's period is looked up under fm_ plus the id of the field magic, here 5 s.
    MasterFixture::Load(R"({ Parameter: [{ Id: "fm_mg_weather_test", Value: "5" }] })");
    RegisterMagic<stagetest::WeatherMagic>("mg_weather_test");
    stage->fieldMagicId = "mg_weather_test";
    stage->RegisterFieldMagic();
    stage->timeLimit = 8;
    EXPECT_EQ(Advance(4.0f), 0);
    EXPECT_TRUE(camera->filters.empty());
    Advance(1.0f);
    ASSERT_EQ(camera->filters.size(), 1u);
    GameFieldMagic* weather = camera->filters[0].first;
    ASSERT_NE(weather, nullptr);
    EXPECT_TRUE(camera->filters[0].second);
    EXPECT_TRUE(weather->canActiveAfterTimeOver);
    EXPECT_EQ(weather->Team, GameEntity::TeamType::None);
    weather->Deactivate();
    ASSERT_EQ(camera->filters.size(), 2u);
    EXPECT_EQ(camera->filters[1], std::make_pair(weather, false)) << "the filter goes with the magic";
    Advance(5.0f);
    EXPECT_EQ(camera->filters.size(), 3u) << "the weather may act after time over";
}

TEST_F(GameStageMagicsTest, AFieldMagicMadeAgainTurnsItsFilterOffOncePerEnd) {
    MasterFixture::Load(R"({ Parameter: [{ Id: "fm_mg_weather_test", Value: "5" }] })");
    RegisterMagic<stagetest::WeatherMagic>("mg_weather_test");
    stage->fieldMagicId = "mg_weather_test";
    stage->RegisterFieldMagic();
    stage->timeLimit = 60;
    for (int use = 1; use <= 3; ++use) {
        Advance(5.0f);
        GameFieldMagic* weather = camera->filters.back().first;
        if (weather->IsValid) weather->Deactivate();
        // The entries that turn a filter off must equal the ends so far. A handler left over from
        // an earlier use would fire again on the reused copy and give 3 after the second end.
        EXPECT_EQ(std::count_if(camera->filters.begin(), camera->filters.end(), [](const auto& f) { return !f.second; }), use)
            << "the pooled copy made " << use << " times";
    }
}

TEST_F(GameStageMagicsTest, ConfigureMagicRegistersIconsSignalsAndTileCells) {
    RegisterMagic("mg_tile", [](SignalledMagic& magic) {
        magic.isTileMagic = true;
        magic.stageMagicData = GameMagic::StageMagicInfo{};
        magic.stageMagicData->isShowIcon = true;
    });
    RegisterMagic("mg_icon", [](SignalledMagic& magic) {
        magic.stageMagicData = GameMagic::StageMagicInfo{};
        magic.stageMagicData->isShowIcon = true;
        magic.stageMagicData->iconMagicId = "mg_icon_shown";
        magic.interactionMode = static_cast<int>(GameMagic::InteractionModeType::Signal);
    });
    RegisterMagic("mg_item", [](SignalledMagic& magic) {
        magic.itemId = "it_item";
        magic.stageMagicData = StageMagic();
        magic.stageMagicData->isShowIcon = true;
        magic.interactionMode = static_cast<int>(GameMagic::InteractionModeType::Charge);
    });
    stage->LandingPointSet.insert({1, 1});
    stage->CreateMagic(true, Point{1, 1}, "mg_tile");
    stage->CreateMagic(true, Point{3, 1}, "mg_icon");
    stage->CreateMagic(true, Point{3, 1}, "mg_icon");
    GameMagic* item = stage->CreateMagic(true, Point{4, 1}, "mg_item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gridPoint, (Point{4, 1}));
    EXPECT_FALSE(stage->IsLandingTile({1, 1})) << "a tile magic's cell is no landing point";
    // Icons stand in the order of placing: a magic's own id, its iconMagicId where set, or its
    // itemId. The two mg_icon yield one entry.
    EXPECT_EQ(stage->GetShowIconMagics(), (std::vector<std::string>{"mg_tile", "mg_icon_shown", "it_item"}));
    EXPECT_TRUE(stage->GetStageMagicData().empty()) << "an interactive magic is no stage magic";
    EXPECT_TRUE(GameManagerTestAccess::SignalMagicExists(*manager)) << "a signal magic was placed";
    EXPECT_EQ(stage->CreateMagic(true, Point{1, 1}, "mg_missing"), nullptr);
}

TEST_F(GameStageMagicsTest, ARailwayPieceTurnsToTheFirstRailCellAboveBelowLeftOrRight) {
    RegisterMagic("mg_railway");
    platform::Tilemap* ground = stage->GroundTilemap();
    auto rail = std::make_shared<StairsTile>("rail");
    rail->m_Tag = "rail";
    struct Case {
        const char* name;
        std::vector<std::pair<Point, float>> rails; // cell offsets from the piece, with their turn
        float rotation;
        int subType;
    };
    // The piece's own turn follows from the side the rail is on: 180 above, 0 below, -90 left, 90
    // right. The subType is 0 for a straight rail and 1 for a turned one, and which is which
    // depends on the side: above or below, a rail at 90 degrees is straight; to the left or right,
    // one at 0 is, so 89.6 on the left counts as turned.
    const std::vector<Case> cases = {
        {"above, straight", {{{0, 1}, 90.0f}}, 180.0f, 0},
        {"above, turned", {{{0, 1}, 0.0f}}, 180.0f, 1},
        {"above wins over right", {{{1, 0}, 270.0f}, {{0, 1}, 90.0f}}, 180.0f, 0},
        {"below, turned", {{{0, -1}, 180.0f}}, 0.0f, 1},
        {"left, turned at 89.6", {{{-1, 0}, 89.6f}}, -90.0f, 1},
        {"right, straight", {{{1, 0}, 0.0f}}, 90.0f, 0},
        {"no rail: unchanged", {}, 0.0f, -1},
    };
    // Cell (2, 1) is grid point (3, 2): points are one higher than cells on both axes.
    const platform::Vector3Int cell{2, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rails of the case before are taken away, since a leftover one on a side searched earlier
        // would win.
        for (const Point offset : {Point{0, 1}, Point{0, -1}, Point{-1, 0}, Point{1, 0}}) {
            const platform::Vector3Int at{cell.x + offset.x, cell.y + offset.y, 0};
            ground->SetTile(at, nullptr);
        }
        for (const auto& [offset, angle] : c.rails) {
            const platform::Vector3Int at{cell.x + offset.x, cell.y + offset.y, 0};
            ground->SetTile(at, rail);
            ground->SetTransformMatrix(at, platform::Matrix4x4::RotateZ(angle));
        }
        auto* piece = stage->CreateMagic<SignalledMagic>(false, Point{3, 2}, "mg_railway", {});
        ASSERT_NE(piece, nullptr);
        piece->subType = -1;
        stage->ConfigureMagic(*piece, ObjectTileItem{}, cell, {3, 2});
        EXPECT_FLOAT_EQ(piece->GetTransform().RotationZ(), c.rotation);
        EXPECT_EQ(piece->subType, c.subType);
        piece->Deactivate();
    }
}

TEST_F(GameStageMagicsTest, TheSubwaySummonsTheMonstersOfTheStagesWeather) {
    RegisterMagic<stagetest::SummonerMagic>("mg_subway", [](stagetest::SummonerMagic& magic) {
        magic.summonDatas = {{"mo_authored", 2, 3.0f}};
        magic.bulletCount = Parameter("mg_subway_count_authored");
    });
    struct Case {
        const char* property;
        std::string count;
        std::vector<std::string> monsters;
    };
    const std::vector<Case> cases = {
        {"s01_sunny", "mg_subway_count_sunny", {"mo_phone", "mo_earphone"}},
        {"s01_rainy", "mg_subway_count_rainy", {"mo_umbrella"}},
        {"s01_snowy", "mg_subway_count_snowy", {"mo_hot_choco"}},
        {"s01_foggy", "mg_subway_count_foggy", {"mo_traffic_cone"}},
        {"s01_windy", "mg_subway_count_authored", {"mo_authored"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // The property is set before the subway is made, as its weather ending is read while the
        // magic is configured.
        stage->property = c.property;
        auto* subway = stage->CreateMagic<stagetest::SummonerMagic>(true, Point{2, 1}, "mg_subway", {});
        ASSERT_NE(subway, nullptr);
        EXPECT_EQ(subway->bulletCount.Id(), c.count);
        std::vector<std::string> monsters;
        for (const auto& data : subway->summonDatas) {
            monsters.push_back(data.monsterId);
            // Summons chosen by the weather have count 0 and weight 1; with an ending that has no
            // list of its own, such as windy, the template's entry with 2 and 3.0 stays.
            if (c.count != "mg_subway_count_authored") {
                EXPECT_EQ(data.count, 0);
                EXPECT_EQ(data.weight, 1.0f);
            }
        }
        EXPECT_EQ(monsters, c.monsters);
        subway->Deactivate();
    }
}

} // namespace
