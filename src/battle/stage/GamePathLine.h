#pragma once

#include <memory>
#include <vector>

#include "foundation/Poolable.h"
#include "platform/scene/Component.h"
#include "platform/math/Vector3.h"

namespace platform {
class Path;
}

// A route drawn on the field (the monsters' way to the core). The null back end keeps the points and
// the timings; hiding and freeing follow real time.
class GamePathLine : public platform::Component, public OrvAsset::Poolable {
public:
    // Seconds a line that is not permanent stays after Set, and the length of the removal.
    float alphaDuration = 1.0f;
    float removingDuration = 0.5f;
    bool isPermanent = true;

    // A missing, failed or empty path is ignored.
    void Set(const std::shared_ptr<platform::Path>& path, bool useCreatingAnim);
    void Remove();

    bool IsUsing() const override { return isUsing; }
    bool IsRemoving() const { return isRemoving; }
    bool UsedCreatingAnim() const { return useCreatingAnim; }
    const std::vector<platform::Vector3>& Points() const { return points; }

protected:
    void Update() override;

private:
    void Free();

    bool isUsing = false;
    bool isRemoving = false;
    bool useCreatingAnim = false;
    float time = 0.0f;
    std::vector<platform::Vector3> points;
};
