#include <cstring>

#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class TransformTest : public testsupport::EngineTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPoseComposesParentRotationAndScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalRotationZ(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 0, 0});

    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    EXPECT_NEAR(child->GetTransform().RotationZ(), 90.0f, 1e-4f);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});

    child->GetTransform().SetPosition({10, -4, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {-2, 0, 0});
    ExpectNear(parent->GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

// Placing a child under a parent that only moves takes a shorter way than the general inverse; battles
// replay from their seed, so it must land on the same bits, signed zeros included.
TEST_F(TransformTest, PlacingUnderAMovedParentGivesTheGeneralInversesBits) {
    const Vector3 parents[] = {{0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {3.25f, -7.5f, 0.1f}, {1e-7f, 1e6f, -2}};
    const Vector3 points[] = {{0, 0, 0}, {-0.0f, 0, -0.0f}, {3.25f, -7.5f, 0.1f}, {0.3f, 0.7f, -1e-7f}};
    for (const Vector3 at : parents) {
        GameObject* parent = GameObject::Create("parent");
        parent->GetTransform().SetLocalPosition(at);
        GameObject* child = GameObject::Create("child", &parent->GetTransform());
        for (const Vector3 point : points) {
            child->GetTransform().SetPosition(point);
            const Vector3 local = child->GetTransform().LocalPosition();
            const Vector3 general = parent->GetTransform().InverseTransformPoint(point);
            EXPECT_EQ(std::memcmp(&local, &general, sizeof local), 0)
                << "parent (" << at.x << ", " << at.y << ", " << at.z << ") point (" << point.x << ", " << point.y
                << ", " << point.z << ")";
        }
    }
}

// A turn of zero skips the cosine and sine, and a position is read from a kept world matrix when there is
// one: both must give the bits of the full product, signed zeros included, or seeded battles drift.
TEST_F(TransformTest, UnturnedAndKeptWorldPosesGiveTheFullProductsBits) {
    const auto same = [](Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const float turns[] = {0.0f, -0.0f, 1e-40f, 37.5f, -90.0f};
    const Vector3 points[] = {{-0.0f, -0.0f, -0.0f}, {0.0f, -0.0f, 0.0f}, {3.25f, -7.5f, 0.1f}};
    for (const float turn : turns) {
        for (const Vector3 at : points) {
            GameObject* parent = GameObject::Create("parent");
            Transform& p = parent->GetTransform();
            p.SetLocalPosition({-0.0f, 0.5f, -0.0f});
            p.SetLocalRotationZ(turn);
            p.SetLocalScale({2.0f, 0.5f, 1.0f});
            if (turn == 0.0f) {
                // The product by hand, x' = a x + c y + tx and y' = b x + d y + ty, with cos 1 and sin the zero.
                const float sn = turn;
                const Vector3 expected{1.0f * 2.0f * at.x + -sn * 0.5f * at.y + -0.0f,
                                       sn * 2.0f * at.x + 1.0f * 0.5f * at.y + 0.5f, 1.0f * at.z + -0.0f};
                EXPECT_TRUE(same(p.TransformPoint(at), expected)) << "turn " << turn;
            }

            GameObject* child = GameObject::Create("child", &p);
            Transform& c = child->GetTransform();
            c.SetLocalPosition(at);
            const Vector3 fromParent = c.Position();
            c.TransformPoint({});  // keeps the child's own world matrix
            EXPECT_TRUE(same(c.Position(), fromParent)) << "turn " << turn;
            EXPECT_TRUE(same(fromParent, p.TransformPoint(at))) << "turn " << turn;
        }
    }
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform().SetPosition({5, 5, 0});
    GameObject* b = GameObject::Create("b");
    b->GetTransform().SetPosition({1, 2, 0});

    b->GetTransform().SetParent(&a->GetTransform(), true);
    ExpectNear(b->GetTransform().Position(), {1, 2, 0});
    ExpectNear(b->GetTransform().LocalPosition(), {-4, -3, 0});

    b->GetTransform().SetParent(nullptr, true);
    b->GetTransform().SetParent(&a->GetTransform(), false);
    ExpectNear(b->GetTransform().LocalPosition(), {1, 2, 0});
    ExpectNear(b->GetTransform().Position(), {6, 7, 0});

    LogCapture log;
    EXPECT_FALSE(a->GetTransform().SetParent(&b->GetTransform()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "child of itself"));
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
}

// World poses are kept between reads: every way a transform or one above it moves must reach the
// grandchild read before the move.
TEST_F(TransformTest, AKeptWorldPoseFollowsEveryMoveAboveIt) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", &mid->GetTransform());
    Transform& r = root->GetTransform();
    Transform& m = mid->GetTransform();
    Transform& l = leaf->GetTransform();
    l.SetLocalPosition({1, 0, 0});
    ExpectNear(l.Position(), {1, 0, 0});

    r.SetLocalPosition({10, 0, 0});
    ExpectNear(l.Position(), {11, 0, 0});
    r.SetLocalRotationZ(90);
    ExpectNear(l.Position(), {10, 1, 0});
    r.SetLocalScale({2, 2, 1});
    ExpectNear(l.Position(), {10, 2, 0});
    ExpectNear(l.TransformPoint({1, 0, 0}), {10, 4, 0});
    m.SetPosition({0, 0, 0});
    ExpectNear(l.Position(), {0, 2, 0});
    m.SetRotationZ(0);
    ExpectNear(l.Position(), {2, 0, 0});
    l.SetLocalPosition({0, 1, 0});
    ExpectNear(l.Position(), {0, 2, 0});

    // Moved under another parent, by keeping the world pose or the local one.
    GameObject* other = GameObject::Create("other");
    other->GetTransform().SetPosition({-5, 0, 0});
    ExpectNear(l.Position(), {0, 2, 0});
    m.SetParent(&other->GetTransform(), false);
    ExpectNear(l.Position(), {-4, 5, 0});
    m.SetParent(&r, true);
    ExpectNear(l.Position(), {-4, 5, 0});
    r.SetLocalPosition({0, 0, 0});
    ExpectNear(l.Position(), {-14, 5, 0});

    // A tree built apart and attached under a parent reads its new place.
    std::unique_ptr<GameObject> detached = GameObject::CreateDetached("detached");
    ExpectNear(detached->GetTransform().Position(), {0, 0, 0});
    GameObject* attached = GameObject::Attach(std::move(detached), &other->GetTransform());
    ExpectNear(attached->GetTransform().Position(), {-5, 0, 0});
}

TEST_F(TransformTest, SiblingOrderAndActivityFollowTheParent) {
    GameObject* root = GameObject::Create("root");
    GameObject* c0 = GameObject::Create("c0", &root->GetTransform());
    GameObject* c1 = GameObject::Create("c1", &root->GetTransform());
    GameObject* c2 = GameObject::Create("c2", &root->GetTransform());
    c2->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform().GetChild(0), &c2->GetTransform());
    EXPECT_EQ(c0->GetTransform().SiblingIndex(), 1);
    c2->GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(c2->GetTransform().SiblingIndex(), 2);

    root->SetActive(false);
    EXPECT_TRUE(c1->ActiveSelf());
    EXPECT_FALSE(c1->ActiveInHierarchy());
    c1->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(c1->ActiveInHierarchy()) << "leaving an inactive parent reactivates";
}

}  // namespace
