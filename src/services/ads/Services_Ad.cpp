/*
 * Connects the advert facade to the native layer: OnInitialize gives Ad an instance to own, and
 * the facade's requests then pass through here to NativeServices.
 */
#include "services/ads/Services_Ad.h"

#include "BuildSettings.h"
#include "services/native/NativeServices.h"
#include "ui/console/ConsoleCommands.h"

namespace Halvik::Services {

HALVIK_CONSOLE_COMMAND(Services_Ad::TestMax, "test", "max")

void Services_Ad::OnInitialize()
{
    Ad::InjectService(std::make_unique<Services_Ad>());
}

void Services_Ad::TestMax()
{
    NativeServices::Get().ShowAdDebugger();
}

bool Services_Ad::IsRewardedLoaded() const
{
    return NativeServices::Get().IsRewardedReady();
}

void Services_Ad::Initialize(Action callback)
{
    const AdSettings units{std::string{BuildSettings::InterstitialUnit}, std::string{BuildSettings::RewardedUnit}};
    NativeServices::Get().InitializeAds(units, std::move(callback));
    NativeServices::Get().UseBlackAdBackground();
}

void Services_Ad::ShowRewarded(std::function<void(bool)> callback)
{
    // The first flag is dropped, so the caller learns only whether the reward was earned.
    NativeServices::Get().ShowRewarded("rewarded", [callback](bool, bool earned) { callback(earned); });
}

void Services_Ad::ShowInterstitial(Action callback)
{
    // The flag is ignored: the game must go on whichever value it has.
    NativeServices::Get().ShowInterstitial("interstitial", [callback](bool) { callback(); });
}

} // namespace Halvik::Services
