#include "server/rooms/ClientRegistry.h"

#include "engine/base/Digest.h"

#include <algorithm>
#include <cstring>

namespace Rooms {
namespace {

uint32_t NewToken()
{
    uint32_t token = 0; // Which means "not logged in".
    while (token == 0)
        std::memcpy(&token, Digest::SecureRandomBytes(sizeof token).data(), sizeof token);
    return token;
}

} // namespace

Client* ClientRegistry::Login(Address from, const DeviceId& device, Instant now)
{
    if (const auto known = byOrigin.find({from, device}); known != byOrigin.end()) {
        known->second->lastHeard = now;
        return known->second;
    }
    if (clients.IsFull())
        return nullptr;
    Host& host = hosts[from.host];
    if (!Admits(host, now))
        return nullptr;
    Client& client = clients.Add([&](int16_t id) { return Client{from, device, NewToken(), id, now}; });
    byOrigin.emplace(Origin{from, device}, &client);
    ++host.clients;
    return &client;
}

Client* ClientRegistry::Authenticate(Address from, uint32_t token, int16_t id, Instant now)
{
    Client* client = clients.Find(id);
    if (!client || client->token != token || client->address != from)
        return nullptr;
    client->lastHeard = now;
    return client;
}

bool ClientRegistry::IsInUse(Address address) const
{
    // No device id sorts before the zeros, so this finds the first client at the address when there is one.
    const auto first = byOrigin.lower_bound({address, DeviceId{}});
    return first != byOrigin.end() && first->first.first == address;
}

void ClientRegistry::Remove(const Client& client)
{
    --hosts[client.address.host].clients;
    byOrigin.erase({client.address, client.device});
    clients.Erase(client.id);
}

std::vector<Client*> ClientRegistry::SilentSince(Instant instant)
{
    std::vector<Client*> silent;
    for (auto& [id, client] : clients)
        if (client.lastHeard <= instant)
            silent.push_back(&client);
    return silent;
}

void ClientRegistry::ForgetIdleHosts(Instant now)
{
    std::erase_if(hosts, [&](const auto& entry) { return entry.second.clients == 0 && entry.second.paidUntil <= now; });
}

bool ClientRegistry::Admits(Host& host, Instant now) const
{
    const Instant paidUntil = std::max(host.paidUntil, now) + hostLimits.loginInterval;
    if (host.clients >= hostLimits.clients || paidUntil - now > hostLimits.loginBurst * hostLimits.loginInterval)
        return false;
    host.paidUntil = paidUntil;
    return true;
}

} // namespace Rooms
