/*
 * Moves a time between 0 and length and colours a graphic with the gradient's sample at that
 * point; Advance applies the wrap mode.
 */
#include "ui/widgets/UIColorAnimation.h"

#include "engine/base/Random.h"

namespace Halvik {

HALVIK_REGISTER(UIColorAnimation)

void UIColorAnimation::OnCreate()
{
    if (!graphic)
        graphic = GetComponent<Graphic>();
    if (randomTime)
        time = Random::Shared().Float(0, length);
}

Task UIColorAnimation::Start()
{
    // Colours the graphic at the start.
    Update();
    return {};
}

void UIColorAnimation::Update()
{
    Advance(speed * Time::Delta());
    const Color sample = gradient.Evaluate(InverseLerp(0, length, time));
    Color& color = graphic->color;
    // Mode A keeps the graphic's own RGB, and mode RGB its own alpha.
    color = (copyMode == CopyMode::A ? color : sample).WithAlpha(copyMode == CopyMode::RGB ? color.a : sample.a);
}

void UIColorAnimation::Advance(float step)
{
    switch (wrapMode) {
    case WrapMode::Once:
        if (time < length)
            time = Clamp(time + step, 0, length);
        break;
    case WrapMode::Loop:
        // Overshoot is dropped: with length 1, 0.95 + 0.1 gives 0.
        time = time + step > length ? 0 : time + step;
        break;
    case WrapMode::PingPong:
        // Here the same step stops at 1 and turns round, so the next gives 0.9.
        time = Clamp(time + timeAdvance * step, 0, length);
        if (time <= 0 || time >= length)
            timeAdvance = -timeAdvance;
        break;
    }
}

} // namespace Halvik
