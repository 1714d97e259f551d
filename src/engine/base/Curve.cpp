/*
 * Evaluates keyed curves and colour gradients. Both search for the first key later than the given
 * time and blend from the key before it, which requires keys sorted by time; neither sorts them.
 */
#include "engine/base/Curve.h"

#include <algorithm>

inline namespace Engine {

Curve Curve::Linear(const std::vector<Vec2>& points)
{
    Curve curve;
    for (const Vec2& point : points)
        curve.keys.push_back({point.x, point.y});
    // A second pass, since the slopes of a key depend on the key after it as well.
    for (std::size_t index = 0; index < points.size(); ++index)
        curve.Straighten(index);
    return curve;
}

void Curve::Straighten(std::size_t index)
{
    Key& key = keys[index];
    const auto slopeTo = [&](const Key& other) {
        // Two keys at the same time form a step; the slope 0 avoids a division by zero.
        return other.time == key.time ? 0 : (other.value - key.value) / (other.time - key.time);
    };
    if (index > 0)
        key.inSlope = slopeTo(keys[index - 1]);
    if (index + 1 < keys.size())
        key.outSlope = slopeTo(keys[index + 1]);
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The search finds a key strictly later than the time, so the span below is never zero, and of
    // several keys at one time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // The cubic through both keys with their slopes, in Horner's form over t = 0..1.
    const Key& last = next[-1];
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rise = next->value - last.value;
    const float start = last.outSlope * span;
    const float end = next->inSlope * span;
    // At t = 0 this is the last value; at t = 1 the slopes cancel out and exactly the rise
    // remains. With start and end both equal to the rise, the higher terms vanish and the line is
    // straight.
    return last.value + t * (start + t * (3 * rise - 2 * start - end + t * (start + end - 2 * rise)));
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Color::White;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().color;
    if (next == keys.end())
        return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

} // namespace Engine
