#pragma once

#include "race/racers/PlayerPresenter.h"

/// A racer that exists on this client only: a bot.
class PlayerPresenterOffline final : public PlayerPresenter {
public:
    /// In the current map, which owns it.
    static PlayerPresenterOffline& Create(const Shared<RaceInfo::PlayerInfo>& info);

    int Id() const override;
    void Setup(Shared<RaceInfo::PlayerInfo> playerInfo) override;
    void UseNitrous() override;
};
