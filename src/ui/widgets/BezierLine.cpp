/*
 * Lays a line's points along a cubic Bezier curve. Every setter goes through Change, which stores
 * the value and recomputes all points at once.
 */
#include "ui/widgets/BezierLine.h"

namespace Halvik {

HALVIK_REGISTER(BezierLine)

void BezierLine::BezierLineRenderer(LineRenderer& liner, Vec3 startPoint, Vec3 startDirection, Vec3 endPoint,
                                    Vec3 endDirection)
{
    // Five points give last = 4 and t = 0, 0.25, 0.5, 0.75 and 1, so the outer points lie exactly
    // on the ends.
    const auto last = static_cast<float>(liner.points.size()) - 1;
    for (float index = 0; Vec3 & point : liner.points)
        point = CalculateBezierPoint(InverseLerp(0, last, index++), startPoint, startPoint + startDirection,
                                     endPoint + endDirection, endPoint);
}

Vec3 BezierLine::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3)
{
    const float u = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void BezierLine::Remake()
{
    BezierLineRenderer(*liner, startPoint, startDirection, endPoint, endDirection);
}

void BezierLine::OnCreate()
{
    if (!liner)
        liner = GetComponent<LineRenderer>();
}

void BezierLine::Change(Vec3& field, Vec3 value)
{
    field = value;
    Remake();
}

} // namespace Halvik
