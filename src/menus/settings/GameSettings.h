#pragma once

#include "race/RaceInfo.h"

/// The player's settings. Each reads and writes its plain preference at once.
namespace GameSettings {

bool IsFullFuelActiveNotificationActive();
void SetIsFullFuelActiveNotificationActive(bool value);
bool IsFreePackageNotificationActive();
void SetIsFreePackageNotificationActive(bool value);
bool IsNewLeagueNotificationActive();
void SetIsNewLeagueNotificationActive(bool value);
/// Whether the black market's renewal is announced.
bool IsBlackMarketActive();
void SetIsBlackMarketActive(bool value);
bool IsCommonsNotificationActive();
void SetIsCommonsNotificationActive(bool value);

/// Whether a league race waits longer for human opponents.
bool WaitMore();
void SetWaitMore(bool value);

/// The stored choice; Normal when none of the modes is stored.
RaceInfo::SteeringMode SteeringMode();
void SetSteeringMode(RaceInfo::SteeringMode value);

} // namespace GameSettings
