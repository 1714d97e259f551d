/*
 * Takes the game from launch to the home screen and handles map loads and payments on the way.
 * Start waits for the consent answer, begins loading the home map and logs in. The login's
 * callback leads through the racer images and the shop to Welcome, which readies slow things
 * behind the loading overlay and then opens the home state. Each step is begun by the one before
 * it, so one that never calls back leaves the overlay standing. Payments go through Spend, which
 * reports a shortfall to its two callers, and each of them leads to the shop in its own way.
 */
#include "app/Game.h"

#include "BuildSettings.h"
#include "core/dev/DebugEx.h"
#include "core/helpers/CoreEx.h"
#include "core/screens/PopupQueue.h"
#include "data/account/Account.h"
#include "data/config/News.h"
#include "data/profile/Profile.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "garage/scene/GarageRacerImager.h"
#include "garage/shop/ShopLogic.h"
#include "menus/header/UiHeader.h"
#include "menus/home/State_Home.h"
#include "menus/popups/Popup_News.h"
#include "race/world/GameMap.h"
#include "services/ads/Ad.h"
#include "services/consent/Services_CMP_ATT.h"
#include "ui/console/Info.h"
#include "ui/localization/BadWordsFinder.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

namespace Halvik {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int ShortestUsername = 2;
constexpr float NewsDelay = 0.1f;
constexpr int NotEnoughCoinsMessage = 111144;

/// In the order of the profile's amounts.
enum class Currency { Gems, Coins };

/// False only for a shortfall.
bool Spend(Currency currency, const std::string& gate, const std::string& item, int value, const Game::OnPaid& callback)
{
    // A negative price is neither charged nor delivered: the callback stays silent, and as this is
    // no shortfall, no shop opens.
    if (value < 0)
        return true;
    const auto slot = static_cast<std::size_t>(currency);
    std::vector<int> amounts(2);
    // The currency's number is its place in the list, so a price of 500 coins becomes {0, 500}.
    amounts[slot] = value;
    bool isPaid = value == 0;
    // The lambda writes to a local variable, so the payment has to be answered before ComputeOut
    // returns. Without an answer the price counts as unpaid. A price of zero skips this and is
    // paid at once.
    if (!isPaid)
        Profile::ComputeOut(gate, item, [&](const Profile::Payment& paid) { isPaid = paid[slot]; }, amounts);
    if (isPaid && callback)
        callback({});
    return isPaid;
}

} // namespace

HALVIK_REGISTER(Game)

void Game::LoadMap(int mapId, int skyId, Action callback)
{
    const bool isHome = mapId < 0;
    if (isHome)
        Popup_Loading::Display();
    else
        UiHeader::Destroy();
    // Loading ends after this function has returned, so the lambda holds its own copy of the
    // callback. The overlay is hidden first, which lets the callback put up one of its own.
    GameMap::LoadMapAsync(mapId, skyId, [isHome, callback] {
        if (isHome)
            Popup_Loading::Hide();
        if (callback)
            callback();
    });
}

void Game::InitializeEnvironment(const std::string& gate, const std::string& item, int value, const OnPaid& callback)
{
    if (!Spend(Currency::Gems, gate, item, value, callback))
        ShopLogic::OpenPopupShop(true);
}

void Game::InitializeLevel(const std::string& gate, const std::string& item, int value, const OnPaid& callback)
{
    if (Spend(Currency::Coins, gate, item, value, callback))
        return;
    // The callback is not kept, so a player who gets coins in the shop has to start the purchase
    // again.
    Instance()->OpenPopup<Popup_Confirm>()->Setup(NotEnoughCoinsMessage, true, true, [](bool isOk) {
        if (isOk)
            ShopLogic::OpenStateShop(0);
    });
}

void Game::OnCreate()
{
    // This object has to outlive the scene it came with, since later screens and map loads still
    // go through it.
    Scene::KeepAcrossLoads(Owner());
    Device::KeepScreenAwake(true);
    Application::SetTargetFrameRate(FramesPerSecond);
    Application::OnQuit().Add(*this, [] { IsQuiting = true; });
    Log::SetStackTraceLevel(Log::Level::Warning);
    Localization::LocalKit::SetLanguageIndex(Localization::LocalKit::English, false);
    Console::Info::SetOnDisplayInfo([](const std::string&) {
        return fmt::format("Ver: {}\nId: {}", BuildSettings::Version, Console::Info::DisplayDeviceID());
    });
}

// The ads are initialized only after the consent question is settled. The map load is not waited
// for, so the login runs beside it.
Task Game::Start()
{
    Popup_Loading::Display(0);
    co_await Until([] { return !Services::Services_CMP_ATT::Waiting; });
    LoadMap(HomeMap, 0);
    Services::Ad::Initialize();
    Log::Info("[Game] loging in...");
    Login();
}

// The retry button calls this again, so a first launch without a connection stays here until a
// login succeeds. A stored username of at least two characters is enough to go on without one.
void Game::Login()
{
    Account::Login(Guarded(*this, [this](bool isLoggedIn) {
        // An account from an earlier launch plays on offline.
        if (!isLoggedIn && !CoreEx::HasContent(Account::Username(), ShortestUsername))
            return Popup_Loading::DisplayRetryButton([this] { Login(); });
        // The shop is initialized only once the image cache has loaded, and Welcome starts only
        // after both.
        GarageRacerImager::LoadCache(
            Guarded(*this, [this] { ShopLogic::Initialize([this] { StartTask(Welcome()); }); }));
    }));
}

Task Game::Welcome()
{
    Log::Info("{} Loading preload assets", Name());
    for (const Shared<Asset>& asset : preloadAssets)
        Log::Info("{} {}", asset->Name(), DebugEx::GetStringDebug(asset));
    // The pause lasts a second from here, what is readied in it included.
    const double pauseFrom = Time::SinceStartup();
    BadWordsFinder::Prepare();
    // Rather here than in the first frames, which the login's answers wait for.
    Canvas::WarmUp();
    // If the work above took 0.3 seconds, 0.7 are left to wait.
    co_await RealSeconds(static_cast<float>(pauseFrom + 1 - Time::SinceStartup()));
    Popup_Loading::Hide();
    co_await OpenMainState();
}

Task Game::OpenMainState()
{
    OpenState<State_Home>();
    UiHeader::ShowMe();
    // What the benchmark of a launch waits for.
    Log::Info("{} Home is shown", Name());
    // The home screen gets a second to itself before news can cover it. The popup is queued, and
    // it looks up the instance only when its turn comes.
    co_await RealSeconds(1);
    if (News::Exists())
        PopupQueue::Add(NewsDelay, [] { Instance()->OpenPopup<Popup_News>(); });
}

} // namespace Halvik
