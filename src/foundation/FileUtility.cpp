/*
 * Stores text files under the data folder, optionally enciphered with AES-128, and passes small
 * values to the preferences store. Calls that take a folder and file name build their path through
 * PathUnder, which refuses anything but plain names; calls that take a full path use it as given.
 * The data folder is made on demand by LateInitialize. One shared State holds the cipher key and
 * the folder already made, so a key change affects every later enciphered read and write, and a
 * file must be read with the key it was written with.
 */
#include "foundation/FileUtility.h"

#include <memory>

#include <openssl/evp.h>

#include "foundation/GlobalLogger.h"
#include "foundation/Utf8.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"

namespace {

// The build's key (GAME_SAVE_KEY, given as its character codes); the application's configuration may set
// another at start-up.
constexpr char kDefaultAesKeyBytes[] = {GAME_SAVE_KEY_BYTES};
constexpr std::string_view kDefaultAesKey(kDefaultAesKeyBytes, sizeof kDefaultAesKeyBytes);
static_assert(kDefaultAesKey.size() == FileUtility::AES_KEY_LENGTH, "the save key has 16 characters");

struct State {
    std::array<uint8_t, FileUtility::AES_KEY_LENGTH> key{};
    // The data folder LateInitialize made; a different persistent folder (tests) is made again.
    std::string initializedPath;
    bool isInitialized = false;

    State() { SetKey(kDefaultAesKey); }
    // Copies 16 characters without looking at the length of the text. The static_assert above and
    // the size test in SetAesKey are what guarantee that many.
    void SetKey(std::string_view text) {
        for (size_t i = 0; i < key.size(); ++i)
            key[i] = static_cast<uint8_t>(text[i]);
    }
};

// Built on first use, with the default key already in place, so it does not depend on the order in
// which static objects are initialised.
State& Shared() {
    static State state;
    return state;
}

std::string Join(const std::string& a, const std::string& b) {
    return a + "/" + b;
}

// A single file or folder name: no separator, no "." or "..", nothing empty.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is explicit because the set ends in a NUL character; measured as a C string it
    // would lose that character.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

void RefuseName(const std::string& name) {
    GlobalLogger::LogError(LogCategory::Data, "FileUtility refused the name \"" + name +
                                                  "\": it must be one name inside the data folder");
}

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Throws instead of returning an empty context, so callers use the result unchecked. Padding stays
// at the EVP default, which is on.
CipherContext NewContext(bool encrypt) {
    CipherContext context(EVP_CIPHER_CTX_new());
    const auto& key = Shared().key;
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(),
                                      encrypt ? 1 : 0) != 1) {
        throw FileUtility::CipherError("the cipher could not be set up");
    }
    return context;
}

} // namespace

std::string FileUtility::DataPath() {
    return platform::Storage::PersistentDataPath() + "/Data";
}

std::string FileUtility::ResourcePath() {
    return platform::Storage::ApplicationDataPath() + "/Resources";
}

bool FileUtility::SetAesKey(std::string_view key) {
    // The size counts bytes. The cast in the loop matters where char is signed: a byte from 0x80
    // up would be negative there and pass the comparison.
    bool ascii = key.size() == AES_KEY_LENGTH;
    for (char c : key)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) {
        GlobalLogger::LogError(LogCategory::System,
                               "the save cipher key setting was refused: it must be 16 ASCII characters");
        return false;
    }
    // Reached only with a valid key; a refused one leaves the current key in force. Files already
    // written are not enciphered again.
    Shared().SetKey(key);
    return true;
}

void FileUtility::ResetAesKey() {
    Shared().SetKey(kDefaultAesKey);
}

void FileUtility::LateInitialize() {
    State& state = Shared();
    const std::string path = DataPath();
    if (state.isInitialized && state.initializedPath == path) return;
    // On failure the state is left as it was, so the next call tries again.
    if (!platform::Storage::CreateDirectories(path)) {
        GlobalLogger::LogError(LogCategory::Data, "cannot create the data folder " + path);
        return;
    }
    state.isInitialized = true;
    state.initializedPath = path;
}

std::vector<std::string> FileUtility::GetAllFiles(const std::string& folder) {
    LateInitialize();
    if (folder.empty()) return GetAllFilesInPath(DataPath());
    // A refused name gives an empty list, whereas a folder that cannot be listed throws FileError.
    if (!IsPlainName(folder)) {
        RefuseName(folder);
        return {};
    }
    return GetAllFilesInPath(Join(DataPath(), folder));
}

// Walks the tree depth first: the files of the subfolders come before the folder's own. One folder
// that cannot be listed ends the whole walk with an exception.
std::vector<std::string> FileUtility::GetAllFilesInPath(const std::string& path) {
    auto folders = platform::Storage::ListDirectories(path);
    auto files = platform::Storage::ListFiles(path);
    if (!folders || !files) throw FileError("cannot list the folder " + path);
    std::vector<std::string> all;
    for (const auto& folder : *folders) {
        auto below = GetAllFilesInPath(folder);
        all.insert(all.end(), below.begin(), below.end());
    }
    all.insert(all.end(), files->begin(), files->end());
    return all;
}

// Only checks the names and joins them; whether the file exists is left to the caller. Folder "a"
// and file "b" give DataPath() + "/a/b", and an empty folder means the data folder itself.
std::optional<std::string> FileUtility::PathUnder(const std::string& folder, const std::string& fileName) {
    LateInitialize();
    if (!folder.empty() && !IsPlainName(folder)) {
        RefuseName(folder);
        return std::nullopt;
    }
    if (!IsPlainName(fileName)) {
        RefuseName(fileName);
        return std::nullopt;
    }
    return folder.empty() ? Join(DataPath(), fileName) : Join(Join(DataPath(), folder), fileName);
}

bool FileUtility::IsExist(const std::string& fileName) {
    return IsExist(std::string(), fileName);
}

bool FileUtility::IsExist(const std::string& folder, const std::string& fileName) {
    auto path = PathUnder(folder, fileName);
    return path && platform::Storage::FileExists(*path);
}

bool FileUtility::Exists(const std::string& path) {
    return platform::Storage::FileExists(path);
}

std::optional<std::pair<std::string, std::string>> FileUtility::PrepareWrite(const std::string& folder,
                                                                             const std::string& fileName1,
                                                                             const std::string& fileName2) {
    // Both names are resolved before the folder is created, so a refused name leaves no new folder
    // behind.
    auto path1 = PathUnder(folder, fileName1);
    if (!path1) return std::nullopt;
    std::string path2;
    if (!fileName2.empty()) {
        auto second = PathUnder(folder, fileName2);
        if (!second) return std::nullopt;
        path2 = *second;
    }
    if (!folder.empty()) {
        const std::string target = Join(DataPath(), folder);
        if (!platform::Storage::CreateDirectories(target)) {
            GlobalLogger::LogError(LogCategory::Data, "cannot create the folder " + target);
            return std::nullopt;
        }
    }
    // The second path stays empty when no second name was given, and Write skips an empty path.
    return std::pair{*path1, path2};
}

bool FileUtility::Write(const std::string& path, std::string_view text, bool encipher) {
    return Write(path, std::string(), text, encipher);
}

bool FileUtility::Write(const std::string& path1, const std::string& path2, std::string_view text,
                        bool encipher) {
    LateInitialize();
    if (text.empty()) return false;
    // Enciphered once, so both files receive identical bytes.
    std::vector<uint8_t> bytes =
        encipher ? AESEncrypt(Bytes(text)) : std::vector<uint8_t>(text.begin(), text.end());
    if (!path1.empty() && !platform::Storage::WriteFileAtomic(path1, bytes)) return false;
    // The first file is already in place here; a failure now returns false but does not undo it.
    if (!path2.empty() && !platform::Storage::WriteFileAtomic(path2, bytes)) return false;
    return true;
}

std::optional<std::string> FileUtility::Read(const std::string& path, bool encipher) {
    auto text = ReadExact(path, encipher);
    if (!text) return std::nullopt;
    return Utf8::DecodeLossy(*text);
}

std::optional<std::string> FileUtility::ReadExact(const std::string& path, bool encipher) {
    LateInitialize();
    if (!platform::Storage::FileExists(path)) {
        // Keeps the empty result for "nothing there": a folder at this path throws, as does a file
        // that cannot be read.
        if (platform::Storage::DirectoryExists(path)) throw FileError("cannot read " + path + ": a folder");
        return std::nullopt;
    }
    auto bytes = platform::Storage::ReadFile(path);
    if (!bytes) throw FileError("cannot read " + path);
    if (encipher) return AESDecryptExact(*bytes);
    return std::string(bytes->begin(), bytes->end());
}

bool FileUtility::DeleteFile(const std::string& fileName) {
    return DeleteFile(std::string(), fileName);
}

bool FileUtility::DeleteFile(const std::string& folder, const std::string& fileName) {
    auto path = PathUnder(folder, fileName);
    if (!path || !platform::Storage::FileExists(*path)) return false;
    return platform::Storage::RemoveFile(*path);
}

bool FileUtility::Delete(const std::string& path) {
    return platform::Storage::RemoveFile(path);
}

std::vector<uint8_t> FileUtility::AESEncrypt(std::span<const uint8_t> plain) {
    CipherContext context = NewContext(true);
    // Padding adds 1 to 16 bytes, so one extra block is enough room: 20 bytes become 32, and 16
    // also become 32.
    std::vector<uint8_t> cipher(plain.size() + AES_KEY_LENGTH);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), cipher.data(), &written, plain.data(),
                         static_cast<int>(plain.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), cipher.data() + written, &last) != 1) {
        throw CipherError("enciphering failed");
    }
    // The update and final calls each report what they wrote; the sum is the true length.
    cipher.resize(static_cast<size_t>(written + last));
    return cipher;
}

std::string FileUtility::AESDecrypt(std::span<const uint8_t> cipher) {
    return Utf8::DecodeLossy(AESDecryptExact(cipher));
}

std::string FileUtility::AESDecryptExact(std::span<const uint8_t> cipher) {
    // Padding makes even an empty plain text one full block, so valid cipher data is a non-empty
    // multiple of 16.
    if (cipher.empty() || cipher.size() % AES_KEY_LENGTH != 0) {
        throw CipherError("cipher data of " + std::to_string(cipher.size()) + " bytes is not whole blocks");
    }
    CipherContext context = NewContext(false);
    // EVP may need up to a block more than the input while deciphering; the surplus is cut off
    // below.
    std::string plain(cipher.size() + AES_KEY_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        throw CipherError("cipher data does not decipher with this key (bad padding)");
    }
    plain.resize(static_cast<size_t>(written + last));
    return plain;
}

// This and the next three calls go straight to the preferences store, without the data folder or
// the cipher.
bool FileUtility::IsExistPlayerPrefabsData(const std::string& key) {
    return platform::Preferences::Shared().HasKey(key);
}

std::string FileUtility::LoadPlayerPrefabsData(const std::string& key, const std::string& defaultValue) {
    return platform::Preferences::Shared().GetString(key, defaultValue);
}

bool FileUtility::SavePlayerPrefabsData(const std::string& key, const std::string& value) {
    return platform::Preferences::Shared().SetString(key, value);
}

bool FileUtility::DeletePlayerPrefabsData(const std::string& key) {
    return platform::Preferences::Shared().DeleteKey(key);
}

void FileUtility::ResetForTests() {
    // Restores the default key and also forgets the folder already made, so the next
    // LateInitialize creates it again.
    Shared() = State{};
}
