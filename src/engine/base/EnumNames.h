#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

inline namespace Engine {

struct EnumEntry {
    std::int64_t value;
    /// Empty for a value that has no enumerator.
    std::string_view name;
};

namespace Detail {

/// The compiler spells a template argument as "… = Scope::Name]", or as "… = (Scope)7]" when it has no name.
template <auto Value>
consteval std::string_view EnumeratorName()
{
    const std::string_view signature{__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 2};
    const std::size_t start = signature.find_last_of(": )") + 1;
    return signature[start - 1] == ')' ? std::string_view{} : signature.substr(start);
}

inline constexpr int CountedValues = 128;
inline constexpr int FlagValues = 10;

constexpr std::int64_t ProbedValue(int index)
{
    return index <= CountedValues ? index - 1 : CountedValues << (index - CountedValues - 1);
}

template <class Enum, int... Index>
std::span<const EnumEntry> ProbeEnum(std::integer_sequence<int, Index...>)
{
    static constexpr EnumEntry Entries[] = {{static_cast<std::int64_t>(static_cast<Enum>(ProbedValue(Index))),
                                             EnumeratorName<static_cast<Enum>(ProbedValue(Index))>()}...};
    return Entries;
}

} // namespace Detail

/// The enumerators of a scoped enumeration, as far as their values are −1 to 127 or a single bit up to 2^16.
template <class Enum>
std::span<const EnumEntry> EnumEntries()
{
    return Detail::ProbeEnum<Enum>(std::make_integer_sequence<int, 1 + Detail::CountedValues + Detail::FlagValues>{});
}

/// Empty for a value that has no enumerator.
template <class Enum>
std::string_view EnumName(Enum value)
{
    for (const EnumEntry& entry : EnumEntries<Enum>())
        if (entry.value == static_cast<std::int64_t>(value))
            return entry.name;
    return {};
}

} // namespace Engine
