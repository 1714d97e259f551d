#pragma once

#include "engine/scene/Component.h"

/// An authoring aid for car models. It acts only when asked.
class RacerPresenterTools final : public Component {
public:
    /// Lets reflection probes reach every mesh below it that has a metal shader, and logs each.
    void CheckBodyLightProbs();
};
