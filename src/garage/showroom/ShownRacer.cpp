/*
 * Joins the car on the stage with the catalogue and the player's profile. Config comes first in
 * each query, directly or through Owned, because it fills an empty stage before anything reads the
 * car's id.
 */
#include "garage/showroom/ShownRacer.h"

#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "garage/scene/GarageRacer.h"
#include "race/car/RacerPresenter.h"

namespace ShownRacer {

Ref<RacerConfig> Config()
{
    if (!GarageRacer::racer)
        GarageRacer::LoadRacer(Profile::Racers::GetCurrentProfile()->Id());
    return RacerFactory::Racer::GetConfig(GarageRacer::racer->Id());
}

Shared<RacerProfile> Owned()
{
    return Profile::Racers::GetById(Config()->Id());
}

RacerLevelData Levels()
{
    const Shared<RacerProfile> owned = Owned();
    return owned ? owned->Level() : RacerLevelData{};
}

RacerCustomData Look()
{
    const Shared<RacerProfile> owned = Owned();
    return owned ? owned->Custom() : Config()->DefaultRacerCustom();
}

int MissingCards()
{
    const Ref<RacerConfig> config = Config();
    // With 10 cards needed, 4 collected leave 6, while 12 would leave −2 and are held at 0.
    return Clamp(config->CardCount() - Profile::Racers::GetCollectedCards(config->Id()), 0, config->CardCount());
}

} // namespace ShownRacer
