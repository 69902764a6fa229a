// The desktop program: it brings up the platform (data folder, preferences, frame loop) and the master
// data, then opens the application in a window (its title page), or, with a battle option or
// --live-battle, plays the battle the options describe there. Where no window opens, or with
// --headless, it plays that battle headless.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "BattleSession.h"
#include "BundledList.h"
#include "DesktopRunner.h"
#ifdef GAME_DEV_BUILD
#include "BattleTestCommand.h"
#include "GenerateHarness.h"
#endif
#include "HeadlessRunner.h"
#include "HeadlessTitle.h"
#include "LiveBattle.h"
#include "ShellContent.h"
#ifdef GAME_DEV_BUILD
#include "gallery/GalleryContent.h"
#include "popups/ranking/LeaderBoardFake.h"
#include "shop/ScriptedPartner.h"
#endif
#include "masterdata/MasterData.h"
#include "masterdata/MasterDataError.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Storage.h"

namespace {

// Everything the command line can ask for, filled by ParseOptions and then read by main. An empty
// path means the option was not given, and main then falls back to a default. The battle, desktop
// and generator members read their own arguments.
struct Options {
    std::string dataDir;
    std::string contentDir;
    std::string masterData;
    int frames = 60;
    bool framesGiven = false;
    bool headless = false;
    // In a window: the live battle instead of the application (a development view).
    bool liveBattle = false;
    // The application's start of play rather than a battle; headless, it presses a key on the title.
    bool title = false;
    HeadlessOptions battle;
    DesktopOptions desktop;
    bool help = false;
    bool list = false;
#ifdef GAME_DEV_BUILD
    bool generate = false;
    GenerateOptions generator;
    // Holds a value only when --battle-test was given, which is how main tells whether to load
    // one.
    std::optional<std::string> battleTest;
    bool gallery = false;
    bool galleryIcons = false;
    bool galleryDecks = false;
    bool galleryWidgets = false;
    bool galleryHangar = false;
    bool galleryShopPanels = false;
#endif
};

// This is a printf format whose single %s takes the desktop options' own usage text, so any other
// percent sign added here must be doubled. The other usage texts are written with fputs, where a
// percent sign is plain text.
constexpr const char* kUsage =
    "usage: game [options]\n"
    "  --data-dir DIR      folder for the player's save files and preferences\n"
    "                      (default: $XDG_DATA_HOME/base-defense or ~/.local/share/base-defense)\n"
    "  --content-dir DIR   folder of the bundled content (default: the source tree's content/)\n"
    "  --master-data FILE  the compiled master data (default: <content>/master/master.bin, else the\n"
    "                      one this build compiled)\n"
    "  --headless          run without a window (also where no window can be opened)\n"
    "  --live-battle       in a window, play the battle the options describe instead of the\n"
    "                      application (implied by any battle option)\n"
    "  --title             the application from its title (the default in a window); with\n"
    "                      --headless, press a key on the title and run to the lobby\n"
    "  --frames N          frames to run at most (headless: frames of 1/60 s, until the battle\n"
    "                      ends; in a window: until it is closed)\n"
    "%s"
    "  --list              list the bundled planets and stages, expeditions, operations, deck\n"
    "                      buildings, weapons, challenge modes and boosters, then exit\n"
    "  --help              show this text\n";

// Walks the arguments once and returns false at the first bad one, which main turns into exit code
// 2. It only records what was asked and acts on nothing, so a bad option after --help still ends
// the run with 2 and not with the help text. When an option is repeated, the later value replaces
// the earlier one.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and moves i on to it, so the loop does not read the
        // value as an option. With "--data-dir saves --headless", i goes from 1 to 2 here and the
        // loop carries on at 3. When nothing follows, i stays put and the message names the option
        // itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "game: %s needs a value\n", argv[i]);
                return false;
            }
            out = argv[++i];
            return true;
        };
#ifdef GAME_DEV_BUILD
        // In a generator run each argument is offered to the generator first; those it does not
        // take fall through to the common options below.
        if (options.generate) {
            const auto read = options.generator.Read(argc, argv, i);
            if (read == GenerateOptions::Parse::Bad) return false;
            if (read == GenerateOptions::Parse::Read) continue;
        }
#endif
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (arg == "--content-dir") {
            if (!value(options.contentDir)) return false;
        } else if (arg == "--master-data") {
            if (!value(options.masterData)) return false;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--live-battle") {
            options.liveBattle = true;
        } else if (arg == "--title") {
            options.title = true;
#ifdef GAME_DEV_BUILD
        } else if (arg == "--battle-test") {
            if (!value(options.battleTest.emplace())) return false;
        } else if (arg == "--gallery") {
            options.gallery = true;
        } else if (arg == "--gallery-icons") {
            options.galleryIcons = true;
        } else if (arg == "--gallery-decks") {
            options.galleryDecks = true;
        } else if (arg == "--gallery-widgets") {
            options.galleryWidgets = true;
        } else if (arg == "--gallery-hangar") {
            options.galleryHangar = true;
        } else if (arg == "--gallery-shop-panels") {
            options.galleryShopPanels = true;
#endif
        } else if (auto read = options.battle.Read(argc, argv, i); read != HeadlessOptions::Parse::NotMine) {
            // Read has three outcomes: NotMine passes the argument on to the next branch, Bad ends
            // parsing, and the rest means it was a battle option. Nothing is printed here for Bad.
            if (read == HeadlessOptions::Parse::Bad) return false;
            // A battle named in a window is the live battle's.
            options.liveBattle = true;
        } else if (auto read = options.desktop.Read(argc, argv, i); read != DesktopOptions::Parse::NotMine) {
            // Unlike the battle options, these leave liveBattle alone, so they can be combined
            // with the application as well as with a battle.
            if (read == DesktopOptions::Parse::Bad) return false;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return false;
            char* end = nullptr;
            const long frames = std::strtol(text.c_str(), &end, 10);
            // The first test catches text with no number in it, the second catches trailing
            // characters: "60x" stops at the x and is refused. A number too large for long comes
            // back from strtol as LONG_MAX, which the range test refuses, and the upper limit also
            // keeps the cast to int below from losing anything.
            if (end == text.c_str() || *end != '\0' || frames < 0 || frames > 1000000) {
                std::fprintf(stderr, "game: --frames wants a whole number from 0 to 1000000, not '%s'\n",
                             text.c_str());
                return false;
            }
            options.frames = static_cast<int>(frames);
            options.framesGiven = true;
        } else {
            std::fprintf(stderr, "game: unknown option '%s'\n", argv[i]);
            std::fprintf(stderr, kUsage, DesktopOptions::kUsage);
            std::fputs(HeadlessOptions::kUsage, stderr);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
#ifdef GAME_DEV_BUILD
    // Settled before parsing, because ParseOptions offers arguments to the generator only when
    // this flag is already set.
    options.generate = GenerateOptions::Requested(argc, argv);
#endif
    // Exit codes here: 2 for a command line that cannot be used, 1 for a folder, lock, master data
    // or required window that fails.
    if (!ParseOptions(argc, argv, options)) return 2;
    if (options.help) {
        std::printf(kUsage, DesktopOptions::kUsage);
        std::fputs(HeadlessOptions::kUsage, stdout);
#ifdef GAME_DEV_BUILD
        std::fputs(GenerateOptions::kUsage, stdout);
        std::fputs(BattleTestCommand::kUsage, stdout);
        std::fputs(GalleryContent::kUsage, stdout);
#endif
        return 0;
    }
    // Both paths are set before they are read back below, since the folder check, the lock and the
    // master data path all build on the results. Without the options, Storage's own defaults
    // stand.
    if (!options.dataDir.empty()) platform::Storage::SetPersistentDataPath(options.dataDir);
    if (!options.contentDir.empty()) platform::Storage::SetApplicationDataPath(options.contentDir);

    const std::string dataPath = platform::Storage::PersistentDataPath();
    const std::string contentPath = platform::Storage::ApplicationDataPath();
    if (!platform::Storage::DirectoryExists(dataPath)) {
        std::fprintf(stderr, "game: cannot create the data folder %s\n", dataPath.c_str());
        return 1;
    }
    // A named data folder is played on (without one a run has a scratch folder of its own): one program at
    // a time, or each would write over the other's progress. Held until the program ends, before any window.
    std::optional<platform::FolderLock> dataFolderHeld;
    if (!options.dataDir.empty()) {
        std::string error;
        dataFolderHeld = platform::FolderLock::Acquire(dataPath, error);
        if (!dataFolderHeld) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 1;
        }
    }

    // A file named with --master-data is used as given, with no fallback if it fails to load.
    // Otherwise the content folder's copy is taken when it exists, and the path fixed at build
    // time when it does not.
    std::string masterPath = options.masterData;
    if (masterPath.empty()) {
        masterPath = contentPath + "/master/master.bin";
        if (!platform::Storage::FileExists(masterPath)) masterPath = GAME_MASTER_BUFFER;
    }
    try {
        MasterData::LoadFile(masterPath);
    } catch (const MasterDataError& error) {
        std::fprintf(stderr, "game: the master data %s cannot be loaded: %s\n", masterPath.c_str(), error.what());
        return 1;
    }

    // This comes after the folder lock and the loading, so --list also ends with 1 if the named
    // data folder is held elsewhere or the master data cannot be loaded.
    if (options.list) {
        PrintBundledContent(stdout);
        return 0;
    }
#ifdef GAME_DEV_BUILD
    if (options.generate) return GameStageGeneratorTest(options.generator).Run(stdout);
    // Declared in main's scope because the session's prepare step keeps a reference to it; being
    // declared before the session, it is also destroyed after it.
    BattleTestCommand battleTest;
    if (options.battleTest) {
        std::string error;
        // Load is handed options.battle, and the session is built from those same options further
        // down, so this has to come first.
        if (!battleTest.Load(*options.battleTest, options.battle, error)) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
        // A battle test plays headless only.
        options.headless = true;
    }
#endif
    // Any battle option sets liveBattle, so this refuses --title together with a battle option as
    // well as with --live-battle itself.
    if (options.title && options.liveBattle) {
        std::fprintf(stderr, "game: --title plays no battle; leave out the battle options\n");
        return 2;
    }
    if (options.title && options.headless) return RunHeadlessTitle(options.framesGiven ? options.frames : 0);
    BattleSession session(options.battle, !options.dataDir.empty());
#ifdef GAME_DEV_BUILD
    if (options.battleTest) {
        session.SetPrepare([&battleTest](std::string& error) { return battleTest.Prepare(error); });
    }
#endif
    // Zero is passed on when --frames was not given, so "--frames 0" and no option at all come to
    // the same thing.
    const int frames = options.framesGiven ? options.frames : 0;
    // Where no window opens the run says why and plays the battle headless.
    const auto showInWindow = [&](DesktopContent& content) -> std::optional<int> {
        std::string reason;
#ifdef GAME_DEV_BUILD
        if (options.desktop.scriptedPartner) ScriptedPartner::Install();
        if (options.desktop.boardFake) LeaderBoardFake::Install();
#endif
        // A value means the window ran and this is the program's exit code. An empty result means
        // no window opened, with the cause in reason, and the caller goes on headless.
        if (auto code = RunDesktop(options.desktop, frames, content, reason)) return code;
        // A screenshot or an input script has no headless counterpart, so these runs end with 1
        // and do not fall back to a battle.
        if (!options.desktop.screenshot.empty()) {
            std::fprintf(stderr, "game: --screenshot needs a window, and none opens: %s\n", reason.c_str());
            return 1;
        }
        if (!options.desktop.inputScript.empty()) {
            std::fprintf(stderr, "game: --input-script needs a window, and none opens: %s\n", reason.c_str());
            return 1;
        }
        std::printf("game: running headless: %s\n", reason.c_str());
        return std::nullopt;
    };
#ifdef GAME_DEV_BUILD
    if (options.gallery || options.galleryIcons || options.galleryDecks || options.galleryWidgets ||
        options.galleryHangar || options.galleryShopPanels) {
        // When several gallery options are given the first match in this order wins:
        // --gallery-decks with --gallery-icons shows the icons. Plain --gallery is the last
        // choice. The gallery calls RunDesktop directly and so never falls back to a headless
        // battle.
        GalleryContent content(options.galleryIcons     ? GalleryContent::Page::Icons
                               : options.galleryDecks   ? GalleryContent::Page::Decks
                               : options.galleryWidgets ? GalleryContent::Page::LobbyWidgets
                               : options.galleryHangar  ? GalleryContent::Page::HangarTabs
                               : options.galleryShopPanels ? GalleryContent::Page::ShopPanels
                                                        : GalleryContent::Page::Widgets);
        std::string reason;
        if (auto code = RunDesktop(options.desktop, frames, content, reason)) return *code;
        std::fprintf(stderr, "game: --gallery needs a window, and none opens: %s\n", reason.c_str());
        return 1;
    }
#endif
    if (!options.headless && !options.liveBattle) {
        ShellContent content;
        if (auto code = showInWindow(content)) return *code;
        // With no window, an explicit --title still runs the title, headless. Without that option
        // control drops to the end of main and the battle is played.
        if (options.title) return RunHeadlessTitle(frames);
    } else if (!options.headless) {
        // Options that name no battle are refused before a window opens.
        std::string error;
        // Called only for its verdict, the setting itself is not kept here. A headless run skips
        // this check and relies on the result of session.Start below.
        if (!options.battle.BuildSetting(error)) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
        LiveBattle content(session);
        if (auto code = showInWindow(content)) return *code;
    }
    // Reached by headless runs and by windowed ones where no window opened. Start returns a value
    // only on failure, and that value becomes the exit code; otherwise the battle is played with
    // the same session.
    if (const std::optional<int> failed = session.Start()) return *failed;
    return PlayHeadless(session, frames);
}
