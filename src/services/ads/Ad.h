#pragma once

#include "engine/base/Event.h"

namespace Halvik::Services {

class IAd {
public:
    virtual ~IAd() = default;
    virtual bool IsRewardedLoaded() const = 0;
    virtual void Initialize(Action callback) = 0;
    virtual void ShowRewarded(std::function<void(bool rewardEarned)> callback) = 0;
    virtual void ShowInterstitial(Action callback) = 0;
};

/// The game's door to adverts. Until a back end is injected every request is answered at once, without a reward.
class Ad {
public:
    static void InjectService(std::unique_ptr<IAd> instance) { advertise = std::move(instance); }

    static void Initialize();
    static void ShowRewarded(std::function<void(bool rewardEarned)> callback);
    static void ShowInterstitial(Action callback);
    static bool IsRewardedLoaded() { return advertise && advertise->IsRewardedLoaded(); }

    static inline bool IsInitialized = false;

private:
    static inline std::unique_ptr<IAd> advertise;
};

} // namespace Halvik::Services
