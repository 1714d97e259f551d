#pragma once

#include "engine/scene/Component.h"

/// An authoring aid beside a RacerPresenter. It acts only when asked.
class LensFlareDetectore final : public Component {
public:
    /// Makes the flares below it whose names hold "HeadLight" the car's headlights. With none it only warns.
    void ListAllLensFlares();
};
