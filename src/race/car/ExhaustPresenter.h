#pragma once

#include "core/screens/Base.h"
#include "race/car/IRacerPart.h"

inline namespace Engine {
class ParticleSystem;
}

/// The mouth of an exhaust pipe, looking along the gas: nitro flames and the puff of a gear change.
class ExhaustPresenter final : public Base, public IRacerPart {
public:
    void StartNitors() override;
    void StopNitors() override;
    void Shifting() override;

    /// None gives the flames their own colour back.
    void SetFlameColor(std::optional<Color> color);
    /// Burns for a moment, so that a car at rest can show the colour.
    void Flare();

private:
    Task Start() override;
    Task BurnBriefly();
    void TintFlames();

    Ref<ParticleSystem> nitros;
    Ref<ParticleSystem> shifting;
    std::optional<Color> flameColor;
    Color ownFlameColor;
};
