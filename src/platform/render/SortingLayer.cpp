/*
 * Holds the current layer list beside a table of ids that only grows. Drawing position comes from
 * the list and identity from the table, so reordering layers changes their values but not their
 * ids.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

struct LayerList {
    std::vector<std::string> names{"Default"};
    // Every name ever listed keeps its id, so an id stored before a new list still names its layer.
    std::map<std::string, int, std::less<>> ids{{"Default", 0}};
};

LayerList& List() {
    static LayerList list;
    return list;
}

int IdOf(LayerList& list, const std::string& name) {
    const auto found = list.ids.find(name);
    if (found != list.ids.end()) return found->second;
    // The table never shrinks, so its size is always an unused id.
    const int id = static_cast<int>(list.ids.size());
    list.ids.emplace(name, id);
    return id;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    LayerList& list = List();
    // Ids come before the list is replaced: the lookups below dereference find unchecked and need
    // an id for every listed name. Setting {"Back", "Default"} first gives Back id 1 at position
    // 0, and Default id 0 at position 1.
    for (const std::string& name : names) IdOf(list, name);
    list.names = std::move(names);
}

const std::vector<std::string>& SortingLayer::Names() {
    return List().names;
}

int SortingLayer::NameToID(std::string_view name) {
    const LayerList& list = List();
    // Checks the list, not the table, which still knows dropped names.
    if (std::find(list.names.begin(), list.names.end(), name) == list.names.end()) return kInvalidId;
    return list.ids.find(name)->second;
}

std::string SortingLayer::IDToName(int id) {
    for (const std::string& name : List().names) {
        if (List().ids.find(name)->second == id) return name;
    }
    return {};
}

bool SortingLayer::IsValid(int id) {
    return !IDToName(id).empty();
}

int SortingLayer::GetLayerValueFromID(int id) {
    const LayerList& list = List();
    for (size_t i = 0; i < list.names.size(); ++i) {
        if (list.ids.find(list.names[i])->second == id) return static_cast<int>(i);
    }
    return static_cast<int>(list.names.size());
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const LayerList& list = List();
    const auto found = std::find(list.names.begin(), list.names.end(), name);
    // An unlisted name yields the list's size, one past the last position.
    return static_cast<int>(found - list.names.begin());
}

}  // namespace platform
