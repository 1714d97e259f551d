#pragma once

#include "data/config/models/Packages.h"
#include "data/config/models/Shop.h"
#include "engine/base/Event.h"

class RacerConfig;

/// The rules of the shop: its labels, the ways into it, and what each package grants. See also SpecialOffer.h.
namespace ShopLogic {

/// False until Initialize has run.
bool CanShowShop();
/// Once, after the login: writes the price labels of the packages that cost money.
void Initialize(const Action& nextTask = {});

// Before Initialize, both say that the shop is coming soon.
/// position is how far the shop is scrolled.
void OpenStateShop(float position);
void OpenPopupShop(bool displayGems);

/// In gems: the next package of one kind of part for a car, of which the player has unlockedCount.
int GetCustomPackagePrice(int unlockedCount, const Config::Models::RacerCosts::CustomCost& cc, const RacerConfig& rc);

// The steps of a grant. The first two credit the profile and add to the pending rewards.
void GrantResources(const std::string& item, int gems, int coins);
void GrantPart(int racerId);
void SaveAndShowPurchase();

// Each grants a package that has been paid for, saves and uploads the profile, and shows what was received.
/// Enlarges the tank, and fills it.
void Purchased(const Config::Models::FuelPackage& package);
void Purchased(const Config::Models::GemPackage& package);
/// Also ends the special offer.
void Purchased(const Config::Models::SpecialPackage& package);
void Purchased(const Config::Models::DriverPackage& package);

} // namespace ShopLogic
