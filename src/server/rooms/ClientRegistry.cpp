/*
 * Tracks each login from its first request, through the first datagram that carries its token, to
 * its removal. `clients` owns the records; `byOrigin` points into it, and the two arrival maps,
 * one overall and one per host, list the unheard ones by id. Login and Authenticate check the same
 * share and pace, but only Authenticate uses them up. Clients are removed through Remove alone,
 * which keeps the maps and counts in step.
 */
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
        // A repeat keeps a client alive only once it has been heard, which a forger cannot do.
        if (!known->second->arrival)
            known->second->lastHeard = now;
        return known->second;
    }
    if (HeardCount() >= limit)
        return nullptr;
    Host& host = HostAt(from.host);
    if (!HasRoom(host, now))
        return nullptr;
    // The host's own oldest goes first. That shrinks `unheard` too, so a host at its share
    // displaces no other host's login below.
    if (std::ssize(host.unheard) >= hostLimits.unheard)
        RemoveOldest(host.unheard);
    if (std::ssize(unheard) >= unheardLimit)
        RemoveOldest(unheard);
    // There is a free id here: fewer than `limit` are heard and fewer than `unheardLimit` are not,
    // and the table holds their sum.
    Client& client = clients.Add([&](int16_t id) {
        return Client{
            .address = from, .device = device, .token = NewToken(), .id = id, .lastHeard = now, .arrival = ++arrivals};
    });
    byOrigin.emplace(Origin{from, device}, &client);
    unheard.emplace(client.arrival, client.id);
    host.unheard.emplace(client.arrival, client.id);
    return &client;
}

Client* ClientRegistry::Authenticate(Address from, uint32_t token, int16_t id, Instant now, bool& isTurnedAway)
{
    Client* client = clients.Find(id);
    if (!client || client->token != token || client->address != from)
        return nullptr;
    if (client->arrival) {
        Host& host = HostAt(from.host);
        // The total is tested first, so a full server does not use up the host's pace. Others may
        // have taken the places since Login looked.
        if (HeardCount() >= limit || !Admits(host, now)) {
            Remove(*client);
            isTurnedAway = true;
            return nullptr;
        }
        unheard.erase(client->arrival);
        host.unheard.erase(client->arrival);
        client->arrival = 0;
        ++host.clients;
    }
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
    Host& host = HostAt(client.address.host);
    if (client.arrival) {
        unheard.erase(client.arrival);
        host.unheard.erase(client.arrival);
    } else {
        --host.clients;
    }
    byOrigin.erase({client.address, client.device});
    // The record goes last, since erasing it destroys what `client` refers to.
    clients.Erase(client.id);
}

std::vector<Client*> ClientRegistry::SilentSince(Instant instant)
{
    // Gathered first because the caller erases them, which would spoil a running iteration;
    // pointers to the others stay good meanwhile.
    std::vector<Client*> silent;
    for (auto& [id, client] : clients)
        if (!client.arrival && client.lastHeard <= instant)
            silent.push_back(&client);
    return silent;
}

void ClientRegistry::ForgetUnheardSince(Instant instant)
{
    // In the order that they were made, which is that of their logins' instants.
    while (!unheard.empty()) {
        // A repeat leaves an unheard login's instant alone, so the first one that is too young
        // ends the search.
        const Client* oldest = clients.Find(unheard.begin()->second);
        if (oldest->lastHeard > instant)
            return;
        Remove(*oldest);
    }
}

void ClientRegistry::ForgetIdleHosts(Instant now)
{
    std::erase_if(hosts, [&](const auto& entry) {
        const Host& host = entry.second;
        // A host dropped while it had clients would come back with a count of 0, and Remove would
        // then take it to -1.
        return host.clients == 0 && host.unheard.empty() && host.pace.IsRested(now);
    });
}

bool ClientRegistry::HasRoom(const Host& host, Instant now) const
{
    return host.clients < hostLimits.clients && host.pace.HasRoom(now);
}

bool ClientRegistry::Admits(Host& host, Instant now) const
{
    return host.clients < hostLimits.clients && host.pace.Take(now);
}

void ClientRegistry::RemoveOldest(const Arrivals& arrivals)
{
    Remove(*clients.Find(arrivals.begin()->second));
}

} // namespace Rooms
