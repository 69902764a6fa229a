#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "HeadlessOptions.h"
#include "RunnerObserver.h"
#include "RunnerServices.h"
#include "ScriptedPlayer.h"
#include "battle/manager/GameManager.h"

class HeadlessShell;
class UserData;
class ScratchFolder;

// One battle as the lobby would launch it, played by the scripted player one frame at a time, by
// whoever paces the frames (the headless runner at 1/60 s, the window at its frame rate). It prints one
// line per change of the battle's state to the runner's output and, at its end, a summary of the result
// record that holds no clock time or GUID, so a seed repeats it. The player record is a new one in a
// scratch folder unless the data folder was named; the clock is fixed. The finish's popups close at
// once, so a finished battle is left for the lobby, and an expedition plays the rest of its chain of
// three games.
class BattleSession {
public:
    BattleSession(HeadlessOptions options, bool dataDirGiven, std::FILE* out = stdout);
    // Leaves nothing of the battle behind: the engine, the battle's services and the scratch folder.
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    // Sets the battle up and launches it. Nothing when it is under way (or was refused, which Finish
    // reports, with the reason on stderr), else the exit code: 2 for options that name no battle, 1 when
    // the content is bad or no player record can be had.
    std::optional<int> Start();
    // Steps the engine by dt, reports what changed and lets the scripted player act.
    void Step(float dt);
    // Leaves the battle through its exit path (the lobby opens again), as the player would.
    void Leave();
    bool Finished() const { return ending_ != nullptr || outcome_.failed; }
    // The run was asked for this many frames and has played them: an ending as asked, not a failure.
    void StopAfterFrames(long long frames);
    // The frames a headless run plays at most: the time limit and two minutes, per game of the chain.
    long long FrameBudget() const;
    // Prints the summary and gives the exit code: 0 when the battle played (to its end, the time limit,
    // the frames asked or a leave), 1 when it was refused or failed, had nowhere to land, did not end or its
    // last save failed (the summary says so), 2 when the landing asked for is off the stage.
    int Finish();

    // The running battle's manager, or null.
    static GameManager* Manager();

    // Runs once the battle's content is registered, before the launch (a development harness sets itself
    // up there); false, with the reason, refuses the run with exit code 2.
    using Prepare = std::function<bool(std::string& error)>;
    void SetPrepare(Prepare prepare) { prepare_ = std::move(prepare); }
    // Runs on the player's record once it is read and its deck set, before the launch (a test gives the
    // player what a battle needs); false, with the reason, refuses the run with exit code 2.
    using PreparePlayer = std::function<bool(UserData& player, std::string& error)>;
    void SetPreparePlayer(PreparePlayer prepare) { preparePlayer_ = std::move(prepare); }
    // The application's shell services are installed (the window's): the session makes no headless ones.
    void UseInstalledShell() { useInstalledShell_ = true; }
    const HeadlessOptions& Options() const { return options_; }
    // What hears the battle's sounds: printed when traced, else nothing.
    std::function<void(const std::string& key)> SoundListener() const;

private:
    HeadlessOptions options_;
    bool dataDirGiven_;
    std::FILE* out_;
    std::unique_ptr<ScratchFolder> scratch_;
    std::unique_ptr<HeadlessShell> shell_;
    std::optional<GameSetting> setting_;
    Outcome outcome_;
    ResultSummary summary_;
    Observed observed_;
    ScriptedPlayer scripted_;
    int gameIndex_ = 0;
    int code_ = 0;
    const char* ending_ = nullptr;
    std::string endingText_;
    bool started_ = false;
    bool leaving_ = false;
    Prepare prepare_;
    PreparePlayer preparePlayer_;
    bool useInstalledShell_ = false;
};
