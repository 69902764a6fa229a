/*
 * Runs a small shooting loop inside a given area. Populate creates all the objects once, and
 * Update then moves the monsters, lets one building fire when the reload time is up, flies the
 * bullets and aims the laser, in that order, so that bullets and laser see the monsters' places of
 * the same frame. Bullets are never created or destroyed later: an inactive object is a free
 * bullet. Populate has to come before the first Update, which reads the lists it fills.
 */
#include "DemoActors.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {
constexpr float kBulletSpeed = 6.0f;  // world units per second
constexpr float kReload = 0.4f;       // seconds between two shots of the whole battery
constexpr float kHitDistance = 0.25f;
// By building index, in the order of the spots in Populate; Update takes the laser's start from
// index 1.
constexpr const char* kBuildingIds[] = {"bd_cannon", "bd_laser", "ne_normalwall"};
}  // namespace

Transform* DemoActors::Spawn(const char* name, Vector2 at, float scale) {
    GameObject* object = GameObject::Create(name, &GetTransform());
    // No sprite: the desktop draws the entity as its palette's flat shape.
    object->AddComponent<SpriteRenderer>()->SetSortingOrder(scale < 0.5f ? 2 : 1);
    object->GetTransform().SetPosition({at.x, at.y, 0.0f});
    object->GetTransform().SetLocalScale({scale, scale, 1.0f});
    return &object->GetTransform();
}

void DemoActors::Populate(Rect area) {
    area_ = area;
    const Vector2 c = area.Center();
    // For an area of 10 x 10 round the origin the spots are (-2.5, -2), (2.2, 1.8) and (0, 0).
    const Vector2 spots[kBuildings] = {{c.x - area.width * 0.25f, c.y - area.height * 0.2f},
                                       {c.x + area.width * 0.22f, c.y + area.height * 0.18f},
                                       {c.x, c.y}};
    for (int i = 0; i < kBuildings; ++i) buildings_.push_back(Spawn(kBuildingIds[i], spots[i], 1.0f));
    // Every fourth monster, here 3 and 7, is a brute. They share the centre only until the first
    // Update spreads them out.
    for (int i = 0; i < kMonsters; ++i)
        monsters_.push_back(Spawn(i % 4 == 3 ? "mo_brute" : "mo_slime", c, 1.0f));
    for (int i = 0; i < kBullets; ++i) {
        Transform* t = Spawn("bt_cannon", c, 1.0f);
        t->GetGameObject().SetActive(false);
        bullets_.push_back({t, -1});
    }
    GameObject* laser = GameObject::Create("laser", &GetTransform());
    laser_ = laser->AddComponent<LineRenderer>();
    laser_->SetPositionCount(2);
    laser_->SetStartWidth(0.08f);
    laser_->SetEndWidth(0.03f);
    laser_->SetStartColor({1.0f, 0.35f, 0.3f, 0.9f});
    laser_->SetEndColor({1.0f, 0.8f, 0.4f, 0.6f});
    laser_->SetSortingOrder(3);
    GameObject* burst = GameObject::Create("hit", &GetTransform());
    burst_ = burst->AddComponent<ParticleSystem>();
    burst_->SetPlayOnAwake(false);
    burst_->SetLoop(false);
    burst_->SetDuration(0.6f);
}

// Gives an index into monsters_, or -1 when there are none; of two equally near, the lower index
// wins.
int DemoActors::NearestMonster(Vector2 from) const {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < int(monsters_.size()); ++i) {
        const float d = Vector2::Distance(monsters_[size_t(i)]->Position().XY(), from);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Takes the first inactive bullet. With all 12 in flight nothing is fired and the shot is not
// counted. The target is chosen once, here, and kept until the hit.
void DemoActors::Fire(int building) {
    for (Bullet& bullet : bullets_) {
        if (bullet.transform->GetGameObject().ActiveSelf()) continue;
        const Vector3 from = buildings_[size_t(building)]->Position();
        bullet.target = NearestMonster(from.XY());
        bullet.transform->SetPosition(from);
        bullet.transform->GetGameObject().SetActive(true);
        ++shots_;
        return;
    }
}

void DemoActors::Update() {
    if (Input::BackKeyDown()) leaving_ = true;
    const float t = Time::ScaledTime();
    const float dt = Time::DeltaTime();
    const Vector2 c = area_.Center();
    for (size_t i = 0; i < monsters_.size(); ++i) {
        // The start angles lie 45 degrees apart, and the speeds are 0.25, 0.30 or 0.35 radians per
        // second by index, so the monsters slowly drift out of even spacing.
        const float angle =
            t * (0.25f + 0.05f * float(i % 3)) + float(i) * 2.0f * float(M_PI) / float(kMonsters);
        monsters_[i]->SetPosition({c.x + std::cos(angle) * area_.width * 0.38f,
                                   c.y + std::sin(angle) * area_.height * 0.36f, 0.0f});
    }
    reload_ -= dt;
    if (reload_ <= 0.0f) {
        // Adding rather than setting keeps the overshoot: at -0.006 the next wait is 0.394 s, so
        // the rate holds whatever the frame time.
        reload_ += kReload;
        Fire(nextShooter_);
        nextShooter_ = (nextShooter_ + 1) % kBuildings;
    }
    for (Bullet& bullet : bullets_) {
        if (!bullet.transform->GetGameObject().ActiveSelf() || bullet.target < 0) continue;
        const Vector3 target = monsters_[size_t(bullet.target)]->Position();
        const Vector3 to = target - bullet.transform->Position();
        const float distance = to.Magnitude();
        // The second test catches a bullet that would reach or pass its target in this step. Past
        // both tests the distance is above 0.25, so the division below never meets zero.
        if (distance <= kHitDistance || distance <= kBulletSpeed * dt) {
            bullet.transform->GetGameObject().SetActive(false);
            burst_->GetTransform().SetPosition(target);
            burst_->Play();
            ++hits_;
            continue;
        }
        bullet.transform->SetPosition(bullet.transform->Position() + to * (kBulletSpeed * dt / distance));
    }
    const Vector3 from = buildings_[1]->Position();
    laser_->SetPosition(0, from);
    laser_->SetPosition(1, monsters_[size_t(NearestMonster(from.XY()))]->Position());
}
