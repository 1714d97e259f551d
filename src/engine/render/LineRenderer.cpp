/*
 * Turns a list of points into one unbroken band of rungs, each coloured by its index rather than
 * by its distance along the line.
 */
#include "engine/render/LineRenderer.h"

inline namespace Engine {

HALVIK_REGISTER(LineRenderer)

void LineRenderer::Build(MeshDraft& draft, const SceneObject& eye)
{
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1)
        return;
    // Clamping makes the end points their own neighbours: of points 0 to 3, rung 0 runs from 0 to
    // 1 and rung 3 from 2 to 3.
    const auto worldPoint = [&](int index) { return Owner().TransformPoint(points[Clamp(index, 0, last)]); };
    for (int index = 0; index <= last; ++index) {
        const Vec3 point = worldPoint(index);
        const Vec3 side = Across(worldPoint(index + 1) - worldPoint(index - 1), eye.Position() - point, width);
        const float progress = static_cast<float>(index) / static_cast<float>(last);
        draft.AddRung(point, side, color.Evaluate(progress), progress, index == 0);
    }
}

} // namespace Engine
