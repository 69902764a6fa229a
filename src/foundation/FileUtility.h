#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/JsonRecord.h"

// The program's access to its data folder, its bundled resources and the preference store; records are
// written as compact JSON, optionally enciphered. Names given for the data folder are single names: a
// name with a separator, "." or ".." is refused with a logged error, so nothing reaches outside the
// folder. Every write replaces its file atomically: a failed write leaves the previous file whole.
// Main thread only.
//
// The save cipher is AES-128-CBC with PKCS#7 padding; the 16 key bytes are also the initialisation vector,
// and the file holds the cipher bytes alone. The key is a setting of the build (GAME_SAVE_KEY), which the
// application's configuration may replace at start-up with SetAesKey; it is never logged.
class FileUtility {
public:
    static constexpr size_t AES_KEY_LENGTH = 16;

    // Damaged or foreign cipher data, or a plain file read as enciphered.
    class CipherError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // A file-system failure: a folder that cannot be listed, a file that exists but cannot be read.
    class FileError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // <persistent data>/Data, created by LateInitialize.
    static std::string DataPath();
    // <application data>/Resources.
    static std::string ResourcePath();

    // Takes a key of exactly 16 ASCII characters; anything else is refused (logged without the key) and the
    // current key stays.
    static bool SetAesKey(std::string_view key);
    // Back to the built-in default, the key existing save files were written with.
    static void ResetAesKey();

    // Creates the data folder once.
    static void LateInitialize();

    // Files below <data>/folder: each subfolder's files first (recursively, in name order), then the
    // folder's own. A folder that cannot be listed throws FileError.
    static std::vector<std::string> GetAllFiles(const std::string& folder);
    static std::vector<std::string> GetAllFilesInPath(const std::string& path);

    static bool IsExist(const std::string& fileName);
    static bool IsExist(const std::string& folder, const std::string& fileName);
    static bool Exists(const std::string& path);

    template <class T> static bool WriteToFile(const std::string& fileName, const T& data, bool encipher) {
        return WriteToFile2(std::string(), fileName, std::string(), data, encipher);
    }
    template <class T>
    static bool WriteToFile(const std::string& folder, const std::string& fileName, const T& data,
                            bool encipher) {
        return WriteToFile2(folder, fileName, std::string(), data, encipher);
    }
    // The same bytes to a main and, when fileName2 is not empty, a backup file; the backup is not written
    // when the main file could not be.
    template <class T>
    static bool WriteToFile2(const std::string& fileName1, const std::string& fileName2, const T& data,
                             bool encipher) {
        return WriteToFile2(std::string(), fileName1, fileName2, data, encipher);
    }
    template <class T>
    static bool WriteToFile2(const std::string& folder, const std::string& fileName1,
                             const std::string& fileName2, const T& data, bool encipher) {
        auto paths = PrepareWrite(folder, fileName1, fileName2);
        if (!paths) return false;
        return Write(paths->first, paths->second, platform::ToJsonText(data), encipher);
    }

    // False, writing nothing, for empty text or when a write fails; an empty path is skipped.
    static bool Write(const std::string& path, std::string_view text, bool encipher);
    static bool Write(const std::string& path1, const std::string& path2, std::string_view text,
                      bool encipher);
    // Nothing when no file is there; CipherError for data that does not decipher.
    static std::optional<std::string> Read(const std::string& path, bool encipher);
    // As Read, but the bytes are left as they are instead of being repaired as UTF-8, for a reader that
    // refuses text this program never writes (a damaged file).
    static std::optional<std::string> ReadExact(const std::string& path, bool encipher);

    // Nothing for a missing or empty file (or a refused name); JSON that is not a T throws
    // platform::JsonError and cipher failures CipherError, for the caller to handle.
    template <class T> static std::optional<T> ReadFromFile(const std::string& fileName, bool encipher) {
        return ReadFromFile<T>(std::string(), fileName, encipher);
    }
    template <class T>
    static std::optional<T> ReadFromFile(const std::string& folder, const std::string& fileName,
                                         bool encipher) {
        auto path = PathUnder(folder, fileName);
        if (!path) return std::nullopt;
        auto text = Read(*path, encipher);
        if (!text || text->empty()) return std::nullopt;
        return platform::FromJsonText<T>(*text);
    }

    static bool DeleteFile(const std::string& fileName);
    static bool DeleteFile(const std::string& folder, const std::string& fileName);
    static bool Delete(const std::string& path);

    static std::vector<uint8_t> AESEncrypt(std::span<const uint8_t> plain);
    // Throws CipherError for a length that is not a positive multiple of 16 or for bad padding. Invalid
    // UTF-8 in the result becomes U+FFFD.
    static std::string AESDecrypt(std::span<const uint8_t> cipher);
    // As AESDecrypt, the deciphered bytes as they are.
    static std::string AESDecryptExact(std::span<const uint8_t> cipher);

    static bool IsExistPlayerPrefabsData(const std::string& key);
    static std::string LoadPlayerPrefabsData(const std::string& key, const std::string& defaultValue = "");
    // Written through to storage at once; false when that failed.
    static bool SavePlayerPrefabsData(const std::string& key, const std::string& value);
    static bool DeletePlayerPrefabsData(const std::string& key);

    static void ResetForTests();

private:
    // The full path of a name under the data folder, or nothing (logged) for a name that would leave it.
    static std::optional<std::string> PathUnder(const std::string& folder, const std::string& fileName);
    static std::optional<std::pair<std::string, std::string>>
    PrepareWrite(const std::string& folder, const std::string& fileName1, const std::string& fileName2);
};
