/*
 * Turns each object's local position, z rotation and scale into world values through a tree of
 * parents. World matrices are built on demand and kept; a move clears the kept ones below it and
 * passes over branches that hold none. The world setters convert back to local values through the
 * parent and announce a move only if the stored bits changed. Objects are owned by their parent's
 * child list or by the scene's root list, so reparenting and reordering hand over that owning
 * pointer.
 */
#include "platform/scene/Transform.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/HierarchyRevision.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
uint64_t hierarchyRevision = 1;
}

uint64_t hierarchy::Revision() { return hierarchyRevision; }
void hierarchy::Changed() { ++hierarchyRevision; }

// The product applies o first and this second, which is why a world matrix is parent * local. With
// a = 2 and tx = 10 here and o.tx = 3, r.tx is 2 * 3 + 10 = 16. Turns are about z only, so z needs
// just its own scale and offset.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

Vector3 Transform::Affine::Apply(Vector3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
}

// Inverts the 2x2 part through its determinant, then sends the negated offset through the result.
// For a = d = 2, b = c = 0 and tx = 6, det is 4, r.a is 0.5 and r.tx is -3, so world x 10 maps
// back to 2.
Transform::Affine Transform::Affine::Inverse() const {
    Affine r;
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        // A collapsed parent: no local point maps back, keep positions finite instead.
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Reads the inverted r.a to r.d, so it has to follow them.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    // A z scale of zero does not spoil x and y: only the z offset is undone, and r.sz stays 1.
    if (std::fabs(sz) > 1e-12f) {
        r.sz = 1.0f / sz;
        r.tz = -tz / sz;
    } else {
        r.tz = -tz;
    }
    return r;
}

Transform::Affine Transform::LocalMatrix() const {
    const float radians = localRotationZ_ * kDegToRad;
    // Most objects never turn: cos and sin of a zero (of either sign) are one and that same zero.
    const bool turned = radians != 0.0f;
    const float cs = turned ? std::cos(radians) : 1.0f;
    const float sn = turned ? std::sin(radians) : radians;
    Affine m;
    // Scale acts first, then the turn, then the move: (a, b) is the scaled x axis and (c, d) the
    // scaled y axis. At 90 degrees with scale (2, 3) they are about (0, 2) and (-3, 0).
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.sz = localScale_.z;
    m.tz = localPosition_.z;
    return m;
}

// Asking the parent first makes the whole chain above valid before this matrix is. Moved() relies
// on that order: a valid matrix must not sit below a stale one, or a move higher up would miss it.
const Transform::Affine& Transform::WorldMatrix() const {
    if (!worldValid_) {
        if (parent_) {
            world_ = parent_->WorldMatrix() * LocalMatrix();
            // Without this mark, Invalidate() on the parent would skip its children and leave this
            // matrix out of date.
            parent_->childWorldValid_ = true;
        } else {
            world_ = LocalMatrix();
        }
        worldValid_ = true;
    }
    return world_;
}

void Transform::Invalidate() {
    worldValid_ = false;
    if (!childWorldValid_) return;
    childWorldValid_ = false;
    for (const auto& child : children_) child->transform_.Moved();
}

Vector3 Transform::Position() const {
    if (!parent_) return localPosition_;
    // A kept world matrix holds the parent's product of the local position: the same sums, the same bits.
    if (worldValid_) return {world_.tx, world_.ty, world_.tz};
    // Needs the parent's matrix only, so reading a position does not build this transform's own.
    return parent_->WorldMatrix().Apply(localPosition_);
}

namespace {

// The world point in the space of a parent whose matrix only moves (no turn, no scale), with the same
// arithmetic Inverse().Apply() does there: its divisions are by one and its products by one, both exact,
// so the local point is the same to the bit (signed zeros included) without them.
bool ApplyInverseOfTranslation(float a, float b, float c, float d, float sz, float tx, float ty, float tz, Vector3 p,
                               Vector3& local) {
    // The comparisons are exact on purpose, since the shortcut holds only for factors of exactly
    // one and zero. A b or c of -0 also passes, which is why their negations still take part in
    // the sums below.
    if (a != 1.0f || d != 1.0f || sz != 1.0f || b != 0.0f || c != 0.0f) return false;
    const float rb = -b;
    const float rc = -c;
    const float rtx = -(tx + rc * ty);
    const float rty = -(rb * tx + ty);
    local = {p.x + rc * p.y + rtx, rb * p.x + p.y + rty, p.z + -tz};
    return true;
}

// Compares bytes, not values: 0 and -0 differ, while a NaN equals one with the same bits. T must
// be plain data without padding.
template <class T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void Transform::SetPosition(Vector3 position) {
    const Vector3 before = localPosition_;
    if (parent_) {
        const Affine& m = parent_->WorldMatrix();
        if (!ApplyInverseOfTranslation(m.a, m.b, m.c, m.d, m.sz, m.tx, m.ty, m.tz, position, localPosition_)) {
            // A turned or scaled parent needs the full inverse: under a parent at x = 10 with
            // scale 2, world x 16 becomes local x 3.
            localPosition_ = m.Inverse().Apply(position);
        }
    } else {
        localPosition_ = position;
    }
    // Put back where it stood (a body that did not move, a mark held still), the kept matrices below hold.
    if (!SameBits(before, localPosition_)) Moved();
}

// Adds up the angles along the chain without wrapping, so 350 under 20 reads 370. Scales, mirrored
// ones included, have no influence.
float Transform::RotationZ() const {
    return parent_ ? parent_->RotationZ() + localRotationZ_ : localRotationZ_;
}

void Transform::SetRotationZ(float degrees) {
    const float before = localRotationZ_;
    localRotationZ_ = parent_ ? degrees - parent_->RotationZ() : degrees;
    if (!SameBits(before, localRotationZ_)) Moved();
}

Vector3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    const Vector3 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// Comes from the angle alone, so the axis has length one whatever the scale is.
Vector2 Transform::Right() const {
    const float radians = RotationZ() * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

Vector2 Transform::Up() const {
    const float radians = RotationZ() * kDegToRad;
    return {-std::sin(radians), std::cos(radians)};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as its own child here; SetParent depends on this to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &children_[static_cast<size_t>(index)]->transform_;
}

// Descends one name at a time and takes the first child that matches, without going back to try a
// later sibling of the same name. An empty path gives null, and "a/" finds the same child as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->Name() == name) {
                next = &child->transform_;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// Without a parent this reads the scene, so callers first make sure that one of the two exists.
std::vector<std::unique_ptr<GameObject>>& Transform::OwnerList() {
    if (parent_) return parent_->children_;
    return gameObject_->scene_->roots_;
}

int Transform::SiblingIndex() const {
    if (!parent_ && !gameObject_->scene_) return 0;
    const auto& list = const_cast<Transform*>(this)->OwnerList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == gameObject_) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_ && !gameObject_->scene_) return;
    auto& list = OwnerList();
    const int from = SiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    // Out-of-range indices are clamped to the ends. The target is the final position, counted
    // after the removal: moving A from 0 to 2 in A, B, C leaves B, C, and inserting at 2 gives B,
    // C, A.
    const int to = index < 0 ? 0 : (index > last ? last : index);
    if (from == to) return;
    auto moving = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
    if (!parent_ && !gameObject_->scene_) return;
    SetSiblingIndex(static_cast<int>(OwnerList().size()) - 1);
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    if ((!parent_ || !parent) && !gameObject_->scene_) {
        // A detached tree has no scene root to move to.
        Log::Error("Transform::SetParent: '" + gameObject_->Name() + "' is not attached to a scene");
        return false;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Transform::SetParent: '" + gameObject_->Name() + "' cannot become a child of itself");
        return false;
    }
    // The world pose has to be read while parent_ is still the old one; later these calls would go
    // through the new parent.
    const Vector3 worldPosition = Position();
    const float worldRotation = RotationZ();
    const Vector3 worldScale = LossyScale();

    // OwnerList() follows parent_, so the old list is fetched before the link changes. Between the
    // two lists, self alone keeps the object alive.
    auto& from = OwnerList();
    std::unique_ptr<GameObject> self;
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() == gameObject_) {
            self = std::move(from[i]);
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    Scene* scene = parent ? parent->gameObject_->scene_ : gameObject_->scene_;
    parent_ = parent;
    hierarchy::Changed();
    // The kept matrices went through the old parent, so they are dropped even if the local values
    // stay the same.
    Moved();
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    gameObject_->SetSceneRecursive(scene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotationZ(worldRotation);
        if (parent) {
            const Vector3 p = parent->LossyScale();
            // World scale 6 under a parent scale of 3 gives local 2. On an axis where the parent
            // is collapsed, the local scale is kept instead of dividing by zero.
            auto divide = [](float w, float s, float keep) { return std::fabs(s) > 1e-12f ? w / s : keep; };
            localScale_ = {divide(worldScale.x, p.x, localScale_.x), divide(worldScale.y, p.y, localScale_.y),
                           divide(worldScale.z, p.z, localScale_.z)};
        } else {
            localScale_ = worldScale;
        }
        // The scale was written straight to its field, so the move has to be announced here.
        Moved();
    }
    gameObject_->RefreshActive();
    return true;
}

}  // namespace platform
