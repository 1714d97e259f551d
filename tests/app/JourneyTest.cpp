#include "core/resources/ResourceFiles.h"
#include "core/screens/GameState.h"
#include "data/profile/Profile.h"
#include "driver/ChildProcess.h"
#include "driver/RaceDriver.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/custom/State_Custome.h"
#include "garage/drivers/Popup_DriverInfo.h"
#include "garage/drivers/State_Drivers.h"
#include "garage/market/State_BlackMarket.h"
#include "garage/missions/State_DailyMissions.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/selection/State_UnlockRacer.h"
#include "garage/selection/UiSelectRacerItem.h"
#include "garage/showroom/State_Garage.h"
#include "garage/upgrade/State_Upgrade.h"
#include "garage/vip/Popup_VipRoom.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/hints/TutorialConfig.h"
#include "menus/home/State_Home.h"
#include "menus/league/State_LeagueStart.h"
#include "menus/modes/State_DailyRaces.h"
#include "menus/modes/State_FreeDrive.h"
#include "menus/modes/State_StairyRaces.h"
#include "menus/results/Popup_RaceResult_Offline.h"
#include "menus/results/Popup_RaceResult_Online.h"
#include "menus/story/Popup_StoryDialog.h"
#include "menus/story/State_StoryChapter.h"
#include "race/playing/State_Playing.h"
#include "ui/popups/Popup_Confirm.h"

#include <gmock/gmock.h>

namespace {

using Halvik::GameManager;

/// Tuesday, 5 January 2027, at noon.
constexpr std::int64_t FirstLaunch = 1'799'150'400;
constexpr int DriversStep = 25;

/// A new player, who only taps and presses keys, reads every hint to its end and waits when the tank is empty.
class Newcomer : public RaceDriver {
public:
    Newcomer(const std::string& folder, std::int64_t utcSeconds)
        : RaceDriver{{.player = Player::AsSaved, .driver = {.folder = folder, .utcSeconds = utcSeconds}}}
    {
        pilot = Pilot::Racer;
    }

    void TapWhenReady(std::string_view path)
    {
        Await([&] { return IsTappable(path); }, path);
        Tap(path);
    }

    /// Taps, and waits until that screen or popup has opened and settled, whatever hint may cover it.
    template <class Screen>
    void TapInto(std::string_view path)
    {
        TapWhenReady(path);
        Await([this] { return GameManager::IsCurrent<Screen>() || TryFind(TypeName<Screen>()); }, TypeName<Screen>(),
              120);
        Settle();
    }

    /// Waits for the narrator, checks that it begins with this hint, and reads the chain to its end.
    void ExpectHint(const std::string& id)
    {
        Await([] { return Showing<Popup_Tutorial>() != nullptr; }, "the hint " + id);
        Settle();
        const Ref<Popup_Tutorial> hint = Showing<Popup_Tutorial>();
        EXPECT_EQ(TextOf("Popup_Tutorial/Message"), TutorialConfig::Find(id)->GetMessage()) << "instead of " << id;
        while (hint && Showing<Popup_Tutorial>().Get() == hint.Get()) {
            TapWhenReady("Popup_Tutorial/Next");
            Settle();
        }
    }

    /// The journey's prompt on the home screen, which scrolls the map to the place that has just opened.
    void ExpectPromptTo(const std::string& place, const std::string& id)
    {
        ExpectHint(id);
        const Vec2 centre = Find("State_Home/" + place).AsRect()->ScreenRect().Center();
        EXPECT_TRUE(Find("State_Home/Viewport").AsRect()->ScreenRect().Contains(centre)) << place << " is out of sight";
    }

    /// Follows the prompt to the place, and reads the hint that greets the player there.
    template <class Screen>
    void FollowPromptInto(const std::string& place, const std::string& prompt, const std::string& greeting)
    {
        ExpectPromptTo(place, prompt);
        TapInto<Screen>("State_Home/" + place);
        ExpectHint(greeting);
    }

    /// Listens to the story's characters, and to the narrator, until they are done.
    void ReadDialogs()
    {
        constexpr int MostLines = 100;
        for (int line = 0; line < MostLines; ++line) {
            Settle();
            if (Showing<Popup_Tutorial>())
                TapWhenReady("Popup_Tutorial/Next");
            else if (Showing<Popup_StoryDialog>())
                TapWhenReady("Popup_StoryDialog/Continue");
            else
                return;
        }
        throw std::runtime_error{"the dialogs never end"};
    }

    /// As a player waits when the tank is empty.
    void WaitForFuel()
    {
        constexpr double Minute = 60;
        for (int minutes = 0; Profile::Fuel() == 0; ++minutes) {
            if (minutes == 60)
                throw std::runtime_error{"the tank stays empty"};
            Skip(Minute);
        }
        Settle();
    }

    /// Starts the race with that button, drives it from the countdown to the finish, and goes on through the result,
    /// the dialogs and the rewards until that screen is current.
    template <class Screen>
    void RaceTo(std::string_view startButton)
    {
        WaitForFuel();
        TapWhenReady(startButton);
        ReadDialogs();
        WaitFor<State_Playing>(120);
        WaitForGreenLight();
        WaitForFinish();
        constexpr int MostRounds = 200;
        for (int round = 0; round < MostRounds; ++round) {
            Wait(0.5f);
            if (Showing<Popup_RaceResult_Offline>())
                TapWhenReady("Popup_RaceResult_Offline/Next");
            else if (Showing<Popup_RaceResult_Online>())
                TapWhenReady("Popup_RaceResult_Online/Next");
            else if (Showing<Popup_Rewards>())
                CollectRewards();
            else if (Showing<Popup_StoryDialog>())
                ReadDialogs();
            else if (GameManager::IsCurrent<Screen>())
                return Settle();
        }
        throw std::runtime_error{fmt::format("the race never led to {}", TypeName<Screen>())};
    }

    void ExpectNoErrors() { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }
};

/// All that a player would miss after a restart, as text.
std::string Progress()
{
    std::string text = fmt::format("gems {} coins {} fuel {}/{} step {} races {} story {} ladder {} daily {}\n",
                                   Profile::Gems(), Profile::Coins(), Profile::Fuel(), Profile::FuelCapacity(),
                                   Profile::Tutorials(), Profile::TotalRaces(), Profile::StoryLevel(),
                                   Profile::StairyRaceLevel(), Profile::DailyRaceLevel());
    for (const auto& racer : Profile::Data().Racers())
        text += "car " + ToJson(*racer) + '\n';
    for (const std::string& item : Profile::Data().PurchasedItems())
        text += "owns " + item + '\n';
    for (const auto& hint : Halvik::ResourceFiles::FindAll("Tutorials", true))
        if (Preferences::GetInt("Popup_Tutorial.Displayed." + hint.name) > 0)
            text += "seen " + hint.name + '\n';
    return text;
}

/// The upgrade that the garage asks for: a level of speed, paid in coins.
void UpgradeTheSpeed(Newcomer& game)
{
    game.ExpectHint("home_upgrade");
    game.ExpectHint("garage_upgrade");
    EXPECT_TRUE(GameManager::IsCurrent<State_Garage>());
    game.TapInto<State_Upgrade>("State_Garage/Upgrade");
    game.ExpectHint("upgrade_open");
    game.Tap("Tiles/Speed");
    game.ReadDialogs();
    const RacerProfile& car = *Profile::Racers::GetById(Profile::Racers::CurrentId());
    const int coins = Profile::Coins();
    const int speed = car.Level().Speed();
    game.Tap("Window/Buy");
    game.Settle();
    EXPECT_EQ(car.Level().Speed(), speed + 1);
    EXPECT_LT(Profile::Coins(), coins);
    game.TapInto<State_Home>("UiHeader/Home");
}

/// The customisation that the garage asks for: the paint, paid in gems.
void PaintTheCar(Newcomer& game)
{
    const RacerProfile& car = *Profile::Racers::GetById(Profile::Racers::CurrentId());
    game.ExpectHint("home_custome");
    EXPECT_TRUE(GameManager::IsCurrent<State_Garage>());
    game.TapInto<State_Custome>("State_Garage/Customise");
    game.ExpectHint("custome_open");
    game.Tap("Categories/Paint");
    game.Settle();
    const int gems = Profile::Gems();
    const int colour = car.Custom().Get(RacerCustomData::Slot::BodyColor);
    game.Tap("Swatch/Marker");
    game.Settle();
    game.Tap("Category/Assign");
    game.Settle();
    EXPECT_NE(car.Custom().Get(RacerCustomData::Slot::BodyColor), colour);
    EXPECT_LT(Profile::Gems(), gems);
    game.TapInto<State_Home>("UiHeader/Home");
}

/// From the first launch to the black market, the twelfth step.
void PlayTheFirstHalf(Newcomer& game)
{
    game.ExpectHint("home_welcome");
    game.WaitFor<State_Playing>(120);
    EXPECT_EQ(RaceInfo::mode, RaceInfo::Mode::Tutorial);
    game.WaitForGreenLight();
    game.WaitForFinish();
    game.CollectRewards();
    // The tutorial's gift: the starter car, a full tank and a purse.
    EXPECT_EQ(Profile::Racers::CurrentId(), Profile::Racers::DefaultRacerId);
    EXPECT_EQ(Profile::Fuel(), Profile::FuelCapacity());
    EXPECT_EQ(Profile::Gems(), 80);
    EXPECT_GT(Profile::Coins(), 25'000);

    game.ExpectPromptTo("FreeDrive", "home_freedrive");
    game.TapInto<State_FreeDrive>("State_Home/FreeDrive");
    game.RaceTo<State_Home>("State_FreeDrive/Start");

    game.FollowPromptInto<State_Garage>("Garage", "home_garage", "garage_open");
    game.TapInto<State_Home>("State_Garage/Back");

    game.ExpectPromptTo("Story", "home_story");
    game.TapInto<State_StoryChapter>("State_Home/Story");
    game.ReadDialogs();
    game.RaceTo<State_StoryChapter>("State_StoryChapter/Start");
    // The narrator speaks of the story once its first race has been won.
    if (Profile::StoryLevel() > 0)
        game.ExpectHint("story_open");
    game.RaceTo<State_Home>("State_StoryChapter/Start");

    UpgradeTheSpeed(game);

    game.FollowPromptInto<State_StairyRaces>("LadderRaces", "home_stairyraces", "stairyraces_open");
    game.RaceTo<State_Home>("State_StairyRaces/Start");

    game.FollowPromptInto<State_LeagueStart>("League", "home_league", "league_open");
    game.RaceTo<State_Home>("State_LeagueStart/Start");
    EXPECT_EQ(RaceInfo::mode, RaceInfo::Mode::Leagues);

    PaintTheCar(game);

    game.FollowPromptInto<State_DailyRaces>("DailyRaces", "home_dailyraces", "dailyraces_open");
    game.RaceTo<State_Home>("State_DailyRaces/Start");

    game.ExpectHint("home_continue");
    game.TapInto<State_FreeDrive>("State_Home/FreeDrive");
    game.RaceTo<State_Home>("State_FreeDrive/Start");

    game.FollowPromptInto<State_LoadingBox>("FreeBoxes", "home_dailybox", "dailybox_open");
    game.Tap("PitBox/Open");
    game.CollectRewards();
    game.TapInto<State_Home>("UiHeader/Home");

    game.ExpectPromptTo("BlackMarket", "home_blackmarket");
    // The special offer turns up once the player has come this far.
    game.TapInto<State_Home>("Popup_ShopSpecialPackage/Close");
    game.TapInto<State_BlackMarket>("State_Home/BlackMarket");
    game.ExpectHint("blackmarket_open");
    game.TapInto<State_Home>("UiHeader/Home");
}

/// The first car in the gallery whose cards the player has completed and that a driver can race, as the gallery shows
/// it: its tile offers the unlock.
SceneObject& FindCarToUnlock(const Newcomer& game)
{
    for (SceneObject* unlock : game.FindAll("Content/Racer/Unlock")) {
        SceneObject* tile = unlock->Parent();
        while (!tile->GetComponent<UiSelectRacerItem>())
            tile = tile->Parent();
        if (tile->GetComponent<UiSelectRacerItem>()->config->GroupId() > 0)
            return *tile;
    }
    throw std::runtime_error{"the cards won on the way complete no car that a driver can race"};
}

/// A hired driver earns only with a car of the driver's class above its least power, so the player first unlocks one
/// from the cards won on the way, and upgrades it.
void HireADriverAndCollect(Newcomer& game)
{
    game.TapInto<State_SelectRacer>("State_Garage/Cars");
    game.ExpectHint("garage_gallery");
    SceneObject& tile = FindCarToUnlock(game);
    const Ref<RacerConfig> car = tile.GetComponent<UiSelectRacerItem>()->config;
    const std::string driver = "Class " + car->GroupIdLabel();
    game.Tap(tile);
    game.WaitFor<State_UnlockRacer>();
    game.TapInto<State_SelectRacer>("State_UnlockRacer/Continue");
    game.Tap(game.FindShowing("Content/Racer", car->Name()));
    game.WaitFor<State_Garage>();
    game.TapInto<State_Upgrade>("State_Garage/Upgrade");
    game.Tap("Tiles/Speed");
    game.ReadDialogs();
    game.TapWhenReady("Window/Buy");
    // The first step back only closes the stat's window.
    game.TapWhenReady("UiHeader/Back");
    game.Settle();
    game.TapInto<State_Garage>("UiHeader/Back");

    game.TapInto<State_Drivers>("State_Garage/Drivers");
    game.Tap(game.FindShowing("Drivers/Driver", driver));
    game.TapInto<Popup_Confirm>("Details/Hire");
    game.Tap("Popup_Confirm/Ok");
    game.CollectRewards();
    EXPECT_TRUE(game.TryFind("Details/Racing"));
    game.TapInto<State_Drivers>("Popup_DriverInfo/Close");

    // The player comes back two hours later.
    game.Skip(2 * 3600);
    game.Tap(game.FindShowing("Drivers/Driver", driver));
    game.WaitFor<Popup_DriverInfo>();
    const int coins = Profile::Coins();
    game.Tap("Details/Claim");
    game.CollectRewards();
    EXPECT_GT(Profile::Coins(), coins);
    EXPECT_TRUE(game.TryFind("Details/Racing"));
    EXPECT_FALSE(game.TryFind("Details/Claim"));
    game.TapInto<State_Drivers>("Popup_DriverInfo/Close");
}

/// From the friends' rooms on, through the races that lead to the hired drivers.
void PlayTheSecondHalf(Newcomer& game)
{
    // A running offer shows itself once in every run of the game.
    game.TapInto<State_Home>("Popup_ShopSpecialPackage/Close");
    game.TapInto<State_FreeDrive>("State_Home/FreeDrive");
    game.RaceTo<State_Home>("State_FreeDrive/Start");
    game.FollowPromptInto<Popup_VipRoom>("Friends", "home_friends", "friends_open");
    game.TapInto<State_Home>("Popup_VipRoom/Close");

    game.TapInto<State_FreeDrive>("State_Home/FreeDrive");
    game.RaceTo<State_Home>("State_FreeDrive/Start");
    game.FollowPromptInto<State_DailyMissions>("Missions", "home_challenges", "challenges_open");
    game.TapInto<State_Home>("UiHeader/Home");

    // Nothing new opens for a while: the player races on.
    while (Profile::Tutorials() < DriversStep) {
        game.TapInto<State_FreeDrive>("State_Home/FreeDrive");
        game.RaceTo<State_Home>("State_FreeDrive/Start");
        if (game.TryFind("Popup_RateUs")) {
            game.Tap("Stars/Star5");
            game.TapInto<Popup_Confirm>("Popup_RateUs/Send");
            // No store page is configured, so this leads nowhere.
            game.TapInto<State_Home>("Popup_Confirm/Ok");
        }
    }

    game.ExpectHint("home_drivers");
    EXPECT_TRUE(GameManager::IsCurrent<State_Garage>());
    HireADriverAndCollect(game);
    game.TapInto<State_Home>("UiHeader/Home");
}

TEST(Journey, ANewPlayerIsLedToEveryFeatureInTurnAndARestartLosesNothing)
{
    const TemporaryFolder folder;
    const TemporaryFolder notes;
    const std::string progressFile = notes.Path() + "/progress";
    const std::string clockFile = notes.Path() + "/clock";

    const ChildProcess firstHalf{[&] {
        Newcomer game{folder.Path(), FirstLaunch};
        PlayTheFirstHalf(game);
        game.Press(Key::Escape);
        game.TapWhenReady("Popup_Confirm/Ok");
        EXPECT_TRUE(Application::IsQuitRequested());
        game.ExpectNoErrors();
        const std::int64_t endSeconds = (Time::UtcMilliseconds() + 999) / 1000;
        return Files::Write(progressFile, Progress()) && Files::Write(clockFile, std::to_string(endSeconds)) &&
               !testing::Test::HasFailure();
    }};
    ASSERT_TRUE(firstHalf.Succeeded());

    const std::optional<std::string> clock = Files::Read(clockFile);
    ASSERT_TRUE(clock);
    Newcomer game{folder.Path(), std::stoll(*clock)};
    EXPECT_EQ(Progress(), Files::Read(progressFile).value_or(""));
    PlayTheSecondHalf(game);
    game.ExpectNoErrors();
}

} // namespace
