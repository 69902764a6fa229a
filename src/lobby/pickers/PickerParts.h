#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ObjectTemplate.h"
#include "lobby/icons/IconEntityComponent.h"
#include "lobby/pickers/EntityInformationPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

// The authored parts every concrete picker and shop holds: its information view, its icon template
// and the list the copies go under.
template <class T, template <class> class Base> class PickerWithParts : public Base<T> {
public:
    using Icon = IconEntityComponent<T>;

    platform::Ref<platform::Component> informationPanel;
    OrvAsset::ObjectTemplate<Icon> iconPrefab;
    platform::Ref<platform::Transform> iconParent;
    // The popup's own buttons, hooked when its layout is read.
    std::vector<platform::Subscription> wiring;

    IEntityInformationPanel<T>* InformationPanel() const override {
        return InformationPanelOf<T>(informationPanel);
    }
    const OrvAsset::ObjectTemplate<Icon>& IconPrefab() const override { return iconPrefab; }
    platform::Transform* IconParent() const override { return iconParent.Get(); }
};

// Reads "informationPanel" (a path to a component that is an information view), "iconPrefab" (a
// template path) and "iconParent" (a path) into the parts.
void ReadPickerParts(const platform::Component& owner, const nlohmann::ordered_json& params,
                     platform::Ref<platform::Component>& informationPanel, std::string& iconPrefabPath,
                     platform::Ref<platform::Transform>& iconParent);
