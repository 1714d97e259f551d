/*
 * Gives garage screen tests short access to the current car, its configuration and the model on
 * show, on top of EconomyGame.
 */
#pragma once

#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "garage/economy/EconomyGame.h"
#include "garage/scene/GarageRacer.h"
#include "race/car/RacerPresenter.h"

class GarageScreenTest : public EconomyGame {
protected:
    static RacerProfile& Car() { return *Profile::Racers::GetCurrentProfile(); }
    static const RacerConfig& ConfigOf(int id) { return *RacerFactory::Racer::GetConfig(id); }
    /* During a preview this differs from the saved Car(). */
    static RacerPresenter& OnShow() { return *GarageRacer::racer; }

    void TapAndSettle(std::string_view path)
    {
        game.Tap(path);
        game.Settle();
    }
};
