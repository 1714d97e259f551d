#pragma once

#include "engine/base/Event.h"
#include "engine/base/Fields.h"

namespace Halvik::Services {

struct ConsentResult {
    bool success = true;
    int errorCode = 0;
    std::string errorMessage;
    HALVIK_RECORD(ConsentResult, success, errorCode, errorMessage)
};

enum class TrackingStatus { Unknown, NotDetermined, Restricted, Denied, Authorized };

struct AdSettings {
    std::string interstitialUnit;
    std::string rewardedUnit;
};

struct AnalyticsSettings {
    std::string gameKey;
    std::string secretKey;
    std::string userId;
    std::string build;
    std::vector<std::string> currencies;
    std::vector<std::string> itemTypes;
    std::vector<std::string> dimensionValues;
};

struct AnalyticsEvent {
    /// Named events go to the general analytics service, the others to the game-analytics service.
    enum class Kind { Design, Progression, Resource, Business, Named };

    Kind kind = Kind::Design;
    std::string id;
    std::optional<double> value;
    std::map<std::string, std::string> details;
    HALVIK_RECORD(AnalyticsEvent, kind, id, value, details)
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool isImportant = false;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTimeMilliseconds = 0;
    std::string intentData;
};

/// A request to another program of the device.
struct Intent {
    enum class Verb { Send, Edit, View };

    Verb action = Verb::Send;
    std::string type;
    std::string title;
    std::string text;
    /// The URI of a picture to send.
    std::string stream;
    /// The URI to edit or view, and the program that should.
    std::string data;
    std::string package;
};

/// Something that costs real money.
struct Product {
    std::string sku;
    /// Both as the player reads them.
    std::string title;
    std::string priceLabel;
    int priceInHundredths = 0;
};

/// Everything that a platform offers the game beyond the engine. The game uses it only through the facades of this
/// folder. Every request is answered exactly once, on the main thread, perhaps before the call returns.
class NativeServices {
public:
    /// The desktop's own, unless a test installed others.
    static NativeServices& Get();
    static void Install(std::unique_ptr<NativeServices> services);

    virtual ~NativeServices() = default;

    virtual bool CanRequestAds() = 0;
    virtual void RequestConsentInfoUpdate(std::function<void(ConsentResult)> answer) = 0;
    virtual void ShowConsentFormIfRequired(std::function<void(ConsentResult)> answer) = 0;
    virtual TrackingStatus CurrentTracking() = 0;
    virtual void RequestTracking(std::function<void(TrackingStatus)> answer) = 0;

    virtual void InitializeAds(const AdSettings& settings, Action done) = 0;
    virtual void UseBlackAdBackground() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool displayed, bool earned)> answer) = 0;
    virtual void ShowInterstitial(std::string_view placement, std::function<void(bool displayed)> answer) = 0;
    virtual void ShowAdDebugger() = 0;

    virtual void InitializeGameAnalytics(const AnalyticsSettings& settings, Action done) = 0;
    virtual void InitializeGeneralAnalytics() = 0;
    virtual void RecordAdImpressions() = 0;
    /// A custom dimension of the one service, or a user property of the other.
    virtual void SetAnalyticsProperty(std::string_view name, std::string_view value) = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
    virtual bool AreRemoteValuesReady() = 0;
    virtual std::optional<std::string> RemoteValue(std::string_view key) = 0;
    virtual std::string VariantId() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelNotifications() = 0;
    /// Of the notification that launched the game; empty when none did.
    virtual std::string LaunchIntentData() = 0;

    virtual void Start(const Intent& intent) = 0;
    virtual void ShowRatingPrompt(std::function<void(bool)> answer) = 0;
    virtual void Purchase(const Product& product, std::function<void(bool paid)> answer) = 0;
};

} // namespace Halvik::Services
