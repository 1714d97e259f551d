#pragma once

#include "engine/render/LineRenderer.h"

namespace Halvik {

/// Bends a line, with as many points as it has, into a cubic curve. Each direction points from its end into the curve.
class BezierLine final : public Component {
public:
    static void BezierLineRenderer(LineRenderer& liner, Vec3 startPoint, Vec3 startDirection, Vec3 endPoint,
                                   Vec3 endDirection);
    static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    Vec3 StartPoint() const { return startPoint; }
    Vec3 StartDirection() const { return startDirection; }
    Vec3 EndPoint() const { return endPoint; }
    Vec3 EndDirection() const { return endDirection; }
    void SetStartPoint(Vec3 value) { Change(startPoint, value); }
    void SetStartDirection(Vec3 value) { Change(startDirection, value); }
    void SetEndPoint(Vec3 value) { Change(endPoint, value); }
    void SetEndDirection(Vec3 value) { Change(endDirection, value); }
    void Remake();

    /// By default the one on this object.
    Ref<LineRenderer> liner;

private:
    void OnCreate() override;
    void Change(Vec3& field, Vec3 value);

    Vec3 startPoint;
    Vec3 startDirection;
    Vec3 endPoint;
    Vec3 endDirection;
    HALVIK_FIELDS(BezierLine, Component, liner, startPoint, startDirection, endPoint, endDirection)
};

} // namespace Halvik
