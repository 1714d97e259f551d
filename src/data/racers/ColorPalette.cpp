/*
 * Derives a gloss from a paint and looks up paints by id.
 */
#include "data/racers/ColorPalette.h"

#include <algorithm>

HALVIK_REGISTER(ColorPalette)

Color ColorPalette::ComputeGloss(Color color, const Curve& glossCurve)
{
    constexpr float GreyTolerance = 0.3f;
    constexpr float GlossiestValue = 0.65f;
    // The three differences add up to twice the spread between the largest and smallest channel,
    // so a spread below 0.15 is grey.
    if (std::abs(color.r - color.b) + std::abs(color.r - color.g) + std::abs(color.g - color.b) < GreyTolerance)
        return Color::Black;
    const Vec3 hsv = color.Hsv();
    // Peaks at 1 for a value of 0.65 and reaches 0 at 0.15; a value of 1 gives 0.3.
    const float strength = std::max(0.0f, 0.5f - std::abs(GlossiestValue - hsv.z)) * 2;
    return Color::FromHsv(glossCurve.Evaluate(hsv.x), 1, strength).WithAlpha(color.a);
}

ColorPalette::GameColor ColorPalette::Find(int id) const
{
    const auto entry = std::ranges::find(sharedColors, id, &GameColor::id);
    return entry == sharedColors.end() ? GameColor{id, Color::Grey, Color::Grey} : *entry;
}
