#pragma once

#include "data/config/models/Packages.h"

/// The rotating offer: one special package at a time, for as long as RacerSpecialOfferTimer runs. The next comes after
/// some races or some time. Nothing happens in the background: call Refresh before reading CurrentPackage.
namespace ShopLogic::SpecialOffer {

/// Null while there is no offer.
Shared<Config::Models::SpecialPackage> CurrentPackage();
/// Makes, expires or closes the offer, as is due.
void Refresh();
/// Closes the offer as taken.
void Purchased();

/// The ids of a package's three cars, and of those among them that the player can still win.
std::vector<int> Racers(const Config::Models::SpecialPackage& package);
std::vector<int> LockedRacers(const Config::Models::SpecialPackage& package);

} // namespace ShopLogic::SpecialOffer
