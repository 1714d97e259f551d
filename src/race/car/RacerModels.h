#pragma once

#include "data/racers/RacerFactory.h"

class RacerPresenter;

/// The part of `RacerFactory` that makes car models. A model is a race component, so the function that makes one lives
/// beside it; the catalogue it reads stays in data/racers.
namespace RacerFactory::Racer {

/// The car's model. A stand-in still carries the id that was asked for.
Ref<RacerPresenter> Create(int id, SceneObject* parent);

} // namespace RacerFactory::Racer
