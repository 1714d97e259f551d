/*
 * Turns a value out of a maximum into a place on the gradient: 5 of 20 looks up 0.25.
 */
#include "ui/widgets/UIGradientColor.h"

namespace Halvik {

HALVIK_REGISTER(UIGradientColor)

Color UIGradientColor::Evaluate(float value, float max) const
{
    return Evaluate(InverseLerp(0, max, value));
}

} // namespace Halvik
