#pragma once

#include "engine/scene/Task.h"

namespace Halvik::Services {

/// Asks once a launch whether adverts and analytics may run. However the platform answers, the wait ends.
class Services_CMP_ATT {
public:
    static constexpr const char* cmpName = "[Consent]";

    /// Load-phase hook, after the first scene.
    static void OnInitialize() { Initialize(); }
    static void Initialize();

    /// When adverts may be requested this also settles the flags and ends the wait.
    static bool CanInitializeAd();
    static Task ShowConsent();
    static Task ShowATT();

    /// The start-up holds while this is set.
    static inline bool Waiting = true;
    static inline bool IsConsentAds = false;
    static inline bool IsConsentFirebase = false;
    static inline bool IsConsentGameAnalytics = false;

private:
    static Task AfterConsentForm(bool wasShown);
    static void Settle(bool mayTrack);
};

} // namespace Halvik::Services
