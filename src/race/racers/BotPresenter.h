#pragma once

#include "core/screens/Base.h"

class PlayerPresenter;

/// Drives the racer on its object: every bot, and the player's own car after the finish. It steers hard or not at all,
/// by what it sees of the traffic and its rivals, and lights its nitro on a timer. In a league race it also honks and
/// chats as a person would. Nothing of it reaches other clients.
class BotPresenter final : public Base {
public:
    /// Whether the car is at one edge of the road. It must come well away before it no longer counts.
    struct RoadBound {
        void UpdateLeft(float line) { isIn = line < enter || (isIn && line <= exit); }
        void UpdateRight(float line) { isIn = line > enter || (isIn && line >= exit); }

        float enter = 0;
        float exit = 0;
        bool isIn = false;
    };

    /// Bots wait out the countdown, as the player does.
    static bool IsTimeValid();

private:
    Task Start() override;
    void FixedUpdate() override;

    void MeasureRoad();
    void WidenNearMisses();
    void KeepUpWithPlayer();

    float ChooseSteering() const;
    float AvoidTraffic(float distance, int carId, float offset) const;
    float AvoidRival(float rayLength) const;
    /// Whether a car other than the excepted one is in the line next to the racer's. `side` is -1 or 1.
    bool IsSideBlocked(float side, float distance, int exceptionId, float& offset) const;
    void UpdateNitro();

    void HumanFake();
    void Chat();
    Task Horn();

    Ref<PlayerPresenter> player;
    Vec3 halfSize;
    /// Runs down while the tank is full.
    float nosDelayTimer = 0;
    RoadBound leftRoadBound;
    RoadBound rightRoadBound;
    int chatCount = 0;
    int hornChance = 3;
};
