/*
 * Keeps one process-wide table of registered classes, found by name or by type id. Add fills both
 * maps, normally during static initialisation, and the lookups hand out pointers into the name map
 * that stay good for the life of the process.
 */
#include "engine/base/Types.h"

#include "engine/base/TypeName.h"

#include <typeindex>
#include <unordered_map>

inline namespace Engine {
namespace {

struct Registry {
    // Owns the entries that byId points to, which works because a std::map does not move its nodes
    // when others are added.
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

/// Made on first use, because classes register during static initialisation, and never destroyed.
Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

void TypeInfo::Add(TypeInfo type)
{
    if (type.name.empty())
        type.name = TypeName(*type.id);
    const auto [entry, isNew] = TheRegistry().byName.try_emplace(type.name, type);
    // Thrown during static initialisation, this is not caught and ends the program at startup.
    if (!isNew)
        throw std::logic_error{"two registered classes are named " + type.name};
    // A class registered under two names is found by either name, but by id it gives the first.
    TheRegistry().byId.emplace(*type.id, &entry->second);
}

const TypeInfo* TypeInfo::Find(std::string_view name)
{
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id)
{
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& id)
{
    const TypeInfo* type = Find(id);
    if (!type)
        throw std::logic_error{TypeName(id) + " lacks HALVIK_REGISTER"};
    return *type;
}

std::vector<const TypeInfo*> TypeInfo::All()
{
    std::vector<const TypeInfo*> types;
    for (const auto& entry : TheRegistry().byName)
        types.push_back(&entry.second);
    return types;
}

FieldList FieldsOf(Object& object)
{
    const TypeInfo* type = TypeInfo::Find(typeid(object));
    return type ? type->fieldsOf(object) : FieldList{};
}

} // namespace Engine
