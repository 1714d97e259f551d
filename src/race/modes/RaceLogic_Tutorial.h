#pragma once

#include "race/modes/RaceLogic.h"

#include <functional>

/// The very first race: a loaned supercar against the teacher. Finishing it once earns the starter racer and a large
/// gift, whatever the place.
class RaceLogic_Tutorial final : public RaceLogic {
public:
    struct LevelInfo {
        uint8_t mapId = 2;
        uint8_t skyId = RaceInfo::Specifications::Day;
        int duration = 75;
        int rewardCoins = 25'000;
        int rewardGems = 80;
        int rewardKits = 7;
        int rewardCards = 7;
        int characterId = 1;
        RacerProfile playerRacer;
        RacerProfile teacherRacer;
    };

    RaceLogic_Tutorial();

    Shared<PlayerData> OnCreateBotData(int index, int playerScore, int playerRacerId, int playerPower) override;
    void OnFinished(bool cancelled) override;
    /// There is no result to show: it leaves by itself after a moment.
    void OnDisplayResult(Action onExit) override;

    /// Single cards, of different racers where chance allows.
    static void AddRacerCards(RaceInfo::Result::Reward& destination, int count, int exceptRacerId);
    /// The same with the racers drawn by `draw`. Gives fewer cards, rather than none ever, when the draw keeps
    /// returning the excepted racer.
    static void AddRacerCards(RaceInfo::Result::Reward& destination, int count, int exceptRacerId,
                              const std::function<int()>& draw);

    LevelInfo levelInfo;

private:
    void GrantFirstGift() const;
};
