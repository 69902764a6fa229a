/*
 * Puts the process-wide state behind the lobby widgets into a known condition before a test and
 * clears it afterwards. SetUp swaps in a scratch folder, fake clocks, recording services and
 * generated sprites, then loads the master snippet and an empty player record and creates the
 * canvas. This state is reached through static functions, not through the fixture object, so it
 * would carry over into the next test if TearDown did not undo it. Within a test, LoadMaster and
 * SetPlayer replace the data, and Object hangs new scene objects under the canvas.
 */
#include "WidgetFixture.h"

#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/device/Clock.h"
#include "platform/device/RemoteConfig.h"
#include "platform/device/Storage.h"
#include "platform/ui/Canvas.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalConfig.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

namespace widgettest {

// The extern declaration in the header gives this constant external linkage; a const pointer at
// namespace scope would otherwise be local to this source file. The raw string passes each \"
// through as two characters, so the data parser, not the compiler, unescapes the JSON text nested
// in ClearRewards. Several rows are uneven cases that tests can lean on: n09 has Number 6 and is
// closed, n03 has no ClearRewards, and n01 counts two stages although a third, tutorial row
// exists. The settings tables at the end are present but set no field.
const char* const kWidgetMaster = R"({
    UserSetting: { Level: 1 },
    ContentsSetting: { BuildingMaxEnhance: 5, SkillMaxEnhance: 5, WeaponMaxEnhance: 4, MaxChallengeMedalPerStage: 3 },
    MobileSetting: { MaxLife: 5, MaxHyperCell: 10 },
    Planet: [{ Id: "n01", ContentsType: Main, Number: 1, IsOpen: true, TotalStageCount: 2,
               ClearRewards: "[{\"type\":5,\"amount\":100}]" },
             { Id: "n02", ContentsType: Main, Number: 2, IsOpen: true, TotalStageCount: 2,
               ClearRewards: "[{\"type\":1,\"amount\":300}]" },
             { Id: "n03", ContentsType: Main, Number: 3, IsOpen: true, TotalStageCount: 2 },
             { Id: "n04", ContentsType: Main, Number: 4, IsOpen: true, TotalStageCount: 2 },
             { Id: "n05", ContentsType: Main, Number: 5, IsOpen: true, TotalStageCount: 2 },
             { Id: "n09", ContentsType: Main, Number: 6, IsOpen: false, TotalStageCount: 2 },
             { Id: "s01", ContentsType: Sub, Number: 1, IsOpen: true, TotalStageCount: 1 }],
    Stage: [{ ContentsType: Main, PlanetId: "n01", StageNumber: 1, StarScore: 300,
              StarExp: 10, StarGold: 50, StarParts: 5, BannedChallengeTypes: [Speed, Giant] },
            { ContentsType: Main, PlanetId: "n01", StageNumber: 2, StarScore: 300 },
            { ContentsType: Main, PlanetId: "n01", StageNumber: 3, IsTutorial: true }],
    ChallengeMode: [{ Type: Hardness, Value1: 10 }, { Type: Strong, Value1: 20 }, { Type: Power, Value1: 30 },
                    { Type: Speed, Value1: 40 }, { Type: Heavy, Value1: 50 }, { Type: Anger }, { Type: Troop },
                    { Type: Giant }, { Type: Energy }, { Type: Lack }, { Type: Recovery }, { Type: Revival },
                    { Type: Concrete }, { Type: Restriction }, { Type: Delay, Value1: 5, Value2: 2 }],
    Booster: [{ Type: Resource, Gold: 1500 }, { Type: Power, Gold: 2500 }],
    Monster: [{ Id: "mo_small", Index: 1, Level: 1, Type: Small }, { Id: "mo_large", Index: 2, Level: 1, Type: Large },
              { Id: "mo_herd", Index: 3, Level: 1, Type: Herd }, { Id: "mo_boss", Index: 4, Level: 1, Type: Boss }],
    Resource: [{ Id: "cm_hardness", Path: "Sprite/ChallengeMode/cm_hardness" },
               { Id: "cm_hardness_big", Path: "Sprite/ChallengeMode/cm_hardness_big" },
               { Id: "cm_strong", Path: "Sprite/ChallengeMode/cm_strong" },
               { Id: "cm_strong_big", Path: "Sprite/ChallengeMode/cm_strong_big" },
               { Id: "cm_power", Path: "Sprite/ChallengeMode/cm_power" },
               { Id: "cm_power_big", Path: "Sprite/ChallengeMode/cm_power_big" },
               { Id: "cm_speed", Path: "Sprite/ChallengeMode/cm_speed" },
               { Id: "cm_speed_big", Path: "Sprite/ChallengeMode/cm_speed_big" },
               { Id: "cm_heavy", Path: "Sprite/ChallengeMode/cm_heavy" },
               { Id: "cm_heavy_big", Path: "Sprite/ChallengeMode/cm_heavy_big" },
               { Id: "cm_anger", Path: "Sprite/ChallengeMode/cm_anger" },
               { Id: "cm_anger_big", Path: "Sprite/ChallengeMode/cm_anger_big" },
               { Id: "cm_troop", Path: "Sprite/ChallengeMode/cm_troop" },
               { Id: "cm_troop_big", Path: "Sprite/ChallengeMode/cm_troop_big" },
               { Id: "cm_giant", Path: "Sprite/ChallengeMode/cm_giant" },
               { Id: "cm_giant_big", Path: "Sprite/ChallengeMode/cm_giant_big" },
               { Id: "cm_energy", Path: "Sprite/ChallengeMode/cm_energy" },
               { Id: "cm_energy_big", Path: "Sprite/ChallengeMode/cm_energy_big" },
               { Id: "cm_lack", Path: "Sprite/ChallengeMode/cm_lack" },
               { Id: "cm_lack_big", Path: "Sprite/ChallengeMode/cm_lack_big" },
               { Id: "cm_recovery", Path: "Sprite/ChallengeMode/cm_recovery" },
               { Id: "cm_recovery_big", Path: "Sprite/ChallengeMode/cm_recovery_big" },
               { Id: "cm_revival", Path: "Sprite/ChallengeMode/cm_revival" },
               { Id: "cm_revival_big", Path: "Sprite/ChallengeMode/cm_revival_big" },
               { Id: "cm_concrete", Path: "Sprite/ChallengeMode/cm_concrete" },
               { Id: "cm_concrete_big", Path: "Sprite/ChallengeMode/cm_concrete_big" },
               { Id: "cm_restriction", Path: "Sprite/ChallengeMode/cm_restriction" },
               { Id: "cm_restriction_big", Path: "Sprite/ChallengeMode/cm_restriction_big" },
               { Id: "cm_delay", Path: "Sprite/ChallengeMode/cm_delay" },
               { Id: "cm_delay_big", Path: "Sprite/ChallengeMode/cm_delay_big" },
               { Id: "icon_gold", Path: "Sprite/Icon/icon_gold" },
               { Id: "icon_exp", Path: "Sprite/Icon/icon_exp" },
               { Id: "icon_parts", Path: "Sprite/Icon/icon_parts" },
               { Id: "icon_core", Path: "Sprite/Icon/icon_core" },
               { Id: "icon_dstone", Path: "Sprite/Icon/icon_dstone" },
               { Id: "icon_life", Path: "Sprite/Icon/icon_life" },
               { Id: "icon_hyper_cell", Path: "Sprite/Icon/icon_hyper_cell" }],
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GamePlaySetting: {}, GameStatSetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {}
})";

void WidgetTest::SetUp() {
    EngineTest::SetUp();
    // The path is set before the configs are reset and the data is loaded, so storage access from
    // here on goes to the scratch folder. Tests of one process share that folder, because Data()
    // keeps it in a function static.
    platform::Storage::SetPersistentDataPath(Data().Path());
    UserConfig::ResetForTests();
    GlobalConfig::ResetForTests();
    platform::RemoteConfig::SetSource(nullptr);
    // The same instant as the default serverTime of FakePartnerClock, in milliseconds:
    // 1,700,000,000 * 1000. Changing only one of the two makes device time and server time
    // disagree.
    platform::Clock::SetSource(std::make_shared<platform::FakeClock>(1'700'000'000'000, 0));
    // The raw pointer has to be taken before the move, which leaves partner null.
    // PlayerDataServices then owns the object, and clock merely lets a test change serverTime.
    auto partner = std::make_unique<FakePartnerClock>();
    clock = partner.get();
    PlayerDataServices::SetPartnerClock(std::move(partner));
    auto recording = std::make_unique<RecordingUi>();
    ui = recording.get();
    PlayerDataServices::SetUi(std::move(recording));
    // kWidgetMaster holds no Text table, so assertions compare keys, not translated words.
    Localization::SetDebugMode(true);
    // Master data goes in before the player record, so the tables are already there when UserData
    // parses it.
    LoadMaster(kWidgetMaster);
    SetPlayer();
    // Hands over the address of a fixture member, so the installation has to end before the
    // fixture is destroyed.
    LobbyWidgetServices::Install(&services);
    // Makes a 4 by 4 sprite for whatever path is requested, so widgets get an image without a file
    // on disk.
    GlobalResourceManager::SetSpriteSource([](const std::string& path) { return platform::MakeSprite(path, 4, 4); });
    canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
}

// Runs even when SetUp or the test body has failed, so it cannot assume that the test got far.
void WidgetTest::TearDown() {
    // Withdrawn first, while the services member is still alive, so the static pointer does not
    // outlive it.
    LobbyWidgetServices::Install(nullptr);
    GlobalResourceManager::ResetForTests();
    UserData::SetData(nullptr);
    Localization::ResetForTests();
    MasterData::ResetForTests();
    // The services own the objects behind clock and ui, so neither pointer may be used after this
    // call.
    PlayerDataServices::Reset();
    platform::RemoteConfig::SetSource(nullptr);
    UserConfig::ResetForTests();
    GlobalConfig::ResetForTests();
    EngineTest::TearDown();
    // Comes last, so the scratch path stays in force while the configs and the engine shut down.
    platform::Storage::ResetForTests();
}

// Resetting first makes this a replacement, not a merge: a test that loads its own snippet loses
// all rows of kWidgetMaster. The player record set earlier stays in place.
void WidgetTest::LoadMaster(std::string_view json) {
    MasterData::ResetForTests();
    MasterFixture::Load(json);
}

void WidgetTest::SetPlayer(std::string_view json) {
    std::string error;
    auto record = UserData::FromJsonText(json, &error);
    // A fatal assertion leaves only this function, so a test body that calls it continues with the
    // previous record. When the failure happens during SetUp, GoogleTest skips the test body.
    ASSERT_TRUE(record) << error;
    UserData::SetData(std::move(record));
}

// A null parent means the canvas, so this needs SetUp to have run. The & applies to the result of
// GetTransform(), not to the chosen object.
platform::GameObject* WidgetTest::Object(const char* name, platform::GameObject* parent) {
    return platform::GameObject::Create(name, &(parent != nullptr ? parent : canvas)->GetTransform());
}

}  // namespace widgettest
