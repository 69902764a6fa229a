/*
 * Checks what the accessors of master data views return for present, absent, out-of-range and
 * unusual values. Most tests build bytes from a short text, wrap them through RootOf and read rows
 * from the root; one writes the bytes with the FlatBuffers builder because the values it needs do
 * not fit the typed calls.
 */
#include "masterdata/MasterFixture.h"

#include <gtest/gtest.h>

namespace {

// The bytes are moved into a shared buffer that is handed to the root, so a caller has nothing to
// keep alive itself.
Master RootOf(std::vector<std::uint8_t> bytes) {
    return Master::GetRootAsMaster(std::make_shared<const MasterBuffer>(std::move(bytes)));
}

} // namespace

TEST(MasterViewTest, AbsentFieldsReadTheirDefaults) {
    Master root = RootOf(MasterFixture::Build(R"({
        Planet: [{ Id: "n01" }],
        Stage: [{ PlanetId: "" }],
        Tech: [{ Id: "tc_a" }]
    })"));

    MasterPlanet planet = *root.Planet(0);
    EXPECT_EQ(planet.Id(), "n01");
    EXPECT_EQ(planet.Next(), std::nullopt) << "an absent string is null, not the empty text";
    EXPECT_FALSE(planet.IsOpen());
    EXPECT_EQ(planet.ColorH(), 0.0f);
    EXPECT_EQ(planet.ContentsType(), MasterPlayContentsType::None);

    MasterStage stage = *root.Stage(0);
    EXPECT_EQ(stage.PlanetId(), std::string()) << "a stored empty text stays empty";
    // An absent vector reads as length 0, and asking for element 0 anyway gives the enum's None.
    EXPECT_EQ(stage.BannedChallengeTypesLength(), 0);
    EXPECT_EQ(stage.BannedChallengeTypes(0), MasterChallengeType::None);

    MasterTech tech = *root.Tech(0);
    EXPECT_EQ(tech.PrevLength(), 0);
    EXPECT_EQ(tech.Prev(0), std::nullopt);

    EXPECT_EQ(root.StageLength(), 1);
    EXPECT_EQ(root.ShopLength(), 0);
    EXPECT_FALSE(root.Shop(0).has_value());
    EXPECT_FALSE(root.UserSetting().has_value());
}

TEST(MasterViewTest, VectorReadsOutsideTheLengthGiveTheElementDefault) {
    Master root = RootOf(MasterFixture::Build(R"({
        Renovation: { BuildingSlotPrice: [100, 200] },
        EndlessModeSetting: { EndlessMonsterHpRatio: [0.5] },
        Stage: [{ BannedChallengeTypes: [Speed, Troop] }],
        Tech: [{ Id: "tc_b", Prev: ["tc_a"] }]
    })"));
    MasterRenovation renovation = *root.Renovation();
    EXPECT_EQ(renovation.BuildingSlotPriceLength(), 2);
    EXPECT_EQ(renovation.BuildingSlotPrice(1), 200);
    // With a length of 2 the valid indexes are 0 and 1; 2 and -1 are the nearest ones outside on
    // either side and give 0.
    EXPECT_EQ(renovation.BuildingSlotPrice(2), 0);
    EXPECT_EQ(renovation.BuildingSlotPrice(-1), 0);
    EXPECT_EQ(root.EndlessModeSetting()->EndlessMonsterHpRatio(0), 0.5f);
    EXPECT_EQ(root.EndlessModeSetting()->EndlessMonsterHpRatio(1), 0.0f);
    EXPECT_EQ(root.Stage(0)->BannedChallengeTypes(1), MasterChallengeType::Troop);
    EXPECT_EQ(root.Stage(0)->BannedChallengeTypes(2), MasterChallengeType::None);
    EXPECT_EQ(root.Tech(0)->Prev(0), "tc_a");
    EXPECT_EQ(root.Tech(0)->Prev(1), std::nullopt);
}

TEST(MasterViewTest, BoolAndEnumBytesReadAsStored) {
    // A bool byte of 2 and an enum number that names no member, as another writer may leave them.
    flatbuffers::FlatBufferBuilder builder;
    MasterSchema::MasterStageBuilder stage(builder);
    stage.add_StageType(static_cast<MasterStageType>(99));
    // The typed add call for this field takes a bool and could not carry a 2, so the byte is
    // written to the field's slot directly. The last argument is the default; a value equal to it
    // would be left out of the table.
    stage.fbb_.AddElement<std::uint8_t>(MasterSchema::MasterStage::VT_ISSPECIAL, 2, 0);
    // FlatBuffers tables cannot be built inside one another, so the stage is finished and its
    // vector created before the master table is started.
    auto stageOffset = stage.Finish();
    auto stages = builder.CreateVector(&stageOffset, 1);
    MasterSchema::MasterBuilder master(builder);
    master.add_Stage(stages);
    builder.Finish(master.Finish());
    std::vector<std::uint8_t> bytes(builder.GetBufferPointer(),
                                    builder.GetBufferPointer() + builder.GetSize());

    MasterStage row = *RootOf(bytes).Stage(0);
    // The byte 2 reads as true, and 99 comes through unchanged, so code that switches on the type
    // has to cope with numbers that have no name.
    EXPECT_TRUE(row.IsSpecial());
    EXPECT_EQ(static_cast<int>(row.StageType()), 99);
}

// A default-built view reads just like a row whose fields are all absent; a null ByteBuffer() is
// what tells the two apart.
TEST(MasterViewTest, TheEmptyViewHasNoBufferAndReadsDefaults) {
    MasterBuilding none;
    EXPECT_EQ(none.ByteBuffer(), nullptr);
    EXPECT_EQ(none.Id(), std::nullopt);
    EXPECT_EQ(none.EnhancePriceGold(), 0);
    MasterMobileSetting settings;
    EXPECT_EQ(settings.LifeExchangeCountLength(), 0);
    EXPECT_EQ(settings.LifeExchangeCount(0), 0);
}

TEST(MasterViewTest, AViewKeepsItsBufferAlive) {
    std::optional<MasterPlanet> planet;
    {
        Master root = RootOf(MasterFixture::Build(R"({ Planet: [{ Id: "n01", Number: 1 }] })"));
        // The root ends with this block, so the planet must hold its own share of the buffer for
        // the reads below to be valid.
        planet = root.Planet(0);
    }
    ASSERT_NE(planet->ByteBuffer(), nullptr);
    EXPECT_EQ(planet->Id(), "n01");
    EXPECT_EQ(planet->Number(), 1);
}
