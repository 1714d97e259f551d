/*
 * Puts muting and spacing around the advert facade: a request mutes the music and goes to Ad,
 * whose callback unmutes it and stamps the time before the caller is told. Rewarded adverts share
 * the timestamp, so they too hold back the next interstitial.
 */
#include "services/ads/AdLogic.h"

#include "core/audio/AudioManager.h"
#include "data/config/GlobalConfig.h"
#include "engine/device/Preferences.h"
#include "services/ads/Ad.h"

namespace AdLogic {
namespace {

using Halvik::Services::Ad;

constexpr std::string_view TurnOffKey = "AdLogic.TurnOffInterstitial";

float lastInterstitialTime = 0;

void OnAdvertClosed()
{
    AudioManager::SetMusicEnable(true);
    lastInterstitialTime = Time::Now();
}

} // namespace

void ShowInterstitial(Action callback)
{
    if (!callback)
        callback = [] {};
    // Read on each request, so a remote override counts from the next one. With a spacing of 60,
    // an advert closed at 100 blocks interstitials until 160.
    const auto spacing = static_cast<float>(GlobalConfig::RemoteConfig().ad.interstiTime);
    if (TurnOffInterstitial() || Time::Now() - lastInterstitialTime < spacing)
        return callback();

    AudioManager::SetMusicEnable(false);
    Ad::ShowInterstitial([callback] {
        OnAdvertClosed();
        callback();
    });
}

void ShowRewarded(std::function<void(bool)> callback)
{
    AudioManager::SetMusicEnable(false);
    Ad::ShowRewarded([callback](bool rewardEarned) {
        OnAdvertClosed();
        if (callback)
            callback(rewardEarned);
    });
}

bool TurnOffInterstitial()
{
    return Preferences::GetInt(TurnOffKey) > 0;
}

void SetTurnOffInterstitial(bool value)
{
    Preferences::SetInt(TurnOffKey, value);
}

} // namespace AdLogic
