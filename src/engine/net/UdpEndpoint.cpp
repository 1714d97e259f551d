/*
 * Converts an endpoint to and from text, leaving the address to asio and the port to from_chars.
 */
#include "engine/net/UdpEndpoint.h"

#include <asio/ip/address_v4.hpp>

#include <charconv>

inline namespace Engine {

std::optional<UdpEndpoint> UdpEndpoint::Parse(std::string_view text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;

    asio::error_code badAddress;
    const auto address = asio::ip::make_address_v4(std::string(text.substr(0, colon)), badAddress);
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    const char* stop = std::from_chars(text.data() + colon + 1, end, port).ptr;
    // "80x" stops short of the end. 70000 is read to the end but does not fit, which leaves the
    // port at 0.
    if (badAddress || stop != end || port == 0)
        return std::nullopt;
    return UdpEndpoint{address.to_uint(), port};
}

std::string UdpEndpoint::ToString() const
{
    return asio::ip::address_v4(address).to_string() + ':' + std::to_string(port);
}

} // namespace Engine
