/*
 * Turns the facade's calls into event records for the native layer, and starts analytics once
 * consent is given. OnInitialize launches two independent tasks, each waiting for its own consent
 * flag. The game analytics task injects this class into the facade, then initializes the platform
 * side, whose callback starts the wait for remote values. When those arrive, GlobalAnalytics lays
 * them over the configuration, reading them back through this class.
 */
#include "services/analytics/Services_Analytics.h"

#include "BuildSettings.h"
#include "core/storage/Core.h"
#include "engine/base/Text.h"
#include "services/analytics/GlobalAnalytics.h"
#include "services/consent/Services_CMP_ATT.h"
#include "services/native/NativeServices.h"

namespace Halvik::Services {
namespace {

using Kind = AnalyticsEvent::Kind;

constexpr std::string_view Market = "google";
constexpr int RemoteValuePolls = 60;

void Send(const AnalyticsEvent& event)
{
    NativeServices::Get().Send(event);
}

// Takes one to three parts and drops the event otherwise. The parts are a private copy, so padding
// does not touch the caller's list: a lone mode becomes part1, with part2 and part3 empty.
void SendProgression(const std::string& status, IAnalytics::Parts parts)
{
    if (parts.empty() || parts.size() > 3)
        return;
    parts.resize(3);
    Send({Kind::Progression, status, {}, {{"part1", parts[0]}, {"part2", parts[1]}, {"part3", parts[2]}}});
}

Task PostGameAnalyticsInitialize()
{
    Log::Info("[Services] [GA] Initialized!");
    NativeServices& native = NativeServices::Get();
    native.RecordAdImpressions();
    native.SetAnalyticsProperty("dimension1", Market);
    native.SetAnalyticsProperty("market", Market);

    // Waits about a minute at most, one second per poll, and stops early once the values are
    // ready.
    for (int poll = 0; poll < RemoteValuePolls && !native.AreRemoteValuesReady(); ++poll)
        co_await RealSeconds(1);
    // The loop also ends when the polls run out. The launch then keeps its own tuning, and
    // variantId is not filled in.
    if (!native.AreRemoteValuesReady())
        co_return;

    std::string report = "[Services] [GA] received RemoteConfigs:\n";
    for (const char* key : GlobalAnalytics::rc_all)
        report += fmt::format("{} = {}\n", key, native.RemoteValue(key).value_or("none"));
    Log::Info(report);
    co_await GlobalAnalytics::OnRemoteConfigsReady();
}

Task InitializeGameAnalytics()
{
    co_await Until([] { return Services_CMP_ATT::IsConsentGameAnalytics; });
    co_await RealSeconds(1);
    const AnalyticsSettings settings{
        .gameKey{BuildSettings::AnalyticsGameKey},
        .secretKey{BuildSettings::AnalyticsSecretKey},
        // The device id itself logs the player in, so it goes to nobody but the game server.
        .userId = Core::ComputeMD5(Core::DeviceId(), "analytics"),
        .build{BuildSettings::Version},
        .currencies{"gem", "gold"},
        .itemTypes{"shop", "profile", "blackmarket", "custom", "leagues", "friends", "freedrive", "tutorial", "ladder",
                   "daily", "freebox", "fuel", "upgrade", "challenges", "inventory", "news", "story", "drivers"},
        .dimensionValues{"myket", "bazaar", "google", "sibapp", "ios"}};
    // Injected first: a platform may finish before the call returns, and the overrides read through the facade.
    Analytics::InjectService(std::make_unique<Services_Analytics>());
    // The callback is an ordinary function and cannot wait, so it starts a task for the polling.
    NativeServices::Get().InitializeGameAnalytics(settings, [] { Tasks::Start(PostGameAnalyticsInitialize()); });
}

Task InitializeGeneralAnalytics()
{
    co_await Until([] { return Services_CMP_ATT::IsConsentFirebase; });
    co_await RealSeconds(0.5f);
    NativeServices::Get().InitializeGeneralAnalytics();
}

} // namespace

void Services_Analytics::OnInitialize()
{
    Tasks::Start(InitializeGeneralAnalytics());
    Tasks::Start(InitializeGameAnalytics());
}

void Services_Analytics::Event(const Parts& args)
{
    // One event goes out in two spellings: {"ftue", "dialog:leagues:1"} is sent as
    // "ftue:dialog:leagues:1" and as "ftue_dialog_leagues_1".
    const std::string id = Engine::Text::Join(args, ":");
    Send({Kind::Design, id});
    Send({Kind::Named, Engine::Text::Replace(id, ":", "_")});
}

void Services_Analytics::LevelStart(const Parts& args)
{
    SendProgression("start", args);
}

void Services_Analytics::LevelEnd(bool isWinner, const Parts& args)
{
    SendProgression(isWinner ? "complete" : "fail", args);
}

void Services_Analytics::Earned(Text currency, int amount, Text gate, Text item)
{
    // The direction is carried by "flow" and the amount is passed on unchanged; Spent differs only
    // in sending "sink".
    Send({Kind::Resource, item, amount, {{"flow", "source"}, {"currency", currency}, {"itemType", gate}}});
}

void Services_Analytics::Spent(Text currency, int amount, Text gate, Text item)
{
    Send({Kind::Resource, item, amount, {{"flow", "sink"}, {"currency", currency}, {"itemType", gate}}});
}

void Services_Analytics::Purchased(Text currency, int amount, Text itemType, Text itemId, Text cartType)
{
    Send({Kind::Business, itemId, amount, {{"currency", currency}, {"itemType", itemType}, {"cartType", cartType}}});
    // The second event carries the bare amount without its currency, so sums over it make sense
    // only while all sales use the same one.
    Send({Kind::Named, "money", amount});
}

void Services_Analytics::GameAnalyticsEvent(Text eventId, float value)
{
    Send({Kind::Design, eventId, value});
}

std::string Services_Analytics::GetRemoteConfig(Text key, Text defaultValue)
{
    NativeServices& native = NativeServices::Get();
    // The default covers two cases: values that are not ready yet, and a ready set that lacks this
    // key.
    return native.AreRemoteValuesReady() ? native.RemoteValue(key).value_or(defaultValue) : defaultValue;
}

std::string Services_Analytics::GetAbTestVariantId(Text defaultValue)
{
    NativeServices& native = NativeServices::Get();
    return native.AreRemoteValuesReady() ? native.VariantId() : defaultValue;
}

} // namespace Halvik::Services
