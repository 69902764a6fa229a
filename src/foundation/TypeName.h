#pragma once

#include <string>
#include <typeinfo>

namespace OrvAsset {

std::string ShortTypeName(const std::type_info& type);

// The class name of T without its namespace or enclosing classes, as scene objects made for a type are
// named.
template <class T> std::string TypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace OrvAsset
