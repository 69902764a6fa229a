#include "battle/entities/GameEntityPartMakers.h"

#include "platform/pathfinding/PathFollower.h"

namespace {

// {"class": "PathFollower", "pickNextWaypointDistance": 0.5}: how near a waypoint the walker turns to the
// next one (world units); it also sizes the scatter of the inner waypoints of every applied path.
struct PathFollowerRecord {
    float pickNextWaypointDistance = 1.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            platform::JsonField("pickNextWaypointDistance", &PathFollowerRecord::pickNextWaypointDistance));
    }
};

std::string Check(const PathFollowerRecord& record) {
    if (!(record.pickNextWaypointDistance >= 0.0f && record.pickNextWaypointDistance <= 100.0f)) {
        return "pickNextWaypointDistance: expected 0 to 100";
    }
    return {};
}

} // namespace

namespace GameEntityPartMakers {

void AddPathFollower(Makers& makers) {
    makers["PathFollower"] = [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* follower = object.AddComponent<platform::PathFollower>();
        PathFollowerRecord record;
        if (follower == nullptr) return;
        if (Read(params, record, object, "PathFollower", Check)) {
            follower->SetPickNextWaypointDistance(record.pickNextWaypointDistance);
        }
    };
}

} // namespace GameEntityPartMakers
