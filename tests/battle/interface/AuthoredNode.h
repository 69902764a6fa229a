// One node of an authored layout, built on its own as its page or popup would build it.
#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/Storage.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"

// The first node named `name`, depth first; null when there is none.
inline nlohmann::ordered_json FindAuthoredNode(const nlohmann::ordered_json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return node;
    if (node.is_object() || node.is_array()) {
        for (const auto& child : node) {
            nlohmann::ordered_json found = FindAuthoredNode(child, name);
            if (!found.is_null()) return found;
        }
    }
    return nullptr;
}

// Builds the node `name` of the layout file (relative to the content folder) and answers its component T;
// null when the file, the node or the component is missing.
template <class T> T* BuildAuthoredNode(const std::string& layout, const std::string& name) {
    std::ifstream file(platform::Storage::ApplicationDataPath() + "/" + layout);
    if (!file) return nullptr;
    const nlohmann::ordered_json node = FindAuthoredNode(nlohmann::ordered_json::parse(file), name);
    platform::GameObject* made = node.is_null() ? nullptr : platform::ObjectLayout::Build(node, nullptr);
    return made != nullptr ? made->GetComponent<T>() : nullptr;
}
