#pragma once

#include "services/native/NativeServices.h"

namespace Halvik::Services {

/// The services of a desktop, which has no advert network, analytics service or store. Nothing leaves the machine: the
/// advert is a card of the game's own, analytics is a local file, and no money is ever charged.
class DesktopServices : public NativeServices, public Object {
public:
    /// In the home folder. The events are JSON lines, the oldest dropped first; the remote values are optional, as
    /// {"variant": "…", "values": {"key": "value"}}.
    static constexpr std::string_view EventsFile = "analytics.jsonl";
    static constexpr std::string_view RemoteValuesFile = "remote-values.json";
    static constexpr std::size_t LargestEventsFile = 256 << 10;

    /// Whether packages may be had for a confirmation, which is fair only on the game's own built-in server.
    static inline bool isStoreOpen = false;

    DesktopServices();
    const std::string& Name() const override;

    bool CanRequestAds() override { return true; }
    void RequestConsentInfoUpdate(std::function<void(ConsentResult)> answer) override { answer({}); }
    void ShowConsentFormIfRequired(std::function<void(ConsentResult)> answer) override { answer({}); }
    TrackingStatus CurrentTracking() override { return TrackingStatus::Authorized; }
    void RequestTracking(std::function<void(TrackingStatus)> answer) override { answer(CurrentTracking()); }

    void InitializeAds(const AdSettings& settings, Action done) override;
    void UseBlackAdBackground() override {}
    bool IsRewardedReady() override { return areAdsReady; }
    void ShowRewarded(std::string_view placement, std::function<void(bool, bool)> answer) override;
    void ShowInterstitial(std::string_view, std::function<void(bool)> answer) override { answer(false); }
    void ShowAdDebugger() override;

    void InitializeGameAnalytics(const AnalyticsSettings& settings, Action done) override;
    void InitializeGeneralAnalytics() override {}
    void RecordAdImpressions() override { recordsImpressions = true; }
    void SetAnalyticsProperty(std::string_view name, std::string_view value) override;
    void Send(const AnalyticsEvent& event) override;
    bool AreRemoteValuesReady() override { return remote.has_value(); }
    std::optional<std::string> RemoteValue(std::string_view key) override;
    std::string VariantId() override;

    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(Notification notification) override { scheduled.push_back(std::move(notification)); }
    void CancelNotifications() override { scheduled.clear(); }
    std::string LaunchIntentData() override { return {}; }

    void Start(const Intent& intent) override;
    void ShowRatingPrompt(std::function<void(bool)> answer) override { answer(false); }
    void Purchase(const Product& product, std::function<void(bool)> answer) override;

private:
    void AddLine(DataNode line);
    void SaveEvents();
    void ShowDueNotifications();

    bool areAdsReady = false;
    bool recordsImpressions = false;
    std::optional<DataNode> remote;
    /// Written when the game pauses or quits, so that no event costs a frame.
    std::string unsavedEvents;
    std::vector<Notification> scheduled;
};

} // namespace Halvik::Services
