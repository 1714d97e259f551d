/*
 * Bends an endless road along one pair of sine waves and keeps moving its hindmost piece to the
 * front. Code and shaders share the curve through the file-level amplitude and frequency, which
 * outlive the component. Sibling order is road order: after an optional shuffle, Start measures
 * the pieces, takes child 0 as the hindmost, and then checks once a second whether it can be
 * recycled.
 */
#include "race/world/road/RoadPresenter.h"

#include "engine/base/Types.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "race/RaceInfo.h"
#include "race/StableRandom.h"
#include "race/world/road/RoadSegment.h"

HALVIK_REGISTER(RoadPresenter)

namespace {

/// Not quite pi; every player of a room must use the same figure.
constexpr float HalfWave = 3.1415f;
/// How far behind the player the road is kept, twice over.
constexpr float TrailingMargin = 100;

Vec4 amplitude{20, 20, 0, 0};
// In radians a metre: 3 * 3.1415 / 1155 is about 0.00816, so x crosses zero about every 385 m and
// y, with two half-waves, about every 577.5 m.
Vec4 frequency{3 * HalfWave / RoadPresenter::Lenght(), 2 * HalfWave / RoadPresenter::Lenght(), 0, 0};
// Copied from the component's segmentWidth, so that the static Width() needs no instance.
float width = 6;

Ref<RoadSegment> SegmentOn(const SceneObject& object)
{
    return object.GetComponent<RoadSegment>();
}

} // namespace

float RoadPresenter::Width()
{
    return width;
}

Vec4 RoadPresenter::Amplitude()
{
    return amplitude;
}

Vec4 RoadPresenter::Frequency()
{
    return frequency;
}

void RoadPresenter::SetScrewParams(Vec4 amplitudeParams, Vec4 frequencyParams)
{
    amplitude = amplitudeParams;
    // Only x and y are replaced here, while the amplitude is taken over whole.
    frequency.x = frequencyParams.x * HalfWave / Lenght();
    frequency.y = frequencyParams.y * HalfWave / Lenght();
    Shader::SetGlobalVector("amplitude", amplitude);
    Shader::SetGlobalVector("frequency", frequency);
}

Vec3 RoadPresenter::GetPositionByDistance(float distance)
{
    return {amplitude.x * std::sin(frequency.x * distance), amplitude.y * std::sin(frequency.y * distance), distance};
}

void RoadPresenter::GetTransform(float distance, Vec3& position, Vec3& forward)
{
    position = GetPositionByDistance(distance);
    forward = GetPositionByDistance(distance + 1) - position;
}

void RoadPresenter::DebugDrawCastUp(float forwardPosition, float line, Color color)
{
    constexpr float Height = 10;
    const Vec3 foot = GetPositionByDistance(forwardPosition) + Axis::Right * line;
    Graphics::DebugLine(foot, foot + Axis::Up * Height, color);
}

void RoadPresenter::OnCreate()
{
    width = segmentWidth;
}

Task RoadPresenter::Start()
{
    width = segmentWidth;
    // Must precede the reading of child 0, since the shuffle changes which piece comes first.
    if (randomizeSegments)
        RandomizeSegments();
    currentSegment = SegmentOn(Owner().Child(0));
    for (const SceneObject* piece : Owner().Children())
        totalDistance += SegmentOn(*piece)->Lenght();
    // CheckSegmentsPosition takes off the margin a second time. At scale 1, a first piece of 100 m
    // gives 200 here, and it moves once the player is beyond 300, which is 200 m past its end.
    nextDistance = currentSegment->Lenght() + TrailingMargin;
    for (;;) {
        CheckSegmentsPosition();
        co_await RealSeconds(1);
    }
}

void RoadPresenter::RandomizeSegments()
{
    // A copy, because SetSiblingIndex reorders the children during the loop.
    const std::vector<SceneObject*> pieces = Owner().Children();
    StableRandom::Begin(0);
    for (SceneObject* piece : pieces)
        piece->SetSiblingIndex(StableRandom::Get(0, Owner().ChildCount()));
    StableRandom::End();
    RearrangeSegments();
}

void RoadPresenter::RearrangeSegments()
{
    float distance = 0;
    for (SceneObject* piece : Owner().Children()) {
        if (!piece->IsActiveSelf())
            continue;
        piece->SetLocalPosition({0, 0, distance});
        distance += SegmentOn(*piece)->Lenght();
    }
}

void RoadPresenter::CheckSegmentsPosition()
{
    if (nextDistance >= RaceInfo::Player->position - TrailingMargin)
        return;
    // The move must come before child 0 is read again, or the same piece would be picked twice.
    currentSegment->Owner().SetSiblingIndex(Owner().ChildCount());
    currentSegment->Owner().SetLocalPosition({0, 0, totalDistance});
    totalDistance += currentSegment->Lenght();
    currentSegment = SegmentOn(Owner().Child(0));
    // Pieces are laid in local units but the player's position is compared in world units, hence
    // the scale.
    nextDistance += currentSegment->Lenght() * Owner().WorldScale().z;
}
