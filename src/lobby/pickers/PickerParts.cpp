/*
 * Resolves the three authored parts of a picker from its layout parameters. All three outputs are
 * written on each call, so a missing entry clears the old value: the refs become null and the path
 * empty.
 */
#include "lobby/pickers/PickerParts.h"

#include "shell/ui/LayoutRefs.h"

void ReadPickerParts(const platform::Component& owner, const nlohmann::ordered_json& params,
                     platform::Ref<platform::Component>& informationPanel, std::string& iconPrefabPath,
                     platform::Ref<platform::Transform>& iconParent) {
    informationPanel = nullptr;
    if (platform::GameObject* panel = LayoutObject(owner, params, "informationPanel")) {
        // The first component that is an information view of any kind; the popup casts it to its own.
        for (platform::Component* component : panel->GetComponents<platform::Component>()) {
            // The popup's own record type is unknown here, so all three kinds are accepted, and
            // the first match is kept even if it is of another kind than the popup's.
            if (dynamic_cast<IEntityInformationPanel<UserDataRecords::ItemInfo>*>(component) != nullptr ||
                dynamic_cast<IEntityInformationPanel<UserDataRecords::ModuleInfo>*>(component) != nullptr ||
                dynamic_cast<IEntityInformationPanel<UserDataRecords::BuildingInfo>*>(component) != nullptr) {
                informationPanel = component;
                break;
            }
        }
    }
    const auto prefab = params.find("iconPrefab");
    // A value that is not a string counts as absent, since get<std::string>() would throw on it.
    iconPrefabPath =
        prefab != params.end() && prefab->is_string() ? prefab->get<std::string>() : std::string();
    platform::GameObject* parent = LayoutObject(owner, params, "iconParent");
    iconParent = parent != nullptr ? &parent->GetTransform() : nullptr;
}
