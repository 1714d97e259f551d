#pragma once

#include "server/Pace.h"
#include "server/rooms/Client.h"
#include "server/rooms/IdTable.h"

#include <cassert>
#include <vector>

namespace Rooms {

/// What one IPv4 address may take of the logins, whatever its ports, so that a flood from one address leaves every
/// other one room to log in. Players behind one NAT share these.
struct HostLimits {
    int clients = 256;
    /// New logins come in a burst of at most this many, and then one every interval.
    int loginBurst = 64;
    std::chrono::milliseconds loginInterval{250};
    /// Logins not yet heard from; past this, a new one takes the place of the address's oldest.
    int unheard = 64;
};

/// The logins. A login belongs to a device at one address: two games on one machine are two clients, and knowing a
/// device id gives nobody its token.
///
/// Anyone can forge the sender of a login, and never read its answer. So a login takes a place, and its address's
/// share and pace, only once its client is heard from with the token that the answer gave it, as a game is within a
/// second. Until then it is one of a few that come and go: the oldest of its address's, or of all, gives way to a new
/// one, and it goes for good if it stays unheard for a while.
class ClientRegistry {
public:
    /// Together the limits leave the wire's ids room to spare.
    ClientRegistry(int16_t limit, int16_t unheardLimit, const HostLimits& hostLimits)
        : clients(static_cast<int16_t>(limit + unheardLimit)),
          limit(limit),
          unheardLimit(unheardLimit),
          hostLimits(hostLimits)
    {
        assert(limit > 0 && unheardLimit > 0 && hostLimits.unheard > 0 && limit + unheardLimit < INT16_MAX);
    }

    /// The same client for a repeated login; null when there is no place for a new one, or its address has had its
    /// share or its pace.
    Client* Login(Address from, const DeviceId& device, Instant now);
    /// Null unless token, id and address all belong to one client, which then counts as heard. A client heard for the
    /// first time takes its place then; when there is none left for it, it goes, this is null and `isTurnedAway` set.
    Client* Authenticate(Address from, uint32_t token, int16_t id, Instant now, bool& isTurnedAway);
    /// Whether some client is logged in from this address and port.
    bool IsInUse(Address address) const;
    /// The client must be in no room.
    void Remove(const Client& client);

    std::vector<Client*> SilentSince(Instant instant);
    /// Forgets the logins that nobody has been heard from since they were made before this.
    void ForgetUnheardSince(Instant instant);
    /// Forgets the addresses that hold no client and whose pace of logins has recovered.
    void ForgetIdleHosts(Instant now);
    /// Heard or not.
    int Count() const { return clients.Count(); }

private:
    using Origin = std::pair<Address, DeviceId>;
    /// Unheard logins by the order in which they were made.
    using Arrivals = std::map<uint64_t, int16_t>;

    struct Host {
        explicit Host(const HostLimits& limits) : pace{limits.loginBurst, limits.loginInterval} {}

        int clients = 0;
        /// Of its new logins.
        Pace<Instant> pace;
        Arrivals unheard;
    };

    Host& HostAt(uint32_t address) { return hosts.try_emplace(address, hostLimits).first->second; }
    int HeardCount() const { return clients.Count() - static_cast<int>(unheard.size()); }
    /// Whether the host has a share left for one more login, at its pace.
    bool HasRoom(const Host& host, Instant now) const;
    /// Takes one login from the host's share, when it has one left.
    bool Admits(Host& host, Instant now) const;
    void RemoveOldest(const Arrivals& arrivals);

    IdTable<Client> clients;
    int16_t limit;
    int16_t unheardLimit;
    std::map<Origin, Client*> byOrigin;
    HostLimits hostLimits;
    std::map<uint32_t, Host> hosts;
    Arrivals unheard;
    uint64_t arrivals = 0;
};

} // namespace Rooms
