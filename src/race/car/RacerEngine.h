#pragma once

#include "engine/scene/Component.h"
#include "race/car/IRacerPart.h"

class RacerAudio;
class RacerPresenter;

/// The gearbox that the player hears and sees. A car has no drive train: its five gears are equal bands of the race's
/// speed range, through which it only ever climbs.
class RacerEngine final : public Component, public IRacerPart {
public:
    void StartEngine(const RaceInfo::PlayerInfo& playerInfo) override;
    void UpdateMe(float newForwardSpeed, float newSideSpeed);

    /// 0 at the bottom of the present gear and 1 at its top; not clamped.
    float Torque() const { return torque; }
    bool IsShifting() const { return isShifting; }
    int CurrentGear() const { return currentGear; }

private:
    static constexpr int GearsCount = 5;

    void OnCreate() override;
    void FixedUpdate() override;
    Task ShiftUp();

    Ref<RacerPresenter> racer;
    Ref<RacerAudio> racerAudio;
    bool started = false;
    int currentGear = 1;
    std::array<float, GearsCount + 2> gearsMaxSpeed{};
    float sideSpeed = 0;
    float forwardSpeed = 0;
    float torque = 0;
    bool isShifting = false;
};
