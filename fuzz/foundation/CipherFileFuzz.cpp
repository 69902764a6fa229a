#include "foundation/FileUtility.h"
#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A record with the kinds of fields a save holds, so that text which does decipher also meets the reader.
struct FuzzRecord {
    std::string id;
    int level = 0;
    float rate = 0.0f;
    std::vector<int> items;
    std::map<std::string, bool> flags;
    std::optional<double> extra;

    static constexpr auto JsonFields() {
        return std::make_tuple(
            platform::JsonField("id", &FuzzRecord::id), platform::JsonField("lv", &FuzzRecord::level),
            platform::JsonField("rate", &FuzzRecord::rate), platform::JsonField("items", &FuzzRecord::items),
            platform::JsonField("flags", &FuzzRecord::flags),
            platform::JsonField("extra", &FuzzRecord::extra));
    }
};

const std::string& DataFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "cipher-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        platform::Storage::SetPersistentDataPath(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(platform::Storage::PersistentDataPath(), ignored);
        });
        return pattern;
    }();
    return folder;
}

} // namespace

// Any bytes in the save file end in a record, nothing, or one of the two failures the loader handles.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DataFolder();
    platform::LogCapture quiet;
    {
        std::ofstream out(FileUtility::DataPath() + "/ud", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        FileUtility::ReadFromFile<FuzzRecord>("ud", true);
    } catch (const FileUtility::CipherError&) {
    } catch (const platform::JsonError&) {
    }
    return 0;
}
