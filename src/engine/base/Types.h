#pragma once

#include "engine/base/Fields.h"

#define HALVIK_JOIN_(a, b) a##b
#define HALVIK_JOIN(a, b) HALVIK_JOIN_(a, b)

/// Makes a concrete component or asset class known by its unqualified name, so that content can name it and templates
/// can be cloned with it. Write it once, in the class's source file, where the types of its fields are complete.
#define HALVIK_REGISTER(...)                                                                                           \
    [[maybe_unused]] static const bool HALVIK_JOIN(registered, __LINE__) = ::Engine::TypeInfo::Register<__VA_ARGS__>();

/// The same under a chosen name, for a class whose unqualified name another class has too.
#define HALVIK_REGISTER_AS(name, ...)                                                                                  \
    [[maybe_unused]] static const bool HALVIK_JOIN(registered, __LINE__) =                                             \
        ::Engine::TypeInfo::Register<__VA_ARGS__>(name);

inline namespace Engine {

/// What is known at run time about a registered class.
struct TypeInfo {
    /// Null for an unknown name.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// Throws for a class that was not registered.
    static const TypeInfo& Of(const std::type_info& id);
    static std::vector<const TypeInfo*> All();

    template <class T>
    static bool Register(std::string_view chosenName = {})
    {
        Add({std::string{chosenName}, &typeid(T), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); },
             [](Object& object) { return FieldAccess::Of(static_cast<T&>(object)); }});
        return true;
    }

    std::string name;
    const std::type_info* id;
    std::unique_ptr<Object> (*create)();
    FieldList (*fieldsOf)(Object&);

private:
    static void Add(TypeInfo type);
};

/// The fields of an object's most derived class; none when that is not registered.
FieldList FieldsOf(Object& object);

} // namespace Engine
