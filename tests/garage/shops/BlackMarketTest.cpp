/*
 * Plays the black market screen through the ShopGame fixture and compares wallet, collected cards
 * and packages before and after each tap. Most tests first fix the offers: OpenWith saves packages
 * and starts the shop timer, and only then opens the screen, which is expected to show them. Where
 * the screen opens without OpenWith, checks use prices read from the tiles or the car configs.
 */
#include "ShopGame.h"
#include "core/storage/PrefsEx.h"
#include "engine/device/Preferences.h"
#include "garage/market/State_BlackMarket.h"
#include "garage/market/UiBlackMarketPackage.h"
#include "garage/market/UiBlackMarketTimer.h"
#include "menus/hints/Popup_Tutorial.h"
#include "ui/popups/Popup_Loading.h"

#include <set>

namespace {

using Package = UiBlackMarketPackage::Package;

class BlackMarket : public ShopGame {
protected:
    void OpenWith(const std::vector<Package>& stored)
    {
        Halvik::PrefsEx::SetObject("BlackMarket.Packages", stored);
        TimerManager::Set(Timer::BlackMarketShopTimer, 1000);
        game.Open<State_BlackMarket>();
    }

    static Package Offer(bool inCoins, int count)
    {
        return {.racerId = LockedRacer,
                .racerCardsCount = 5,
                .count = count,
                .maxCount = count,
                .priceIsCoins = inCoins,
                .basePrice = 12,
                .priceRatio = 2.5f};
    }

    static constexpr int LockedRacer = 140;
};

TEST_F(BlackMarket, TheDealerStepsOutOfHisStallWhileHeSpeaksHisHint)
{
    // Clears the mark that this hint was displayed, so that the visit below brings it up again.
    Preferences::Delete("Popup_Tutorial.Displayed.blackmarket_open");
    game.Open<State_BlackMarket>();
    game.WaitFor<Popup_Tutorial>();
    EXPECT_FALSE(game.TryFind("Dealer/Figure"));
    game.Read();
    game.TapInto<State_BlackMarket>("Popup_Tutorial/Next");
    EXPECT_TRUE(game.TryFind("Dealer/Figure"));
}

TEST_F(BlackMarket, TwinTilesSellOneStockAtTheRisingPriceTheyShow)
{
    OpenWith({Offer(false, 2), {.racerId = 9999, .count = 1}});
    // Two packages were stored, yet four tiles are expected. They share one stock, for two
    // purchases must turn all four to sold out.
    ASSERT_EQ(game.FindAll("Offers/Offer").size(), 4u);
    const Wallet before = Money();
    EXPECT_EQ(NumberOn("Offer/Price"), 12);
    TapTwice("Offer/Buy");
    EXPECT_EQ(Money(), Changed(before, -12, 0));
    EXPECT_EQ(Profile::Racers::GetCollectedCards(LockedRacer), 1);

    // The second tap of TapTwice must not buy, but after half a second a tap counts as a new
    // purchase. It costs 14, so both together take 12 + 14 = 26 gems.
    game.Wait(0.5f);
    EXPECT_EQ(game.FindAll("Offer/Price").front()->GetComponent<Label>()->text, "14");
    game.Tap(*game.FindAll("Offer/Buy").front());
    EXPECT_EQ(Money(), Changed(before, -26, 0));
    EXPECT_EQ(Profile::Racers::GetCollectedCards(LockedRacer), 2);
    EXPECT_EQ(game.FindAll("Offer/SoldOut").size(), 4u);
    UiBlackMarketPackage::LoadPackages();
    EXPECT_EQ(UiBlackMarketPackage::GetPackage(0)->count, 0);
}

TEST_F(BlackMarket, TooLittleMoneyChangesNothing)
{
    OpenWith({Offer(true, 3), Offer(false, 3)});
    // The coin offer costs 12, so 11 coins are one short. The gems are one below the refresh price
    // and must also be below 12, or the gem offer would sell.
    const Wallet left{NumberOn("Refresh/Price") - 1, 11};
    LeaveOnly(left);
    for (SceneObject* button :
         {game.FindAll("Offer/Buy")[0], game.FindAll("Offer/Buy")[1], &game.Find("Renewal/Refresh")}) {
        game.Tap(*button);
        EXPECT_TRUE(Halvik::GameManager::CurrentPopup());
        game.DismissPopups();
    }
    EXPECT_EQ(Money(), left);
    EXPECT_EQ(Profile::Racers::GetCollectedCards(LockedRacer), 0);
    EXPECT_EQ(UiBlackMarketPackage::GetPackage(0)->count, 3);
    EXPECT_EQ(UiBlackMarketTimer::RefreshRemainCount(), 3);
}

TEST_F(BlackMarket, ThreeRefreshesAPeriodEachOfferFourLockedCars)
{
    game.Open<State_BlackMarket>();
    for (int refresh = 0; refresh < 3; ++refresh) {
        // The price is read anew in every round, before the tap, so the test holds even if each
        // refresh costs more.
        const Wallet expected = Changed(Money(), -NumberOn("Refresh/Price"), 0);
        TapTwice("Renewal/Refresh");
        game.Wait(0.5f);
        EXPECT_EQ(Money(), expected);
        std::set<int> racers;
        for (int index = 0; index < UiBlackMarketPackage::PackageCount; ++index) {
            const Package offer = *UiBlackMarketPackage::GetPackage(index);
            // An offer is worth 4% of its car's price in gems, and a coin price counts 200 coins
            // to the gem. A car priced 1000 gives 40 gems or 8000 coins, give or take the
            // rounding.
            const double gems = RacerFactory::Racer::GetConfig(offer.racerId)->Price() * 0.04;
            EXPECT_NEAR(offer.Price() / (offer.priceIsCoins ? 200.0 : 1.0), gems, 0.5);
            EXPECT_FALSE(Profile::Racers::IsUnlocked(offer.racerId));
            racers.insert(offer.racerId);
        }
        EXPECT_EQ(racers.size(), 4u);
    }
    EXPECT_FALSE(CanTap("Renewal/Refresh"));

    // Goes 30,000 seconds past the end of the period. The new one has 13,200 left, and not its
    // full length, since the time missed is counted too.
    game.Skip(Remaining(Timer::BlackMarketShopTimer) + 30'000);
    game.Wait(1.1f);
    game.Settle();
    EXPECT_TRUE(CanTap("Renewal/Refresh"));
    EXPECT_NEAR(Remaining(Timer::BlackMarketShopTimer), 13'200, 5);
}

TEST_F(BlackMarket, WithoutTheServerTheOldOffersStay)
{
    OpenWith({Offer(false, 2)});
    DisconnectServerClock();
    game.Skip(2000);
    game.Wait(2);
    game.Settle();
    // Looks at every frame, because an overlay that opened and closed again would escape a single
    // check at the end.
    for (int frame = 0; frame < 150; ++frame, game.Step())
        ASSERT_FALSE(Popup_Loading::IsOpen());
    EXPECT_EQ(UiBlackMarketPackage::GetPackage(1)->basePrice, 12);
}

TEST_F(BlackMarket, WithEveryCarUnlockedNothingIsForSale)
{
    // A full set of cards unlocks a car, and the market offers locked cars only, so no offer and
    // no refresh remain.
    for (const Ref<RacerConfig>& racer : RacerFactory::Racer::All())
        Profile::Racers::AddCards(racer->Id(), racer->CardCount());
    game.Open<State_BlackMarket>();
    EXPECT_FALSE(game.TryFind("Offers/Offer"));
    EXPECT_TRUE(game.TryFind("Stall/Empty"));
    EXPECT_FALSE(CanTap("Renewal/Refresh"));
}

} // namespace
