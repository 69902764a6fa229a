#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ui/Rect.h"

namespace platform {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace platform

// The moving part of the demo scene: buildings that shoot at monsters walking a loop over the area.
// Deterministic: everything follows the game clock.
class DemoActors : public platform::Component {
public:
    static constexpr int kBuildings = 3;
    static constexpr int kMonsters = 8;
    static constexpr int kBullets = 12;

    void Populate(platform::Rect area);
    int Shots() const { return shots_; }
    int Hits() const { return hits_; }
    // The back key was pressed.
    bool Leaving() const { return leaving_; }

protected:
    void Update() override;

private:
    struct Bullet {
        platform::Transform* transform = nullptr;
        int target = -1;
    };

    platform::Transform* Spawn(const char* name, platform::Vector2 at, float scale);
    int NearestMonster(platform::Vector2 from) const;
    void Fire(int building);

    platform::Rect area_;
    std::vector<platform::Transform*> buildings_;
    std::vector<platform::Transform*> monsters_;
    std::vector<Bullet> bullets_;
    platform::LineRenderer* laser_ = nullptr;
    platform::ParticleSystem* burst_ = nullptr;
    float reload_ = 0.0f;
    int nextShooter_ = 0;
    int shots_ = 0;
    int hits_ = 0;
    bool leaving_ = false;
};
