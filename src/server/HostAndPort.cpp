/*
 * Splits a "HOST:PORT" text and turns host names into dotted IPv4 addresses. Parsing does not look
 * the host up; that waits for `Resolved`.
 */
#include "server/HostAndPort.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <charconv>
#include <stdexcept>

std::optional<HostAndPort> HostAndPort::Parse(std::string_view text)
{
    const size_t colon = text.find(':');
    // Refuses a text with no colon or with nothing before it.
    if (colon == 0 || colon == std::string_view::npos)
        return std::nullopt;
    HostAndPort place{std::string{text.substr(0, colon)}};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, place.port);
    // The number must fit 16 bits and reach the end of the text, so "70000", "80x" and an empty
    // port are all refused.
    return error == std::errc{} && stop == end ? std::optional{place} : std::nullopt;
}

bool HostAndPort::IsDottedAddress(const std::string& host)
{
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

HostAndPort HostAndPort::Resolved() const
{
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        throw std::runtime_error{host + " has no IPv4 address"};
    std::array<char, INET_ADDRSTRLEN> dotted{};
    // Only IPv4 was asked for, so the cast holds. The text is copied out before the list is freed.
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted.data(), dotted.size());
    freeaddrinfo(found);
    return {dotted.data(), port};
}
