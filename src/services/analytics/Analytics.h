/*
 * Separates the code that reports events from the back end that delivers them. Analytics owns a
 * single back end behind the IAnalytics interface, and its event methods all go through Forward,
 * which checks that one is present. The two getters return a value, so they make that check
 * themselves.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Halvik::Services {

class IAnalytics {
public:
    using Parts = std::vector<std::string>;
    using Text = const std::string&;

    // Virtual because the facade deletes the back end through a pointer to this interface.
    virtual ~IAnalytics() = default;
    virtual void Event(const Parts& args) = 0;
    virtual void LevelStart(const Parts& args) = 0;
    virtual void LevelEnd(bool isWinner, const Parts& args) = 0;
    virtual void Earned(Text currency, int amount, Text gate, Text item) = 0;
    virtual void Spent(Text currency, int amount, Text gate, Text item) = 0;
    // The amount is in hundredths of the currency where the store reports a sale.
    virtual void Purchased(Text currency, int amount, Text itemType, Text itemId, Text cartType) = 0;
    virtual void GameAnalyticsEvent(Text eventId, float value) = 0;
    // Values travel as text; GlobalAnalytics converts them to numbers.
    virtual std::string GetRemoteConfig(Text key, Text defaultValue) = 0;
    virtual std::string GetAbTestVariantId(Text defaultValue) = 0;
};

/// The game's door to analytics. Until a back end is injected, which takes the player's consent, events are dropped and
/// questions get the caller's default.
class Analytics {
public:
    using Parts = IAnalytics::Parts;
    using Text = IAnalytics::Text;

    // Takes ownership and destroys any earlier back end. Events reported before this are not kept
    // for it.
    static void InjectService(std::unique_ptr<IAnalytics> instance) { analytics = std::move(instance); }

    static void Event(const Parts& args) { Forward(&IAnalytics::Event, args); }
    static void LevelStart(const Parts& args) { Forward(&IAnalytics::LevelStart, args); }
    static void LevelEnd(bool isWinner, const Parts& args) { Forward(&IAnalytics::LevelEnd, isWinner, args); }

    static void Earned(Text currency, int amount, Text gate, Text item)
    {
        Forward(&IAnalytics::Earned, currency, amount, gate, item);
    }

    static void Spent(Text currency, int amount, Text gate, Text item)
    {
        Forward(&IAnalytics::Spent, currency, amount, gate, item);
    }

    static void Purchased(Text currency, int amount, Text itemType, Text itemId, Text cartType)
    {
        Forward(&IAnalytics::Purchased, currency, amount, itemType, itemId, cartType);
    }

    static void GameAnalyticsEvent(Text eventId, float value)
    {
        Forward(&IAnalytics::GameAnalyticsEvent, eventId, value);
    }

    static std::string GetRemoteConfig(Text key, Text defaultValue)
    {
        return analytics ? analytics->GetRemoteConfig(key, defaultValue) : defaultValue;
    }

    static std::string GetAbTestVariantId(Text defaultValue)
    {
        return analytics ? analytics->GetAbTestVariantId(defaultValue) : defaultValue;
    }

private:
    // The operation is a pointer to an interface method, so the call still dispatches to the back
    // end's override. A new event needs the virtual method and a one-line wrapper, with no null
    // check of its own.
    static void Forward(auto operation, const auto&... args)
    {
        if (analytics)
            (*analytics.*operation)(args...);
    }

    static inline std::unique_ptr<IAnalytics> analytics;
};

} // namespace Halvik::Services
