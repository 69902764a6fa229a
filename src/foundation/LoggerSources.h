#pragma once

#include <optional>
#include <string>
#include <vector>

// What the logger reads of the subsystems above the foundation. Those subsystems implement these views
// and hand them to GlobalLogger::SetSources; enumerations arrive as their names (e.g. "Main", "Hard"), since
// the foundation cannot see their types.

// The current player record.
class LoggerPlayerData {
public:
    struct PlanetProgress {
        std::string id;
        bool ul = false; // unlocked
    };
    struct StageProgress {
        bool ec = false; // cleared on Easy
        bool nc = false; // on Normal
        bool hc = false; // on Hard
    };

    virtual ~LoggerPlayerData() = default;
    virtual int Level() const = 0;
    virtual std::vector<PlanetProgress> PlanetInfos() const = 0;
    // The stored stage record, or an empty one (all flags false).
    virtual StageProgress GetStageInfo(const std::string& planetId, bool isSpecial,
                                       int stageNumber) const = 0;
};

// Master-data lookups.
class LoggerMasterData {
public:
    struct Planet {
        std::string playContents; // name of the planet's contents type
        int number = 0;
    };

    virtual ~LoggerMasterData() = default;
    virtual std::optional<Planet> FindPlanet(const std::string& id) const = 0;
    // The element type (as its integer) of the first shop record whose id is productId.
    virtual std::optional<int> FindShopType(const std::string& productId) const = 0;
};

// The running battle.
class LoggerBattle {
public:
    struct Stage {
        std::string planetId;
        int planetNumber = 0;
        int stageNumber = 0;
        bool isSpecial = false;
    };

    virtual ~LoggerBattle() = default;
    virtual std::string PlayContents() const = 0; // name of the battle's play contents type
    virtual std::string Difficulty() const = 0;   // name of its difficulty: "Easy", "Normal", "Hard"
    virtual bool IsLandingMission() const = 0;
    virtual int ChallengeCount() const = 0;
    virtual Stage GetStage() const = 0;
};

// The platform manager: data-protection region, store, and the game services' user statistics.
class LoggerPlatform {
public:
    virtual ~LoggerPlatform() = default;
    virtual bool IsUnderGDPR() const = 0;
    virtual std::string Store() const = 0; // name of the build's store type
    virtual void SetUserStat(const std::string& name, int value) = 0;
    virtual void SetUserStat(const std::string& name, float value) = 0;
    virtual void StoreStats() = 0;
};

// The application shell.
class LoggerApplication {
public:
    virtual ~LoggerApplication() = default;
    virtual std::string Language() const = 0; // name of the current language
    virtual float GameStartTime() const = 0;  // unscaled seconds at which the game started
    virtual std::string Version() const = 0;
};
