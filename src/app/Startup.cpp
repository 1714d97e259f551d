/*
 * Prepares the server connection and then hands the runtime three phases of initialisers: after
 * the code is loaded, before the first scene and after it. Launch checks the content, makes a
 * built-in server if no address was given, and publishes the domain and flags before it boots. The
 * Startup object owns that server, so it must live as long as the game needs it.
 */
#include "app/Startup.h"

#include "core/helpers/MainThread.h"
#include "core/storage/Core.h"
#include "data/account/Account.h"
#include "data/server/Http.h"
#include "data/server/Online.h"
#include "engine/assets/Resources.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "menus/hints/UiTutorialVisible.h"
#include "realtime/Radio.h"
#include "server/Server.h"
#include "services/ads/Services_Ad.h"
#include "services/analytics/GlobalAnalytics.h"
#include "services/analytics/Services_Analytics.h"
#include "services/consent/Services_CMP_ATT.h"
#include "services/native/DesktopServices.h"
#include "services/notifications/MobileNotification.h"
#include "ui/localization/LocalKit.h"

namespace {

using namespace Halvik;

void AfterCodeLoaded()
{
    Core::InitializeOnLoad();
    Localization::LocalKit::OnRuntimeInitialize();
}

void BeforeFirstScene()
{
    Http::Initialize();
    Realtime::Radio::CreateInstance();
    Services::NativeServices::Get();
    GlobalAnalytics::OnInitialize();
    UiTutorialVisible::Init();
}

void AfterFirstScene()
{
    Services::Services_CMP_ATT::OnInitialize();
    Services::Services_Ad::OnInitialize();
    Services::Services_Analytics::OnInitialize();
    MobileNotification::Initialize();
    DailyMissionsLogic::Initialize();
    DriversLogic::RuntimeInitialize();
    State_LoadingBox::Initialize();
    MainThread::InitializeOnLoad();
}

std::string WithClosingSlash(const std::string& url)
{
    return url.ends_with('/') ? url : url + '/';
}

} // namespace

Startup::Startup() = default;

// Defined here, where Server is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
Startup::~Startup() = default;

std::string Startup::ProfileName(const std::string& serverUrl)
{
    constexpr std::size_t Digits = 12;
    if (serverUrl.empty())
        return "local";
    // The slash is added before hashing, so an address with and without it gives the same profile.
    // Twelve hex digits keep 48 bits of the hash, enough to tell a player's servers apart in a
    // short name.
    return "server-" + Digest::ToHex(Digest::Sha256(WithClosingSlash(serverUrl))).substr(0, Digits);
}

void Startup::Launch(Runtime& runtime, const std::string& serverUrl)
{
    // Comes first, so that missing content throws before a server is made or any shared setting is
    // changed.
    if (!Files::Exists(Resources::Folder() + "/Scenes"))
        throw std::runtime_error{"the game's content is missing from " + Resources::Folder()};

    if (serverUrl.empty())
        builtInServer = std::make_unique<Server>(Server::Options{.dataFolder = Folders::Current().home + "/server",
                                                                 .contentFolder = Resources::Folder(),
                                                                 .clock = serverClock,
                                                                 .setsLostDatabaseAside = true});
    Online::SetOnlineDomain(builtInServer ? builtInServer->BaseUrl() : WithClosingSlash(serverUrl));
    // For a remote server this is false, as there is no local database to ask.
    Account::isServerNew = builtInServer && builtInServer->HasNewDatabase();
    Services::DesktopServices::isStoreOpen = builtInServer != nullptr;
    // The phases run from here, so the domain and both flags must be set above.
    runtime.Boot({AfterCodeLoaded, BeforeFirstScene, AfterFirstScene});
}
