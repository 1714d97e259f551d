#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Where a server listens. Port 0 asks for any free one.
struct HostAndPort {
    static constexpr auto Loopback = "127.0.0.1";
    static constexpr auto AnyHost = "0.0.0.0";

    std::string host = Loopback;
    std::uint16_t port = 0;

    /// Reads "HOST:PORT"; nothing when the text has another form.
    static std::optional<HostAndPort> Parse(std::string_view text);
    /// Whether the text is an IPv4 address in dotted form, and no name.
    static bool IsDottedAddress(const std::string& host);

    /// The same place with its host as a dotted IPv4 address. Throws `std::runtime_error` when the host has none.
    HostAndPort Resolved() const;

    std::string ToString() const { return host + ":" + std::to_string(port); }
};
