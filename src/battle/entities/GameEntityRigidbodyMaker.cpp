/*
 * Registers the maker that puts a Rigidbody2D on a game object from its JSON part. The maker reads
 * the parameters into a RigidbodyRecord, then sets the body type and the rotation lock. TypeOf
 * serves both the check and the conversion, so the names accepted are exactly those that can be
 * converted.
 */
#include "battle/entities/GameEntityPartMakers.h"

#include <optional>

#include "platform/physics/Rigidbody2D.h"

namespace {

// {"class": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true}: the body that carries the
// entity's colliders; the entity sets its drag, material and mass.
struct RigidbodyRecord {
    std::string bodyType = "Dynamic";
    bool freezeRotation = true;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("bodyType", &RigidbodyRecord::bodyType),
                               platform::JsonField("freezeRotation", &RigidbodyRecord::freezeRotation));
    }
};

// The match is exact, case included: "dynamic" gives nullopt.
std::optional<platform::RigidbodyType2D> TypeOf(const std::string& name) {
    if (name == "Dynamic") return platform::RigidbodyType2D::Dynamic;
    if (name == "Kinematic") return platform::RigidbodyType2D::Kinematic;
    if (name == "Static") return platform::RigidbodyType2D::Static;
    return std::nullopt;
}

// An empty result means the record is accepted.
std::string Check(const RigidbodyRecord& record) {
    return TypeOf(record.bodyType) ? std::string() : "bodyType: expected Dynamic, Kinematic or Static";
}

} // namespace

namespace GameEntityPartMakers {

void AddRigidbody(Makers& makers) {
    makers["Rigidbody2D"] = [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* body = object.AddComponent<platform::Rigidbody2D>();
        RigidbodyRecord record;
        if (body == nullptr) return;
        Read(params, record, object, "Rigidbody2D", Check);
        body->SetBodyType(*TypeOf(record.bodyType));
        // With false no constraint call is made, so the body keeps the constraints it was created
        // with.
        if (record.freezeRotation) body->SetConstraints(platform::RigidbodyConstraints2D::FreezeRotation);
    };
}

} // namespace GameEntityPartMakers
