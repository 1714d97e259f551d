/*
 * Switches tyre marks and smoke on all wheels together, by the car's sideways speed. Setup must
 * follow the mounting of the wheels, since it hangs an effect on those present at that moment.
 * LateUpdate then measures the motion every frame and hands the verdict to ActiveSkidSmoke.
 */
#include "race/car/RacerSkidSmoke.h"

#include "data/config/GlobalFactory.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "race/car/RacerPresenter.h"

namespace {

constexpr float SkiddingSideSpeed = 3.5f;
/// Smoke falls behind at this share of the car's speed.
constexpr float SmokeLag = -0.5f;

} // namespace

HALVIK_REGISTER(RacerSkidSmoke)

RacerSkidSmoke& RacerSkidSmoke::Setup(const RacerPresenter& racer)
{
    racer.ForEachWheel([this](WheelPresenter& wheel) {
        const Ref<SceneObject> effect = GlobalFactory::CreateRacerSkidSmoke(&wheel.Owner());
        skids.emplace_back(effect->GetComponentInChildren<TrailRenderer>(Search::IncludeInactive));
        smokes.emplace_back(effect->GetComponentInChildren<ParticleSystem>(Search::IncludeInactive));
    });
    return *this;
}

void RacerSkidSmoke::LateUpdate()
{
    accelera.Update(MotionSample(Owner()));
    const Vec3 velocity = accelera.Velocity();
    // Either direction counts. At a total speed of 40 the smoke starts at -20.
    ActiveSkidSmoke(std::abs(velocity.x) > SkiddingSideSpeed, SmokeLag * length(velocity));
}

void RacerSkidSmoke::ActiveSkidSmoke(bool active, float speed)
{
    // Stores the new state and compares the old one in a single step.
    if (std::exchange(lastActive, active) == active)
        return;
    for (const Ref<TrailRenderer>& skid : skids)
        skid->emitting = active;
    for (const Ref<ParticleSystem>& smoke : smokes) {
        if (active) {
            smoke->startSpeed = Vec2{speed};
            smoke->Play();
        } else {
            smoke->Stop();
        }
    }
}
