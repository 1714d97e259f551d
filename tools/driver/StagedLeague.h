#pragma once

#include "data/profile/ProfileData.h"
#include "data/server/OnlineRecords.h"
#include "engine/net/Web.h"

#include <set>

/// A well-populated league that answers in place of the server's, for as long as it exists. Every other request still
/// reaches the server. Make it after the game has started.
class StagedLeague {
public:
    /// The player is the fourth of a dozen, and each of the others shows the same three racers.
    StagedLeague();
    ~StagedLeague();
    StagedLeague(const StagedLeague&) = delete;
    StagedLeague& operator=(const StagedLeague&) = delete;

    /// The bodies of the requests so far for that operation, such as "social-set.php".
    std::vector<std::string> Requests(const std::string& operation) const;

    Halvik::Online::League::LeagueInfo info;
    Halvik::Online::League::Leaderboard board;
    ProfileData::PublicNetData garage;
    /// Its profile is filled from `garage`.
    Halvik::Online::Social::PublicData marks;
    /// The operations that cannot be reached.
    std::set<std::string> unreachable;

private:
    std::optional<WebReply> Answer(const WebRequest& request);

    std::vector<std::pair<std::string, std::string>> requests;
};
