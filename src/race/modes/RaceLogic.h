#pragma once

#include "race/PlayerData.h"
#include "race/RaceInfo.h"

namespace Config::Models {
struct ABTest;
struct RemoteData;
} // namespace Config::Models

class StoryCharacter;

inline namespace Engine {
class Random;
}

/// The rules of one race. A mode screen makes the subclass of its mode and hands it to RaceInfo::Reset; the rest of the
/// race knows the mode only through the six hooks, which run in the order of their declaration. The base also derives
/// the bots' difficulty from how well the player has been doing. Main thread only.
class RaceLogic {
public:
    virtual ~RaceLogic() = default;

    /// A new opponent, matched to the weakest participant so far. The first has the index 0.
    virtual Shared<PlayerData> OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower);
    /// The map has loaded. This is where the race costs its fuel.
    virtual void OnStarted();
    /// Seconds until a bot's next nitro.
    virtual float GetBotNitrosDelay(float baseMin, float baseMax);
    /// Computes the result and credits it. A race is cancelled when the player left the application.
    virtual void OnFinished(bool cancelled);
    virtual void OnDisplayResult(Action onExit);
    /// Back at home. `nextTask` may be empty.
    virtual void OnDisplayReward(Action nextTask);

    static int GetSeedFromName(std::string_view name);
    /// How much stronger than the player the bot of that index is.
    int ComputePowerOffset(int index) const;
    /// Moves the player's skill offset by the gap that was won or lost by, times the factor.
    static void UpdateSkillOffset(float winFactor, float loseFactor);
    /// Credits the race's reward; a second call does nothing.
    static void SetRewardsToProfile();
    /// The league score of a typical driver of a racer of that power.
    static int ComputeScoreFromPower(int group, int power);

    /// Each call moves on to the next map or sky, once the player's journey has opened the choice.
    static uint8_t SelectNextMapSequential();
    static uint8_t SelectNextSky();
    /// Of the indexes 0 to 9, four are plain days.
    static uint8_t ConvertSkyIndexToSkyId(int index);

    /// League races left until a rented car is offered. A negative count starts the interval again.
    static int RentRemainCount();
    static void SetRentRemainCount(int value);

    /// 0 for a player who keeps losing; 2 at most, with the usual tuning.
    float SkillFactor = 0;
    float BotNitrosFactor = 0;
    float BotNitrosTrafficFactor = 0;
    float BotNitrosRush = 0;

protected:
    static constexpr int SkyIndexCount = 10;
    /// The skill factor of a player's very first races, in which the bots must find their level quickly.
    static constexpr float BeginnerSkillFactor = 0.5f;

    /// Where a made-up opponent stands in the league.
    struct Standing {
        int score = 0;
        int leagueRank = 0;
    };

    RaceLogic();

    static Standing DrawStandingNear(int playerScore, Random& generator);
    int PickAvatar(int index) const;
    static Shared<PlayerData> CreateCharacterData(const StoryCharacter& character, Standing standing,
                                                  const RacerProfile& racer);
    void ScaleBotNitros(float factor);
    /// UpdateSkillOffset with the configured factors.
    void UpdateSkillOffsetAsUsual() const;

    /// The result of a race in which no league points are at stake.
    static void KeepScore();
    static void AddFreeDriveReward();
    /// The coins for driving well and for a cared-for car.
    static void AddEffortReward();
    /// One more race, and one more step of the player's journey.
    static void CountRace();

    const Config::Models::RemoteData& remoteConfig;
    const Config::Models::ABTest& abTest;
};
