/*
 * Runs each shake as a countdown. Start lists the shaker so that ShakeAll can reach it, Shake sets
 * the duration and enables the component, and Update calls the hooks until the time is up and then
 * disables it. The mode picks sines or noise as the source of the motion.
 */
#include "ui/effects/ShakerBase.h"

#include "core/helpers/MathEx.h"
#include "engine/base/Random.h"

namespace Halvik::Widgets {
namespace {

// Each shaker adds a random share of this to its clock, so that shakers set off together do not
// swing in step.
constexpr float LargestTimeOffset = 100;
/// Close, but different, so that the axes drift in and out of step.
constexpr Vec3 Frequencies{4.5f, 5, 5.5f};

} // namespace

void ShakerBase::ShakeAll(float seconds)
{
    for (ShakerBase* shaker : all)
        shaker->Shake(seconds);
}

void ShakerBase::ShakeAll(float seconds, std::string_view tag)
{
    for (ShakerBase* shaker : all)
        if (shaker->Owner().tag == tag)
            shaker->Shake(seconds);
}

void ShakerBase::Shake(float seconds)
{
    // The rest pose is recorded only when no shake is running; in the middle of one, the displaced
    // pose would be taken for it.
    if (!std::exchange(isShaking, true) && target)
        BeforeShake();
    shakeTime = seconds;
    SetEnabled(true);
}

Vec3 ShakerBase::RandomBySinus(float time, Vec3 range)
{
    return range * glm::sin(Frequencies * time);
}

Vec3 ShakerBase::RandomByPerlin(float time, Vec3 range)
{
    // A different shift for each axis samples the noise at different places, so the axes do not
    // move as one.
    return range * Vec3{PerlinNoise(time + 1, time), PerlinNoise(time + 2, time), PerlinNoise(time + 3, time)};
}

float ShakerBase::PerlinNoise(float x, float y)
{
    // A noise value of 0.25 becomes −0.5.
    return 2 * Noise(x, y) - 1;
}

void ShakerBase::BeforeShake()
{
    initialScale = target->LocalScale();
}

void ShakerBase::Shaking()
{
    if (MathEx::Any(scaleRange))
        target->SetLocalScale(initialScale + scaleRange * Swing());
}

void ShakerBase::AfterShake()
{
    if (MathEx::Any(scaleRange))
        target->SetLocalScale(initialScale);
}

float ShakerBase::Swing() const
{
    const float t = Timer();
    return (mode == Mode::Sinus ? std::sin(Frequencies.y * t) : PerlinNoise(t, t)) * Strength();
}

void ShakerBase::OnCreate()
{
    if (!target)
        target = Owner();
}

Task ShakerBase::Start()
{
    all.push_back(this);
    timeOffset = Random::Shared().Float() * LargestTimeOffset;
    // Shake may have been called before Start, and then the component has to stay enabled.
    SetEnabled(isShaking);
    return {};
}

void ShakerBase::Update()
{
    shakeTime -= Time::UnscaledDelta();
    if (shakeTime > 0) {
        if (target)
            Shaking();
        return;
    }
    if (std::exchange(isShaking, false) && target)
        AfterShake();
    SetEnabled(false);
}

void ShakerBase::OnDestroy()
{
    // The list holds plain pointers, so a destroyed shaker must leave it. For one that never
    // started this does nothing.
    std::erase(all, this);
}

} // namespace Halvik::Widgets
