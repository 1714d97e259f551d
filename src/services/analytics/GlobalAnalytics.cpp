/*
 * Names the game's events and applies remote tuning. Currency changes arrive through the profile's
 * events and race reports through ReportStart and ReportEnd; both leave through the Analytics
 * facade. Once remote values are ready, OnRemoteConfigsReady writes them into the configuration
 * object that the rest of the game reads. First-time events also depend on marks in Preferences
 * and on variantId, which that same step fills in.
 */
#include "services/analytics/GlobalAnalytics.h"

#include "core/helpers/CoreEx.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "engine/base/Format.h"
#include "engine/device/Preferences.h"
#include "services/analytics/Analytics.h"

namespace {

using Config::Models::ABTest;
using Halvik::Services::Analytics;

// The current value doubles as the default, so a key without a remote value leaves the tuning as
// it was. The type of the number picks the int or float overload.
template <class Number>
void Override(Number& value, const std::string& key)
{
    value = GlobalAnalytics::GetRemoteConfig(key, value);
}

void Override(ABTest::Variable& variable)
{
    if (auto* single = dynamic_cast<ABTest::Variable1D*>(&variable))
        return Override(single->value, variable.key);
    // The cast to a reference throws std::bad_cast for a variable that is neither kind, so a new
    // kind needs its own branch above.
    auto& pair = dynamic_cast<ABTest::Variable2D&>(variable);
    // A pair comes as one text: "3|7" sets valueX to 3 and valueY to 7. A lone "3" gives one piece
    // and changes neither.
    if (const auto pieces = Text::Split(GlobalAnalytics::GetRemoteConfig(pair.key, ""), '|'); pieces.size() > 1) {
        pair.valueX = CoreEx::ToInt(pieces[0], pair.valueX);
        pair.valueY = CoreEx::ToInt(pieces[1], pair.valueY);
    }
}

void OverrideJourney(Config::Models::PlayerJourney& journey)
{
    // Remote JSON replaces the whole journey, not single fields. Empty text means there is no
    // override, so it is not logged as an error.
    const std::string json = GlobalAnalytics::GetRemoteConfig(GlobalAnalytics::rc_player_journey, "");
    if (const auto remote = FromJson<Config::Models::PlayerJourney>(json))
        journey = *remote;
    else if (!json.empty())
        Log::Error("{} {} cannot be read", GlobalAnalytics::logName, GlobalAnalytics::rc_player_journey);
}

} // namespace

void GlobalAnalytics::OnInitialize()
{
    Profile::OnEarnedGem.Add(EarnedGem);
    Profile::OnSpendGem.Add(SpendGem);
    Profile::OnEarnedGold.Add(EarnedGold);
    Profile::OnSpendGold.Add(SpendGold);
}

int GlobalAnalytics::GetRemoteConfig(const std::string& key, int defaultValue)
{
    // The default makes a round trip through text because the facade deals only in strings.
    return CoreEx::ToInt(GetRemoteConfig(key, Format("{0}", defaultValue)), defaultValue);
}

float GlobalAnalytics::GetRemoteConfig(const std::string& key, float defaultValue)
{
    return CoreEx::ToFloat(GetRemoteConfig(key, Format("{0}", defaultValue)), defaultValue);
}

std::string GlobalAnalytics::GetRemoteConfig(const std::string& key, const std::string& defaultValue)
{
    return Analytics::GetRemoteConfig(key, defaultValue);
}

void GlobalAnalytics::EarnedGem(int amount, const std::string& gate, const std::string& item)
{
    // The item is prefixed with its gate, so the same item stays distinct between gates: gate
    // "shop" and item "fuel" give "shop_fuel".
    Analytics::Earned("gem", amount, gate, gate + '_' + item);
}

void GlobalAnalytics::SpendGem(int amount, const std::string& gate, const std::string& item)
{
    Analytics::Spent("gem", amount, gate, gate + '_' + item);
}

void GlobalAnalytics::EarnedGold(int amount, const std::string& gate, const std::string& item)
{
    Analytics::Earned("gold", amount, gate, gate + '_' + item);
}

void GlobalAnalytics::SpendGold(int amount, const std::string& gate, const std::string& item)
{
    Analytics::Spent("gold", amount, gate, gate + '_' + item);
}

void GlobalAnalytics::ReportStart(const std::string& mode)
{
    Analytics::LevelStart({mode});
    FTUE(mode + ":started");
}

void GlobalAnalytics::ReportEnd(const std::string& mode, bool isWinner)
{
    Analytics::LevelEnd(isWinner, {mode});
    FTUE(mode + ":finished");
    const std::int64_t minutesPlayed = Profile::Data().LifeTime() / 60;
    // The event carries the race number in its name and the whole minutes as its value; a lifetime
    // of 150 counts as 2.
    if (int number = 0; CanSendTotalRaces(number))
        Analytics::GameAnalyticsEvent(Format("totalraces:{0}", number), static_cast<float>(minutesPlayed));
}

void GlobalAnalytics::FTUE(const std::string& id)
{
    // The mark uses the id as passed, before underscores are replaced, so renaming an id makes it
    // new again on every device.
    const std::string mark = "FTUE_" + id;
    if (Preferences::GetInt(mark) > 0)
        return;
    Preferences::SetInt(mark, 1);
    Analytics::Parts parts{"ftue", Text::Replace(id, "_", ":")};
    // Events sent before the variant is known go out without this part. Variant "2" adds "g2".
    if (!variantId.empty())
        parts.push_back('g' + variantId);
    Analytics::Event(parts);
}

void GlobalAnalytics::DisplayTutorial(const std::string& id)
{
    // "league_1" becomes "dialog:leagues_1", which FTUE reports as "dialog:leagues:1".
    FTUE("dialog:" + Text::Replace(Text::Replace(id, "league", "leagues"), "League", "leagues"));
}

void GlobalAnalytics::CarsUnlocked()
{
    int count = 0;
    int last = 0;
    for (int index = 0; const auto& racer : RacerFactory::Racer::All()) {
        if (Profile::Racers::IsUnlocked(racer->Id())) {
            ++count;
            // This is a position in the order of All(), so reordering the racers changes its
            // meaning. With positions 0, 1 and 4 unlocked, count is 3 and last is 4; with none
            // unlocked both are 0.
            last = index;
        }
        ++index;
    }
    Analytics::Event({Format("cars:progress:count:{0}", count)});
    Analytics::Event({Format("cars:progress:last:{0}", last)});
}

bool GlobalAnalytics::CanSendTotalRaces(int& number)
{
    // The ending race is not yet in the total, hence the 1. Races 1 to 4 are reported, then each
    // fifth up to 95. The number is written even when the answer is false.
    number = Profile::TotalRaces() + 1;
    return number < 5 || (number < 100 && number % 5 == 0);
}

bool GlobalAnalytics::CanSendProgress(int& number)
{
    constexpr int Milestones[] = {3, 5, 10, 15, 20, 30, 40, 50, 60, 70};
    number = Profile::TotalRaces() + 1;
    return std::ranges::count(Milestones, number) > 0;
}

Task GlobalAnalytics::OnRemoteConfigsReady()
{
    co_await Until(Account::IsGlobalConfigUpdated);
    // Passing the present value as the default keeps it when the back end has no answer.
    variantId = Analytics::GetAbTestVariantId(variantId);
    Log::Info("{} variantId:{}", logName, variantId);

    // This must stay a reference: the overrides below edit the shared configuration in place, and
    // a copy would lose them.
    Config::Models::RemoteData& remote = GlobalConfig::RemoteConfig();
    Override(remote.ad.interstiTime, rc_interstitial_delay);
    Override(remote.specialOffers.firstDelay, rc_shop_special_offer_first_delay);
    Override(remote.specialOffers.MaxUpgradeFactor, rc_shop_special_offer_max_upgrade);
    Override(remote.specialOffers.waitAfterPurchased, rc_shop_special_offer_wait_after_purchase);
    Override(remote.specialOffers.waitAfterDiscarded, rc_shop_special_offer_wait_after_discard);
    for (ABTest::Variable* variable : remote.abTest.All()) {
        Override(*variable);
        Log::Info("{0} {1}", logName, variable->ToString());
    }
    OverrideJourney(remote.journey);
}
