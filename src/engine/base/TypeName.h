#pragma once

#include <string>
#include <typeinfo>

inline namespace Engine {

/// The source form of a linker symbol; the symbol itself when it has none.
std::string Demangle(const char* symbol);

/// The name of a type without its namespaces and enclosing classes.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace Engine
