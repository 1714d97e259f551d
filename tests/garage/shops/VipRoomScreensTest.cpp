/*
 * Checks the two ways into a friends' race, as the host who pays for a room and as the guest who
 * joins by the host's name. The fixture's constructor goes from home to the VIP popup, where both
 * tests start. Host and guest meet because each derives the room key from the lower-case name, and
 * the tests compare the keys left in RaceInfo.
 */
#include "ShopGame.h"
#include "core/storage/PrefsEx.h"
#include "data/account/Account.h"
#include "garage/fuel/FuelSystem.h"
#include "garage/shop/Popup_Shop.h"
#include "garage/vip/Popup_VipRoom.h"
#include "garage/vip/State_VipRoom.h"
#include "garage/vip/VipRoom.h"
#include "race/RaceInfo.h"
#include "race/start/State_GoToRace.h"
#include "services/ads/AdLogic.h"

namespace {

class VipRoomScreens : public ShopGame {
protected:
    VipRoomScreens()
    {
        // Turns the interstitial ads off and fills the tank before the popup opens, so that
        // neither can stand in the way of the race.
        AdLogic::SetTurnOffInterstitial(true);
        FuelSystem::Compute(FuelSystem::FullTank);
        game.Tap("State_Home/Friends");
        game.WaitFor<Popup_VipRoom>();
    }
};

TEST_F(VipRoomScreens, TheHostPaysTheShownFeeOnceForTheChosenRaceInTheRoomOfItsLowerCaseName)
{
    // Saves first, so that there is a record to edit. The changed name takes effect only when the
    // account is loaded again.
    Account::SaveToLocal();
    auto account = Halvik::PrefsEx::GetObject<Account::LocalData>("Account.LocalData");
    account.serverProfie.username = "AbCd";
    Halvik::PrefsEx::SetObject("Account.LocalData", account);
    Account::LoadFromLocal();
    game.Tap("Create");
    game.WaitFor<State_VipRoom>();
    // One tap is one step up. The map ends at 1, the sky at 2, the players at 3, the play time at
    // 90 and the wait at 45, as checked below.
    for (const char* picker : {"VipMap", "VipSky", "VipSky", "VipPlayers", "VipPlay", "VipPlay", "VipWait"})
        game.Tap(std::string{picker} + "/Increase");
    const int fee = NumberOn("Fee/Label");
    // The fee grows with the price of the current car. The chosen settings add 30 + 15 + 30 = 75
    // points to the base in vipRoomFactors.y.
    const float perPoint = GlobalConfig::Shop().vipRoomFactors.x *
                           static_cast<float>(RacerFactory::Racer::GetConfig(Profile::Racers::CurrentId())->Price());
    EXPECT_NEAR(fee, perPoint * (GlobalConfig::Shop().vipRoomFactors.y + 30 + 15 + 30), 0.5);

    LeaveOnly({fee - 1, 0});
    game.Tap("Summary/Start");
    game.WaitFor<Popup_Shop>();
    EXPECT_EQ(Profile::Gems(), fee - 1);
    game.DismissPopups();

    Profile::Grant("test", "fee", fee * 2, 0);
    TapTwice("Summary/Start");
    // The wallet held fee - 1 and got twice the fee, which makes 3 x fee - 1. One payment leaves 2
    // x fee - 1, and a second one would show.
    EXPECT_EQ(Profile::Gems(), fee * 2 - 1);
    EXPECT_TRUE(RaceInfo::IsFriends() && RaceInfo::friends.isOwner);
    EXPECT_EQ(Account::Username(), "AbCd");
    EXPECT_EQ(RaceInfo::friends.roomKey, VipRoom::ConvertUsername("abcd"));
    const auto& specs = RaceInfo::specs;
    EXPECT_THAT((std::array{specs.mapId, specs.skyId, specs.maxPlayers, specs.playDuration, specs.waitDuration}),
                testing::ElementsAre(1, 2, 3, 90, 45));
    game.WaitFor<State_GoToRace>();
}

TEST_F(VipRoomScreens, AGuestJoinsByTheTrimmedLowerCaseName)
{
    const Wallet before = Money();
    game.Tap("Guest/Username");
    // Trimmed, this is three letters, too short to join. The next input is appended, which makes
    // "abcd" once trimmed and in lower case.
    game.Type("  AbC");
    EXPECT_FALSE(CanTap("Guest/Join"));
    game.Type("d ");
    TapTwice("Guest/Join");
    game.WaitFor<State_GoToRace>();
    EXPECT_EQ(Popup_VipRoom::LastInput(), "abcd");
    EXPECT_EQ(RaceInfo::friends.roomKey, VipRoom::ConvertUsername("abcd"));
    EXPECT_FALSE(RaceInfo::friends.isOwner);
    EXPECT_EQ(Money(), before);
}

} // namespace
