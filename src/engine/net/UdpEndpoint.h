#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// An IPv4 address and a port, in host byte order.
struct UdpEndpoint {
    uint32_t address = 0;
    uint16_t port = 0;

    /// Reads "192.0.2.7:4000": a dotted address and a decimal port other than 0. Names are not looked up.
    static std::optional<UdpEndpoint> Parse(std::string_view text);
    std::string ToString() const;
};

} // namespace Engine
