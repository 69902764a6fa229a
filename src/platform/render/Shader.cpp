/*
 * Numbers property names on first use and maps the numbers back. One table, built on first call,
 * serves both directions.
 */
#include "platform/render/Shader.h"

#include <map>
#include <vector>

namespace platform {

namespace {

struct PropertyTable {
    std::map<std::string, int, std::less<>> ids;
    std::vector<const std::string*> names;
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

} // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Table();
    const auto found = table.ids.find(name);
    if (found != table.ids.end()) return found->second;
    // Ids are indices into names: the first name gets 0, the next 1.
    const int id = static_cast<int>(table.names.size());
    const auto added = table.ids.emplace(std::string(name), id).first;
    // Map nodes never move, so this pointer to the key survives later insertions.
    table.names.push_back(&added->first);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const PropertyTable& table = Table();
    if (id < 0 || static_cast<size_t>(id) >= table.names.size()) return none;
    return *table.names[static_cast<size_t>(id)];
}

} // namespace platform
