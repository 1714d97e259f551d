#pragma once

#include "engine/canvas/Button.h"
#include "garage/shop/DoubleTapGuard.h"
#include "ui/localization/LocalText.h"

class RacerConfig;

/// A tile of the black market, which sells one car's cards at a rising price, and the keeper of the stored offers.
/// With fewer offers than tiles, two tiles show the same one.
class UiBlackMarketPackage final : public Component {
public:
    struct Package {
        /// Of the next card.
        int Price() const;

        int racerId = 0;
        /// What unlocks the car.
        int racerCardsCount = 0;
        /// The cards for sale: now, and at first.
        int count = 0;
        int maxCount = 0;
        /// Otherwise it is in gems.
        bool priceIsCoins = false;
        int basePrice = 0;
        /// What each card sold adds to the price.
        float priceRatio = 0;
        HALVIK_RECORD(Package, racerId, racerCardsCount, count, maxCount, priceIsCoins, basePrice, priceRatio)
    };

    enum class Model {
        /// Cars near the next one to unlock.
        Bell,
        /// Cars of other classes of which the player has many cards.
        Interested,
        /// The configured favourites, and failing those any locked car.
        Suggestion
    };

    static constexpr int PackageCount = 4;

    /// Drops the offers of cars that have left the catalogue, and makes new ones when none are left.
    static void LoadPackages();
    static void SavePackages();
    /// The index wraps round. Null when there is no offer.
    static Shared<Package> GetPackage(int index);
    static bool PackageExist(int racerId);
    static void ClearAll();
    /// Replaces the offers, saves them and redraws the tiles.
    static void CreatePackages();
    /// Whether CreatePackages would find any car.
    static bool CanOffer();
    /// Null when repeated draws find none.
    static Ref<RacerConfig> SelectRacer(int index, Model model);
    /// One draw of a locked car that is not on offer; 0 for a miss.
    static int SelectRandomRacerId(int packindex, Model model);

    UiBlackMarketPackage& Setup(int pindex);
    /// Removes the tile when there is no offer.
    void Display();

private:
    static void DisplayAll();

    void OnEnable() override { all.emplace_back(this); }
    void OnDisable() override { std::erase(all, this); }
    void Buy();
    void OnPurchased();

    static inline std::vector<Shared<Package>> packages;
    static inline std::vector<UiBlackMarketPackage*> all;

    Ref<SceneObject> cardHolder;
    Ref<Halvik::Localization::LocalText> neededCards;
    Ref<Halvik::Localization::LocalText> remainedCards;
    Ref<Halvik::Localization::LocalText> priceLabel;
    Ref<SceneObject> gemImage;
    Ref<SceneObject> coinImage;
    /// One of these two is shown.
    Ref<SceneObject> purchaseObject;
    Ref<SceneObject> soldOutObject;
    Ref<Button> purchaseButton;
    int index = 0;
    Shared<Package> pack;
    DoubleTapGuard guard;
    HALVIK_FIELDS(UiBlackMarketPackage, Component, cardHolder, neededCards, remainedCards, priceLabel, gemImage,
                  coinImage, purchaseObject, soldOutObject, purchaseButton)
};
