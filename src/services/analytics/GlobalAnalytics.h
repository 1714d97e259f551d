#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"
#include "engine/scene/Task.h"

#include <array>

/// The game's analytics vocabulary, and the remote values that override its tuning.
///
/// This layer does not know the race, so the race's operations take its mode:
/// GlobalAnalytics::LevelStarted(RaceInfo::mode).
class GlobalAnalytics {
public:
    static constexpr const char* logName = "[GlobalAnalytics]";

    // The labels of currency events.
    static constexpr const char* challenges = "challenges";
    static constexpr const char* shop = "shop";
    static constexpr const char* inventory = "inventory";
    static constexpr const char* news = "news";
    static constexpr const char* freebox = "freebox";
    static constexpr const char* sell = "sell";
    static constexpr const char* reward = "reward";
    static constexpr const char* claimed = "claimed";
    static constexpr const char* blackmarket = "blackmarket";
    static constexpr const char* custom = "custom";
    static constexpr const char* start = "start";
    static constexpr const char* fuel = "fuel";
    static constexpr const char* refill = "refill";
    static constexpr const char* profile = "profile";
    static constexpr const char* coins = "coins";
    static constexpr const char* gems = "gems";
    static constexpr const char* upgrade = "upgrade";
    static constexpr const char* drivers = "drivers";

    // The keys of remote values.
    static constexpr const char* rc_interstitial_delay = "ad_int_delay";
    static constexpr const char* rc_tut_player_racer_id = "tut_p_racer_id";
    static constexpr const char* rc_tut_teacher_racer_id = "tut_t_racer_id";
    static constexpr const char* rc_reward_racer_radius = "rwrd_rcr_rd";
    static constexpr const char* rc_shop_special_offer_first_delay = "shop_so_fd";
    static constexpr const char* rc_shop_special_offer_max_upgrade = "shop_so_mup";
    static constexpr const char* rc_shop_special_offer_wait_after_purchase = "shop_so_wap";
    static constexpr const char* rc_shop_special_offer_wait_after_discard = "shop_so_wad";
    static constexpr const char* rc_player_journey = "player_journey";
    static constexpr std::array rc_all{rc_interstitial_delay,
                                       rc_tut_player_racer_id,
                                       rc_tut_teacher_racer_id,
                                       rc_reward_racer_radius,
                                       rc_shop_special_offer_first_delay,
                                       rc_shop_special_offer_max_upgrade,
                                       rc_shop_special_offer_wait_after_purchase,
                                       rc_shop_special_offer_wait_after_discard,
                                       rc_player_journey};

    /// Load-phase hook: reports every change of the profile's currencies from now on.
    static void OnInitialize();

    /// The name of a race mode, an upgrade or a kind of customisation, in lower case.
    template <class Enum>
    static std::string Convert(Enum type)
    {
        return Text::ToLower(EnumName(type));
    }

    static int GetRemoteConfig(const std::string& key, int defaultValue);
    static float GetRemoteConfig(const std::string& key, float defaultValue);
    static std::string GetRemoteConfig(const std::string& key, const std::string& defaultValue);

    static void EarnedGem(int amount, const std::string& gate, const std::string& item);
    static void SpendGem(int amount, const std::string& gate, const std::string& item);
    static void EarnedGold(int amount, const std::string& gate, const std::string& item);
    static void SpendGold(int amount, const std::string& gate, const std::string& item);

    static void LevelStarted(auto mode) { ReportStart(Convert(mode)); }
    static void LevelEnded(auto mode, int playerRank) { ReportEnd(Convert(mode), playerRank <= 0); }

    /// Sent only the first time on this device; marked as sent also while analytics is off.
    static void FTUE(const std::string& id);
    static void FTUE_RaceMode(auto mode, const std::string& id) { FTUE(Convert(mode) + ':' + id); }
    static void DisplayTutorial(const std::string& id);
    static void CarsUnlocked();

    /// Whether the race that is ending is one to report, and its number.
    static bool CanSendTotalRaces(int& number);
    static bool CanSendProgress(int& number);

    /// Waits for this launch's remote configuration, then lays the remote values over it, in memory.
    static Task OnRemoteConfigsReady();

    /// Empty until the remote values are ready.
    static inline std::string variantId;

private:
    static void ReportStart(const std::string& mode);
    static void ReportEnd(const std::string& mode, bool isWinner);
};
