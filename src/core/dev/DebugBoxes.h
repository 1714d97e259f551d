#pragma once

#include "engine/base/Color.h"

#include <array>

/// Shows boxes and box casts as lines in the world, for this frame only.
namespace Halvik::DebugEx {

/// A box by the four corners of its front face; the back face is their mirror image through the origin.
struct Box {
    Box(Vec3 origin, Vec3 halfExtents, Quat orientation = {});

    void Rotate(Quat orientation);

    Vec3 localBackTopLeft() const { return -localFrontBottomRight; }
    Vec3 localBackTopRight() const { return -localFrontBottomLeft; }
    Vec3 localBackBottomLeft() const { return -localFrontTopRight; }
    Vec3 localBackBottomRight() const { return -localFrontTopLeft; }

    Vec3 frontTopLeft() const { return origin + localFrontTopLeft; }
    Vec3 frontTopRight() const { return origin + localFrontTopRight; }
    Vec3 frontBottomLeft() const { return origin + localFrontBottomLeft; }
    Vec3 frontBottomRight() const { return origin + localFrontBottomRight; }
    Vec3 backTopLeft() const { return origin + localBackTopLeft(); }
    Vec3 backTopRight() const { return origin + localBackTopRight(); }
    Vec3 backBottomLeft() const { return origin + localBackBottomLeft(); }
    Vec3 backBottomRight() const { return origin + localBackBottomRight(); }

    /// Round the front face, then round the back face, each clockwise from the top left.
    std::array<Vec3, 8> Corners() const;

    Vec3 localFrontTopLeft;
    Vec3 localFrontTopRight;
    Vec3 localFrontBottomLeft;
    Vec3 localFrontBottomRight;
    Vec3 origin;
};

void DrawBox(const Box& box, Color colour);
void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color colour);
/// The box at both ends of its sweep, and the paths of its corners.
void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color colour);
/// The box where it struck.
void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color colour);

Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);

} // namespace Halvik::DebugEx
