// Every menu screen of a veteran's game at 1280 by 720 with default settings, over the home map.
//
//   Open/<screen>   from the request, or the tap, to the end of the first frame that shows it, read back from the
//                   device; the slowest of a few openings, of which the first finds nothing cached, and its frames
//   Frame/<screen>  a frame of it once it has settled

#include "core/screens/GameManager.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "driver/GameDriver.h"
#include "driver/StagedLeague.h"
#include "engine/render/Graphics.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/custom/State_Custome.h"
#include "garage/drivers/Popup_DriverInfo.h"
#include "garage/drivers/State_Drivers.h"
#include "garage/fuel/Popup_FuelTimerSkip.h"
#include "garage/inventory/Popup_Inventory.h"
#include "garage/market/State_BlackMarket.h"
#include "garage/missions/State_DailyMissions.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"
#include "garage/scene/GarageRacer.h"
#include "garage/selection/Popup_RacerCardInfo.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/selection/State_UnlockRacer.h"
#include "garage/shop/Popup_Shop.h"
#include "garage/shop/Popup_ShopSpecialPackage.h"
#include "garage/shop/ShopLogic.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/shop/State_Shop.h"
#include "garage/showroom/State_Garage.h"
#include "garage/upgrade/State_Upgrade.h"
#include "garage/vip/Popup_VipRoom.h"
#include "garage/vip/State_VipRoom.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/hints/Popup_Welcome.h"
#include "menus/home/State_Home.h"
#include "menus/leaderboards/State_Leaderboards.h"
#include "menus/leaderboards/State_OtherUserAccount.h"
#include "menus/league/Popup_LeagueInfo.h"
#include "menus/league/Popup_LeaguePrize.h"
#include "menus/league/State_LeagueStart.h"
#include "menus/modes/State_DailyRaces.h"
#include "menus/modes/State_FreeDrive.h"
#include "menus/modes/State_GameTutorial.h"
#include "menus/modes/State_StairyRaces.h"
#include "menus/popups/Popup_Cast.h"
#include "menus/popups/Popup_ChatPool.h"
#include "menus/popups/Popup_LeagueRacerOffer.h"
#include "menus/popups/Popup_News.h"
#include "menus/popups/Popup_RateUs.h"
#include "menus/profile/Popup_AccountSelection.h"
#include "menus/profile/Popup_TransferAccount.h"
#include "menus/profile/State_Profile.h"
#include "menus/settings/Popup_AutoConfig.h"
#include "menus/settings/Popup_Languages.h"
#include "menus/settings/Popup_SteeringMode.h"
#include "menus/settings/State_Settings.h"
#include "menus/story/Popup_StoryBossInfo.h"
#include "menus/story/Popup_StoryDialog.h"
#include "menus/story/State_GoToLevel.h"
#include "menus/story/State_Levels.h"
#include "menus/story/State_Story.h"
#include "menus/story/State_StoryChapter.h"
#include "services/native/Popup_Advert.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_InputText.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

namespace {

constexpr int Openings = 3;
constexpr int Frames = 60;
constexpr int LockedRacer = 350;
constexpr float MostOpeningSeconds = 10;

std::optional<GameDriver> game;
std::optional<StagedLeague> league;

using Lead = std::function<void()>;

struct Screen {
    std::string name;
    /// Brings the game to where the screen is one request or tap away; nothing when home is.
    Lead prepare;
    Lead open;
    std::function<bool()> isShown;
};

/// Draws the screen on top for one frame, as a player sees it before opening anything from it.
void DrawOnce()
{
    game->drawsEveryFrame = true;
    game->Step();
    game->drawsEveryFrame = false;
}

template <class T>
bool IsStateShown()
{
    return Halvik::GameManager::IsCurrent<T>();
}

template <class T>
bool IsPopupShown()
{
    return dynamic_cast<T*>(Halvik::GameManager::CurrentPopup().Get()) != nullptr;
}

template <class T>
bool IsShown()
{
    return IsStateShown<T>() || IsPopupShown<T>();
}

template <class T>
Screen State(Lead open = [] { Base::gameManager()->OpenState<T>(); }, Lead prepare = {})
{
    return {TypeName<T>(), std::move(prepare), std::move(open), IsStateShown<T>};
}

template <class T>
Screen Popup(Lead open = [] { Base::gameManager()->OpenPopup<T>(); }, Lead prepare = {})
{
    return {TypeName<T>(), std::move(prepare), std::move(open), IsPopupShown<T>};
}

/// A screen that a button of another one opens. The taps before the last lead to that button, which a player has seen
/// drawn before tapping it.
template <class T, class From>
Screen Tapped(std::vector<std::string> taps, Lead setUp = {})
{
    const std::string last = taps.back();
    taps.pop_back();
    return {TypeName<T>(),
            [setUp, taps] {
                if (setUp)
                    setUp();
                game->Open<From>();
                game->DismissPopups();
                for (const std::string& path : taps) {
                    game->Tap(path);
                    game->Settle();
                }
                DrawOnce();
            },
            [last] { game->Tap(last); }, IsShown<T>};
}

std::vector<Screen> Screens()
{
    const auto lockedRacer = [] {
        Profile::Racers::AddCards(LockedRacer, 3);
        GarageRacer::LoadRacer(LockedRacer);
    };
    const auto storyChapter = [] { Profile::SetStoryLevel(17); };
    return {
        State<State_Home>(),
        State<State_Profile>(),
        State<State_Settings>(),
        State<State_Story>(),
        State<State_StoryChapter>([] { Base::gameManager()->OpenState<State_StoryChapter>(); }, storyChapter),
        State<State_Levels>(),
        State<State_GoToLevel>(),
        State<State_DailyRaces>(),
        State<State_StairyRaces>(),
        State<State_GameTutorial>(),
        State<State_FreeDrive>(),
        State<State_LeagueStart>(),
        State<State_Leaderboards>(),
        State<State_Garage>(),
        State<State_Upgrade>(),
        State<State_Custome>(),
        State<State_SelectRacer>(),
        State<State_UnlockRacer>([] { Base::gameManager()->OpenState<State_UnlockRacer>()->Setup(LockedRacer); },
                                 lockedRacer),
        State<State_Drivers>(),
        State<State_DailyMissions>(),
        State<State_LoadingBox>(),
        State<State_Shop>([] { ShopLogic::OpenStateShop(0); }),
        State<State_BlackMarket>(),
        State<State_VipRoom>(),
        Tapped<State_OtherUserAccount, State_Leaderboards>({"TopTab", "Podium/First"}),

        Popup<Popup_Welcome>(),
        Popup<Popup_News>(),
        Popup<Popup_RateUs>(),
        Popup<Popup_ChatPool>(),
        Popup<Popup_Cast>(),
        Popup<Popup_LeagueRacerOffer>([] { Base::gameManager()->OpenPopup<Popup_LeagueRacerOffer>()->Setup(3, {}); }),
        Popup<Popup_SteeringMode>(),
        Popup<Popup_Languages>(),
        Popup<Popup_AutoConfig>(),
        Popup<Popup_TransferAccount>(),
        Popup<Popup_AccountSelection>(),
        Popup<Popup_Confirm>(
            [] { Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup("Leave the race?", true, true, {}); }),
        Popup<Popup_InputText>(
            [] { Base::gameManager()->OpenPopup<Popup_InputText>()->Setup("Your name", "Driver", {}); }),
        Popup<Popup_Tutorial>([] { Popup_Tutorial::Display("home_story", false, {}); }),
        Popup<Popup_Rewards>([] { Popup_Rewards::Display(RewardLogic::Reward{.gems = 25, .coins = 12'450}); }),
        Popup<Popup_Advert>([] { Base::gameManager()->OpenPopup<Popup_Advert>()->Setup({}); }),
        Popup<Popup_FuelTimerSkip>([] { Base::gameManager()->OpenPopup<Popup_FuelTimerSkip>()->Setup({}); }),
        Popup<Popup_Shop>([] { ShopLogic::OpenPopupShop(false); }),
        Popup<Popup_ShopSpecialPackage>(
            [] {
                Base::gameManager()->OpenPopup<Popup_ShopSpecialPackage>()->Setup(
                    ShopLogic::SpecialOffer::CurrentPackage(), {});
            },
            [] { ShopLogic::SpecialOffer::Refresh(); }),
        Popup<Popup_Inventory>(),
        Popup<Popup_VipRoom>(),
        Tapped<Popup_RacerCardInfo, State_Garage>({"FindCards"}, lockedRacer),
        Tapped<Popup_DriverInfo, State_Drivers>({"Drivers/Driver"}),
        Tapped<Popup_LeagueInfo, State_LeagueStart>({"Emblem"}),
        Tapped<Popup_LeaguePrize, State_LeagueStart>({"Prizes"}),
        Tapped<Popup_StoryBossInfo, State_StoryChapter>({"Boss/Selected"}, storyChapter),
        Tapped<Popup_StoryDialog, State_StoryChapter>({"Boss/Unknown"}, storyChapter),
    };
}

double MillisecondsOf(const Lead& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// Back home, drawn once: what home shows is then in use, as it is for a player, and not what the device lets go first.
void GoHome()
{
    game->drawsEveryFrame = false;
    game->DismissPopups();
    Base::gameManager()->OpenState<State_Home>(true);
    game->Settle();
    DrawOnce();
}

/// Draws frames up to one that began with the screen on top, and waits for the device. Answers how many, or nothing
/// when it never was on top.
std::optional<int> OpenAndShow(const Screen& screen)
{
    screen.open();
    game->drawsEveryFrame = true;
    const int mostFrames = static_cast<int>(MostOpeningSeconds / game->frameSeconds);
    bool isShown = false;
    int frames = 0;
    while (!isShown && frames < mostFrames) {
        isShown = screen.isShown();
        game->Step();
        ++frames;
    }
    benchmark::DoNotOptimize(Graphics::ReadScreen());
    return isShown ? std::optional{frames} : std::nullopt;
}

/// The slowest opening, or an error.
std::optional<std::string> Open(benchmark::State& state, const Screen& screen)
try {
    double slowest = 0;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        GoHome();
        if (screen.prepare)
            screen.prepare();
        game->Settle();
        std::optional<int> drawn;
        const double milliseconds = MillisecondsOf([&] { drawn = OpenAndShow(screen); });
        if (!drawn)
            return "it did not open";
        slowest = std::max(slowest, milliseconds);
        frames = std::max(frames, *drawn);
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["frames"] = frames;
    return {};
} catch (const std::runtime_error& error) {
    return error.what();
}

void Opening(benchmark::State& state, const Screen& screen)
{
    if (const auto error = Open(state, screen))
        state.SkipWithError(error->c_str());
}

void Frame(benchmark::State& state, const Screen& screen)
{
    // Another screen may have come over it since, or it closed itself.
    if (!screen.isShown()) {
        GoHome();
        if (screen.prepare)
            screen.prepare();
        if (!OpenAndShow(screen))
            return state.SkipWithError("it did not open");
    }
    game->drawsEveryFrame = true;
    game->Settle();
    double total = 0;
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double milliseconds = MillisecondsOf([] { game->Step(); });
        total += milliseconds;
        slowest = std::max(slowest, milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["fps"] = 1000 * static_cast<double>(state.iterations()) / total;
    state.counters["slowest_ms"] = slowest;
}

} // namespace

int main(int count, char** arguments)
{
    // As the game's own main does; without it the software renderer spends its time in page faults.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    benchmark::Initialize(&count, arguments);
    game.emplace(GameDriver::Options{.driver = {.hasGraphics = true}});
    league.emplace();
    // The game draws home a while before a player can open anything, which readies what home needs on the device.
    game->drawsEveryFrame = true;
    game->Wait(1);
    // Each frame benchmark draws the screen that the opening before it left on top, where it still is.
    const std::vector<Screen> screens = Screens();
    for (const Screen& screen : screens) {
        benchmark::RegisterBenchmark(("Open/" + screen.name).c_str(), Opening, screen)
            ->Iterations(Openings)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Frame/" + screen.name).c_str(), Frame, screen)
            ->Iterations(Frames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    league.reset();
    game.reset();
}
