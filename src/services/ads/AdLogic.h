#pragma once

#include "engine/base/Event.h"

/// When adverts are shown. Every request ends in exactly one call of its callback, advert or not, and the music is
/// muted in between.
namespace AdLogic {

/// Skipped when interstitials are turned off, or the last advert closed only a moment ago.
void ShowInterstitial(Action callback = {});
void ShowRewarded(std::function<void(bool rewardEarned)> callback);

/// Kept across launches.
bool TurnOffInterstitial();
void SetTurnOffInterstitial(bool value);

} // namespace AdLogic
