#pragma once

#include "core/screens/Base.h"
#include "race/RaceInfo.h"
#include "race/racers/ICrashable.h"

inline namespace Engine {
class RigidBody;
}
class IRacerPart;
class RacerPresenter;
class RacerTrafficCounter;

/// One racer in a race, whoever drives it: its distance, its steering, its nitro tank and its crashes.
///
/// Racers are placed, not simulated. This object runs along the middle of the road and the car slides across it; a
/// rigid body serves only to notice traffic. The field shares one speed, to which a racer adds a few metres a second of
/// its own, so that every client can work out every distance by itself.
class PlayerPresenter : public Base, public ICrashable {
public:
    /// The least that the tank must hold for the nitro to light.
    static constexpr float ReadyNitrous = 0.2f;

    /// The enabled racers; in the order of the starting line once SetReadyToRace has run.
    static const std::vector<PlayerPresenter*>& All() { return all; }
    /// `speedTime` runs from 0 at the start of the race to 1 at its end.
    static void UpdateAll(float speedTime, float deltaTime);
    static void LateUpdateAll();
    static void StartAll();
    /// Spreads the field across the road, the highest Id on the left.
    static void SetReadyToRace();
    /// The shared speed at the end of the race, which the best class among the human drivers decides.
    static float FindMaxGameSpeed();
    /// The way to steer from a rival who is alongside: 1 to the right, -1 to the left, 0 when there is none.
    static int FrontCast(const PlayerPresenter& checker, float maxDistance);
    /// How fast a nitro stat fills the tank. It is negative below about 0.382.
    static float CurveNitroForAdding(float value);
    /// From 0 for the weakest car to 1 for those that need no help.
    static float PowerShare(int power) { return Clamp01(static_cast<float>(power) / 5500); }

    virtual int Id() const = 0;
    virtual bool IsInactive() const { return false; }
    virtual bool IsMine() const { return true; }

    /// Builds the car. Nothing else works before it.
    virtual void Setup(Shared<RaceInfo::PlayerInfo> playerInfo);
    virtual RigidBody& AddRigidBody();
    /// Answers the new distance.
    virtual float UpdateForwardPosition(float speedTime, float deltaTime);
    virtual void UpdateSteeringPosition(float speedTime, float deltaTime);
    virtual void ReadyToRace(float offsetPosition, float steerPosition);
    virtual void Horn(bool play);
    void OnCrashed(SceneObject* other) override;
    /// Does not look at the tank: whoever acts on input asks IsNitrousReady first.
    virtual void UseNitrous();
    /// Once in a burn.
    virtual void BoostNitrous();
    virtual void StopNitous();
    virtual void PlayingUpdate(float speedTime, float deltaTime);
    virtual void PlayingLateUpdate();
    virtual void SendChat(int index);
    /// `sideDistance` is the free gap between the two cars' sides.
    virtual void OnTrafficPassed(const RacerTrafficCounter& sender, bool sideLeft, float sideDistance);

    RaceInfo::PlayerInfo& Info() const { return *info; }
    Ref<RacerPresenter> Racer() const { return racer; }

    /// From -1, hard left, to 1.
    float SteeringValue() const { return steeringValue; }
    void SetSteeringValue(float value) { steeringValue = value; }
    /// Metres from the middle of the road.
    float Line() const { return line; }
    /// Where its sideways speed would carry the car if the steering were let go now.
    float RestingLine() const;
    Vec3 WorldSpeed() const { return worldSpeed; }
    bool PlayingHorn() const { return playingHorn; }
    bool IsCrashed() const { return crashTimer > 0; }

    bool IsNitrosUsing() const { return isNitrosUsing; }
    bool IsNitrousPerfect() const { return isNitrousPerfect; }
    bool IsNitrosBoost() const { return isNitrosBoost; }
    bool IsNitrosFull() const { return !isNitrosUsing && info->nitrous >= 1; }
    bool IsNitrousReady() const { return !isNitrosUsing && info->nitrous >= ReadyNitrous; }
    float NitrousPosition() const { return nitrousPosition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Moves the car across the road.
    void SetLine(float value);

    Shared<RaceInfo::PlayerInfo> info;
    Ref<RacerPresenter> racer;
    /// The metres that nitro has won and crashes have lost.
    float nitrousPosition = 0;

private:
    void SetupAsPlayer();
    void UpdateTank(float deltaTime);
    void PlaceOnRoad(float deltaTime);
    void CountOutpace(bool isPerfect);
    void TellParts(std::string_view context, const std::function<void(IRacerPart&)>& message) const;

    static inline std::vector<PlayerPresenter*> all;

    float crashTimer = 0;
    /// Follows nitrousPosition, so that the car neither leaps nor drops back at a stroke.
    float currentNitorusPosition = 0;
    float basePosition = 0;
    float steeringValue = 0;
    float line = 0;
    Vec3 worldSpeed;
    bool playingHorn = false;
    bool isNitrosUsing = false;
    bool isNitrousPerfect = false;
    bool isNitrosBoost = false;
};
