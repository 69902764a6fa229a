// The save decoder on outside bytes. The first byte picks the input: enciphered bytes as the save file
// holds them, plain text as the partner's copy arrives, a JSON object built from the record's own
// keys so that most inputs reach the field readers and the repairs, or the two save files and a
// partner's copy on disk for the load fallback. Whatever decodes must repair, re-encode and decode back
// to the same record, and a second repair must change nothing; then the economy operations run on the
// record's own saved ids, indexes and clocks, and reading straight from the text must give what the
// library's tree gives. On disk, the partner's copy never replaces a readable
// save, a load takes "ud", else "ud_b", an unreadable save is never lost, and what a save writes loads
// back.
#include "foundation/FileUtility.h"
#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"

namespace {

constexpr std::string_view kNestedKeys[] = {
    "id",
    "ul",
    "ss",
    "sp",
    "ec",
    "nc",
    "hc",
    "lm",
    "es",
    "ns",
    "hs",
    "mc",
    "nt",
    "nm",
    "nw",
    "cr",
    "no",
    "cm",
    "ty",
    "lv",
    "eh",
    "v",
    "m1",
    "m2",
    "rs",
    "rv",
    "ra",
    "tm",
    "ts",
    "rf",
    "gd",
    "bd",
    "name",
    "s1",
    "s2",
    "s3",
    "s4",
    "s5",
    "s9",
    "s12",
    "list",
    "hv",
    "n",
    "t",
    "p",
    "gm",
    "df",
    "sc",
    "rw",
    "sl",
    "cl",
    "productId",
    "current",
    "nextTimestamp",
    "resetTimestamp",
    "time",
    "limitTimestamp",
    "isShow",
    "endTimestamp",
    "dailyRewardTimestamp",
    "season",
    "boardId",
    "isPremium",
    "level",
    "point",
    "rewardInfos",
    "isFreeReceived",
    "isPremiumReceived",
    "type",
    "planetIndex",
};

constexpr std::string_view kTexts[] = {"",           "n01",         "bd_gun",       "bd_old",
                                       "sk_a",       "wp_a",        "ps_default",   "it_manhole",
                                       "data_check", "pk_skin_red", "\xEC\xA7\x80", "S2lt"};

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    int64_t Wide() {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value = value << 8 | Next();
        return static_cast<int64_t>(value);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

const std::vector<std::string>& TopKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        std::apply([&](const auto&... field) { (out.emplace_back(field.key), ...); }, UserData::JsonFields());
        return out;
    }();
    return keys;
}

nlohmann::ordered_json Value(Bytes& in, int depth);

nlohmann::ordered_json Object(Bytes& in, int depth, bool top) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    const int count = top ? 1 + in.Next() % 24 : in.Next() % 8;
    for (int i = 0; i < count && !in.Empty(); ++i) {
        const uint8_t pick = in.Next();
        std::string key = top ? TopKeys()[pick % TopKeys().size()]
                              : std::string(kNestedKeys[pick % std::size(kNestedKeys)]);
        object[key] = Value(in, depth + 1);
    }
    return object;
}

nlohmann::ordered_json Value(Bytes& in, int depth) {
    const uint8_t kind = in.Next();
    switch (depth >= 4 ? kind % 5 : kind % 8) {
    case 0: return nullptr;
    case 1: return (kind & 0x80) != 0;
    case 2: return static_cast<int>(static_cast<int8_t>(in.Next()));
    case 3: return in.Wide();
    case 4: return std::string(kTexts[in.Next() % std::size(kTexts)]);
    case 5: return static_cast<double>(in.Wide()) / 7.0;
    case 6: {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (int i = in.Next() % 6; i > 0 && !in.Empty(); --i)
            array.push_back(Value(in, depth + 1));
        return array;
    }
    default: return Object(in, depth, false);
    }
}

void Require(bool condition) {
    if (!condition) std::abort();
}

// Saved values are outside input: no operation may crash or misbehave on what a record holds.
void RunOperations(std::unique_ptr<UserData> owned) {
    UserData::SetData(std::move(owned));
    UserData& record = *UserData::Data();
    bool changed = false;
    std::int64_t next = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    (void)record.ExpRatio();
    (void)record.TotalTrophyDiamond();
    (void)record.TotalTrophyBronze();
    record.RefreshStarCount();
    record.RefreshMedalCount();
    record.RefreshTechPoint();
    record.CheckRecoverAds();
    record.CheckRecoverHyperCellExchange();
    record.UpdateLife(changed, next);
    record.UpdateHyperCell(changed, next);
    record.CheckLevelUp(from, to);
    for (int deck : {record.GameBuildingDeck(), record.GameSkillDeck(), record.GameItemDeck(),
                     record.GameTechDeck(), 0, 8}) {
        for (int slot = -1; slot < 13; ++slot) {
            (void)record.GetBuildingInfo(deck, slot);
            (void)record.GetSkillInfo(deck, slot);
            (void)record.GetItemInfo(deck, slot);
        }
        (void)record.GetAvailableTechPoint(deck);
        (void)record.GetAllTechState(deck);
        (void)record.GetAllTechInfos(deck);
        (void)record.GetBuildingDeckName(deck);
        (void)record.GetTechDeckName(deck);
        (void)record.IsBuildingDeckEmpty(deck);
    }
    std::vector<std::string> buildings;
    for (const auto& building : record.BuildingInfos())
        buildings.push_back(building.id);
    for (const std::string& id : buildings) {
        record.ClearBuildingNotice(id);
        record.EnhanceBuilding(id);
        for (int slot = -1; slot < 4; ++slot) {
            record.SetBuildingRenovation(id, slot);
            record.RenovateBuilding(id, slot, true);
            record.UnlockBuildingRenovationSlot(id, slot);
            record.ResetBuildingRenovation(id, slot);
        }
        record.UnsetModuleInBuilding(id, 0);
        record.UnsetModuleInBuilding(id, 1);
        record.SetBuildingTargetMode(id, 3);
    }
    std::vector<std::string> skills;
    for (const auto& skill : record.SkillInfos())
        skills.push_back(skill.id);
    for (const std::string& id : skills)
        record.EnhanceSkill(id);
    for (MasterRocketUpgradeType type : {MasterRocketUpgradeType::Hp, MasterRocketUpgradeType::MaxDrone})
        record.AddRocketUpgrade(type);
    record.AddExp(1000);
    record.CheckLevelUp(from, to);
    record.ModifyLife(-1);
    record.ModifyHyperCell(-1);
    record.ModifyGold(-5);
    record.UpdateSeasonPass();
    record.RefreshSeasonPass();
    record.GetAttendanceReward();
    record.CheckLevelPackages();
    record.CheckGiftBuys();
    record.CheckResetLifeExchange();
    (void)record.IsTimeSaleExist();
    (void)record.SeasonPass().ExistReceivableReward();
    (void)record.SeasonPass().IsFinished();
    record.AddSeasonPassPoint(100);
    (void)record.ToJsonText();
    UserData::SetData(nullptr);
}

// Reading straight from the text gives the record that reading the library's tree gives, whenever it
// does not give up.
void RequireStraightReadIsTheTrees(std::string_view text) {
    const UserData fresh;
    UserData straight = fresh;
    try {
        platform::detail::FastReadText(text, straight, nullptr);
    } catch (const platform::detail::JsonFastMiss&) {
        return;
    } catch (const platform::JsonError&) {
        return;
    }
    UserData tree = fresh;
    try {
        platform::FromJson(platform::detail::ParseText(text), tree);
    } catch (const platform::JsonError&) {
        std::abort();
    }
    Require(straight == tree);
}

void Decode(std::string_view text) {
    RequireStraightReadIsTheTrees(text);
    std::unique_ptr<UserData> record = UserData::FromJsonText(text);
    if (!record) return;
    record->OnLoad();
    const std::string once = record->ToJsonText();
    std::unique_ptr<UserData> again = UserData::FromJsonText(once);
    Require(again != nullptr);
    Require(*again == *record);
    again->OnLoad();
    Require(again->ToJsonText() == once);
    RunOperations(std::move(again));
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A save file's bytes: taken as they are, or as plain text enciphered the way a save is.
std::string SaveBytes(std::string_view part, bool encipher) {
    if (!encipher) return std::string(part);
    const std::vector<uint8_t> cipher = FileUtility::AESEncrypt(AsBytes(part));
    return std::string(cipher.begin(), cipher.end());
}

// The record a file decodes to, as the loader reads it; none when it cannot be read.
std::unique_ptr<UserData> Readable(const std::optional<std::string>& bytes) {
    if (!bytes) return nullptr;
    try {
        return UserData::FromJsonText(FileUtility::AESDecryptExact(AsBytes(*bytes)));
    } catch (const FileUtility::CipherError&) {
        return nullptr;
    }
}

std::filesystem::path DataFolder() {
    return FileUtility::DataPath();
}

std::optional<std::string> FileAt(const std::string& name) {
    auto bytes = platform::Storage::ReadFile((DataFolder() / name).string());
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Put(const std::string& name, const std::optional<std::string>& bytes) {
    if (!bytes) return;
    Require(platform::Storage::WriteFileAtomic((DataFolder() / name).string(), AsBytes(*bytes)));
}

// Every file of the data folder, by content.
std::vector<std::string> FolderContents() {
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        if (auto bytes = FileAt(entry.path().filename().string())) contents.push_back(*bytes);
    return contents;
}

void RequireKept(const std::optional<std::string>& original) {
    if (!original) return;
    const std::vector<std::string> contents = FolderContents();
    Require(std::find(contents.begin(), contents.end(), *original) != contents.end());
}

// What a load makes of a record: repairs, then the daily refills. A file without "timestamp" takes the
// clock of its own decoding, so the loaded record's is used.
std::string Loaded(std::unique_ptr<UserData> record) {
    record->SetTimestamp(UserData::Data()->Timestamp());
    record->OnLoad();
    record->CheckRecoverAds();
    record->CheckRecoverHyperCellExchange();
    return record->ToJsonText();
}

// Layout: one byte of flags, two 16-bit lengths of the parts for "ud" and "ud_b", the parts, and the
// partner's copy as the rest.
void LoadFallback(Bytes& in, std::string_view body) {
    const uint8_t flags = in.Next();
    std::size_t at = 5;
    const auto part = [&](std::size_t length) {
        const std::string_view piece = body.substr(std::min(at, body.size()), length);
        at += piece.size();
        return piece;
    };
    const std::size_t mainLength = static_cast<std::size_t>(in.Next()) << 8 | in.Next();
    const std::size_t backupLength = static_cast<std::size_t>(in.Next()) << 8 | in.Next();
    std::optional<std::string> main, backup;
    if (flags & 1) main = SaveBytes(part(mainLength), flags & 2);
    if (flags & 4) backup = SaveBytes(part(backupLength), flags & 8);
    const std::string_view copy = body.substr(std::min(at, body.size()));

    std::filesystem::create_directories(DataFolder());
    UserData::SetData(nullptr);
    Put("ud", main);
    Put("ud_b", backup);
    const std::unique_ptr<UserData> mainRecord = Readable(main);
    const std::unique_ptr<UserData> backupRecord = Readable(backup);
    Require(UserData::IsHaveLocalSave() == (mainRecord || backupRecord));

    if (flags & 16) {
        const bool written = UserData::WriteToSDKData(copy);
        if (mainRecord || backupRecord) Require(!written && FileAt("ud") == main && FileAt("ud_b") == backup);
        RequireKept(main);
        RequireKept(backup);
        if (written) main = backup = FileAt("ud");
    }

    std::unique_ptr<UserData> expected = Readable(FileAt("ud"));
    if (!expected) expected = Readable(FileAt("ud_b"));
    UserData::Load();
    Require(UserData::Data() != nullptr);
    if (expected) Require(UserData::Data()->ToJsonText() == Loaded(std::move(expected)));
    RequireKept(main);
    RequireKept(backup);

    const std::string saved = UserData::Data()->ToJsonText();
    UserData::Save();
    UserData::SetData(nullptr);
    UserData::Load();
    Require(UserData::Data() != nullptr);
    Require(UserData::Data()->ToJsonText() == Loaded(UserData::FromJsonText(saved)));
    UserData::SetData(nullptr);
    std::filesystem::remove_all(DataFolder().parent_path());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::LogCapture quiet;
    MasterData::LoadFile(GAME_MASTER_BUFFER);
    // The load fallback works on real files; a memory-backed folder keeps the synced writes cheap.
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    std::string pattern =
        ((std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path()) /
         "save-fuzz-XXXXXX")
            .string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    // Each run of the load fallback removes the folder when it is done (libFuzzer may end the process
    // without running exit handlers).
    std::filesystem::remove(pattern, ec);
    platform::Storage::SetPersistentDataPath(pattern);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    platform::LogCapture quiet;
    const uint8_t mode = data[0] % 4;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    if (mode == 0) {
        std::string text;
        try {
            text = FileUtility::AESDecryptExact({body, length});
        } catch (const FileUtility::CipherError&) {
            return 0;
        }
        Decode(text);
    } else if (mode == 1) {
        Decode(std::string_view(reinterpret_cast<const char*>(body), length));
    } else if (mode == 2) {
        Bytes in(body, length);
        Decode(Object(in, 0, true).dump());
    } else {
        Bytes in(body, length);
        LoadFallback(in, std::string_view(reinterpret_cast<const char*>(body), length));
    }
    return 0;
}
