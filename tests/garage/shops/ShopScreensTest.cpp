/*
 * Buys from the shop and from the special offer, and checks that each purchase takes and gives
 * what its tile shows, once. Gem purchases settle on the tap, while purchases for money first pass
 * through the store's question, which AnswerStore accepts or cancels. Expected wallets are worked
 * out from the labels before the purchase. Other tests narrow the remote config, let the offer's
 * time run out or cut the server clock, and check that nothing is sold and no loading overlay
 * stays.
 */
#include "ShopGame.h"
#include "garage/drivers/State_Drivers.h"
#include "garage/market/State_BlackMarket.h"
#include "garage/missions/State_DailyMissions.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/UiRewardCustomeCard.h"
#include "garage/shop/Popup_Shop.h"
#include "garage/shop/Popup_ShopSpecialPackage.h"
#include "garage/shop/ShopLogic.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/shop/State_Shop.h"
#include "menus/home/State_Home.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Loading.h"

namespace {

using ShopScreens = ShopGame;
using testing::HasSubstr;

TEST_F(ShopScreens, CoinsAndBundlesCostAndGiveWhatTheyShowOnce)
{
    game.Open<State_Shop>();
    Wallet expected = Changed(Money(), -NumberOn("CoinTile/Price"), NumberOn("CoinTile/Amount/Label"));
    TapTwice("CoinTile/Buy");
    EXPECT_TRUE(game.WaitFor<Popup_Rewards>());
    EXPECT_EQ(Money(), expected);
    game.DismissPopups();

    // Copies the package, so the expected numbers stay as they were when the purchase was made.
    const auto bundle = *GlobalConfig::RemoteConfig().combinedPackages.back();
    const int cards = AllCards();
    EXPECT_EQ(game.TextOf("BundleTile/Info"), fmt::format("Car cards: {}\nParts: {}", bundle.racers, bundle.customes));
    expected = Changed(Money(), -NumberOn("BundleTile/Price"), NumberOn("BundleTile/Amount/Label"));
    TapTwice("BundleTile/Buy");
    const Ref<Popup_Rewards> rewards = GameDriver::Showing<Popup_Rewards>();
    ASSERT_TRUE(rewards);
    game.Settle();
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(AllCards(), cards + bundle.racers);
    // Inactive cards are counted as well, and so is the template, hence the minus one: a bundle of
    // 5 parts gives 6 components.
    EXPECT_EQ(std::ssize(rewards->Owner().GetComponentsInChildren<UiRewardCustomeCard>(Search::IncludeInactive)) - 1,
              bundle.customes)
        << "besides the template";
}

TEST_F(ShopScreens, TooFewGemsChangeNothingAndOpenTheGemShop)
{
    game.Open<State_Shop>();
    const int cards = AllCards();
    for (const std::string tile : {"CoinTile", "BundleTile"}) {
        // One gem short of this tile's own price. The 7 coins only have to stay as they are.
        const Wallet left{NumberOn(tile + "/Price") - 1, 7};
        LeaveOnly(left);
        game.Tap(tile + "/Buy");
        game.WaitFor<Popup_Shop>();
        EXPECT_TRUE(game.TryFind("Popup_Shop/GemTile"));
        EXPECT_EQ(Money(), left);
        game.DismissPopups();
        // A refused purchase must not leave the button locked.
        EXPECT_TRUE(CanTap(tile + "/Buy"));
    }
    EXPECT_EQ(AllCards(), cards);
}

TEST_F(ShopScreens, PackagesBeyondTheBoundsAreNotSoldAndEmptySectionsGo)
{
    auto& config = GlobalConfig::RemoteConfig();
    config.fuelPackages.clear();
    // The changes are made before the screen opens, so that it builds its tiles from them. At
    // 300,001 coins this bundle must not be sold.
    config.combinedPackages.back()->coin = 300'001;
    // The first package is too cheap at 49 and the second gives one coin too many. The third, with
    // 50 and 900,000, lies just inside both bounds, so tapping all three must cost 50 gems in
    // total.
    config.coinPackages.resize(3);
    *config.coinPackages[0] = {.price = 49, .amount = 100};
    *config.coinPackages[1] = {.price = 50, .amount = 900'001};
    *config.coinPackages[2] = {.price = 50, .amount = 900'000};
    game.Open<State_Shop>();
    EXPECT_FALSE(game.TryFind("Strip/Fuel"));

    const Wallet before = Money();
    game.Tap("BundleTile/Buy");
    for (SceneObject* button : game.FindAll("CoinTile/Buy"))
        game.Tap(*button);
    EXPECT_EQ(Money(), Changed(before, -50, 900'000));
}

TEST_F(ShopScreens, MoneyPackagesAreGrantedOnlyWhenTheStoreWasPaid)
{
    // Opens the shop scrolled to a given position. The right edge of the fuel button must then lie
    // within 1280.
    ShopLogic::OpenStateShop(3000);
    game.Settle();
    EXPECT_LE(game.Find("FuelTile/Buy").AsRect()->ScreenRect().max.x, 1280) << "the fuel is scrolled into view";

    // The tile shows what is added to the capacity and not the new total, so the expected value is
    // worked out before the purchase.
    const int capacity = Profile::FuelCapacity() + NumberOn("FuelTile/Amount/Label");
    TapTwice("FuelTile/Buy");
    AnswerStore(true);
    EXPECT_EQ(Profile::FuelCapacity(), capacity);
    EXPECT_THAT(game.TextOf("FuelTile/Desc"), HasSubstr(fmt::format("{} +", capacity)));
    game.DismissPopups();

    const Wallet before = Money();
    TapTwice("GemTile/Buy");
    AnswerStore(false);
    EXPECT_EQ(Money(), before);
    game.DismissPopups();
    game.Tap("GemTile/Buy");
    game.Settle();
    // The store's question must name the price that the tile shows.
    EXPECT_THAT(game.TextOf("Popup_Confirm/Message"), HasSubstr(game.TextOf("GemTile/Price")));
    AnswerStore(true);
    // The path begins with the screen, because Popup_Shop has a GemTile of its own.
    EXPECT_EQ(Money(), Changed(before, NumberOn("State_Shop/GemTile/Amount/Label"), 0));
}

TEST_F(ShopScreens, TheOfferIsSoldOnceFromTheBanner)
{
    const auto offer = ShopLogic::SpecialOffer::CurrentPackage();
    ASSERT_TRUE(offer);
    // Counted before the purchase, which must unlock exactly one of the offer's cars.
    const std::size_t locked = ShopLogic::SpecialOffer::LockedRacers(*offer).size();
    game.Tap("OfferBanner/Holder");
    game.WaitFor<Popup_ShopSpecialPackage>();
    EXPECT_EQ(NumberOn("GemAmount/Label"), 0);
    // The amounts start at 0 and take time to reach their value. Read too early, the expected
    // wallet would miss the gems.
    game.Wait(4);

    const Wallet expected = Changed(Money(), NumberOn("GemAmount/Label"), NumberOn("CoinAmount/Label"));
    TapTwice("Popup_ShopSpecialPackage/Buy");
    AnswerStore(true);
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(ShopLogic::SpecialOffer::LockedRacers(*offer).size(), locked - 1);
    EXPECT_FALSE(game.TryFind("Popup_ShopSpecialPackage"));
    // Once sold, the offer disappears from the popup, the banner and the shop's strip.
    EXPECT_FALSE(game.TryFind("OfferBanner/Holder"));
    game.DismissPopups();
    game.Open<State_Shop>();
    EXPECT_FALSE(game.TryFind("Strip/Offer"));
}

TEST_F(ShopScreens, AnOfferStopsSellingWhenItsTimeIsUp)
{
    game.Open<State_Shop>();
    EXPECT_TRUE(CanTap("OfferTile/Buy"));
    game.Skip(Remaining(Timer::RacerSpecialOfferTimer));
    // The button is not expected to change at once, so the open screen gets a little over a second
    // to notice that the time is up.
    game.Wait(1.1f);
    EXPECT_FALSE(CanTap("OfferTile/Buy"));
}

TEST_F(ShopScreens, AServerThatIsDownIsReportedAndLeavesNoOverlay)
{
    DisconnectServerClock();
    // Shared by all the places below. The waits before and after closing the message give a late
    // loading overlay time to appear before the check.
    const auto expectMessage = [&] {
        game.WaitFor<Popup_Confirm>();
        EXPECT_EQ(game.TextOf("Popup_Confirm/Message"), Halvik::Localization::LocalKit::Get(111060));
        game.Wait(3);
        game.Tap("Popup_Confirm/Cancel");
        game.Wait(3);
        EXPECT_FALSE(Popup_Loading::IsOpen());
    };
    for (const std::string place : {"Shop", "BlackMarket", "Missions"}) {
        SCOPED_TRACE(place);
        game.Tap("State_Home/Map/" + place);
        expectMessage();
        EXPECT_TRUE(GameDriver::Showing<State_Home>());
    }
    // The list of drivers opens without the server. Only opening a single driver brings the
    // message, and the player stays on the list.
    game.Open<State_Drivers>();
    game.Tap("Drivers/Driver");
    expectMessage();
    EXPECT_TRUE(GameDriver::Showing<State_Drivers>());
}

} // namespace
