/*
 * Checks layer names and masks, then the overlap, ray and cast queries of Physics2D, against small
 * scenes of circles whose distances can be worked out by hand. The tests place circles, run a
 * query that fills a caller's buffer and returns a count, and turn the filled part into names, so
 * one comparison covers which colliders came back, how many and in what order. Creation order is
 * often set against distance order, so that a result left unsorted would fail. The last test
 * covers when a change to a collider or transform becomes visible to queries.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Physics2D.h"
#include "support/PhysicsTest.h"

using namespace platform;

namespace {

class QueryTest : public testsupport::PhysicsTest {
protected:
    // Entries from count onwards are not read: they may be null or left over from an earlier query
    // on the same buffer.
    static std::vector<std::string> Names(std::span<Collider2D* const> buffer, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(buffer[static_cast<size_t>(i)]->GetGameObject().Name());
        return names;
    }
    // Each of the first count hits must hold a collider, as it is dereferenced without a check.
    static std::vector<std::string> Names(std::span<const RaycastHit2D> buffer, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(buffer[static_cast<size_t>(i)].collider->GetGameObject().Name());
        }
        return names;
    }
};

using NameList = std::vector<std::string>;

// Layer names are shared state, so the test ends by resetting the singletons and checks that the
// name it gave layer 3 is gone.
TEST(LayerMaskTest, NamesAndMasks) {
    LayerMask::SetLayerName(3, "Ground");
    LayerMask::SetLayerName(31, "PathBlock");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("PathBlock"), 31);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "Ground");
    // An unknown name adds no bit to the mask and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask("Ground", "Nowhere"), 1 << 3);
    // Bits 3 and 31 give 0x8 + 0x80000000 = 0x80000008, which is negative as an int, hence the
    // cast from unsigned.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "PathBlock"}), static_cast<int>(0x80000008u));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask("PathBlock"), 31));
    // The mask -1 has all 32 bits set, yet layer 32 is not in it; shifting a 32-bit value by 32
    // would be undefined.
    EXPECT_FALSE(LayerMask::Contains(-1, 32));
    SingletonRegistry::ResetAll();
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
}

TEST_F(QueryTest, OverlapCircleIsNearestFirstThenCreationOrderAndCutAtTheBuffer) {
    // Its centre lies outside the query radius of 3, but its near edge is at 3.4 - 0.5 = 2.9, so
    // it overlaps. It is created first and must still come last.
    Circle("far", {3.4f, 0.0f}, 0.5f);
    Circle("right", {1.0f, 0.0f}, 0.5f);
    Circle("up", {0.0f, 1.0f}, 0.5f);  // as near as "right", created later
    CircleCollider2D* trigger = Circle("trigger", {0.0f, -2.0f}, 0.5f, kTarget);
    trigger->SetTrigger(true);
    CircleCollider2D* left = Circle("left", {-2.5f, 0.0f}, 0.5f, kUnit);
    Circle("touching", {3.5f, 0.0f}, 0.5f);  // touches the query circle: not an overlap

    std::array<Collider2D*, 8> all{};
    int n = Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f, all);
    EXPECT_EQ(Names(all, n), (NameList{"right", "up", "trigger", "left", "far"}));

    // A short buffer keeps the nearest three, not the first three created: "far" is the oldest and
    // drops out with "left".
    std::array<Collider2D*, 3> three{};
    n = Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f, three);
    EXPECT_EQ(Names(three, n), (NameList{"right", "up", "trigger"}));

    n = Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f, all, ~LayerMask::GetMask("EntityTarget"));
    EXPECT_EQ(Names(all, n), (NameList{"right", "up", "left", "far"}));

    left->SetEnabled(false);
    trigger->GetGameObject().SetLayer(kUnit);  // layers are read at each query
    n = Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f, all, LayerMask::GetMask("Unit"));
    EXPECT_EQ(Names(all, n), (NameList{"trigger"}));
    // A collider that is enabled again stays out of queries while its game object is inactive.
    left->SetEnabled(true);
    left->GetGameObject().SetActive(false);
    n = Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f, all, LayerMask::GetMask("Unit"));
    EXPECT_EQ(Names(all, n), (NameList{"trigger"}));

    // An empty buffer is allowed and gives a count of 0.
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 3.0f, std::span<Collider2D*>()), 0);
}

TEST_F(QueryTest, PointAndTurnedBoxOverlaps) {
    Circle("a", {0.0f, 1.5f}, 0.1f);
    Circle("b", {1.5f, 0.0f}, 0.1f);
    Circle("c", {0.0f, 0.0f}, 0.5f);
    // The cases share this buffer through their lambdas, which run in the loop below and not while
    // the table is built.
    std::array<Collider2D*, 4> buffer{};

    struct Case {
        const char* what;
        std::function<int()> query;
        NameList expected;
    };
    const Case cases[] = {
        {"point inside c",
         [&] {
             return Physics2D::OverlapPoint({0.2f, 0.2f}, buffer);
         },
         {"c"}},
        {"point on c's edge",
         [&] {
             // The point is exactly one radius from the centre, and touching is not overlapping.
             return Physics2D::OverlapPoint({0.5f, 0.0f}, buffer);
         },
         {}},
        {"flat box",
         [&] {
             // The size is the full width and height: the box reaches 2 to each side and 0.5 up
             // and down, so it holds "b" at x = 1.5 and misses "a" at y = 1.5. A turn of 90
             // degrees swaps the two.
             return Physics2D::OverlapBox({0.0f, 0.0f}, {4.0f, 1.0f}, 0.0f, buffer);
         },
         {"c", "b"}},
        {"upright box",
         [&] {
             return Physics2D::OverlapBox({0.0f, 0.0f}, {4.0f, 1.0f}, 90.0f, buffer);
         },
         {"c", "a"}},
        {"bar beside c",
         [&] {
             return Physics2D::OverlapBox({1.0f, 1.0f}, {2.0f, 0.2f}, 0.0f, buffer);
         },
         {}},
        {"the same bar turned onto c",
         [&] {
             // Flat, the bar stays 0.9 from the centre of "c", whose radius is 0.5. Turned by 45
             // degrees, the middle of its end comes to 1 - 0.707 = 0.293 on both axes, about 0.41
             // away.
             return Physics2D::OverlapBox({1.0f, 1.0f}, {2.0f, 0.2f}, 45.0f, buffer);
         },
         {"c"}},
    };
    // The order in which the two arguments are evaluated does not matter: the span views the
    // buffer, and Names reads it after the query has run.
    for (const Case& c : cases) EXPECT_EQ(Names(buffer, c.query()), c.expected) << c.what;
}

TEST_F(QueryTest, RaycastFindsTheNearestAndRaycastAllEveryHitInDistanceOrder) {
    Circle("c8", {8.0f, 0.0f}, 0.5f);
    Circle("c2", {2.0f, 0.0f}, 0.5f, kWall);
    Circle("c5", {5.0f, 0.0f}, 0.5f);
    Circle("aside", {5.0f, 3.0f}, 0.5f);

    std::array<RaycastHit2D, 8> hits{};
    int n = Physics2D::RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f}, hits, 10.0f);  // direction need not be unit
    ASSERT_EQ(Names(hits, n), (NameList{"c2", "c5", "c8"}));
    // The ray meets "c5" at 5 - 0.5 = 4.5, which is 0.45 of the maximum of 10. The direction's
    // length of 2 scales neither figure.
    EXPECT_FLOAT_EQ(hits[1].distance, 4.5f);
    EXPECT_FLOAT_EQ(hits[1].fraction, 0.45f);
    EXPECT_FLOAT_EQ(hits[1].point.x, 4.5f);
    EXPECT_FLOAT_EQ(hits[1].normal.x, -1.0f);

    // "c8" begins at 7.5, past the maximum distance of 6.
    EXPECT_EQ(Names(hits, Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 6.0f)),
              (NameList{"c2", "c5"}));
    EXPECT_EQ(Names(hits, Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 10.0f, ~(1 << kWall))),
              (NameList{"c5", "c8"}));

    const RaycastHit2D first = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->GetGameObject().Name(), "c2");
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));

    // Starting inside a collider hits it at once, at the origin.
    const RaycastHit2D inside = Physics2D::Raycast({2.2f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    EXPECT_EQ(inside.collider->GetGameObject().Name(), "c2");
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
    EXPECT_FLOAT_EQ(inside.point.x, 2.2f);
    // A hit from the left side would give -1; from inside, right of the centre, the normal is +1.
    EXPECT_FLOAT_EQ(inside.normal.x, 1.0f);
}

TEST_F(QueryTest, CircleCastStopsAtTheBufferSizeNearestFirst) {
    // Created from the farthest to the nearest, so creation order cannot pass for distance order.
    for (int i = 5; i >= 1; --i) Circle("c" + std::to_string(i), {2.0f * static_cast<float>(i), 0.0f}, 0.5f);
    Circle("aside", {4.0f, 1.0f}, 0.3f);  // 1 off the path: reached only by a cast wider than 0.7

    std::array<RaycastHit2D, 3> three{};
    int n = Physics2D::CircleCast({0.0f, 0.0f}, 0.25f, {1.0f, 0.0f}, three, 20.0f);
    ASSERT_EQ(Names(three, n), (NameList{"c1", "c2", "c3"}));
    // The cast circle stops where the radii meet, at 2 - 0.5 - 0.25 = 1.25. That is its centroid,
    // while the contact point is on the edge of "c1" at 1.5.
    EXPECT_FLOAT_EQ(three[0].distance, 1.25f);
    EXPECT_FLOAT_EQ(three[0].centroid.x, 1.25f);
    EXPECT_FLOAT_EQ(three[0].point.x, 1.5f);
    EXPECT_FLOAT_EQ(three[2].distance, 5.25f);

    std::array<RaycastHit2D, 16> all{};
    EXPECT_EQ(Physics2D::CircleCast({0.0f, 0.0f}, 0.25f, {1.0f, 0.0f}, all, 20.0f), 5);
    EXPECT_EQ(Physics2D::CircleCast({0.0f, 0.0f}, 0.75f, {1.0f, 0.0f}, all, 20.0f), 6);

    // Without a direction the cast is an overlap at its origin.
    n = Physics2D::CircleCast({4.5f, 0.0f}, 0.25f, {0.0f, 0.0f}, all, 0.5f);
    // "c2" is 0.5 away, within 0.25 + 0.5; "c3" is 1.5 away and "aside" about 1.12, so both stay
    // out.
    ASSERT_EQ(Names(all, n), (NameList{"c2"}));
    EXPECT_FLOAT_EQ(all[0].distance, 0.0f);
}

TEST_F(QueryTest, ACollidersOwnCastAndOverlapLeaveOutItsBody) {
    Rigidbody2D* body = Body("body", {0.0f, 0.0f}, 0.5f);
    // The child belongs to the parent's body and overlaps the parent's own circle, 0.6 apart with
    // radii of 0.5 and 0.3, so both tests below would list it or its parent if the body were not
    // left out.
    CircleCollider2D* child = Circle("child", {0.6f, 0.0f}, 0.3f, 0, &body->GetTransform());
    Circle("ahead", {3.0f, 0.0f}, 0.5f);
    Circle("beside", {0.0f, 0.9f}, 0.5f);

    std::array<RaycastHit2D, 4> hits{};
    const int n = child->Cast({1.0f, 0.0f}, hits, 5.0f);
    ASSERT_EQ(Names(hits, n), (NameList{"ahead"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 3.0f - 0.5f - 0.3f - 0.6f);

    std::array<Collider2D*, 4> overlaps{};
    auto* own = body->GetGameObject().GetComponent<CircleCollider2D>();
    EXPECT_EQ(Names(overlaps, own->Overlap(overlaps)), (NameList{"beside"}));
    EXPECT_EQ(Names(overlaps, Physics2D::OverlapCollider(*own, overlaps)), (NameList{"beside"}));
    // A disabled collider overlaps nothing, though "beside" is still within reach.
    own->SetEnabled(false);
    EXPECT_EQ(own->Overlap(overlaps), 0);
}

TEST_F(QueryTest, RadiusChangesAndTeleportsCountAtOnceHandMovesAfterASync) {
    CircleCollider2D* c = Circle("c", {0.0f, 0.0f}, 0.5f);
    std::array<Collider2D*, 2> buffer{};
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.0f}, buffer), 0);
    c->SetRadius(1.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.0f}, buffer), 1);

    // Writing the transform directly does not move the shape in the world until SyncTransforms
    // runs.
    c->GetTransform().SetPosition({10.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 0.0f}, buffer), 0);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 0.0f}, buffer), 1);

    Rigidbody2D* body = Body("body", {0.0f, 5.0f}, 0.5f);
    // A teleport through the body needs no sync and writes the transform as well.
    body->SetPosition({20.0f, 5.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({20.0f, 5.0f}, buffer), 1);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().x, 20.0f);
}

}  // namespace
