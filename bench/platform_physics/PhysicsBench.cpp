// One battle frame of physics, beside its floor on raw Box2D: 1,000 bodies steered every step
// (each circles its own home point, so the crowd keeps moving and the frame stays the same over
// the whole run), one fixed step, 200 circle overlaps and 50 circle casts. The floor is a raw
// Box2D world with the same bodies and steering, its step, and for each query QueryAABB plus the
// exact circle test, sorted nearest first. allocs_per_frame counts the heap allocations of the measured
// step, overlaps and casts (budget: none).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Random.h"
#include "platform/scene/Singleton.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

using namespace platform;
using benchsupport::FloorTimer;

namespace {

constexpr int kBodies = 1000;
constexpr int kOverlaps = 200;
constexpr int kCasts = 50;
constexpr float kRadius = 0.3f;
constexpr float kStep = 0.02f;
constexpr float kOverlapRadius = 1.5f;
constexpr float kCastDistance = 3.0f;

// One instance drives both worlds. It is filled once in the constructor and const from then on, so
// a velocity depends only on the body's index, its position and the time.
struct Steering {
    std::vector<Vector2> homes;
    std::vector<float> phases;

    explicit Steering(SeededRandom& random) {
        for (int i = 0; i < kBodies; ++i) {
            // Braced initialisation evaluates left to right, so x is drawn before y and a given
            // seed always gives the same layout.
            homes.push_back({2.0f + random.NextFloat() * 56.0f, 2.0f + random.NextFloat() * 36.0f});
            phases.push_back(random.NextFloat() * 6.2831853f);
        }
    }
    // Where body i wants to be at time t: on a circle of radius 2 around its home.
    Vector2 Target(int i, float t) const {
        const float a = t + phases[static_cast<size_t>(i)];
        return homes[static_cast<size_t>(i)] + Vector2{std::cos(a), std::sin(a)} * 2.0f;
    }
    // Direction of travel along the circle of Target, at right angles to the radius. Its length is
    // 1, which RawWorld::CircleCast relies on.
    Vector2 Tangent(int i, float t) const {
        const float a = t + phases[static_cast<size_t>(i)];
        return {-std::sin(a), std::cos(a)};
    }
    // Speed grows with the distance to the target and is capped at 3: a body 0.5 away gets 2, one
    // 1.0 away would get 4 and is scaled by 3/4. The division runs only above the cap, so a body
    // exactly on its target never divides by zero.
    Vector2 Velocity(int i, Vector2 position, float t) const {
        const Vector2 v = (Target(i, t) - position) * 4.0f;
        const float speed = v.Magnitude();
        return speed > 3.0f ? v * (3.0f / speed) : v;
    }
};

// The floor: the same crowd in a raw Box2D world.
class RawWorld {
public:
    explicit RawWorld(const Steering& steering) : world_(b2Vec2(0.0f, 0.0f)) {
        b2CircleShape shape;
        shape.m_radius = kRadius;
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const Vector2 at = steering.Target(i, 0.0f);
            def.position.Set(at.x, at.y);
            def.angularDamping = 0.05f;
            b2Body* body = world_.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            fixture.friction = 0.4f;
            body->CreateFixture(&fixture);
            b2MassData mass;
            body->GetMassData(&mass);
            // Rescales the inertia to a mass of 1, and must come before the mass is overwritten.
            // With radius 0.3 and density 1 the mass is about 0.283 and the inertia about 0.0127,
            // which gives 0.045.
            mass.I /= mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
            bodies_.push_back(body);
        }
    }

    // Velocities are set for the whole crowd from the positions before the step, and only then
    // does the world move.
    void Step(const Steering& steering, float t) {
        for (int i = 0; i < kBodies; ++i) {
            b2Body* body = bodies_[static_cast<size_t>(i)];
            const b2Vec2 p = body->GetPosition();
            const Vector2 v = steering.Velocity(i, {p.x, p.y}, t);
            body->SetLinearVelocity({v.x, v.y});
        }
        world_.Step(kStep, 8, 3);
    }

    // The box query also reports fixtures near the corners of the square, so the exact distance
    // test decides. With radius 1.5 and bodies of 0.3 the reach is 1.8: a centre 1.7 away is a
    // hit, one 1.9 away is not, and mere touching doesn't count. The body's position serves as the
    // circle's centre, which holds because the shapes have no offset.
    int OverlapCircle(Vector2 center, float radius, std::span<b2Fixture*> results) {
        Gather(center - Vector2{radius, radius}, center + Vector2{radius, radius});
        for (b2Fixture* f : gathered_) {
            const b2Vec2 c = f->GetBody()->GetPosition();
            const float d2 = (Vector2{c.x, c.y} - center).SqrMagnitude();
            const float reach = radius + f->GetShape()->m_radius;
            if (d2 < reach * reach) hits_.push_back({f, d2});
        }
        return Emit(results);
    }

    // Solves for the distance at which the moving circle first touches each body, treated as a ray
    // against a circle of the summed radii. The direction must have length 1, since the
    // quadratic's leading coefficient is taken as 1 and the result is compared with distance.
    int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                   std::span<b2Fixture*> results) {
        const Vector2 end = origin + direction * distance;
        Gather(Vector2{std::min(origin.x, end.x), std::min(origin.y, end.y)} - Vector2{radius, radius},
               Vector2{std::max(origin.x, end.x), std::max(origin.y, end.y)} + Vector2{radius, radius});
        for (b2Fixture* f : gathered_) {
            const b2Vec2 c = f->GetBody()->GetPosition();
            const Vector2 s = origin - Vector2{c.x, c.y};
            const float reach = radius + f->GetShape()->m_radius;
            const float k = Vector2::Dot(s, s) - reach * reach;
            // Already overlapping at the origin: a hit at distance zero, whichever way the cast
            // points.
            if (k < 0.0f) {
                hits_.push_back({f, 0.0f});
                continue;
            }
            const float b = Vector2::Dot(s, direction);
            const float disc = b * b - k;
            // A positive b means the cast moves away from the body, a negative discriminant that
            // its line passes by. For a body 2 ahead with reach 0.6, b is -2, k is 3.64 and the
            // discriminant 0.36, so contact comes at 2 - 0.6 = 1.4.
            if (b > 0.0f || disc < 0.0f) continue;
            const float t = -b - std::sqrt(disc);
            if (t <= distance) hits_.push_back({f, std::max(t, 0.0f)});
        }
        return Emit(results);
    }

private:
    // The key is a squared distance for overlaps and a travelled distance for casts, so keys
    // compare only within one query.
    struct Hit {
        b2Fixture* fixture;
        float key;
    };
    class Collect final : public b2QueryCallback {
    public:
        explicit Collect(std::vector<b2Fixture*>& out) : out_(out) {}
        bool ReportFixture(b2Fixture* fixture) override {
            out_.push_back(fixture);
            // Returning true continues the query; false would end it at the first fixture.
            return true;
        }

    private:
        std::vector<b2Fixture*>& out_;
    };

    // Starts each query by emptying both buffers, which keep their capacity for the next one. Emit
    // reads what was collected since this call.
    void Gather(Vector2 lower, Vector2 upper) {
        gathered_.clear();
        hits_.clear();
        Collect collect(gathered_);
        b2AABB box;
        box.lowerBound.Set(lower.x, lower.y);
        box.upperBound.Set(upper.x, upper.y);
        world_.QueryAABB(&collect, box);
    }
    // Writes the nearest hits first and returns how many were written, at most the size of
    // results. With 20 hits and 16 slots only the nearest 16 are put in order and the rest
    // dropped. Slots past the returned count keep their old contents.
    int Emit(std::span<b2Fixture*> results) {
        const size_t count = std::min(results.size(), hits_.size());
        auto before = [](const Hit& a, const Hit& b) { return a.key < b.key; };
        if (count == hits_.size()) {
            std::sort(hits_.begin(), hits_.end(), before);
        } else {
            std::partial_sort(hits_.begin(), hits_.begin() + static_cast<ptrdiff_t>(count), hits_.end(),
                              before);
        }
        for (size_t i = 0; i < count; ++i) results[i] = hits_[i].fixture;
        return static_cast<int>(count);
    }

    // Owns the bodies and fixtures; the pointers in the vectors below are valid only as long as it
    // lives.
    b2World world_;
    std::vector<b2Body*> bodies_;
    std::vector<b2Fixture*> gathered_;
    std::vector<Hit> hits_;
};

void BM_BattleFrame(benchmark::State& state) {
    Engine::Reset();
    SingletonRegistry::ResetAll();
    SeededRandom random(7);
    const Steering steering(random);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        GameObject* unit = GameObject::Create("unit");
        unit->GetTransform().SetPosition(steering.Target(i, 0.0f));
        // The body first, as the floor makes them, so that Box2D lays out both worlds alike.
        bodies.push_back(unit->AddComponent<Rigidbody2D>());
        unit->AddComponent<CircleCollider2D>(kRadius);
    }
    RawWorld raw(steering);
    // Lets the check after the loop reject a run in which a frame didn't make exactly one fixed
    // step, as its timing wouldn't match the floor's single step.
    int fixedSteps = 0;
    Subscription counting = Engine::Instance().FixedStep().Subscribe([&fixedSteps](float) { ++fixedSteps; });

    std::array<Collider2D*, 64> overlaps{};
    std::array<RaycastHit2D, 16> casts{};
    std::array<b2Fixture*, 64> rawOverlaps{};
    std::array<b2Fixture*, 16> rawCasts{};
    long hits = 0;
    long rawHits = 0;
    long castHits = 0;
    long rawCastHits = 0;
    float t = 0.0f;
    FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        timer.Measured("step", [&] {
            allocations.CountPart([&] {
                for (int i = 0; i < kBodies; ++i) {
                    Rigidbody2D* body = bodies[static_cast<size_t>(i)];
                    body->SetVelocity(steering.Velocity(i, body->Position(), t));
                }
                Engine::Instance().Step(kStep);
            });
        });
        // The floor runs outside CountPart, so its allocations stay out of the count.
        timer.Floor("step", [&] { raw.Step(steering, t); });
        // Advances only after both worlds have stepped with the same t. The queries below then
        // share the new time, so both sides ask about the same places.
        t += kStep;

        timer.Measured("overlap", [&] {
            allocations.CountPart([&] {
                // A stride of 5 spreads the 200 queries over the whole crowd, up to body 995; the
                // casts use 20 and end at body 980.
                for (int k = 0; k < kOverlaps; ++k)
                    hits += Physics2D::OverlapCircle(steering.Target(k * 5, t), kOverlapRadius, overlaps);
            });
        });
        timer.Floor("overlap", [&] {
            for (int k = 0; k < kOverlaps; ++k)
                rawHits += raw.OverlapCircle(steering.Target(k * 5, t), kOverlapRadius, rawOverlaps);
        });
        timer.Measured("cast", [&] {
            allocations.CountPart([&] {
                for (int k = 0; k < kCasts; ++k) {
                    castHits += Physics2D::CircleCast(steering.Target(k * 20, t), kRadius,
                                                      steering.Tangent(k * 20, t), casts, kCastDistance);
                }
            });
        });
        timer.Floor("cast", [&] {
            for (int k = 0; k < kCasts; ++k) {
                rawCastHits += raw.CircleCast(steering.Target(k * 20, t), kRadius,
                                              steering.Tangent(k * 20, t), kCastDistance, rawCasts);
            }
        });
        allocations.EndFrame();
        timer.EndIteration(state);
    }
    if (fixedSteps != static_cast<int>(state.iterations()))
        state.SkipWithError("not one fixed step per frame");
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    const auto perFrame = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
    // The counter divides by the iterations and kOverlaps by the queries, leaving mean hits per
    // query. Beside the floor's figure it shows whether both worlds found similar crowds.
    state.counters["hits/overlap"] = perFrame(static_cast<double>(hits) / kOverlaps);
    state.counters["floor_hits/overlap"] = perFrame(static_cast<double>(rawHits) / kOverlaps);
    state.counters["hits/cast"] = perFrame(static_cast<double>(castHits) / kCasts);
    state.counters["floor_hits/cast"] = perFrame(static_cast<double>(rawCastHits) / kCasts);
    counting.Release();
    Engine::Reset();
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_BattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
