/*
 * Keeps a list of timed points behind a moving object and makes a band of rungs from it for each
 * camera. LateUpdate first drops the points that have outlived their life, then lets Extend move
 * or add the head, while Build only reads the list. Separate bands share the one list, told apart
 * by startsBand.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

inline namespace Engine {

HALVIK_REGISTER(TrailRenderer)

void TrailRenderer::Build(MeshDraft& draft, const SceneObject& eye)
{
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Point& point = points[index];
        const bool startsBand = index == 0 || point.startsBand;
        const bool endsBand = index + 1 == points.size() || points[index + 1].startsBand;
        // The direction runs from the point before to the point after; at a band's end the point
        // itself stands in for the missing one.
        const Vec3 along = points[index + !endsBand].position - points[index - !startsBand].position;
        const Vec3 side = Across(along, flat ? Axis::Up : eye.Position() - point.position, width);
        const float progress = InverseLerp(0, life, static_cast<float>(Time::PreciseNow() - point.birth));
        draft.AddRung(point.position, side, color.Evaluate(progress), progress, startsBand);
    }
}

void TrailRenderer::LateUpdate()
{
    // The newest of the points that have run out stays while it has a successor, so that the band fades to its end.
    const auto living =
        std::ranges::find_if(points, [&](const Point& point) { return Time::PreciseNow() - point.birth < life; });
    const bool keepsOne = living != points.begin() && living != points.end() && !living->startsBand;
    points.erase(points.begin(), living - keepsOne);

    if (emitting)
        Extend();
    wasEmitting = emitting;
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    points.clear();
}

void TrailRenderer::Extend()
{
    const Point head{Owner().Position(), Time::PreciseNow()};
    // A new band starts as two points in one place: the first stays and the second travels.
    if (!wasEmitting || points.size() < 2)
        points.insert(points.end(), {{head.position, head.birth, true}, head});
    else if (distance(points.back().position, points[points.size() - 2].position) >= pointDistance)
        points.push_back(head);
    else
        points.back() = head;
}

} // namespace Engine
