#pragma once

#include <functional>
#include <memory>
#include <string>

namespace benchmark {
class State;
}
class GameManager;
class HeadlessShell;

// A scratch data folder, the bundled master data and a new player record while it lives.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
    std::string path_;
};

// A fresh engine with the battle scene, the bundled templates and the stand-in stages; false, with the
// reason, when the content cannot be read.
bool RegisterBattleContent(std::string& error);
// A started battle on the bundled content, landed, with its frame steps on and no end condition that a
// bench could meet.
GameManager* StartBenchBattle();

// An open 60 x 40 stand-in ground with no spawns.
inline constexpr const char* OPEN_BENCH_GROUND = R"({"default": {"ground": [-30, -20, 60, 40], "spawns": []}})";

// The battle of a bench: the bundled battle content, then the bench's own (`content`, false with the
// reason), an optional stand-in ground fixture, the shell, and the started battle. The shell comes after
// the content, whose registration resets the engine and would drop a shell made before. A failure skips
// the bench with its reason and leaves `manager` null.
struct BenchBattle {
    BenchBattle();
    ~BenchBattle();
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    bool Start(benchmark::State& state, const std::function<bool(std::string&)>& content = {},
               const std::string& ground = {});

    std::unique_ptr<HeadlessShell> shell;
    GameManager* manager = nullptr;
};
