#pragma once

#include <string>

class GameManager;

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
