#pragma once

#include "services/ads/Ad.h"

namespace Halvik::Services {

/// Adverts through the platform's mediation service.
class Services_Ad final : public IAd {
public:
    /// Load-phase hook, after the first scene.
    static void OnInitialize();
    static void TestMax();

    bool IsRewardedLoaded() const override;
    void Initialize(Action callback) override;
    void ShowRewarded(std::function<void(bool)> callback) override;
    void ShowInterstitial(Action callback) override;
};

} // namespace Halvik::Services
