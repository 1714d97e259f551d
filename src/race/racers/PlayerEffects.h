#pragma once

#include "engine/scene/Component.h"
#include "race/car/IRacerPart.h"

inline namespace Engine {
class ParticleSystem;
}

/// The wind that streams off the player's own car while its nitro burns. On any other racer it removes itself.
class PlayerEffects final : public Component, public IRacerPart {
public:
    void StartNitors() override;
    void BoostNitors() override;
    void StopNitors() override;

    static void PlayStopParticle(ParticleSystem* particle, bool play);

private:
    using Winds = std::vector<Ref<ParticleSystem>>;

    Task Start() override;
    void PlayStop(const Winds& winds, bool play, std::string_view context) const;

    Winds nitrosWinds;
    Winds nitrosBoosterWinds;
    HALVIK_FIELDS(PlayerEffects, Component, nitrosWinds, nitrosBoosterWinds)
};
