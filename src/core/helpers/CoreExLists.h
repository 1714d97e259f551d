// The list and callback helpers of CoreEx.h, which is the header to include.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/base/TypeName.h"

#include <algorithm>
#include <iterator>

namespace CoreEx {

template <class List>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<const List&>()))>;

/// For texts and lists alike.
bool IsNullOrEmpty(const auto& list)
{
    return std::empty(list);
}

bool HasItem(const auto& list)
{
    return !std::empty(list);
}

bool HasOneItem(const auto& list)
{
    return std::size(list) == 1;
}

int LastIndex(const auto& list)
{
    return static_cast<int>(std::size(list)) - 1;
}

/// Throws for an empty list.
auto& LastOne(auto& list)
{
    return list.at(list.size() - 1);
}

/// Whether the value is a pointer of any kind, and points at nothing.
template <class T>
bool IsNull([[maybe_unused]] const T& value)
{
    if constexpr (std::is_pointer_v<T> || requires { value.operator->(); })
        return !value;
    else
        return false;
}

bool Contains(const auto& list, const auto& item)
{
    return !IsNull(item) && std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// Ties keep the earliest element; an empty list gives a default element.
template <class List, class ReturnValue>
ElementOf<List> FindMax(const List& list, ReturnValue selector)
{
    const auto best = std::ranges::max_element(list, {}, selector);
    return best == std::end(list) ? ElementOf<List>{} : *best;
}

template <class List, class ReturnValue>
ElementOf<List> FindMin(const List& list, ReturnValue selector)
{
    const auto best = std::ranges::min_element(list, {}, selector);
    return best == std::end(list) ? ElementOf<List>{} : *best;
}

/// Draws exactly once, unless the list is empty.
template <class List>
ElementOf<List> RandomOne(const List& list, Random& generator, ElementOf<List> defaultValue = {})
{
    return std::empty(list) ? defaultValue : list[generator.Next() % std::size(list)];
}

template <class List>
ElementOf<List> RandomOne(const List& list, ElementOf<List> defaultValue = {})
{
    return RandomOne(list, Random::Shared(), std::move(defaultValue));
}

auto& Shuffle(auto& list)
{
    Random::Shared().Shuffle(list);
    return list;
}

void Swep(auto& list, int i1, int i2)
{
    std::swap(list.at(i1), list.at(i2));
}

template <class T>
T* As(Object* object)
{
    return dynamic_cast<T*>(object);
}

template <class T>
bool IsTypeOf(const Object* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}

/// How a log line names an object: "Wheel (MeshRenderer)".
std::string Describe(const Object& object);

template <class T>
std::string DescribeItem([[maybe_unused]] const T& item)
{
    if constexpr (requires { Describe(*item); })
        return IsNull(item) ? "null" : Describe(*item);
    else if constexpr (std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view>)
        return fmt::format("{}", item);
    else
        return TypeName<T>();
}

/// Runs the action on every element that is not null. One that throws is logged, and the walk goes on. The action must
/// not add or remove elements.
void ForEachSafe(auto&& list, auto&& action, std::string_view logInfo = {})
{
    for (auto& item : list) {
        try {
            if (!IsNull(item))
                action(item);
        } catch (const std::exception&) {
            Log::Error("[ForEachSafe] Exeption on [{}] item:[{}]", logInfo, DescribeItem(item));
        }
    }
}

/// Calls a callback that may be empty, and logs what it throws. An Event does the same for each of its listeners.
template <class... Args>
void SafeInvoke(const std::function<void(Args...)>& action, std::type_identity_t<Args>... args)
{
    if (action)
        RunLogged([&] { action(args...); });
}

} // namespace CoreEx
