#pragma once

#include "engine/base/Fields.h"

namespace Config::Models {

/// The lists of card counts go by class.
struct BlackMarketSystem {
    struct InterestedSearch {
        int minCandidateCount = 3;
        std::vector<int> minReqCards{90, 90, 90, 10, 10, 20, 20};
        HALVIK_RECORD(InterestedSearch, minCandidateCount, minReqCards)
    };

    struct SuggestionSearch {
        std::vector<int> bestRacerIds;
        std::vector<int> maxReqCards{90, 90, 90, 10, 10, 20, 20};
        HALVIK_RECORD(SuggestionSearch, bestRacerIds, maxReqCards)
    };

    /// Seconds between two renewals.
    int refreshTime = 21600;
    std::vector<int> refreshPrices{200, 80, 20};
    InterestedSearch interestedSearch;
    SuggestionSearch suggestionSearch;
    HALVIK_RECORD(BlackMarketSystem, refreshTime, refreshPrices, interestedSearch, suggestionSearch)
};

/// One free box.
struct LoadingBox {
    int gemPrice = 0;
    int nextTime = 0;
    int dailyCount = 0;
    int cardChance = 2;
    int gemChance = 3;
    int coinChance = 15;
    std::vector<int> gemValues;
    std::vector<int> coinValues;
    HALVIK_RECORD(LoadingBox, gemPrice, nextTime, dailyCount, cardChance, gemChance, coinChance, gemValues, coinValues)
};

/// Prices as shares of a car's own price.
struct RacerCosts {
    /// A package of `count` parts, which grows dearer by costRatio with each one bought.
    struct CustomCost {
        int count = 5;
        float baseCostFactor = 0.07f;
        float costRatio = 0.02f;
        HALVIK_RECORD(CustomCost, count, baseCostFactor, costRatio)
    };

    CustomCost hood;
    CustomCost roof;
    CustomCost spoiler;
    CustomCost vinyl;
    CustomCost wheel;
    float bodyColorCostRatio = 0.03f;
    float windowColorCostRatio = 0.02f;
    float lightColorCostRatio = 0.01f;
    float pneumaticsCostRatio = 0.05f;
    float speedUpgradeCostRatio = 0.05f;
    float nitroUpgradeCostRatio = 0.05f;
    float steeringUpgradeCostRatio = 0.03f;
    float bodyUpgradeCostRatio = 0.04f;
    /// A further factor for each upgrade level.
    std::vector<float> upgradeCostsRatio{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    HALVIK_RECORD(RacerCosts, hood, roof, spoiler, vinyl, wheel, bodyColorCostRatio, windowColorCostRatio,
                  lightColorCostRatio, pneumaticsCostRatio, speedUpgradeCostRatio, nitroUpgradeCostRatio,
                  steeringUpgradeCostRatio, bodyUpgradeCostRatio, upgradeCostsRatio)
};

struct Shop {
    /// The seconds of waiting that one gem buys.
    int gemToTime = 90;
    int gemToCoin = 200;
    int instaToGem = 100;
    /// Times a car's price: what a spare card sells for.
    float inventorySellFactor = 2;
    Vec2 vipRoomFactors{0.0002f, 35};
    BlackMarketSystem blackMarket;
    std::vector<LoadingBox> loadingBoxPackage;
    RacerCosts racerCosts;
    HALVIK_RECORD(Shop, gemToTime, gemToCoin, instaToGem, inventorySellFactor, vipRoomFactors, blackMarket,
                  loadingBoxPackage, racerCosts)
};

/// How far from the player's progress in the catalogue a card may be drawn.
struct Probabilities {
    Vec2i rewardRacerParam{0, 3};
    int blackmarketRacerRadius = 5;
    HALVIK_RECORD(Probabilities, rewardRacerParam, blackmarketRacerRadius)
};

} // namespace Config::Models
