/*
 * Hands each request and its callback to the injected back end; without one, Initialize leaves
 * IsInitialized untouched, and the callbacks run before the call returns.
 */
#include "services/ads/Ad.h"

namespace Halvik::Services {

void Ad::Initialize()
{
    if (advertise)
        advertise->Initialize([] { IsInitialized = true; });
}

void Ad::ShowRewarded(std::function<void(bool)> callback)
{
    if (advertise)
        advertise->ShowRewarded(std::move(callback));
    else
        callback(false);
}

void Ad::ShowInterstitial(Action callback)
{
    if (advertise)
        advertise->ShowInterstitial(std::move(callback));
    else
        callback();
}

} // namespace Halvik::Services
