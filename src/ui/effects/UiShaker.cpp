/*
 * Adds the rectangle's size to the base's scale shake: recorded before it, offset from that record
 * during it, restored after it.
 */
#include "ui/effects/UiShaker.h"

#include "core/helpers/MathEx.h"
#include "engine/scene/RectTransform.h"

namespace Halvik::Widgets {

HALVIK_REGISTER(UiShaker)

void UiShaker::BeforeShake()
{
    ShakerBase::BeforeShake();
    initialSize = target->AsRect()->SizeDelta();
}

void UiShaker::Shaking()
{
    ShakerBase::Shaking();
    // A sizeRange of 20 changes the size by at most 10 either way.
    if (MathEx::Any(sizeRange))
        target->AsRect()->SetSizeDelta(initialSize + sizeRange * 0.5f * Swing());
}

void UiShaker::AfterShake()
{
    ShakerBase::AfterShake();
    if (MathEx::Any(sizeRange))
        target->AsRect()->SetSizeDelta(initialSize);
}

} // namespace Halvik::Widgets
