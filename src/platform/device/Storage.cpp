/*
 * Finds the game's data and content folders and does its file work, reporting failure as false or
 * nothing. Path overrides and the switches that make writes or moves fail sit in one process-wide
 * state. A write goes to a new temporary beside the target, is synced and then renamed over it, so
 * a reader finds the old file or the new one, not a part. Content keys are checked both as text
 * and after links are resolved before a path is handed out.
 */
#include "platform/device/Storage.h"

#include "platform/device/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

#ifdef GAME_CONTENT_DIR
constexpr const char* kDefaultContentDir = GAME_CONTENT_DIR;
#else
constexpr const char* kDefaultContentDir = "content";
#endif

constexpr const char* kAppFolder = "base-defense";

// The default member values are the normal settings; ResetForTests restores them by assigning a
// fresh object.
struct Paths {
    std::optional<std::string> persistentOverride;
    std::optional<std::string> applicationOverride;
    // The persistent folder is created once per distinct path, not on every call.
    std::string createdPersistent;
    bool failMoves = false;
    bool failWrites = false;
};

Paths& State() {
    static Paths paths;
    return paths;
}

std::string WithoutTrailingSlash(std::string path) {
    // The size test keeps the root: "/data//" becomes "/data", and "//" becomes "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// XDG asks for relative values to be ignored, as an empty one is.
std::optional<std::string> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return WithoutTrailingSlash(value);
}

std::string DefaultPersistentPath() {
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg + "/" + kAppFolder;
    if (auto home = AbsoluteEnv("HOME")) return *home + "/.local/share/" + kAppFolder;
    // With neither variable usable the path is relative, so it depends on the working directory.
    return kAppFolder;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// write() may take fewer bytes than asked: if it takes 4 of 10, the next call starts at byte 4 and
// asks for 6. A call interrupted by a signal is repeated from the same place.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is not reported.
void SyncFolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent path; its folder is the working directory.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Gives full paths, sorted by name because a directory is read in no fixed order. An empty folder
// gives an empty list, a failed listing gives nothing. An entry whose type cannot be read is left
// out, and a link counts as what it points to.
std::optional<std::vector<std::string>> ListEntries(const std::string& folder, bool wantDirectories) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        bool wanted = wantDirectories ? it->is_directory(typeError) : it->is_regular_file(typeError);
        if (wanted && !typeError) names.push_back(it->path().filename().string());
    }
    // A failed increment also ends the loop, as if the folder were finished; only ec tells the two
    // apart.
    if (ec) return std::nullopt;
    std::sort(names.begin(), names.end());
    std::string prefix = WithoutTrailingSlash(folder) + "/";
    for (auto& name : names)
        name = prefix + name;
    return names;
}

} // namespace

std::string Storage::PersistentDataPath() {
    Paths& state = State();
    std::string path = state.persistentOverride ? *state.persistentOverride : DefaultPersistentPath();
    // A failed creation is not remembered, so the next call tries again; the path is returned
    // either way.
    if (state.createdPersistent != path) {
        if (CreateDirectories(path)) {
            state.createdPersistent = path;
        } else {
            Log::Error("storage: cannot create the data folder " + path);
        }
    }
    return path;
}

void Storage::SetPersistentDataPath(const std::string& path) {
    State().persistentOverride = WithoutTrailingSlash(path);
}

std::string Storage::ApplicationDataPath() {
    const Paths& state = State();
    return state.applicationOverride ? *state.applicationOverride : WithoutTrailingSlash(kDefaultContentDir);
}

void Storage::SetApplicationDataPath(const std::string& path) {
    State().applicationOverride = WithoutTrailingSlash(path);
}

std::optional<std::string> Storage::ContentFile(std::string_view key, std::string_view extension) {
    const auto refuse = [&](std::string_view reason) -> std::optional<std::string> {
        Log::Error("content: the key '" + std::string(key) + "' is refused: " + std::string(reason));
        return std::nullopt;
    };
    // The system reads a path only up to its first NUL, so the file opened would not be the one
    // checked here.
    if (key.find('\0') != std::string_view::npos) return refuse("it holds a NUL");
    const fs::path keyPath(key);
    if (keyPath.is_absolute()) return refuse("it is absolute");
    // Whole path parts are compared: "a/../b" is refused, while "a..b" passes.
    for (const fs::path& name : keyPath)
        if (name == "..") return refuse("it holds \"..\"");
    const fs::path folder = ApplicationDataPath();
    const fs::path file = folder / (std::string(key) + std::string(extension));
    // Links inside the content folder may point anywhere; what counts is where the file really is.
    std::error_code ec;
    const fs::path realFolder = fs::weakly_canonical(folder, ec);
    // The weak form accepts parts that do not exist, so a key for a missing file still gets a
    // path.
    const fs::path realFile = ec ? fs::path() : fs::weakly_canonical(file, ec);
    if (ec) return refuse("it cannot be resolved");
    // With the real folder /srv/content, a link to /srv/other/a gives "../other/a" and is refused.
    const fs::path inside = realFile.lexically_relative(realFolder);
    if (inside.empty() || *inside.begin() == "..") return refuse("it leads outside the content folder");
    return file.string();
}

void Storage::ResetForTests() {
    State() = Paths{};
}

std::string Storage::TemporaryPrefixFor(const std::string& path) {
    // For "save.json" in process 42 this is "save.json.tmp.42."; the writer adds its count.
    return path + ".tmp." + std::to_string(::getpid()) + ".";
}

void Storage::SetWritesFailForTests(bool fail) {
    State().failWrites = fail;
}

bool Storage::WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
    if (State().failWrites) {
        Log::Error("storage: cannot write " + path + ": " + ErrnoText(ENOSPC));
        return false;
    }
    // The process id keeps other processes' temporaries apart, the count this one's; a name that is there
    // (left by an earlier process of the same id) is passed over, never written into.
    static unsigned long count = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryPrefixFor(path) + std::to_string(count++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; any other error ends the loop with errno intact
        // for the report below.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::Error("storage: cannot write " + path + ": " + ErrnoText(errno));
        return false;
    }
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved before close and unlink can change errno; it matters only when ok is false.
    int error = errno;
    // close can report a late write error; it counts only if no earlier step failed, so the first
    // cause is logged.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The temporary lies in the target's own folder, since rename cannot cross file systems.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        Log::Error("storage: cannot write " + path + ": " + ErrnoText(error));
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::optional<std::vector<uint8_t>> Storage::ReadFile(const std::string& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    // A missing file is an ordinary result and is not logged. It is tested before ec, which may be
    // set for it too.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec || fs::is_directory(status)) {
        Log::Error("storage: cannot read " + path + ": not a readable file");
        return std::nullopt;
    }
    // Plain read() rather than a stream: libstdc++'s file buffer throws on an I/O error in mid-file, which
    // would escape every caller that expects nothing back for an unreadable file.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("storage: cannot read " + path + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            Log::Error("storage: cannot read " + path + ": " + ErrnoText(error));
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    // An empty file gives an empty vector, which differs from the nothing of a failed read.
    return bytes;
}

bool Storage::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Storage::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Storage::RemoveFile(const std::string& path) {
    std::error_code ec;
    // Looks at a link itself, not its target, so a link to a folder can be removed. A missing path
    // or a real folder gives false without a log line.
    fs::file_status status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found || fs::is_directory(status)) return false;
    if (::unlink(path.c_str()) != 0) {
        Log::Error("storage: cannot remove " + path + ": " + ErrnoText(errno));
        return false;
    }
    return true;
}

bool Storage::MoveFile(const std::string& from, const std::string& to) {
    // The test switch comes first, so no rename is tried while it is on. rename replaces a file
    // already at the target, which is why MoveAside looks for a free name first.
    const int error = State().failMoves ? EIO : ::rename(from.c_str(), to.c_str()) != 0 ? errno : 0;
    if (error != 0) {
        Log::Error("storage: cannot move " + from + " to " + to + ": " + ErrnoText(error));
        return false;
    }
    return true;
}

std::optional<std::string> Storage::MoveAside(const std::string& path) {
    // Anything at a name takes it: a folder would make the rename fail, a file or a link would be replaced.
    // A name that cannot be looked at is tried, and then the rename reports why.
    const auto taken = [](const std::string& candidate) {
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(candidate, ec).type();
        return type != fs::file_type::not_found && type != fs::file_type::none;
    };
    std::string aside = path + ".bad";
    // With "save.json.bad" and "save.json.bad.1" taken, the file goes to "save.json.bad.2".
    for (int n = 1; taken(aside); ++n)
        aside = path + ".bad." + std::to_string(n);
    if (!MoveFile(path, aside)) return std::nullopt;
    return aside;
}

void Storage::SetMovesFailForTests(bool fail) {
    State().failMoves = fail;
}

bool Storage::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Success is judged by the folder being there, so one that already existed counts as well.
    return DirectoryExists(path);
}

std::optional<std::vector<std::string>> Storage::ListFiles(const std::string& folder) {
    return ListEntries(folder, false);
}

std::optional<std::vector<std::string>> Storage::ListDirectories(const std::string& folder) {
    return ListEntries(folder, true);
}

} // namespace platform
