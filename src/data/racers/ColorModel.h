#pragma once

#include "data/racers/RacerCustomPresenter.h"

/// A paint finish: factors on the values that the car's material was authored with.
class ColorModel final : public RacerCustomPresenter {
public:
    float reflection = 1;
    float SpecularValue = 1;
    float specularPower = 1;
    float metalPower = 1;
    HALVIK_FIELDS(ColorModel, RacerCustomPresenter, reflection, SpecularValue, specularPower, metalPower)
};
