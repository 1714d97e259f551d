#pragma once

#include "server/rooms/Client.h"
#include "server/rooms/IdTable.h"

#include <vector>

namespace Rooms {

/// The logins. A login belongs to a device at one address: two games on one machine are two clients, and knowing a
/// device id gives nobody its token.
class ClientRegistry {
public:
    explicit ClientRegistry(int16_t limit) : clients(limit) {}

    /// The same client for a repeated login; null when there is no place for a new one.
    Client* Login(Address from, const DeviceId& device, Instant now);
    /// Null unless token, id and address all belong to one client, which then counts as heard.
    Client* Authenticate(Address from, uint32_t token, int16_t id, Instant now);
    /// The client must be in no room.
    void Remove(const Client& client);

    std::vector<Client*> SilentSince(Instant instant);
    int Count() const { return clients.Count(); }

private:
    using Origin = std::pair<Address, DeviceId>;

    IdTable<Client> clients;
    std::map<Origin, Client*> byOrigin;
};

} // namespace Rooms
