#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The device's two folders and the few file operations the game needs. Paths are plain strings with "/"
// separators and no trailing "/", so callers join names with "/". File contents are raw bytes.
// Main thread only.
class Storage {
public:
    // Where the player's data lives: the override when one is set (the program's --data-dir), else
    // $XDG_DATA_HOME/base-defense, else $HOME/.local/share/base-defense. Created, with its parents, the
    // first time it is asked for.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // The bundled, read-only content: the override when one is set (the program's --content-dir), else the
    // content folder of the source tree the program was built from.
    static std::string ApplicationDataPath();
    static void SetApplicationDataPath(const std::string& path);
    // The file of a content key plus its extension ("stages/n01_01", ".json"), under the content folder.
    // Keys come from authored files, so one that could reach outside the folder is refused (logged as an
    // error): an absolute key, one with a ".." name or a NUL, or one that leads out once links are resolved.
    // Every asset loader goes through this one check.
    static std::optional<std::string> ContentFile(std::string_view key, std::string_view extension);

    static void ResetForTests();

    // Writes the bytes to a temporary of this writer's own in the same folder ("<path>.tmp.<process>.<n>",
    // made anew, never one that is there), syncs it to disk and renames it over the target, so an
    // interruption at any moment leaves either the old or the new file whole, and two writers never write
    // into one temporary. On failure the temporary is removed, the error is logged, the old file is untouched
    // and false is returned. The folder must exist.
    static bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
    // The names this process's temporaries for the path begin with.
    static std::string TemporaryPrefixFor(const std::string& path);
    // Makes every atomic write fail before it writes, as on a full disk (ResetForTests also ends it).
    static void SetWritesFailForTests(bool fail);

    // Nothing when no file is there; unreadable files (a folder, no permission) are logged as errors.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);

    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // True when a file was removed; folders are never removed.
    static bool RemoveFile(const std::string& path);
    // Renames over the target when one exists. Failures are logged.
    static bool MoveFile(const std::string& from, const std::string& to);
    // Keeps a file that cannot be read out of the way of the next write: renames it to "<path>.bad", or
    // the first of "<path>.bad.1", "<path>.bad.2", ... where nothing is, so an older one is never replaced.
    // The name it is kept under, or nothing when it could not be moved (logged).
    static std::optional<std::string> MoveAside(const std::string& path);
    // Makes every move fail, as on a damaged or read-only folder (ResetForTests also ends it).
    static void SetMovesFailForTests(bool fail);
    // True when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path);

    // Full paths of the folder's own files (or subfolders), sorted by name so every machine sees the
    // same order. Nothing when the folder cannot be listed.
    static std::optional<std::vector<std::string>> ListFiles(const std::string& folder);
    static std::optional<std::vector<std::string>> ListDirectories(const std::string& folder);
};

} // namespace platform
