#pragma once

#include "race/racers/PlayerPresenter.h"

struct RacerEvent;

/// A racer that a member of the room drives. The local player's tells the others what it does (offline, nobody
/// listens); another player's obeys only what that player sends. Distance never travels: every client works it out
/// from the race clock.
class PlayerPresenterOnline final : public PlayerPresenter {
public:
    using NetPlayer = Halvik::Realtime::NetPlayer;

    /// In the current map, which owns it.
    static PlayerPresenterOnline& Create(Shared<NetPlayer> radioPlayer, Shared<RaceInfo::PlayerInfo> info);

    int Id() const override;
    bool IsInactive() const override;
    bool IsMine() const override;
    bool IsOther() const { return !IsMine(); }

    /// Seconds of real time after which the own racer tells its lateral position again, though it has not changed.
    /// A wrong place left by a lost report is mended by the first repeat that gets through. Where a quarter of the
    /// datagrams is lost each way, to the room server and from it, 44% of the reports never arrive; one second then
    /// holds four repeats, and all four are lost less than once in twenty-five times.
    static constexpr float RepeatInterval = 0.25f;

    void UpdateSteeringPosition(float speedTime, float deltaTime) override;
    void Horn(bool play) override;
    void OnCrashed(SceneObject* other) override;
    void UseNitrous() override;
    void BoostNitrous() override;
    void SendChat(int index) override;

    /// Whatever is not a sound event from this racer's own player is dropped.
    void OnNetworkEvent(const NetPlayer& radioPlayer, uint8_t eventCode, std::span<const uint8_t> data);

private:
    using PlayerPresenter::Setup;

    void OnEnable() override;
    void OnDisable() override;
    Task Start() override;

    void Setup(Shared<RaceInfo::PlayerInfo> playerInfo, Shared<NetPlayer> radioPlayer);
    void ReportMovement();
    void SendMovement();
    void FollowReportedLine(float deltaTime);
    void Apply(const RacerEvent& event);

    static constexpr float Unreported = -9999;

    Shared<NetPlayer> netPlayer;
    /// As last sent.
    float lastXPosition = Unreported;
    unsigned counter = 0;
    /// Real time of the last `Movement` sent.
    float reportedAt = 0;
};
