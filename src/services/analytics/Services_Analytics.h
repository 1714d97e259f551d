#pragma once

#include "services/analytics/Analytics.h"

namespace Halvik::Services {

/// Analytics through the platform's two services.
class Services_Analytics final : public IAnalytics {
public:
    /// Load-phase hook, after the first scene. Each service starts once the player has consented to it, or never.
    static void OnInitialize();

    void Event(const Parts& args) override;
    void LevelStart(const Parts& args) override;
    void LevelEnd(bool isWinner, const Parts& args) override;
    void Earned(Text currency, int amount, Text gate, Text item) override;
    void Spent(Text currency, int amount, Text gate, Text item) override;
    void Purchased(Text currency, int amount, Text itemType, Text itemId, Text cartType) override;
    void GameAnalyticsEvent(Text eventId, float value) override;
    std::string GetRemoteConfig(Text key, Text defaultValue) override;
    std::string GetAbTestVariantId(Text defaultValue) override;
};

} // namespace Halvik::Services
