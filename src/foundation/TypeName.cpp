/*
 * Turns a type_info into a readable class name without its enclosing scopes.
 */
#include "foundation/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace OrvAsset {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the scope before any template arguments is stripped.
    const size_t templateStart = name.find('<');
    // For a::B<c::D> the search starts at the '<' and finds the first "::", which leaves B<c::D>.
    const size_t scope = name.rfind("::", templateStart);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

} // namespace OrvAsset
