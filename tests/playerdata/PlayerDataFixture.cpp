/*
 * Gives each player-data test a clean world and takes it down again. SetUp resets the process-wide
 * state, points storage at a temporary folder, fixes the device clock and hands fake services to
 * PlayerDataServices, keeping plain pointers through which a test steers and inspects them. The
 * fakes answer at once, and FakeUi turns requests into lines of text that a test can compare.
 * LoadMaster builds binary master data from JSON text with the game's schema, so tests can bring
 * their own tables.
 */
#include "playerdata/PlayerDataFixture.h"

#include "foundation/FileUtility.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"

#include <flatbuffers/idl.h>
#include <flatbuffers/util.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <stdexcept>

#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"

// Written in the schema's text form, where names need no quotes. Some rows are edge cases: initial
// slot 3 is unset between 2 and 4, bd_old is deleted yet has enhancement prices, level 2 has a
// NextExp of 0, and tc_c needs both tc_a and tc_b. Tests name these ids and numbers, so add rows
// rather than change them.
const char* const kStandardMaster = R"({
    UserSetting: { Level: 1, Gold: 1000, Parts: 100, Core: 10,
                   InitialBuildingSlot1: "bd_gun", InitialBuildingSlot2: "bd_wall", InitialBuildingSlot4: "bd_gun" },
    MobileSetting: { MaxLife: 5, MaxHyperCell: 5, HyperCellExchangeLimit: 2 },
    ContentsSetting: { BuildingMaxEnhance: 9, SkillMaxEnhance: 5, WeaponMaxEnhance: 4 },
    Planet: [{ Id: "n01", TotalStageCount: 10, TotalLandingMissionCount: 2,
               SilverTrophy: 5, GoldTrophy: 10, PlatinumTrophy: 15, DiamondTrophy: 20 },
             { Id: "n02", TotalStageCount: 10, SilverTrophy: 5, GoldTrophy: 10, PlatinumTrophy: 15,
               DiamondTrophy: 20 }],
    Stage: [{ PlanetId: "n01", StageNumber: 1, StarScore: 100 }, { PlanetId: "n01", StageNumber: 2 }],
    Building: [{ Id: "bd_gun", Type: Tower, TargetMode: 5, UnlockLevelV0: 1 },
               { Id: "bd_wall", Type: Wall, UnlockLevelV0: 3 },
               { Id: "bd_old", Type: Tower, IsDeleted: true, EnhancePriceGold: 100, EnhancePriceGoldUp: 10,
                 EnhancePriceParts: 5, EnhancePricePartsUp: 1 },
               { Id: "bd_core", Type: Rocket },
               { Id: "bd_laser", Type: Tower, TargetMode: 2 }],
    Skill: [{ Id: "sk_a", UnlockLevelV0: 2 }, { Id: "sk_b", UnlockLevelV0: 10 }],
    Weapon: [{ Id: "wp_a" }, { Id: "wp_b" }],
    Item: [{ Id: "it_flash_mine" }, { Id: "it_shock_mine" }],
    Rocket: [{ Type: ShieldDef, Level: 1, Gold: 100, Parts: 10, Core: 1 },
             { Type: ShieldDef, Level: 2, Gold: 200, Parts: 20, Core: 2 },
             { Type: ShieldDef, Level: 3, Gold: 400, Parts: 40, Core: 4 },
             { Type: Hp, Level: 1, Gold: 50 }],
    PlayerSkin: [{ Id: "ps_default" }, { Id: "ps_red" }],
    Package: [{ Id: "pk_skin_red", Type: PlayerSkin, ElementId: "ps_red" },
              { Id: "pk_gold", Type: Gold, Amount: 100 }],
    Level: [{ Level: 1, NextExp: 100 }, { Level: 2, NextExp: 0 }],
    Tech: [{ Id: "tc_a" }, { Id: "tc_b", Prev: ["tc_a"] }, { Id: "tc_c", Prev: ["tc_a", "tc_b"] }],
    Monster: [{ Id: "mo_a" }],
    SpecialProduct: [{ Id: "sp_a" }],
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {}
})";

std::string FakeText::Get(std::string_view key) {
    return language + std::string(key);
}

// The brackets are written even without arguments, so "key()" tells a formatted text from the
// plain "key" of Get.
std::string FakeText::Format(std::string_view key, std::span<const platform::FormatArg> args) {
    std::string out = language + std::string(key) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ",";
        out += platform::FormatValue(args[i], "");
    }
    return out + ")";
}

// The record is replaced before onEnd runs, so the callback already sees the loaded one. With
// loadError set the record stays as it is and the callback gets the error; the attempt is counted
// either way.
void FakeGameService::LoadFromCloud(EndCallback onEnd, bool) {
    ++loads;
    if (loadError.empty() && onCloudLoad) onCloudLoad();
    onEnd(loadError);
}

// A save that ends in an error is counted too, so saves tells how often one was asked for, not how
// often it worked.
void FakeGameService::SaveIfLatest(bool, EndCallback onEnd) {
    ++saves;
    onEnd(saveError);
}

void FakeUi::CloseAll() {
    // The list is moved out first because a callback may open another popup. That one lands in the
    // emptied list, does not disturb this loop and stays open until the next CloseAll.
    auto popups = std::move(openPopups);
    openPopups.clear();
    for (auto& onClosed : popups)
        if (onClosed) onClosed();
}

// Popups are recorded before the refusal is looked at, so a test sees the attempt as well. A
// refused popup drops its callback without running it, which leaves ending the wait to the caller.
// An empty callback is stored as it comes, and CloseAll skips it.
bool FakeUi::Open(std::string call, std::function<void()> onClosed) {
    calls.push_back(std::move(call));
    if (refuse) return false;
    openPopups.push_back(std::move(onClosed));
    return true;
}

// Sounds and toasts have nothing to close, so they bypass Open and refuse has no effect on them.
void FakeUi::PlaySound(std::string_view key) {
    calls.push_back("sound " + std::string(key));
}

void FakeUi::ShowToast(const std::string& text) {
    calls.push_back("toast " + text);
}

bool FakeUi::OpenMessagePopup(const std::string& title, const std::string& message,
                              std::function<void()> onClosed) {
    return Open("message " + title + " " + message, std::move(onClosed));
}

bool FakeUi::OpenBuildingInformation(const UserDataRecords::BuildingInfo& info, bool upgradePreview,
                                     std::function<void()> onClosed) {
    // The whole record goes into the text, so a field added to its JSON changes the expected
    // strings of the tests that open this view.
    return Open("building " + platform::ToJsonText(info) + (upgradePreview ? " preview" : ""),
                std::move(onClosed));
}

bool FakeUi::OpenModuleInformation(const UserDataRecords::ModuleInfo& info, std::function<void()> onClosed) {
    return Open("module " + platform::ToJsonText(info), std::move(onClosed));
}

bool FakeUi::OpenItemInformation(const UserDataRecords::ItemInfo& info, std::function<void()> onClosed) {
    return Open("item " + platform::ToJsonText(info), std::move(onClosed));
}

bool FakeUi::OpenSkillInformation(const UserDataRecords::SkillInfo& info, std::function<void()> onClosed) {
    return Open("skill " + platform::ToJsonText(info), std::move(onClosed));
}

bool FakeUi::OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo& info,
                                         std::function<void()> onClosed) {
    return Open("card " + platform::ToJsonText(info), std::move(onClosed));
}

bool FakeUi::OpenMonsterInformation(const MasterMonster& monster, MasterDifficultyType difficulty,
                                    std::function<void()> onClosed) {
    // The difficulty is shown as its number, and a monster without an id as "none".
    return Open("monster " + monster.Id().value_or("none") + " " +
                    std::to_string(static_cast<int>(difficulty)),
                std::move(onClosed));
}

bool FakeUi::OpenSpecialProductInformation(const MasterSpecialProduct& product,
                                           std::function<void()> onClosed) {
    return Open("special " + product.Id().value_or("none"), std::move(onClosed));
}

bool FakeUi::OpenPlayerSkinInformation(const std::string& skinId, std::function<void()> onClosed) {
    return Open("skin " + skinId, std::move(onClosed));
}

bool FakeUi::OpenRewardPopup(const std::string& message, const std::vector<ElementInfo>& rewards,
                             std::function<void()> onClosed) {
    std::string call = "reward " + message;
    // A space comes before the first reward and commas before the others, so message "m" with 100
    // Gold and 5 Parts reads "reward m Gold:100,Parts:5". Without rewards only "reward m" is left.
    // Ids are not shown, so two different modules look alike here.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const char* type = MasterSchema::EnumNameMasterElementType(rewards[i].type);
        call +=
            (i == 0 ? " " : ",") + std::string(type ? type : "?") + ":" + std::to_string(rewards[i].amount);
    }
    return Open(std::move(call), std::move(onClosed));
}

void PlayerDataTest::SetUp() {
    MasterData::ResetForTests();
    platform::Storage::ResetForTests();
    // Comes after the storage reset, so that the reset cannot undo the new path.
    platform::Storage::SetPersistentDataPath(folder.Path());
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    GlobalLogger::ResetForTests();
    UserConfig::ResetForTests();
    UserData::SetData(nullptr);
    // The clock is shared with platform::Clock, so moving it in a test moves the time the game
    // code reads.
    clock = std::make_shared<platform::FakeClock>(kUtcNowMs, kLocalOffsetMs);
    platform::Clock::SetSource(clock);

    PlayerDataServices::Reset();
    auto fakeText = std::make_unique<FakeText>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    // PlayerDataServices owns the fake from then on, so the pointer must not be used after the
    // services are reset. The other fakes follow the same steps.
    text = fakeText.get();
    PlayerDataServices::SetText(std::move(fakeText));
    auto fakeClock = std::make_unique<FakePartnerClock>();
    partnerClock = fakeClock.get();
    PlayerDataServices::SetPartnerClock(std::move(fakeClock));
    auto fakeBridge = std::make_unique<FakePartnerBridge>();
    bridge = fakeBridge.get();
    PlayerDataServices::SetPartnerBridge(std::move(fakeBridge));
    auto fakeService = std::make_unique<FakeGameService>();
    gameService = fakeService.get();
    PlayerDataServices::SetGameService(std::move(fakeService));
    auto fakeUi = std::make_unique<FakeUi>();
    ui = fakeUi.get();
    PlayerDataServices::SetUi(std::move(fakeUi));
}

void PlayerDataTest::TearDown() {
    // The record goes first, while the services, storage and tables around it are still in place.
    UserData::SetData(nullptr);
    UserConfig::ResetForTests();
    PlayerDataServices::Reset();
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    GlobalLogger::ResetForTests();
    platform::Storage::ResetForTests();
    platform::Clock::ResetSource();
    MasterData::ResetForTests();
}

void PlayerDataTest::LoadMaster(std::string_view json) {
    // The schema is read once per process. If reading throws, the static stays uninitialised and
    // the next call tries again.
    static const std::string schema = [] {
        std::string text;
        if (!flatbuffers::LoadFile(MASTER_SCHEMA_PATH, false, &text))
            throw std::runtime_error("cannot read the schema " + std::string(MASTER_SCHEMA_PATH));
        return text;
    }();
    flatbuffers::Parser parser;
    // The schema has to be parsed before the data, which is read against it; the || keeps that
    // order and stops at the first failure. The view is copied into a string because c_str needs
    // an ending zero that a string_view does not promise.
    if (!parser.Parse(schema.c_str()) || !parser.Parse(std::string(json).c_str()))
        throw std::runtime_error("fixture JSON: " + parser.error_);
    // The buffer belongs to the local parser and ends with it, so its bytes are copied into a
    // vector for MasterData.
    const std::uint8_t* data = parser.builder_.GetBufferPointer();
    MasterData::Load(std::vector<std::uint8_t>(data, data + parser.builder_.GetSize()));
}

std::string PlayerDataTest::DataFile(const std::string& name) const {
    return folder.Path() + "/Data/" + name;
}

std::string PlayerDataTest::Golden(const std::string& name) {
    // Without the variable the path starts at the working directory, so the tests then have to run
    // from the source root.
    const char* root = std::getenv("GAME_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/tests/playerdata/golden/" + name;
    const std::string text = ReadRawFile(path);
    // An empty file is reported as missing too.
    if (text.empty()) throw std::runtime_error("missing golden file " + path);
    // The ordered JSON type keeps the keys as the file has them, where the library's default type
    // would sort them. Dumping without an indent removes the file's layout.
    return nlohmann::ordered_json::parse(text).dump();
}
