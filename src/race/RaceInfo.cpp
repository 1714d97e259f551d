/*
 * Defines the static record of the race and the two operations that touch all of it. Reset
 * replaces every part with defaults, so specs are filled and participants added after it.
 * UpdateRanks then reorders the same list that matchmaking filled.
 */
#include "race/RaceInfo.h"

#include "realtime/Radio.h"

#include <algorithm>

RaceInfo::Mode RaceInfo::mode = Mode::Leagues;
Shared<RaceLogic> RaceInfo::logic;
RaceInfo::Specifications RaceInfo::specs;
RaceInfo::Leagues RaceInfo::leagues;
RaceInfo::Friends RaceInfo::friends;
RaceInfo::Mission RaceInfo::mission;
RaceInfo::Result RaceInfo::result;
std::vector<Shared<RaceInfo::PlayerInfo>> RaceInfo::players;
// Created at start-up, so that Player is not null even before the first Reset.
Shared<RaceInfo::PlayerInfo> RaceInfo::Player = std::make_shared<PlayerInfo>();
RaceInfo::Events RaceInfo::events;

void RaceInfo::Reset(Mode raceMode, Shared<RaceLogic> raceLogic)
{
    mode = raceMode;
    logic = std::move(raceLogic);
    specs = {};
    leagues = {};
    friends = {};
    mission = {};
    result = {};
    events = {};

    // A new object, not a cleared one: whoever still holds the old pointer keeps the finished
    // race's figures.
    Player = std::make_shared<PlayerInfo>();
    Player->net = Halvik::Realtime::Radio::Player();
    Player->isPlayer = true;
    players = {Player};

    // These two are static members of Stats, so the new PlayerInfo does not reset them.
    Stats::globalSpeed = 0;
    Stats::globalPlayTime = 0;
}

void RaceInfo::UpdateRanks()
{
    // Level racers keep their order, so that the rank board does not flicker on the starting line.
    std::ranges::stable_sort(players, std::greater{}, &PlayerInfo::position);
    // Positions 120, 300 and 120 give rank 0 to the 300 and ranks 1 and 2 to the others: equal
    // distances never share a rank.
    int rank = 0;
    for (const Shared<PlayerInfo>& player : players)
        player->rank = rank++;
}
