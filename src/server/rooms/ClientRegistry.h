#pragma once

#include "server/rooms/Client.h"
#include "server/rooms/IdTable.h"

#include <vector>

namespace Rooms {

/// What one IPv4 address may take of the logins, whatever its ports, so that a flood from one address leaves every
/// other one room to log in. Players behind one NAT share these.
struct HostLimits {
    int clients = 256;
    /// New logins come in a burst of at most this many, and then one every interval.
    int loginBurst = 64;
    std::chrono::milliseconds loginInterval{250};
};

/// The logins. A login belongs to a device at one address: two games on one machine are two clients, and knowing a
/// device id gives nobody its token.
class ClientRegistry {
public:
    ClientRegistry(int16_t limit, const HostLimits& hostLimits) : clients(limit), hostLimits(hostLimits) {}

    /// The same client for a repeated login; null when there is no place for a new one, or its address has had its
    /// share.
    Client* Login(Address from, const DeviceId& device, Instant now);
    /// Null unless token, id and address all belong to one client, which then counts as heard.
    Client* Authenticate(Address from, uint32_t token, int16_t id, Instant now);
    /// Whether some client is logged in from this address and port.
    bool IsInUse(Address address) const;
    /// The client must be in no room.
    void Remove(const Client& client);

    std::vector<Client*> SilentSince(Instant instant);
    /// Forgets the addresses that hold no client and whose pace of logins has recovered.
    void ForgetIdleHosts(Instant now);
    int Count() const { return clients.Count(); }

private:
    using Origin = std::pair<Address, DeviceId>;

    struct Host {
        int clients = 0;
        /// The pace of new logins, as the instant at which all that the address used of its burst is back.
        Instant paidUntil{};
    };

    /// Takes one new login from the host's share, when it has one left.
    bool Admits(Host& host, Instant now) const;

    IdTable<Client> clients;
    std::map<Origin, Client*> byOrigin;
    HostLimits hostLimits;
    std::map<uint32_t, Host> hosts;
};

} // namespace Rooms
