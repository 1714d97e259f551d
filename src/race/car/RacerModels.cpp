/*
 * Instantiates a car model from the file its config names, then stamps it with the requested id
 * and the config's group.
 */
#include "race/car/RacerModels.h"

#include "race/car/RacerPresenter.h"

namespace RacerFactory::Racer {

Ref<RacerPresenter> Create(int id, SceneObject* parent)
{
    const Ref<RacerConfig> config = GetConfigOrStandIn(id);
    const Ref<RacerPresenter> car =
        InstantiateFromPath<RacerPresenter>(std::string{Path::racers} + config->FileName(), parent);
    car->SetId(id, config->GroupId());
    return car;
}

} // namespace RacerFactory::Racer
