#include "server/game/PublicFiles.h"

#include "engine/base/Files.h"

#include <nlohmann/json.hpp>

namespace GameServer {
namespace {

constexpr auto JsonText = "application/json";
constexpr size_t MaxDigits = 9;

/// The digits between the prefix and the suffix. They are all that a caller contributes to a file's name.
std::optional<std::string> NumberIn(std::string_view path, std::string_view prefix, std::string_view suffix)
{
    if (path.size() <= prefix.size() + suffix.size() || !path.starts_with(prefix) || !path.ends_with(suffix))
        return std::nullopt;
    const std::string digits{path.substr(prefix.size(), path.size() - prefix.size() - suffix.size())};
    const bool isNumber = digits.size() <= MaxDigits && digits.find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? std::optional{digits} : std::nullopt;
}

} // namespace

HttpReply PublicFiles::Answer(const HttpRequest& request) const
{
    if (request.body)
        return {};
    if (NumberIn(request.path, "/configs/", "/ww_config.txt"))
        return Configuration(request);
    if (NumberIn(request.path, "/configs/", "/ww_news.txt"))
        return File("news.txt", JsonText);
    if (const auto index = NumberIn(request.path, "/avatars/", ".jpg"))
        return File("avatars/" + *index + ".jpg", "image/jpeg");
    return {};
}

HttpReply PublicFiles::Configuration(const HttpRequest& request) const
{
    HttpReply reply = File("config.txt", JsonText);
    if (reply.status != HttpReply::Ok)
        return reply;
    auto tree = nlohmann::ordered_json::parse(reply.body);
    auto& address = tree["realtime"]["address"];
    // An address that is written down comes from a host who knows better, as behind a proxy.
    if (!address.is_string() || address.get<std::string>().empty())
        address = RoomAddressFor(request);
    reply.body = tree.dump();
    return reply;
}

HttpReply PublicFiles::File(const std::string& name, const char* contentType) const
{
    for (const std::string& folder : {dataFolder, packagedFolder})
        if (auto bytes = Files::Read(folder + "/" + name))
            return {HttpReply::Ok, contentType, std::move(*bytes)};
    return {};
}

std::string PublicFiles::RoomAddressFor(const HttpRequest& request) const
{
    if (rooms.host != HostAndPort::AnyHost)
        return rooms.ToString();
    // The address that the caller asked for is right even through a router that forwards the ports.
    const std::string asked = request.host.substr(0, request.host.find(':'));
    return HostAndPort{HostAndPort::IsDottedAddress(asked) ? asked : request.localAddress, rooms.port}.ToString();
}

} // namespace GameServer
