#pragma once

#include <optional>
#include <string_view>

namespace GameServer {

/// Thrown to end a call with an answer other than "ok". Whatever the call changed in the database is rolled back.
struct Refusal {
    std::string_view message;
    std::string_view data; ///< The reason, for the refusals of a login that the game acts on.
};

inline constexpr Refusal InvalidParams{"invalid_params"};
inline constexpr Refusal InvalidToken{"invalid_token"};
inline constexpr Refusal InvalidUserpass{"invalid_userpass"};
inline constexpr Refusal UnknownGame{"invalid_params", "invalid"};

inline void Require(bool condition, const Refusal& otherwise = InvalidParams)
{
    if (!condition)
        throw Refusal{otherwise};
}

template <class T>
T Required(std::optional<T> value, const Refusal& otherwise = InvalidParams)
{
    Require(value.has_value(), otherwise);
    return std::move(*value);
}

} // namespace GameServer
