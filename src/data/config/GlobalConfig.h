#pragma once

#include "core/resources/StaticConfig.h"
#include "data/config/models/DailyMission.h"
#include "data/config/models/Leagues.h"
#include "data/config/models/NotificationData.h"
#include "data/config/models/Race.h"
#include "data/config/models/RemoteData.h"
#include "data/config/models/Shop.h"

/// The game's tuning: the remote tree, which the server can change, and the packaged tables, which it cannot.
///
/// The remote tree is at first the one cached by an earlier run, or else the packaged copy of the server's file, and is
/// replaced by the login's download. Its records stay at their addresses; the entries of its lists do not.
class GlobalConfig final : public Halvik::StaticConfig<GlobalConfig> {
public:
    /// Begins the names of the server's configuration and news files.
    static constexpr std::string_view Prefix = "ww_";

    /// Every index is held within its table.
    struct Leagues {
        using Tables = Config::Models::Leagues;

        static int Count() { return static_cast<int>(Infos().size()); }
        static const std::vector<Tables::Info>& Infos() { return Instance().leagues.infos; }
        static const std::vector<Tables::RaceRewards>& RaceRewards() { return Instance().leagues.raceRewards; }
        static const std::vector<Tables::LeagueReward>& LeagueRewards() { return Instance().leagues.leagueRewards; }
        static const Tables::Info& GetInfo(int index) { return ClampedAt(Infos(), index); }
        static const Tables::RaceRewards& GetRaceReward(int index) { return ClampedAt(RaceRewards(), index); }
        static const Tables::LeagueReward& GetLeagueReward(int index) { return ClampedAt(LeagueRewards(), index); }

        /// The highest league that admits the player. A rank of 0 or less means none.
        static int GetIndex(int score, std::int64_t rank);
        /// The points for a finishing position, counted from 0. A car of a lower class earns those of its own league.
        static int GetRewardScore(int leagueIndex, int racerGroup, int rank);
    };

    static Config::Models::RemoteData& RemoteConfig() { return Instance().data; }
    static const Config::Models::RentCar& RentCar() { return Instance().rentCar; }
    static const Config::Models::Race& Race() { return Instance().race; }
    static const Config::Models::Shop& Shop() { return Instance().shop; }
    static const Config::Models::Probabilities& Probabilities() { return Instance().probabilities; }
    static const Config::Models::DailyMissionChances& DailyMissions() { return Instance().dailyMissions; }
    static const std::vector<Config::Models::Chat>& Chats() { return Instance().chatList; }
    static const std::vector<Halvik::NotificationData>& Notifications() { return Instance().notifications; }

    /// Whether the debug console is on. It is remembered across runs.
    static bool DebugMode();
    static void SetDebugMode(bool value);

    /// Installs and caches a downloaded tree, in which a missing key takes its default and not the packaged value. A
    /// text that cannot be read changes nothing.
    static bool SetData(std::string_view json);
    /// The text of a quick-chat phrase in the current language.
    static std::string GetChat(int index);

    Config::Models::RemoteData data;
    Config::Models::RentCar rentCar;
    Config::Models::Race race;
    Config::Models::Leagues leagues;
    Config::Models::Shop shop;
    Config::Models::Probabilities probabilities;
    Config::Models::DailyMissionChances dailyMissions;
    std::vector<Halvik::NotificationData> notifications;
    std::vector<Config::Models::Chat> chatList;

private:
    void OnLoaded() override;
    void OnInitialize() override;

    /// The server's own file, so that the tree is written only once.
    Shared<TextAsset> dataFile;
    HALVIK_FIELDS(GlobalConfig, StaticConfig, dataFile, rentCar, race, leagues, shop, probabilities, dailyMissions,
                  notifications, chatList)
};
