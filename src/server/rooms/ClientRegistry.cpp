#include "server/rooms/ClientRegistry.h"

#include "engine/base/Digest.h"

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
    Client& client = clients.Add([&](int16_t id) { return Client{from, device, NewToken(), id, now}; });
    byOrigin.emplace(Origin{from, device}, &client);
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

void ClientRegistry::Remove(const Client& client)
{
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

} // namespace Rooms
