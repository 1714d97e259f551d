/*
 * Runs the consent sequence as a chain of callbacks and tasks: the consent update, the consent
 * form, then the tracking request. Progress lives in the class's static flags, which Settle sets
 * together. A step that fails clears Waiting and leaves the consent flags as they were.
 */
#include "services/consent/Services_CMP_ATT.h"

#include "services/native/NativeServices.h"

namespace Halvik::Services {
namespace {

/// Lets the platform's last dialogue close before the next one opens.
Wait Breather()
{
    return RealSeconds(0.1f);
}

} // namespace

void Services_CMP_ATT::Initialize()
{
    if (CanInitializeAd())
        return;
    NativeServices::Get().RequestConsentInfoUpdate([](const ConsentResult& result) {
        Log::Info("[{0}] RequestConsentInfoUpdate => {1}", cmpName, ToJson(result));
        if (result.success)
            Tasks::Start(ShowConsent());
        else
            Waiting = false;
    });
}

bool Services_CMP_ATT::CanInitializeAd()
{
    if (!NativeServices::Get().CanRequestAds())
        return false;
    // Asking has an effect too: the flags follow the present tracking status, so a launch that may
    // already request adverts shows no dialogue.
    Settle(NativeServices::Get().CurrentTracking() == TrackingStatus::Authorized);
    return true;
}

Task Services_CMP_ATT::ShowConsent()
{
    co_await Breather();
    if (CanInitializeAd())
        co_return;
    co_await Breather();
    NativeServices::Get().ShowConsentFormIfRequired([](const ConsentResult& result) {
        Log::Info("[{0}] LoadAndShowConsentFormIfRequired => {1}", cmpName, ToJson(result));
        Tasks::Start(AfterConsentForm(result.success));
    });
}

// A successful form that still permits no adverts leads back to ShowConsent; a failed one ends the
// wait.
Task Services_CMP_ATT::AfterConsentForm(bool wasShown)
{
    co_await Breather();
    if (NativeServices::Get().CanRequestAds())
        co_await ShowATT();
    else if (wasShown)
        co_await ShowConsent();
    else
        Waiting = false;
}

Task Services_CMP_ATT::ShowATT()
{
    co_await Breather();
    NativeServices::Get().RequestTracking([](TrackingStatus status) {
        Log::Info("[{0}] RequestTrackingAuthorization => {1}", cmpName, EnumName(status));
        Settle(status == TrackingStatus::Authorized);
    });
}

void Services_CMP_ATT::Settle(bool mayTrack)
{
    // Adverts do not depend on the tracking answer, only the two analytics flags do. Waiting falls
    // last, so the flags are in place before the start-up goes on.
    IsConsentAds = true;
    IsConsentFirebase = mayTrack;
    IsConsentGameAnalytics = mayTrack;
    Waiting = false;
}

} // namespace Halvik::Services
