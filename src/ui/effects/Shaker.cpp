/*
 * Adds position and rotation to the base's scale shake. BeforeShake records the rest pose, Shaking
 * offsets from that record rather than from the last frame, and AfterShake restores it.
 */
#include "ui/effects/Shaker.h"

#include "core/helpers/MathEx.h"

namespace Halvik::Widgets {

HALVIK_REGISTER(Shaker)

void Shaker::BeforeShake()
{
    ShakerBase::BeforeShake();
    initialPosition = target->LocalPosition();
    initialRotation = target->LocalRotation();
}

void Shaker::Shaking()
{
    if (MathEx::Any(moveRange))
        target->SetLocalPosition(initialPosition + Offset(moveRange));
    // At full strength a rotateRange of 10 turns the object between −5 and 5 degrees, hence the
    // half.
    if (MathEx::Any(rotateRange))
        target->SetLocalRotation(initialRotation * Euler(Offset(rotateRange) * 0.5f));
    ShakerBase::Shaking();
}

void Shaker::AfterShake()
{
    ShakerBase::AfterShake();
    if (MathEx::Any(moveRange))
        target->SetLocalPosition(initialPosition);
    if (MathEx::Any(rotateRange))
        target->SetLocalRotation(initialRotation);
}

Vec3 Shaker::Offset(Vec3 range) const
{
    return (mode == Mode::Sinus ? RandomBySinus(Timer(), range) : RandomByPerlin(Timer(), range)) * Strength();
}

} // namespace Halvik::Widgets
