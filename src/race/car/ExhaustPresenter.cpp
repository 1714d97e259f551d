/*
 * Owns two particle systems, created in Start, and plays or stops them as the racer's events
 * arrive. Until then the handles are null, so the event methods do nothing, while a flame colour
 * set early is remembered and applied once the particles exist.
 */
#include "race/car/ExhaustPresenter.h"

#include "data/config/GlobalFactory.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr float FlareSeconds = 1.5f;

Material& MaterialOf(const ParticleSystem& particles)
{
    return *particles.GetComponent<Renderer>()->GetMaterial();
}

} // namespace

HALVIK_REGISTER(ExhaustPresenter)

Task ExhaustPresenter::Start()
{
    nitros = GlobalFactory::CreateRacerNitrosParticle(&Owner());
    shifting = GlobalFactory::CreateRacerShiftingParticle(&Owner());
    // Both are stopped at once so that neither shows before its event.
    nitros->Stop();
    shifting->Stop();
    // Must be read before the first tint, or the flames' own colour would be lost and could not be
    // given back.
    ownFlameColor = MaterialOf(*nitros).MainColor();
    TintFlames();
    return {};
}

void ExhaustPresenter::StartNitors()
{
    if (nitros)
        nitros->Play();
}

void ExhaustPresenter::StopNitors()
{
    if (nitros)
        nitros->Stop();
}

void ExhaustPresenter::Shifting()
{
    if (shifting)
        shifting->Play();
}

void ExhaustPresenter::SetFlameColor(std::optional<Color> color)
{
    flameColor = color;
    TintFlames();
}

void ExhaustPresenter::TintFlames()
{
    if (nitros)
        MaterialOf(*nitros).SetMainColor(flameColor.value_or(ownFlameColor));
}

void ExhaustPresenter::Flare()
{
    // An earlier flare is cancelled so that its end cannot cut this one short: a second call after
    // 1 second burns until 2.5 seconds, not 1.5.
    StopAllTasks();
    StartTask(BurnBriefly());
}

Task ExhaustPresenter::BurnBriefly()
{
    StartNitors();
    co_await Seconds(FlareSeconds);
    StopNitors();
}
