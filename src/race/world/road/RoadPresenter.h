#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class RoadSegment;

/// The endless road: a chain of straight pieces, of which the hindmost keeps moving to the front, and the one curve by
/// which code places the cars and the shaders bend the pieces. The curve outlives the road, until a map sets another.
class RoadPresenter final : public Component {
public:
    /// From the middle of the road to its edge.
    static float Width();
    /// The distance in which a map counts the half-waves of its curve.
    static constexpr float Lenght() { return 1155; }
    static Vec4 Amplitude();
    /// Radians a metre.
    static Vec4 Frequency();

    /// x is the sway and y the rise and fall. Also tells the shaders.
    static void SetScrewParams(Vec4 amplitudeParams, Vec4 frequencyParams);
    static Vec3 GetPositionByDistance(float distance);
    /// `forward` leads to the point one metre further on, and is not normalised.
    static void GetTransform(float distance, Vec3& position, Vec3& forward);
    static void DebugDrawCastUp(float forwardPosition, float line, Color color);

private:
    void OnCreate() override;
    Task Start() override;

    void RandomizeSegments();
    void RearrangeSegments();
    void CheckSegmentsPosition();

    bool randomizeSegments = false;
    float segmentWidth = 6;
    HALVIK_FIELDS(RoadPresenter, Component, randomizeSegments, segmentWidth)

    /// The first piece is recycled once the player is well past this.
    float nextDistance = 0;
    /// Where the next recycled piece goes.
    float totalDistance = 0;
    Ref<RoadSegment> currentSegment;
};
