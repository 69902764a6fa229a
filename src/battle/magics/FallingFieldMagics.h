#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/magics/GameFieldMagic.h"
#include "foundation/Point.h"
#include "platform/math/Vector2.h"

class GameBullet;

// The fields that drop projectiles on random free ground cells: the free cells are the stage's ground
// points that nothing occupies when the field activates (not updated afterwards). A rock or a quake wave
// stuns what it hits for exactly `stun` seconds, replacing a longer stun; a meteor does not stun.
class FallingFieldMagic : public GameFieldMagic {
public:
    // Where a projectile starts relative to its landing cell.
    platform::Vector2 fallingOffset;
    std::string bulletId;

    const std::vector<OrvAsset::Point>& GroundPoints() const { return groundPoints; }

protected:
    void CollectGroundPoints();
    // Fires the bullet at the cell's position from `from`; with a stun time, each hit stuns.
    GameBullet* Drop(const std::string& bullet, OrvAsset::Point point, platform::Vector2 from, MasterAttackType attType,
                     int att, int pen, bool isTargetAll, std::optional<float> stun,
                     GamePlayerCastListeners::EndAction onEnd = {});

    std::vector<OrvAsset::Point> groundPoints;
    GamePlayerCastListeners listeners;
};

// Drops a rock every `period` seconds for `duration`; a rock hits every team.
class GameFieldMagic_FallingRock : public FallingFieldMagic {
public:
    Parameter period, att, pen, stun, duration;

    void Activate() override;
    void Process(float deltaTime) override;

private:
    // Seconds to the next rock; a fresh magic drops its first rock on its first frame.
    float counter = 0.0f;
};

// Drops `count` meteors, one every `period` seconds; where a meteor ends a quake spreads over the connected
// ground ring by ring, one ring every `quakePeriod` seconds, hitting the player's side. The field ends
// once every quake has ended. The start cell is not marked reached, so it quakes again in the third ring.
class GameFieldMagic_HellQuake : public FallingFieldMagic {
public:
    float period = 0.0f;
    Parameter count, attRock, penRock;
    std::string quakeBulletId;
    float quakePeriod = 0.0f;
    Parameter attQuake, penQuake, stun;

    int FallCount() const { return fallCount; }
    int QuakeCounter() const { return quakeCounter; }

    bool IsPermanent() const override { return true; }
    void Activate() override;
    void Process(float deltaTime) override;
    // Starts a quake at the cell; its first ring quakes at once.
    void StartQuake(OrvAsset::Point start);

protected:
    void OnInvalidate() override;

private:
    // One spreading quake; its lists and its reached cells are kept for the next quake.
    struct Quake {
        bool isRunning = false;
        float waited = 0.0f;
        std::vector<OrvAsset::Point> ring;
        std::vector<OrvAsset::Point> next;
        // Over the ground's bounding box: a cell outside it is no ground.
        std::vector<std::uint8_t> reached;
    };
    void Spread(Quake& quake);
    // True when the cell was not reached before (and is marked now).
    bool Reach(Quake& quake, OrvAsset::Point point) const;

    float counter = 0.0f;
    int fallCount = 0;
    int quakeCounter = 0;
    std::vector<Quake> quakes;
    // The ground's bounding box.
    OrvAsset::Point groundMin;
    int groundWidth = 0;
    int groundHeight = 0;
};
