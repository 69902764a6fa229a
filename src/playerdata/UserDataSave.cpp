#include "playerdata/UserData.h"

#include "foundation/FileUtility.h"
#include "foundation/GlobalLogger.h"
#include "playerdata/Guid.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserDataSaveState.h"

#include <exception>
#include <vector>

#include "platform/device/Storage.h"
#include "platform/records/TextFormat.h"

// Keeping the current record on the device. A save is the record's JSON, enciphered, written whole to
// "ud" and then to "ud_b"; each write replaces its file atomically, so an interruption leaves a
// readable copy behind. Loading falls back to the backup, and a file that cannot be read is moved
// aside rather than overwritten; one that cannot be moved blocks every save while it is there, and then
// the backup is the only record a load may take (none on a first start without it).

namespace {

// The partner's copy is outside input; these bounds are far above what a player's record reaches.
constexpr std::size_t kMaxPartnerCopyBytes = 16u << 20;
constexpr std::size_t kMaxPartnerListEntries = 10000;
// The largest record has 88 keys. Reading an object looks each key up among those before it, so an
// object with a great many keys would take hours to read.
constexpr std::size_t kMaxPartnerObjectKeys = 256;
constexpr std::size_t kMaxPartnerDepth = 16;
// Errors about outside input are logged shortened, so a log never carries the copy itself.
constexpr std::size_t kMaxLoggedErrorLength = 200;

void LogData(std::string_view message) {
    GlobalLogger::LogAlways(LogCategory::Data, message);
}

void LogDataError(std::string_view message) {
    GlobalLogger::LogError(LogCategory::Data, message);
}

std::string Shortened(std::string text) {
    if (text.size() > kMaxLoggedErrorLength) text = text.substr(0, kMaxLoggedErrorLength) + "...";
    return text;
}

std::string SavePath(std::string_view name) {
    return FileUtility::DataPath() + "/" + std::string(name);
}

struct SaveFile {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    std::unique_ptr<UserData> record;
    std::string error;
};

// This program writes only valid UTF-8, so text that is not is a damaged file (a flipped bit can rename a
// key and silently reset its field): the JSON reader refuses it, where repaired text would be taken.
SaveFile ReadSave(std::string_view name) {
    SaveFile file;
    try {
        const std::optional<std::string> text =
            FileUtility::ReadExact(SavePath(name), UserData::UseEncryption());
        if (!text) return file;
        file.record = UserData::FromJsonText(*text, &file.error);
    } catch (const std::exception& failure) {
        file.error = failure.what();
    }
    file.state = file.record ? SaveFile::State::Read : SaveFile::State::Unreadable;
    return file;
}

// An unreadable save that could not be kept aside. Nothing is saved while it is still there: a save
// would write over the only copy of what it held.
std::optional<std::string>& UnkeptSave() {
    static std::optional<std::string> path;
    return path;
}

bool& LastSaveFailedFlag() {
    static bool failed = false;
    return failed;
}

bool IsSavingBlocked() {
    const std::optional<std::string>& path = UnkeptSave();
    return path && (platform::Storage::FileExists(*path) || platform::Storage::DirectoryExists(*path));
}

// Keeps an unreadable save for whoever may still recover it: "ud" becomes "ud.bad" (or the first free
// "ud.bad.1", ...). False, with saving blocked, when it could not be moved.
bool KeepAside(std::string_view name) {
    const std::string path = SavePath(name);
    const std::optional<std::string> aside = platform::Storage::MoveAside(path);
    if (!aside) {
        UnkeptSave() = path;
        LogDataError("The unreadable save \"" + std::string(name) +
                     "\" could not be kept aside: nothing is loaded or saved while it is there.");
        return false;
    }
    LogData("The unreadable save \"" + std::string(name) + "\" was kept as \"" +
            aside->substr(aside->rfind('/') + 1) + "\".");
    return true;
}

// True unless the file is unreadable and could not be kept aside.
bool KeepAsideIfUnreadable(std::string_view name, const SaveFile& file) {
    return file.state != SaveFile::State::Unreadable || KeepAside(name);
}

void LogIfUnreadable(std::string_view name, const SaveFile& file) {
    if (file.state == SaveFile::State::Unreadable)
        LogDataError("Can't read user data \"" + std::string(name) + "\": " + Shortened(file.error));
}

void Submit(const std::string& json) {
    PlayerDataServices::PartnerBridge().SubmitUserData(json);
    LogData("提交数据. submitUserData");
}

bool WriteSave(const std::string& json) {
    platform::Storage::CreateDirectories(FileUtility::DataPath());
    return FileUtility::Write(SavePath(UserData::DATA_FILE_NAME), SavePath(UserData::DATA_BACKUP_FILE_NAME),
                              json, UserData::UseEncryption());
}

// The bounds of the partner's copy, checked while it is read.
constexpr platform::JsonLimits kPartnerCopyLimits{kMaxPartnerListEntries, kMaxPartnerObjectKeys,
                                                  kMaxPartnerDepth};

} // namespace

void UserData::Load() {
    LogData("Load.");
    UnkeptSave().reset();
    SaveFile main = ReadSave(DATA_FILE_NAME);
    if (main.state == SaveFile::State::Read) {
        SetData(std::move(main.record));
    } else {
        LogIfUnreadable(DATA_FILE_NAME, main);
        SaveFile backup = ReadSave(DATA_BACKUP_FILE_NAME);
        LogIfUnreadable(DATA_BACKUP_FILE_NAME, backup);
        bool kept = KeepAsideIfUnreadable(DATA_FILE_NAME, main);
        kept = KeepAsideIfUnreadable(DATA_BACKUP_FILE_NAME, backup) && kept;

        if (backup.state == SaveFile::State::Read) {
            // Also where "ud" could not be kept aside: saving stays blocked while it is there, so reading
            // the backup never leads to writing over it.
            LogData("Loaded the backup copy \"" + std::string(DATA_BACKUP_FILE_NAME) + "\".");
            SetData(std::move(backup.record));
        } else if (!kept) {
            return;
        } else if (backup.state == SaveFile::State::Missing && main.state == SaveFile::State::Missing) {
            SetData(std::make_unique<UserData>());
            Save();
        } else if (!Data()) {
            // A reload keeps the record in memory; only a first start begins anew.
            SetData(std::make_unique<UserData>());
            Save();
            LogDataError("Fatal error. Can't parse user data. Create new one.");
        }
    }
    UserData& record = *Data();
    record.OnLoad();
    record.CheckRecoverAds();
    record.CheckRecoverHyperCellExchange();
}

namespace {
bool& SaveQueued() {
    static bool queued = false;
    return queued;
}
} // namespace

void UserData::Save() {
    // A save asked for the end of the frame is this one.
    SaveQueued() = false;
    LogData("Save.");
    const UserData* record = Data();
    if (!record) return;
    bool& failed = LastSaveFailedFlag();
    if (IsSavingBlocked()) {
        failed = true;
        LogDataError("Save refused: an unreadable save could not be kept aside and would be written over.");
        return;
    }
    try {
        LogData("Save. User ID: " + record->userId);
        const std::string json = record->ToJsonText();
        failed = !WriteSave(json);
        if (failed) LogDataError("Save failed: the save files could not be written.");
        Submit(json);
    } catch (const std::exception& failure) {
        failed = true;
        LogDataError(std::string("Save failed: ") + failure.what());
    }
}

bool UserDataSaveState::LastSaveFailed() {
    return LastSaveFailedFlag();
}

void UserData::SubmitUserData() {
    if (const UserData* record = Data()) Submit(record->ToJsonText());
}

void UserData::Check(std::function<void()> onEnd) {
    LogData("Check.");
    if (!Data()) Load();
    if (!Data()) {
        // Load kept nothing (an unreadable save that could not be moved aside); it logged why.
        if (onEnd) onEnd();
        return;
    }
    IGameService& service = PlayerDataServices::GameService();
    Data()->userId = service.GameServiceUserId();
    if (!service.IsGameServiceLogined()) {
        if (onEnd) onEnd();
        return;
    }
    if (!Data()->CheckElement(DATA_CHECK)) {
        service.LoadFromCloud(
            [onEnd](const std::string& error) {
                if (!error.empty()) {
                    IPlayerDataUi& ui = PlayerDataServices::Ui();
                    ui.PlaySound("ui/sfx_error");
                    if (!ui.OpenMessagePopup(LocalizedText("alert"),
                                             LocalizedFormat("cloud_load_failed_p1", error), onEnd) &&
                        onEnd)
                        onEnd();
                    return;
                }
                // The cloud load made its copy current.
                if (UserData* record = Data()) {
                    record->checkList.emplace_back(DATA_CHECK);
                    record->OnLoad();
                }
                Save();
                if (onEnd) onEnd();
            },
            false);
        return;
    }
    if (UserConfig::Load().disableAutoCloudSave) {
        if (onEnd) onEnd();
        return;
    }
    service.SaveIfLatest(false, [onEnd](const std::string& error) {
        if (!error.empty())
            PlayerDataServices::Ui().ShowToast(LocalizedFormat("cloud_save_failed_p1", error));
        if (onEnd) onEnd();
    });
}

bool UserData::WriteToSDKData(std::string_view json) {
    const SaveFile main = ReadSave(DATA_FILE_NAME);
    const SaveFile backup = ReadSave(DATA_BACKUP_FILE_NAME);
    if (main.state == SaveFile::State::Read || backup.state == SaveFile::State::Read) {
        LogData("The partner's copy of the save is not written: this device has a save.");
        return false;
    }
    if (json.size() > kMaxPartnerCopyBytes) {
        LogDataError("The partner's copy of the save is refused: " + std::to_string(json.size()) +
                     " bytes is too large");
        return false;
    }
    std::string error;
    std::unique_ptr<UserData> record = FromJsonText(json, &error, &kPartnerCopyLimits);
    if (!record) {
        LogDataError("The partner's copy of the save is refused: " + Shortened(error));
        return false;
    }
    record->OnLoad();
    bool kept = KeepAsideIfUnreadable(DATA_FILE_NAME, main);
    kept = KeepAsideIfUnreadable(DATA_BACKUP_FILE_NAME, backup) && kept;
    if (!kept) {
        LogDataError("The partner's copy of the save is not written: it would replace an unreadable save.");
        return false;
    }
    try {
        if (WriteSave(record->ToJsonText())) {
            LogData("The partner's copy of the save was written.");
            return true;
        }
    } catch (const std::exception& failure) {
        LogDataError(std::string("The partner's copy of the save could not be written: ") + failure.what());
        return false;
    }
    LogDataError("The partner's copy of the save could not be written.");
    return false;
}

bool UserData::IsHaveLocalSave() {
    return ReadSave(DATA_FILE_NAME).state == SaveFile::State::Read ||
           ReadSave(DATA_BACKUP_FILE_NAME).state == SaveFile::State::Read;
}

void UserData::Overwrite(std::unique_ptr<UserData> record) {
    SetData(std::move(record));
    Save();
}

bool UserData::Delete() {
    LogData("Delete.");
    FileUtility::DeleteFile(std::string(DATA_BACKUP_FILE_NAME));
    return FileUtility::DeleteFile(std::string(DATA_FILE_NAME));
}

std::string UserData::LoadGuid() {
    const std::string key(ID_KEY);
    if (FileUtility::IsExistPlayerPrefabsData(key)) return FileUtility::LoadPlayerPrefabsData(key);
    std::string guid = Guid::NewText();
    FileUtility::SavePlayerPrefabsData(key, guid);
    return guid;
}

std::string UserData::GetElementIdForBeginnerGuide(const std::string& planetId, int stageNumber,
                                                   bool isSpecial) {
    return platform::Format(isSpecial ? "guide_{0}_s{1:00}" : "guide_{0}_{1:00}", planetId, stageNumber);
}

std::string UserData::GetElementIdForFieldObject(const std::string& fieldObjectId) {
    return "guide_" + fieldObjectId;
}

void UserData::SaveAsync() {
    SaveQueued() = true;
}

bool UserData::IsSaveQueued() {
    return SaveQueued();
}

bool UserData::FlushQueuedSave() {
    if (!SaveQueued()) return false;
    SaveQueued() = false;
    if (Data() == nullptr) return false;
    Save();
    return true;
}
