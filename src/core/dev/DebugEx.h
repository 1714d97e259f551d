#pragma once

#include "engine/base/TypeName.h"
#include "engine/base/Types.h"

#include <functional>

/// Dumps any value for a log line. The debug drawing of the same namespace is in DebugBoxes.h.
namespace Halvik::DebugEx {

/// Fields are those of the class's field list. The one property that the dumper knows is an engine object's name.
enum class MemberType { Field = 2, Property = 4, FieldAndProperty = 6 };

namespace Detail {

template <class T>
inline constexpr bool IsCallback = false;
template <class Signature>
inline constexpr bool IsCallback<std::function<Signature>> = true;

DataNode Inspect(const Object& object, MemberType memberTypes);
std::string Dump(const DataNode& node, int levels);

/// The tree that Dump prints, in which a map is a record and a dictionary is a list of its entries.
template <class T>
DataNode Inspect(const T& value, MemberType memberTypes)
{
    if constexpr (std::same_as<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::same_as<T, char> || std::convertible_to<T, std::string_view>) {
        return DataNode::String(std::string{} += value);
    } else if constexpr (IsCallback<T>) {
        return value ? DataNode::String(TypeName<T>()) : DataNode{};
    } else if constexpr (std::derived_from<T, Object>) {
        return Inspect(static_cast<const Object&>(value), memberTypes);
    } else if constexpr (requires { *value; }) {
        return value ? Inspect(*value, memberTypes) : DataNode{};
    } else if constexpr (requires { value.first, value.second; }) {
        DataNode entry;
        entry.Append("Key", Inspect(value.first, memberTypes));
        entry.Append("Value", Inspect(value.second, memberTypes));
        return entry;
    } else if constexpr (requires { std::begin(value); }) {
        DataNode list{DataNode::Kind::List};
        for (const auto& element : value)
            list.Add(Inspect(element, memberTypes));
        return list;
    } else {
        const DataNode node = ToData(value, WriteStyle::Readable);
        return node.IsMap() && memberTypes == MemberType::Property ? DataNode{DataNode::Kind::Map} : node;
    }
}

} // namespace Detail

/// A value as "[5]", a list as "{[1] [2]}", a record as "{speed[5] name[abc]}". Records deeper than `levels` are "{}".
template <class T>
std::string GetStringDebug(const T& obj, MemberType memberTypes = MemberType::FieldAndProperty, int levels = 1)
{
    return Detail::Dump(Detail::Inspect(obj, memberTypes), levels);
}

} // namespace Halvik::DebugEx
