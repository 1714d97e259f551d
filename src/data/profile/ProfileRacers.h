#pragma once

#include "data/racers/RacerProfile.h"

/// The player's cars. A car is owned from its first card on, and can be driven once its cards are complete.
namespace Profile::Racers {

/// The car that a player without one is given.
inline constexpr int DefaultRacerId = 100;

/// Null for a car that is not owned.
Shared<RacerProfile> GetById(int id);
int GetCollectedCards(int id);
const Result& GetCollectedCards(int id, int slot);
/// Makes the car owned when it is not. An id that is not in the catalogue is logged, and gives null.
Shared<RacerProfile> AddCards(int id, int count);
void AddCustome(RacerCustomeType type, int racerId, int customId);

/// Whether its cards are complete.
bool IsUnlocked(int id);
const Result& IsUnlocked(int id, int slot);
/// Whether its cards are complete, and the player has yet to unlock it.
bool IsReadyToUnlock(const Shared<RacerProfile>& racer);
const Result& IsReadyToUnlock(const Shared<RacerProfile>& racer, int slot);
bool IsUnlocking(int id);
const Result& IsUnlocking(int id, int slot);
bool IsUnlockingExist();
/// Sets the unlock flag when the cards are complete, and answers whether it is set.
bool Unlock(int id);

int CurrentId();
/// Ignores a car whose cards are not complete.
void SetCurrentId(int id);
/// Never null: a selection that cannot be driven is replaced by a car that can, if need be by the default one.
Shared<RacerProfile> GetCurrentProfile();
// Both are 0 while the selected id is not in the catalogue.
int CurrentPower();
int CurrentGroup();

/// The one with the highest id, or null.
Shared<RacerProfile> FindLastUnlocked();
// Positions in the catalogue. Where there is none left, each answers a random one.
/// Just after the last unlocked car.
int FindLastLockedIndex();
int FindFirstLockedIndex();
int FindNextAfterSelectedIndex();

} // namespace Profile::Racers
