/*
 * Turns compiler type symbols into readable names through the C++ ABI's demangler.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

inline namespace Engine {

std::string Demangle(const char* symbol)
{
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free};
    return name ? name.get() : symbol;
}

std::string TypeName(const std::type_info& type)
{
    const std::string name = Demangle(type.name());
    // The search stops at the first '<', so "A::B<C::D>" gives "B<C::D>" rather than "D>"; without
    // a '<' it spans the whole name.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Engine
