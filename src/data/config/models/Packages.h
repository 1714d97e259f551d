#pragma once

#include "engine/base/Fields.h"

namespace Config::Models {

/// What the shop lists with a price in money.
struct PricedPackage {
    std::string title;
    std::string sku;
    /// In hundredths.
    int price = 0;
    /// In percent.
    int discount = 0;

    // Filled by the shop when it starts.
    std::string storePriceLabel;
    std::string storeLastPriceLabel;
    std::string storeDiscountLabel;

    HALVIK_RECORD(PricedPackage, title, sku, price, discount)
};

struct SpecialPackage : PricedPackage {
    int gem = 0;
    int coin = 0;
    /// The number of part cards.
    int customes = 0;
    /// The buyer gets one of these three cars.
    Vec3i racerIds;
    HALVIK_FIELDS(SpecialPackage, PricedPackage, gem, coin, customes, racerIds)
};

struct ResourcePackage : PricedPackage {
    int image = 0;
    int amount = 0;
    HALVIK_FIELDS(ResourcePackage, PricedPackage, image, amount)
};

struct GemPackage : ResourcePackage {
    HALVIK_FIELDS(GemPackage, ResourcePackage)
};

struct FuelPackage : ResourcePackage {
    HALVIK_FIELDS(FuelPackage, ResourcePackage)
};

struct DriverPackage : PricedPackage {
    /// How many drivers a player can hire. Every index lies below it.
    static constexpr int Slots = 4;

    /// The class of car that the driver drives.
    int Group() const { return index + 1; }

    /// Coins an hour.
    int perHours = 6000;
    int index = 0;
    HALVIK_FIELDS(DriverPackage, PricedPackage, perHours, index)
};

/// Coins, part cards and car cards, for gems.
struct CombinedPackage {
    int coin = 0;
    int coinDiscount = 0;
    int coinBackgroundIndex = 0;
    int customes = 0;
    int racers = 4;
    int price = 200;
    HALVIK_RECORD(CombinedPackage, coin, coinDiscount, coinBackgroundIndex, customes, racers, price)
};

/// Coins for gems.
struct CoinPackage {
    int price = 0;
    int discount = 0;
    int image = 0;
    int amount = 0;
    HALVIK_RECORD(CoinPackage, price, discount, image, amount)
};

struct BlackMarketPackage {
    int count = 10;
    // Thousandths of the car's price: what the first card costs, and what each further one adds.
    int basePriceFactor = 40;
    int priceRatio = 10;
    HALVIK_RECORD(BlackMarketPackage, count, basePriceFactor, priceRatio)
};

/// When the rotating offer appears, and for how long.
struct SpecialOffers {
    int WaitAfterPurchased() const { return waitAfterPurchased; }
    int WaitAfterDiscarded() const { return waitAfterDiscarded; }
    int Duration() const { return duration; }
    int Timeout() const { return timeout; }

    /// A journey step.
    int firstDelay = 7;
    // Races.
    int waitAfterPurchased = 10;
    int waitAfterDiscarded = 10;
    // Seconds.
    int duration = 14400;
    int timeout = 86400;
    /// Percent of the car's highest upgrade level. The capital is part of the file format.
    int MaxUpgradeFactor = 100;
    HALVIK_RECORD(SpecialOffers, firstDelay, waitAfterPurchased, waitAfterDiscarded, duration, timeout,
                  MaxUpgradeFactor)
};

} // namespace Config::Models
